#pragma once
// A company with one employee whose PRAC row is buffered as the card buffers it, in the service
// object's session, with the child credits and the period set in DOD.

#include "tests/payroll/close/close_fixture.h"

#include "records/field_row.h"

namespace dufo::test {

struct CardFixture : CloseFixture {
    static constexpr qint64 kEmployee = 7;

    void SetUp() override { makeCard(202503); }

    void makeCard(int period)
    {
        makeCompany(0, period);
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(u"DZV_DITE1", Value(1267)));
        ASSERT_TRUE(dod.replace(u"DZV_DITE2", Value(1860)));
        ASSERT_TRUE(dod.replace(u"DZV_DITE3", Value(2320)));
        ASSERT_TRUE(dod.replace(u"ZP_ODECET", Value(Decimal(16123))));
        put("PRAC", employee(kEmployee));
        put("PRAC", employee(kEmployee + 1));
        onEmployee();
    }

    // PRAC buffered by table, on the employee's row.
    WorkArea& onEmployee()
    {
        WorkArea& prac = area("PRAC");
        prac.setBuffering(Buffering::OptimisticTable);
        EXPECT_TRUE(prac.seek(Value(kEmployee)));
        return prac;
    }

    // A stored child (or spouse) row of `ccis`.
    void child(qint64 ccis, const QString& id, const QString& name, int order, bool ztpp = false,
               int dood = 202501, int dodo = 202512, bool spouse = false, int por02 = 0)
    {
        put("DETI", FieldRow()
                        .with(u"DETI_ID", Value(id))
                        .with(u"DCIS", Value(ccis))
                        .with(u"DJME", Value(name))
                        .with(u"DOOD", Value(dood))
                        .with(u"DODO", Value(dodo))
                        .with(u"PORADI", Value(order))
                        .with(u"ZTPP", Value(ztpp))
                        .with(u"DMANZ", Value(spouse))
                        .with(u"POR02", Value(por02)));
    }

    Value prac(const char* field) { return area("PRAC").value(QString::fromLatin1(field)).value_or(Value()); }

    std::vector<StoredRow> detiOf(qint64 ccis, bool spouse)
    {
        std::vector<StoredRow> out;
        for (StoredRow& r : rows("DETI"))
            if (r[QStringLiteral("DCIS")].integer() == ccis && r[QStringLiteral("DMANZ")].logical() == spouse)
                out.push_back(r);
        return out;
    }
};

}  // namespace dufo::test
