#pragma once
// The checks after every load and save of one employee's month (kontr_zar): the employer's
// insurance discount and the guaranteed wage; and the fill of a basic-wage row to the month's
// working-time fund (" doplnit").

#include "monthly/info/month_info.h"

#include <optional>

namespace dufo {
class vq_proc;
class WorkArea;
}

namespace dufo::info {

struct CheckInput {
    int period = 0;
    rec::PRAC prac;
    const CompanySettings* dod = nullptr;
    const MonthInfo* month = nullptr;
    Decimal s400, sleva_sp;  // of the computation object
    Decimal dacastka_zar;    // the amounts counted towards the guaranteed wage
};

struct CheckResult {
    // The user accepted raising the quarter's average to the guaranteed hourly wage: the new
    // average, for PRAC's field of the quarter (quarterAverageField).
    std::optional<Decimal> raisedAverage;
    Decimal m_zarmzdavyp;  // the guaranteed wage due for the hours worked
};

// kontr_zar: shows its messages one after another through vq. `semafor` says the discount
// notice was shown for this employee; it is set when the notice shows.
CheckResult kontr_zar(vq_proc& vq, const CheckInput& in, bool& semafor);

// The guaranteed wage due: m_zarmzda / hod_pracexxx × (hod_pracexxx − hod_nemocxxx −
// hod_nahradyxxx), rounded up to whole crowns; 0 without working hours.
Decimal guaranteedDue(const MonthInfo& m);

struct FillInput {
    const MonthInfo* month = nullptr;
    int doch_slm = 0;   // the attendance component of the employee
    Decimal doch_cast;  // the attendance rate
    Decimal chodd;      // hours a day
    int dnum = 0;       // DOD.DNUM
};

// " doplnit" over MESDATAP (its current row is the user's): chooses or inserts the basic-wage
// row and fills its days and hours so that the entered totals reach the fund, never below 0;
// the amount by the component's kind from SLM (tag LCIS). Leaves MESDATAP on the filled row.
// False when nothing could be filled (no cursor).
bool doplnit(WorkArea& mesdatap, WorkArea* slm, const FillInput& in);

}  // namespace dufo::info
