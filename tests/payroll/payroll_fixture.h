#pragma once
// A company of 2025 and its employees in memory, for the payroll tests.

#include "payroll/month.h"
#include "platform/ui/dialogs.h"

#include <QDate>
#include <initializer_list>
#include <utility>

namespace dufo::test {

inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The legal values of 2025.
inline LegalValues legal2025()
{
    LegalValues v;
    v.dobdz = 202503;
    v.dmzda = 20800;
    v.dmzdab = 20800;
    v.max_vz = 2234736;
    v.prum_mzda = 46557;
    v.zp_odecet = 0;
    v.ex_zm = 4860;
    v.ex_nnb = 10368;
    v.dzv_dite1 = 1267;
    v.dzv_dite2 = 1860;
    v.dzv_dite3 = 2320;
    return v;
}

struct Company {
    MemoryEmployees employees;
    ui::ScriptedDialogs dialogs;
    PayrollEnv env;

    explicit Company(int period = 202503)
    {
        env.obdobi = period;
        env.dod = legal2025();
        env.dod.dobdz = period;
        env.prac = &employees;
        env.notices = {&dialogs, QStringLiteral("VQ-Dufo")};
    }

    // An employee of the PRAC layout: a main employment that began before 2025 and signed the
    // declaration, with the basic credit, unless the values say otherwise.
    FieldRow& employee(qint64 ccis, std::initializer_list<std::pair<const char*, Value>> values = {})
    {
        FieldRow row = FieldRow::ofTable(u"PRAC", {
            {"CCIS", Value(Decimal(ccis))},
            {"CPRI", Value(QStringLiteral("Novák"))},
            {"CJME", Value(QStringLiteral("Jan"))},
            {"CDATZ", Value(QDate(2020, 1, 1))},
            {"CHODD", Value(Decimal(8))},
            {"CPOM", Value(Decimal(0))},
            {"CZDAN", Value(Decimal(0))},
            {"CODPOC", Value(Decimal(2570))},
        });
        for (const auto& [name, value] : values)
            row.with(QString::fromUtf8(name), value);
        employees.rows.push_back(row);
        return employees.rows.last();
    }
};

inline WageRow wage(qint64 ccis, int component, const Decimal& amount, const Decimal& days = 0,
                    const Decimal& hours = 0)
{
    WageRow w;
    w.dprac = ccis;
    w.dslm = component;
    w.dcastka = amount;
    w.ddnu = days;
    w.dhod = hours;
    return w;
}

}  // namespace dufo::test
