#pragma once
// What the attendance import works with: the working rows DOCH1, the imported employee's
// setting, the wage components of SLM and the company values the sources read.

#include "platform/value/decimal.h"
#include "settings/company_settings.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace dufo::attendance {

// One working row (a row of DOCH1).
struct DochRow {
    qint64 ccis = 0;
    QString jmeno;     // surname, one blank, first name
    int dslm = 0;
    QString slm_naz;   // LNAZ of the component; empty when it is not in SLM
    QString slm_typ;   // LTYP, or the employee's import type when not in SLM
    Decimal dhod, ddnu, dproc, dcena, dcastka;
    bool prvni = false;  // main row: shown even without a value
    int source = 0;      // the source record it came from (for messages); not a field of DOCH1

    bool hasValue(bool withPercent) const
    {
        return !ddnu.isZero() || !dhod.isZero() || !dcastka.isZero() || (withPercent && !dproc.isZero());
    }
    // The display filter of the grid after a source was read.
    bool shown() const { return prvni || !ddnu.isZero() || !dhod.isZero() || !dcastka.isZero(); }
};
using DochRows = QList<DochRow>;

// An employee as the import sees him (his PRAC row; PRAC1 shows these).
struct ImportEmployee {
    qint64 ccis = 0;
    QString cpri, cjme, czar;
    QDate cdatz, cdatk;
    bool cvyr = false;
    Decimal chodd;
    QString doch_typm;  // "H", "M" or anything else (not imported)
    Decimal doch_cast;
    int doch_slm = 0, doch_slmp = 0;
    std::array<Decimal, 4> cpruh{};

    QString jmeno() const { return cpri.trimmed() + QLatin1Char(' ') + cjme.trimmed(); }
    bool imported() const { return doch_typm == QLatin1String("H") || doch_typm == QLatin1String("M"); }
    // The daily hours of the fund: CHODD, or 8 when it is 0.
    Decimal fundDailyHours() const { return chodd.isZero() ? Decimal(8) : chodd; }
    // The quarter average of `period` (CPRUH1..4 by its month; 0 for month 13).
    Decimal average(int period) const;
};

// A wage component of SLM.
struct Component {
    QString lnaz, ltyp;
    int lsku = 0;
    Decimal lcas;
};

// Everything a source and the row builder read: DOD, SLM, the employees of PRAC and the pairs
// (employee, component) the month's rows already hold.
struct ImportContext {
    CompanySettings dod;
    int period = 0;                       // DOBDZ when the window opened
    QHash<int, Component> slm;
    QHash<qint64, ImportEmployee> employees;
    QSet<QPair<qint64, int>> monthlyPairs;  // live MESDATA rows (DPRAC, DSLM)

    const Component* component(int n) const
    {
        auto it = slm.constFind(n);
        return it == slm.constEnd() ? nullptr : &*it;
    }
    // DNUM x the employee's fund daily hours.
    Decimal fund(const ImportEmployee& e) const { return Decimal(dod.dnum) * e.fundDailyHours(); }
};

}  // namespace dufo::attendance
