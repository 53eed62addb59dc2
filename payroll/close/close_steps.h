#pragma once
// The steps of the month close that work on one table's rows, apart from the action's frame:
// the ledger rows of the postings, the balances of permanent deductions, the employees' month
// and cumulative fields, the children's month flags and notices, the carried sick-pay items.

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"
#include "platform/value/period.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace dufo::closing {

// A row of UCTO.
struct UctoRow {
    QDate dat;
    int obdobi = 0;
    qint64 ucet = 0;
    int str = 0;
    Decimal md, dal;
    QString pozn;
};

// The posting lines grouped by note, cost centre and account, a line at a time: one row per
// group whose debits and credits differ, the difference on its side; the note "MZDY-YYYY/MM-" +
// the line's note from its fourth character (at most 30), cut to 40.
class LedgerGroups {
public:
    // A line of UCTOP: its note as stored (trailing blanks are not part of it), cost centre,
    // account, debit and credit.
    void add(const QString& note, int str, qint64 ucet, const Decimal& md, const Decimal& dal);
    // The rows of the groups in the order of their note, cost centre and account.
    std::vector<UctoRow> rows(Period period, const QDate& today) const;

private:
    using Key = std::tuple<QString, int, qint64>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, std::pair<Decimal, Decimal>, KeyHash> sums_;
    QString lastNote_, note_;  // the note of the line before, and it without its trailing blanks
    bool first_ = true;
};
FieldValues uctoValues(const Table& ucto, const UctoRow& row);

// The balances of a TRVDATA row that the close changes.
struct DeductionState {
    Decimal vyz_nedopl, pohl_zbyt, dcastka;
    bool rucne = false;
};

// A row of TRVDATA as the close reads and changes it.
struct Deduction {
    std::uint32_t recno = 0;
    QString trv_id;
    qint64 dprac = 0;
    int dstr = 0, dslm = 0, dnakl = 0;
    int trv_typ = 0;
    bool pocitat = false, neplat = false;
    QDate dat_dor;
    Decimal vyz_bezne;
    DeductionState before, now;
    bool touched = false;

    // A computed row of `amount` (the arrears part of a current maintenance when
    // `arrearsPart`): the balance moves and the one-month amount is used up. Gives the change
    // of the balance (VYZ_NEDOPL for maintenance, POHL_ZBYT for claims).
    Decimal book(const Decimal& amount, bool arrearsPart);
    // A current maintenance in force in the period, counted from the net pay: its month's amount
    // is owed whether or not a row was deducted.
    bool owesCurrent(Period period) const;
    // The written fields: VYZ_NEDOPL, POHL_ZBYT, RUCNE, DCASTKA.
    FieldValues changes(const Table& trvdata) const;
};
std::vector<Deduction> readDeductions(Table& trvdata);

// The hours of agreements to perform work (CPOM 3) in the snapshots of the year before `period`,
// by employee.
QHash<qint64, Decimal> agreementHours(Table& oprac, Period period);

// The close's change of the employee rows: holiday taken added up (this year's and last year's),
// the month's values added to the year's, K_HOD_DPP of an agreement, the month fields zeroed.
// The fields are looked up once, for every row of PRAC.
class EmployeeClose {
public:
    EmployeeClose(const Table& prac, bool january, const QHash<qint64, Decimal>& earlierDpp);
    FieldValues values(const RecordView& row) const;

private:
    struct Sum {
        int target;
        std::vector<int> parts;  // added to the target's own value
    };
    std::vector<Sum> sums_;
    int cpom_, ccis_, codprh_, kHodDpp_;
    std::vector<int> zeroed_;
    bool january_;
    const QHash<qint64, Decimal>& earlierDpp_;
};

// A row of DETI as the close reads it.
struct ChildFlags {
    std::uint32_t recno = 0;
    qint64 dcis = 0;
    int dood = 0, dodo = 0, poradi = 0;
    bool ztpp = false;
    QString djme;
    QDate dnar;
    // POR<mm> and ZTPP<mm> of the period's month: the order and the card within DOOD..DODO,
    // else 0 and false.
    FieldValues monthFlags(const Table& deti, Period period) const;
};
std::vector<ChildFlags> readChildren(Table& deti);

// One entry of the child-credit notice: CR, "Prac. <number> <surname> <name>", CR, what changes.
QString noticeEntry(Table& prac, std::uint32_t recno, const ChildFlags& child, bool starts);

// The sick-pay items of the closed period: ended ones closed, the open ones carried into the
// next period (a December into January).
bool carrySickItems(Table& nemdata, Period closed, QString* error);

}  // namespace dufo::closing
