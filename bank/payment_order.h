#pragma once
// The logic of the payment-order window fmvypr over the payment items POMSS1 (ucet, vars, kons,
// spec, tisk, cast, vyber, popis) that the print panel left in `session`, where DOD and JPLATBY
// are open too. The window shows this state and calls these steps; every message and question
// goes through vq.
//
// The three outputs share their rules: the chosen items in list order, each with an amount above
// 0 and an account a bank accepts (the first that is not names its row and stops the output); the
// question that marks the items done is asked only once the order was printed, or its file
// written whole and read back unchanged. A file already at the path is replaced only when the
// user agrees; it is removed first, so that a failed write leaves no old file behind that could
// be taken for the new one. Each bank file takes the next number of the counter DOD.DBUCIS, which
// advances only after the file was written.

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
struct CompanySettings;
class DataSession;
class WorkArea;
}

namespace dufo::bank {

struct BankPayment;

// The bank file's path: folder (with a closing separator when not blank), "PRIKAZ_MZDY_", the
// short name made safe and "_" when there is one, the period and the extension.
QString bankFilePath(const QString& folder, const QString& shortName, int period, const QString& extension);
// The accounting table's path: folder, "MZDY", "_" and the safe short name when there is one, ".PKB".
QString pkbFilePath(const QString& folder, const QString& shortName);

class PaymentOrder {
public:
    PaymentOrder(AppState& app, DataSession& session);

    // Reads DOD: the path, the number, the bank button. False when POMSS1 or DOD is missing.
    bool Init();

    // --- the window's properties
    QDate datum;          // the payment date
    Decimal celkem;       // the chosen items' total
    Decimal castka1;      // the current item's amount when its cell got the focus
    QString exp_soubor;   // the bank file's path, or kNoBankFile
    qint64 exp_cislo = 1; // the number of the next bank file
    QString exportCaption;
    bool exportEnabled = false;

    WorkArea* pomss1() const { return pomss1_; }
    // Whether the list has a current item.
    bool hasCurrent() const;
    bool chosen() const;  // of the current item
    bool done() const;    // the current item was printed or exported

    // --- choosing
    void oznac();   // "+"
    void odznac();  // "-"
    void vyber();   // a double click
    void vse();     // "Vše"
    void nic();     // "Nic"
    // The current item's amount set from its cell; a chosen item's total follows.
    bool setAmount(const Decimal& amount);

    // --- extra payments: pick opens fmjplatby on JPLATBY's first row and returns true when a row
    // was chosen (it is then JPLATBY's current row).
    void jinePlatby(const std::function<bool()>& pick);

    // --- the outputs
    void tisk();
    void exportBanka();
    void doUcetnictvi();

    // The payments that exportBanka would hand to the writer (chosen items, list order).
    std::vector<BankPayment> doBanky();

private:
    struct Item;
    std::vector<Item> chosenItems();
    // False (after the message) when nothing is chosen or an item cannot be paid.
    bool checkItems(const std::vector<Item>& items);
    // With a current item: where the list stands and the chosen items, checked.
    bool start(qint64& at, std::vector<Item>& items);
    // start, then the company settings read afresh (false without a row of DOD).
    bool startOutput(qint64& at, std::vector<Item>& items, CompanySettings& settings);
    void markDone(const QString& question);
    // After a verified file: the marking question, the list back, the message.
    void exported(qint64 at, const QString& path);
    // Whether the file may be written at `path`: asked when one is there, then removed.
    bool clearTarget(const QString& path);
    // A row of DOD read afresh (null without one).
    WorkArea* dod();
    void back(qint64 recno);

    AppState& app_;
    DataSession& session_;
    WorkArea* pomss1_ = nullptr;
};

}  // namespace dufo::bank
