#pragma once
// A small employee table for the grid tests: CPRI, CSTR, PRIJMENI, JMENO, AKTIV, MZDA with the
// tags STRPRI (cstr+prijmeni), CPRI, CSTR (key "cstr") and PRIJ (prijmeni+jmeno).

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace gridtest {

using namespace dufo;

inline const QStringList kSurnames = {QStringLiteral("Novák"), QStringLiteral("Svoboda"),
                                      QStringLiteral("Čermák"), QStringLiteral("Dvořák"),
                                      QStringLiteral("Šťastný"), QStringLiteral("Beneš"),
                                      QStringLiteral("Zelenka")};

// Row i (from 1): CPRI = 1000 + (i * 37) % rows (a permutation when rows is not a multiple of
// 37), CSTR = (i * 7) % 11, surname by i % 7, AKTIV every third row false.
inline int cpriOf(int i, int rows) { return 1000 + (i * 37) % rows; }
inline int cstrOf(int i) { return (i * 7) % 11; }

inline bool makeTable(const QString& path, int rows)
{
    const QList<FieldDef> fields = {{QStringLiteral("CPRI"), 'N', 6, 0},
                                    {QStringLiteral("CSTR"), 'N', 4, 0},
                                    {QStringLiteral("PRIJMENI"), 'C', 20, 0},
                                    {QStringLiteral("JMENO"), 'C', 15, 0},
                                    {QStringLiteral("AKTIV"), 'L', 0, 0},
                                    {QStringLiteral("MZDA"), 'N', 10, 2}};
    TableCreateOptions o;
    o.tags = {{QStringLiteral("STRPRI"), QStringLiteral("str(cstr,4)+prijmeni")},
              {QStringLiteral("CPRI"), QStringLiteral("CPRI")},
              {QStringLiteral("CSTR"), QStringLiteral("cstr")},
              {QStringLiteral("PRIJ"), QStringLiteral("PRIJMENI + JMENO")}};
    auto t = Table::create(path, fields, o);
    if (!t)
        return false;
    for (int i = 1; i <= rows; ++i) {
        FieldValues v = {{0, Value(cpriOf(i, rows))},
                         {1, Value(cstrOf(i))},
                         {2, Value(kSurnames[i % kSurnames.size()])},
                         {3, Value(QStringLiteral("Jan %1").arg(i))},
                         {4, Value(i % 3 != 0)},
                         {5, Value(Decimal(20000 + i))}};
        if (!t->append(v))
            return false;
    }
    return t->close();
}

}  // namespace gridtest
