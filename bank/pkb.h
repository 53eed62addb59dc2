#pragma once
// The accounting payment table MZDY[_<short name>].PKB: one row a chosen payment item, in the
// dBase format of the company tables, for the accounting program.

#include "platform/value/decimal.h"

#include <QString>

#include <vector>

namespace dufo {
struct FieldDef;
}

namespace dufo::bank {

struct PkbRow {
    QString uctfa;  // account text
    qint64 cisfa = 0;  // variable symbol
    int konfa = 0;     // constant symbol
    qint64 spefa = 0;  // specific symbol
    Decimal zbyfa;     // amount
    QString ad1fa;     // description, 40 characters
};

QList<FieldDef> pkbFields();

// Writes the table to a temporary file beside `target`, closes it, renames it over `target` and
// opens the result again to count its rows. False with the reason in Czech; nothing is left at
// `target` by a failed write but what was there before.
bool writePkb(const QString& target, const std::vector<PkbRow>& rows, QString* error);

}  // namespace dufo::bank
