#pragma once
// Notional insurance bases of agreements to perform a job: each employee's gross and notional
// social and health bases from the monthly rows, and the flags that insure an agreement when the
// person's agreements together reach the threshold.

#include "payroll/compute/component_sums.h"

#include <span>
#include <vector>

namespace dufo {

// The employee fields read and written (PRAC: CCIS, CCISH, CPOM, CPRIPOC; HRUBA, FIKTZ_SP,
// FIKTZ_ZP, SP_ANO, ZP_ANO).
struct NotionalEmployee {
    qint64 ccis = 0;
    qint64 ccish = 0;
    int cpom = 0;
    Decimal cpripoc;
    Decimal hruba, fiktz_sp, fiktz_zp;
    bool sp_ano = false, zp_ano = false;

    static NotionalEmployee fromRow(const FieldRow& prac);
    void writeTo(FieldRow& prac) const;
};

// One monthly row (MESDATA: DPRAC, DSLM, DPROC, DCASTKA).
struct NotionalRow {
    qint64 dprac = 0;
    int dslm = 0;
    Decimal dproc, dcastka;
};

// employee 0: every employee; another number: that employee only (the others keep their values).
void nacti_fiktz(qint64 employee, std::vector<NotionalEmployee>& employees,
                 std::span<const NotionalRow> rows, const ComponentLookup& components);

}  // namespace dufo
