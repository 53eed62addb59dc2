#pragma once
// A company of the period 2025/03 without generated employees, its tables open in the service
// object's session, for the sick-pay objects: the settings row and employees set by each test.

#include "tests/payroll/run_fixture.h"

#include "sickness/day_plan.h"
#include "sickness/nemoc2009.h"

#include "vq_class/vq_proc.h"

#include <memory>

namespace dufo::test {

struct SickFixture : RunFixture {
    // The open period and the year's daily reduction limits.
    void setPeriod(int dobdz) { ASSERT_TRUE(area("DOD").replace(u"DOBDZ", Value(Decimal(dobdz)))); }
    void setLimits(int l1, int l2, int l3)
    {
        WorkArea& dod = area("DOD");
        ASSERT_TRUE(dod.replace(u"REDHR1", Value(Decimal(l1))));
        ASSERT_TRUE(dod.replace(u"REDHR2", Value(Decimal(l2))));
        ASSERT_TRUE(dod.replace(u"REDHR3", Value(Decimal(l3))));
    }
    void setDod(const char16_t* field, const Value& v) { ASSERT_TRUE(area("DOD").replace(QStringView(field), v)); }

    // An employee with his daily hours and the same hourly average in every quarter.
    void addEmployee(qint64 ccis, const Decimal& average, const Decimal& chodd = 8)
    {
        put("PRAC", employee(ccis)
                        .with(u"CDATZ", Value(QDate(2005, 1, 1)))
                        .with(u"CHODD", Value(chodd))
                        .with(u"CHODT", Value(chodd * 5))
                        .with(u"CPRUH1", Value(average))
                        .with(u"CPRUH2", Value(average))
                        .with(u"CPRUH3", Value(average))
                        .with(u"CPRUH4", Value(average)));
    }

    // A stored row of a closed month in ROKDATA: days of a statistic row or an amount.
    void stored(int period, int component, const Decimal& days, const Decimal& amount = 0, qint64 ccis = 7)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DDNU", Value(days))
                           .with(u"DCASTKA", Value(amount)));
    }

    std::unique_ptr<sickness::nemoc2009> newItem(qint64 ccis, const QDate& datod, const QDate& datdo = {})
    {
        auto item = sickness::nemoc2009::create(app, *s);
        EXPECT_TRUE(item);
        item->nova();
        item->dprac = ccis;
        item->datod = datod;
        item->datdo = datdo;
        item->dzaplat = true;
        return item;
    }

    // The live rows of NEMDATA.
    std::vector<FieldRow> nemdata()
    {
        std::vector<FieldRow> out;
        WorkArea& n = area("NEMDATA");
        for (bool more = n.goTop(); more && !n.eof(); more = n.skip(1))
            out.push_back(rowOf(n));
        return out;
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

inline QDate d(int day, int month, int year) { return QDate(year, month, day); }
inline Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

}  // namespace dufo::test
