#pragma once
// The sick-pay fixture with the further tables of the entry form (NEM_PRIL, PRAC_CSSZ), the limits
// of 2025 and employee 5 with an hourly average of 300.00, the user's working date 20.3.2025.

#include "tests/sickness/sick_fixture.h"

namespace dufo::test {

struct EntryFixture : SickFixture {
    void SetUp() override
    {
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        setLimits(1552, 2328, 4656);
        addEmployee(5, dec("300.00"));
        app.uz_datum = d(20, 3, 2025);
    }
};

}  // namespace dufo::test
