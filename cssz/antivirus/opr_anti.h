#pragma once
// opr_anti: the repair run of the 2020 wage-compensation claims. In the stored rows ROKDATA of
// every period from 202003 on, each employee's statistic row -1 takes the days, hours and amount
// summed over his rows of the components listed in DOD.DNAHO ("Ostatní náhrady placené") of that
// period. Rows -1 are never created; periods and employees without a listed component keep
// theirs.
//
// It rewrites closed periods, so it runs as a period action: refused while a window is open, the
// toolbar off, No preselected in its question, the backup question, the structure repair and the
// reindex each after its own question, ROKDATA opened exclusively and every change inside one
// transaction that commits whole or is rolled back.

#include "platform/value/decimal.h"

#include <QHash>
#include <QPair>

namespace dufo {
struct AppState;
struct RepairShell;
class Table;
class ComponentList;
}

namespace dufo::cssz {

// The sums of one period and employee.
struct OstatniNahrady {
    Decimal ddnu, dhod, dcastka;
};

// The sums of the listed components per (period, employee) over the rows of `rokdata` of
// 202003 and later. False when the table cannot be read.
bool sectiNahrady(Table& rokdata, const ComponentList& dnaho, QHash<QPair<int, qint64>, OstatniNahrady>& out);

// Writes the sums into the rows -1 of `rokdata`; the number of rows changed, -1 on a failure.
int prepisRadkyMinus1(Table& rokdata, const QHash<QPair<int, qint64>, OstatniNahrady>& sums);

bool opr_anti(AppState& app, const RepairShell& shell);

}  // namespace dufo::cssz
