#pragma once
// A company of 2025 and its employees in memory, for the payroll tests.

#include "payroll/compute/month.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDate>
#include <vector>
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
    AppState app;  // the service object the messages go through
    PayrollEnv env;

    explicit Company(int period = 202503)
    {
        app.dialogs = &dialogs;
        env.obdobi = period;
        env.dod = legal2025();
        env.dod.dobdz = period;
        env.prac = &employees;
        env.notices = {app.vq.get(), QStringLiteral("VQ-Dufo")};
    }

    // An employee of the PRAC layout: a main employment that began before 2025 and signed the
    // declaration, with the basic credit, unless the values say otherwise.
    FieldRow& employee(qint64 ccis, const std::vector<std::pair<const char*, Value>>& values = {})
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

#include <gtest/gtest.h>

namespace dufo::test {

// An expected column of the working record: the value as text ("20000", "6933.30", "M", "T").
struct Expect {
    const char* column;
    const char* value;
};

inline void expectColumns(const PracRecord& r, const std::vector<Expect>& expected,
                          const char* where = "")
{
    for (const Expect& e : expected) {
        const int i = pracColumnIndex(QString::fromLatin1(e.column));
        ASSERT_GE(i, 0) << "no column " << e.column;
        const Value v = r.get(QString::fromLatin1(e.column));
        const QString want = QString::fromUtf8(e.value);
        switch (pracColumns()[i].type) {
        case 'N':
            EXPECT_EQ(v.number(), *Decimal::parse(want)) << where << ": " << e.column;
            break;
        case 'L':
            EXPECT_EQ(v.logical(), want == QLatin1String("T")) << where << ": " << e.column;
            break;
        default:
            EXPECT_EQ(v.text().toStdString(), want.toStdString()) << where << ": " << e.column;
            break;
        }
    }
}

// One employee's month as a row of a table of cases.
struct MonthCase {
    const char* name;
    std::vector<std::pair<const char*, Value>> employee;  // PRAC fields
    std::vector<WageRow> rows;                             // of employee 1
    std::vector<Expect> expected;
};

inline MonthResult runMonth(Company& c, const MonthCase& m, MonthInput in = {})
{
    c.employee(1, m.employee);
    for (WageRow w : m.rows) {
        w.dprac = 1;
        in.rows.push_back(w);
    }
    return vypocti_mesic(1, c.env, in);
}

}  // namespace dufo::test
