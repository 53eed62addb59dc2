#pragma once
// The computation of the open period, shared by the payroll run and the month of one employee
// (napln_vp): the inputs read and summed into the working rows, the further employments computed
// first with their bases handed to the main rows, then every employee computed with his result
// rows, in the order of VYPLATY. What is written, and where, is the caller's.

#include "payroll/compute/notional_bases.h"
#include "payroll/compute/prac.h"
#include "payroll/run/run_data.h"
#include "payroll/run/run_gather.h"
#include "payroll/run/run_steps.h"

#include <QList>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dufo {

class DataSession;
class WorkArea;
struct AppState;

namespace run {

// The rows of one computed employee, in the order of VYPLATY, and the object after them.
class PeriodSink {
public:
    virtual ~PeriodSink() = default;
    // An input row (a monthly row, a sick-pay item, a made row) as the run takes it.
    virtual void input(const Entry& e) = 0;
    // A computed row.
    virtual void made(const VyplRow& r) = 0;
    // After the employee's rows: the object holds his computed month (S900 after the
    // garnishments).
    virtual void computed(qint64 ccis, prac& p) = 0;
};

class OpenPeriod {
public:
    // The computation of `period`, the company's open period.
    OpenPeriod(AppState& app, DataSession& session, Period period);

    // Reads DOD, PRAC, SLM, MESDATA, NEMDATA and TRVDATA of the session (PRAC, MESDATA, NEMDATA
    // and TRVDATA only for the employees of range.only, when given), computes the notional bases, sums the input rows of
    // the employees in scope into their working rows, computes the further employments and hands
    // their bases on. False (with the message) when a table is missing. `step` is told the end
    // of each step.
    bool prepare(const Range& range, const std::function<void(const char*)>& step = {});

    // The final computation of one working row on p (a further employment keeps the result of
    // its first computation), its result rows handed to the sink with its input rows, in
    // component order.
    void compute(prac& p, qint64 ccis, PeriodSink& sink);
    // Every working row in ascending employee number, on the object of the computation.
    void computeAll(PeriodSink& sink);

    PayrollEnv env;
    Employees employees;
    Components components;
    Inputs in;
    MonthlyRows monthly;
    WorkingRows work;
    // The notional bases and flags of every employee, by position in employees.list.
    std::vector<QList<std::pair<QString, Value>>> notional;
    int dobdz = 0;

    struct Tables {
        WorkArea *dod = nullptr, *prac = nullptr, *slm = nullptr, *mesdata = nullptr, *nemdata = nullptr,
                 *trvdata = nullptr;
    } tables;

private:
    void load(prac& p, const PracRecord& r);
    AppState& app_;
    DataSession& session_;
    const Period period_;
    std::unique_ptr<prac> own_;
    std::unordered_map<qint64, std::size_t> firstEntry_;
    std::vector<VyplRow> computed_;
    std::vector<const VyplRow*> ordered_;
};

// The employment numbers of the person an employee belongs to: the main employment (his CCISH,
// or his own number) and every employment whose CCISH is that main number.
std::set<qint64> personOf(Table& prac, qint64 ccis);

}  // namespace run
}  // namespace dufo
