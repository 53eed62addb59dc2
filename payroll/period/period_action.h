#pragma once
// The frame of the period actions (month close, year close, return to the previous month, year
// opening, code-page conversion): refused while a registered window is open; the main toolbar
// off and data session 1 while it runs; the tables it writes opened exclusively; every question
// asked before the first write; then one transaction over the company folder that either
// commits whole or is rolled back, with a message naming what failed.
//
//   PeriodAction act(app, shell, QStringLiteral("Měsíční závěrka"));
//   if (!act.start()) return false;                 // windows open: message shown
//   if (!act.open({"PRAC", "MESDATA", ...})) return false;   // vq's message shown
//   ... ask every question ...
//   if (!act.begin()) return false;                 // the journal could not be made
//   if (!work()) return act.fail("Zápis do PRAC se nezdařil.");
//   if (!act.commit()) return false;                // rolled back, message shown
//   ... the final message ...
// The destructor closes the tables it opened, rolls back what was not committed and turns the
// toolbar on again.

#include "dictionary/repair.h"
#include "platform/table/engine/transaction.h"
#include "platform/value/period.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dufo {

struct AppState;
class WorkArea;

class PeriodAction {
public:
    // `title` names the action in the failure message ("Měsíční závěrka", "Návrat o měsíc zpět").
    PeriodAction(AppState& app, const RepairShell& shell, QString title);
    ~PeriodAction();
    PeriodAction(const PeriodAction&) = delete;
    PeriodAction& operator=(const PeriodAction&) = delete;

    // "Nejprve uzavřete všechny okna aplikace !" when a registered window is open (false);
    // otherwise the toolbar goes off and data session 1 becomes the service object's session and
    // the one dialogs join.
    bool start();

    // Opens each table of the company folder (ccfcis) exclusively under its own name, in order,
    // stopping at the first failure (the service object has shown its message; what was opened
    // is closed again). A table already open under that alias is reopened exclusively.
    bool open(const QStringList& tables);
    // Opens one table shared (read only by the action, or written outside the transaction).
    bool openShared(const QString& table);
    WorkArea* area(const QString& alias) const;

    // Begins the transaction over every table opened by open() (and those added later with
    // add()). False, with a message, when the journal cannot be written.
    bool begin();
    // A table opened after begin() (e.g. one the action creates); must be exclusive.
    bool add(const QString& alias);
    Transaction* transaction() const { return txn_.get(); }
    bool inTransaction() const { return txn_ && txn_->isActive(); }

    // Rolls the transaction back and shows "<title> – chyba: <what>" and that nothing was
    // changed; false, so callers can `return act.fail(...)`.
    bool fail(const QString& what);
    // Commits; on failure rolls back and shows the failure message with the engine's reason.
    bool commit();

    // Whether the company is still in `confirmed`, the period this workstation works in and asks
    // the questions about: DOD.DOBDZ is read again from the table open in the action (exclusively
    // once open() has taken it). When another workstation has moved the period meanwhile (a
    // second clerk closing the same month), the refusal naming both periods is shown, the
    // period globals take the period on disk (so that a new start asks about that one) and the
    // answer is false; nothing has been written.
    bool stillInPeriod(Period confirmed);

    // Closes every table of the session (the period actions end this way); a close that fails
    // is shown, and the answer is false.
    bool closeTables();

    AppState& app() const { return app_; }
    const QString& title() const { return title_; }

private:
    AppState& app_;
    RepairShell shell_;
    QString title_;
    QStringList opened_;
    std::unique_ptr<Transaction> txn_;
    bool started_ = false;
    bool toolbarOff_ = false;
};

// The failure message of a period action.
QString periodActionFailureText(const QString& title, const QString& what);
// The refusal when the company's period is no longer the confirmed one.
QString periodMovedText(const QString& title, Period confirmed, Period onDisk);
// Sets obdobi, dnu and tdnu from the settings row DOD and shows them on the background window:
// the one place where a period action moves the open period of the program.
void refreshPeriodGlobals(AppState& app, WorkArea& dod);

}  // namespace dufo
