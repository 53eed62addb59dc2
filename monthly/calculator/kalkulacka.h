#pragma once
// The wage calculator's logic: one employee's month (or a made-up person's) on the working record
// of the computation object prac in a data session of the calculator's own, recomputed from a
// gross wage, or from a wanted net pay back to the gross by a halving search. Nothing of what is
// changed here is stored: the employee table opens with a table buffer that is discarded.

#include "payroll/tables/prac_tables.h"
#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>

#include <memory>

namespace dufo {

struct AppState;
class DataSession;

namespace monthly {

// A row of the window's lists: its text and the working record's code.
struct ListItem {
    int code;
    QString text;
};
// The employment kinds (cpom) and the taxation choices (czdan).
const QList<ListItem>& appom();
const QList<ListItem>& azdan();

// The month caption: the Czech month name of the period, " - ", its days in two characters and
// " dnů" ("Březen - 31 dnů").
QString monthCaption(int obdobi);

// What the texts step sets after every recomputation.
struct KalkulTexty {
    QString s492Tip;    // "(z toho z dalších p.p.)"
    QString s490Tip;    // "Základ pro DP:"
    QString nedoplcTip; // "Srážky po DP:" with the deductions that make it up
    QString info;       // the information label
};

class Kalkulacka {
public:
    // Opens DOD, MESDATA, STR, SLM, TRVDATA, NEMDATA and PRAC in the service object's current
    // session (the window's), stopping at the first failure; SLM in the order of LCIS; the changes
    // that the month computation makes to PRAC are held in a table buffer and never written.
    static bool usefiles(AppState& app);

    // Creates the computation object and its working cursor PRAC_V in the session.
    Kalkulacka(AppState& app, DataSession& session);
    ~Kalkulacka();

    PracTables& prac() { return *prac_; }
    const PracTables& prac() const { return *prac_; }

    // --- the window's properties
    qint64 cis = 0;      // the employee in the number box; 0: none
    qint64 cisp = -1;    // the employee last loaded; -1 before the first load
    bool vyp_hrubou = false;
    Decimal s400p, s600p;
    QString jmeno;       // the name box: trimmed surname, a blank, trimmed first name

    // Whether some row of PRAC has the number.
    bool isEmployee(qint64 number);
    // The employee of an opening parameter or of a registry call: a number that some PRAC row
    // has, else 0.
    qint64 employeeOf(const Value& param);

    // What the load leaves for the window's lists and boxes.
    struct Loaded {
        bool ran = false;      // false: cis equals cisp, nothing was done
        bool blank = false;    // a blank record was started ("MR" disabled)
        int cpom = 0;          // the kind and taxation to show, as loaded
        int czdan = 0;
    };
    // The registry's call on the open window: a known employee other than 0 is loaded afresh
    // (ran false: nothing changed).
    Loaded iprac(const Value& param);
    // valprac: loads the employee in cis (or keeps or starts the record without one), computes
    // it and takes the results into s400p and s600p.
    Loaded valprac();
    // The kind list is enabled only for a main row computed on its own.
    bool kindEnabled() const;
    // The six credit boxes: only with a signed declaration.
    bool creditsEnabled() const;
    // The "MR" box is enabled when the kind list shows one of these kinds.
    static bool mrAllowed(int shownKind);

    enum class Outcome { Forward, Found, Limit };
    // The recomputation: "MR" cleared unless allowed by the kind shown (-1 for none), then the
    // search in backward mode, else the forward computation from the gross S400.
    Outcome vypocet(int shownKind);
    // The search for the gross whose net is S600; Limit after the 1001st computation (with its
    // message). The number of computations it made is in searchCount.
    Outcome zpetny();
    int searchCount = 0;

    // Whether leaving the net box with this value asks about the backward computation.
    bool asksBackward(const Decimal& net) const { return net != s600p; }

    KalkulTexty texty() const;

private:
    // One computation of the record from its gross: both insurance bases set to the gross.
    void spocti();

    AppState& app_;
    DataSession& session_;
    std::unique_ptr<PracTables> prac_;
};

}  // namespace monthly
}  // namespace dufo
