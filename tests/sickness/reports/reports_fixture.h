#pragma once
// A company with the tables of fmnemoc open in the service object's session (PRAC as PRAC0), sick-pay
// items added by hand, and a print dialog that records the layout and the rows it was given.

#include "sickness/reports/sick_reports.h"
#include "tests/payroll/run_fixture.h"

#include "vq_class/print/looking_dialog.h"
#include "vq_class/print/print_fixture.h"

#include <vector>

namespace dufo::test {

inline QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }
inline Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

struct ReportsFixture : RunFixture {
    LookingDialog seen;
    FakeOutput output;
    std::unique_ptr<sickness::fmnemoc_logic> logic;

    void SetUp() override
    {
        RunFixture::SetUp();
        seen.app = &app;
        app.tiskwDialog = &seen;
        app.reportOutput = &output;
        ASSERT_TRUE(s->closeAll());
        logic = std::make_unique<sickness::fmnemoc_logic>(app);
        ASSERT_TRUE(logic->usefiles());
        logic->Init();
    }

    void person(qint64 ccis, const char* surname, const char* name)
    {
        put("PRAC0", employee(ccis).with(u"CPRI", Value(QString::fromUtf8(surname))).with(u"CJME", Value(QString::fromUtf8(name))));
    }

    // A sick-pay item; an empty `to` leaves it open.
    FieldRow item(qint64 ccis, int slm, int period, const QDate& od, const QDate& to, bool ukon = true)
    {
        return FieldRow()
            .with(u"DOBD", Value(Decimal(period)))
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(slm)))
            .with(u"DATOD", Value(od))
            .with(u"DATDO", Value(to))
            .with(u"UKON", Value(ukon));
    }

    CompanySettings settings()
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        return CompanySettings::read(dod);
    }
    void setDod(const char16_t* field, const Value& v)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace(field, v));
    }

    // The rows of a work area.
    std::vector<FieldRow> rowsOf(WorkArea* a)
    {
        std::vector<FieldRow> out;
        for (bool more = a && a->goTop(); more && !a->eof(); more = a->skip(1))
            out.push_back(rowOf(*a));
        return out;
    }
};

}  // namespace dufo::test
