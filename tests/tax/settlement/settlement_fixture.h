#pragma once
// A company of 2025/03 without generated employees, DMZDAR 18 900, the settlement choice's tables
// open in the service object's session, and the settlement record of the cases.

#include "tests/payroll/run_fixture.h"

#include "tax/settlement.h"

namespace dufo::test {

using tax::Settlement;

struct SettlementFixture : RunFixture {
    void SetUp() override
    {
        makeCompany(0, 202503);
        for (const char* t : {"STR", "DETI", "DETI_R"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        ASSERT_TRUE(area("DOD").replace(u"DMZDAR", Value(Decimal(18900))));
    }

    void setPeriod(int dobdz) { ASSERT_TRUE(area("DOD").replace(u"DOBDZ", Value(Decimal(dobdz)))); }

    // A row of MESDATA or ROKDATA of employee `ccis`.
    void row(const char* table, qint64 ccis, int component, const Decimal& amount, int period = 0)
    {
        FieldRow r = FieldRow()
                         .with(u"DPRAC", Value(Decimal(ccis)))
                         .with(u"DSLM", Value(Decimal(component)))
                         .with(u"DCASTKA", Value(amount));
        if (period)
            r = r.with(u"DOBD", Value(Decimal(period)));
        put(table, r);
    }

    // The employee's rows of MESDATA: component and amount, in stored order, deleted ones left out.
    QList<QPair<int, Decimal>> mesdata(qint64 ccis)
    {
        QList<QPair<int, Decimal>> out;
        WorkArea& m = area("MESDATA");
        for (bool more = m.goTop(); more && !m.eof(); more = m.skip(1))
            if (m.value(u"DPRAC")->integer() == ccis && !m.isDeleted().value_or(false))
                out << qMakePair(int(m.value(u"DSLM")->integer()), m.value(u"DCASTKA")->number());
        return out;
    }

    // The settlement of 2024 of employee 7 as the dialog holds it after the clerk's entries.
    static Settlement record2024(const Decimal& prij_celk, const Decimal& sdp, int td1, int td2 = 0,
                                 const Decimal& bonusy = 0)
    {
        Settlement r;
        r.qrok = 2024;
        r.qprac = 7;
        r.dmzdar = 18900;
        r.prijmy0 = r.prij_celk = prij_celk;
        r.sleva1 = 30840;
        r.sdp = sdp;
        r.td1 = td1;
        r.td2 = td2;
        r.bonusy = bonusy;
        dzv_prepoc(r);
        valcas(r);
        return r;
    }

    // The employee of a settlement of 2024: signed all year at 50 000 a month, 62 000 advances,
    // one child all year; the settlement requested.
    void year2024(qint64 ccis = 1)
    {
        put("PRAC", employee(ccis).with(u"CVYUCTD", Value(true)));
        for (int m = 1; m <= 12; ++m) {
            const int p = 202400 + m;
            put("OPRAC", FieldRow()
                             .with(u"COBDZ", Value(Decimal(p)))
                             .with(u"CCIS", Value(Decimal(ccis)))
                             .with(u"CZDAN", Value(Decimal(0)))
                             .with(u"CPOM", Value(Decimal(0))));
            row("ROKDATA", ccis, 400, 50000, p);
            row("ROKDATA", ccis, 497, 50000, p);
            row("ROKDATA", ccis, 590, m == 12 ? 7000 : 5000, p);
            row("ROKDATA", ccis, 580, 1267, p);
        }
        FieldRow child = FieldRow().with(u"DCIS", Value(Decimal(ccis))).with(u"ROK", Value(Decimal(2024)));
        for (int m = 1; m <= 12; ++m)
            child = child.with(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), Value(Decimal(1)));
        put("DETI_R", child);
    }
};

}  // namespace dufo::test
