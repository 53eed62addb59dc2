// The computation of the open period, shared by the payroll run and the month of one employee.
#include "payroll/run/run_compute.h"

#include "payroll/compute/result_rows.h"
#include "payroll/run/run_selection.h"
#include "payroll/run/run_write.h"
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/checks.h"
#include "platform/value/dates.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <list>

namespace dufo::run {

namespace {

// The bases of each further employment handed to the person's main employment.
void transferBases(WorkingRows& work)
{
    for (auto& [ccis, v] : work.rows) {
        if (v.ccish.isZero())
            continue;
        PracRecord* m = work.find(v.ccish.toInt64());
        if (!m)
            continue;
        m->S480V += v.S480;
        m->S490V += v.S490;
        m->S491V += v.S400 + v.S490p + v.cpripoc + v.dppzak;
        m->S495V += v.S495;
        m->S496V += v.S496;
        m->S497V += v.S497;
        m->S498V += v.S498;
        m->S497V_sl += v.S497_sl;
        m->sdpp += v.sdpp;
        m->S492 = m->S490V;
    }
}

}  // namespace

OpenPeriod::OpenPeriod(AppState& app, DataSession& session, Period period)
    : app_(app), session_(session), period_(period)
{
}

void OpenPeriod::load(prac& p, const PracRecord& r)
{
    // A working row into the object, taxed on its own row or on its main employment's.
    p.nacti(r);
    p.vyp_d = taxedOnItsOwn(r, !r.ccish.isZero() && work.find(r.ccish.toInt64()));
}

bool OpenPeriod::prepare(const Range& range, const std::function<void(const char*)>& step)
{
    auto done = [&](const char* name) {
        if (step)
            step(name);
    };
    Tables& t = tables;
    if (!(t.dod = needArea(app_, session_, "DOD")) || !(t.prac = needArea(app_, session_, "PRAC"))
        || !(t.slm = needArea(app_, session_, "SLM")) || !(t.mesdata = needArea(app_, session_, "MESDATA"))
        || !(t.nemdata = needArea(app_, session_, "NEMDATA")) || !(t.trvdata = needArea(app_, session_, "TRVDATA")))
        return false;

    in.mesdata.table = &t.mesdata->table();
    in.nemdata.table = &t.nemdata->table();
    env.obdobi = period_.toInt();
    DUFO_ASSERT(period_.isValid(), "the computed period is a month 1 to 13");
    readSettings(session_, env.dod, env.roles);
    env.prac = &employees;
    env.notices = {app_.vq.get(), app_.msgcap};
    env.lcis_9999 = &app_.lcis_9999;
    dobdz = env.dod.dobdz;
    const ComponentLookup lookup = components.lookup();

    // The inputs are read in one read batch a table: each as one state of it, its lock taken
    // once. The batches end before anything is written.
    std::list<TableBatch> reading;
    for (WorkArea* a : {t.prac, t.slm, t.mesdata, t.nemdata, t.trvdata})
        reading.emplace_back(a->table(), TableBatch::Kind::Read);

    const std::set<qint64>* only = range.only ? &*range.only : nullptr;
    if (!employees.read(t.prac->table(), only) || !components.read(t.slm->table()))
        return missingTable(app_, QStringLiteral("PRAC"));
    done("read PRAC, SLM");

    monthly = readMonthlyRows(in, only);
    done("read MESDATA");

    // Notional bases and insurance flags of agreements, for every employee (from the rows read).
    std::vector<NotionalEmployee> agreements;
    agreements.reserve(employees.list.size());
    for (const Employee& e : employees.list)
        agreements.push_back(NotionalEmployee::fromRow(e.row));
    nacti_fiktz(0, agreements, monthly.rows, lookup);
    notional.assign(employees.list.size(), {});
    for (std::size_t i = 0; i < agreements.size(); ++i) {
        agreements[i].writeTo(employees.list[i].row);
        const NotionalEmployee& a = agreements[i];
        notional[i] = {{QStringLiteral("HRUBA"), a.hruba}, {QStringLiteral("FIKTZ_SP"), a.fiktz_sp},
                       {QStringLiteral("FIKTZ_ZP"), a.fiktz_zp}, {QStringLiteral("SP_ANO"), a.sp_ano},
                       {QStringLiteral("ZP_ANO"), a.zp_ano}};
    }
    done("notional bases");

    // Working rows of the employees in employment in the period.
    const WorkingRowBuilder builder(employees.list.empty() ? FieldRow() : employees.list.front().row);
    const Selection selection(range, dobdz);
    for (const Employee& e : employees.list)
        if (selection.inEmployment(e))  // (employees come in ascending numbers, as a rule)
            work.rows.insert_or_assign(work.rows.end(), e.ccis, builder.build(e.row, dobdz, true));
    done("working rows");

    gatherInputs(in, monthly, components, range, work, dobdz, t.trvdata->table());
    reading.clear();
    done("gather NEMDATA, TRVDATA");

    sumInputs(in, work, env, lookup);
    // The rows of an employee stand together (rows left out are marked -1).
    firstEntry_.reserve(work.rows.size());
    for (std::size_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i].dprac >= 0 && (i == 0 || in.rows[i - 1].dprac != in.rows[i].dprac))
            firstEntry_.try_emplace(in.rows[i].dprac, i);
    for (auto& [ccis, r] : work.rows)
        storeAsTable(r);
    done("sort and sums");

    // Further employments first; their bases go to the main employment.
    own_ = std::make_unique<prac>(env);
    own_->personalData = false;
    for (auto& [ccis, r] : work.rows) {
        if (r.ccish.isZero())
            continue;
        load(*own_, r);
        own_->vypocet();
        r = *own_;
        storeAsTable(r);
    }
    transferBases(work);
    done("further employments");
    return true;
}

void OpenPeriod::compute(prac& p, qint64 ccis, PeriodSink& sink)
{
    PracRecord* found = work.find(ccis);
    if (!found)
        return;
    PracRecord& r = *found;
    load(p, r);
    if (r.ccish.isZero()) {
        p.vypocet();
        r = p;
        storeAsTable(r);
    }
    // (the row lists of one employee after another keep their room)
    std::vector<VyplRow>& computed = computed_;
    computed.clear();
    static const std::vector<TrvRow> none;
    const auto trv = in.trv.find(ccis);
    napln_vps(p, trv == in.trv.end() ? none : trv->second, computed);

    // The input rows of the employee and the computed ones, by component; the input rows of a
    // component before the computed ones.
    std::vector<const VyplRow*>& ordered = ordered_;
    ordered.clear();
    ordered.reserve(computed.size());
    for (const VyplRow& c : computed)
        ordered.push_back(&c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const VyplRow* a, const VyplRow* b) { return a->dslm < b->dslm; });
    const auto first = firstEntry_.find(ccis);
    auto next = first == firstEntry_.end() ? in.rows.cend() : in.rows.cbegin() + static_cast<std::ptrdiff_t>(first->second);
    auto c = ordered.cbegin();
    while (next != in.rows.cend() && next->dprac == ccis) {
        while (c != ordered.cend() && (*c)->dslm < next->dslm)
            sink.made(**c++);
        sink.input(*next++);
    }
    while (c != ordered.cend())
        sink.made(**c++);
    sink.computed(ccis, p);
}

void OpenPeriod::computeAll(PeriodSink& sink)
{
    for (auto& [ccis, r] : work.rows)
        compute(*own_, ccis, sink);
}

std::set<qint64> personOf(Table& prac, qint64 ccis)
{
    const FieldSet f(prac, {"CCIS", "CCISH"});
    qint64 main = ccis;
    scanRowsOf(prac, u"CCIS", ccis, [&](std::uint32_t, const RecordView& r) {
        if (r.integer(f[1]) != 0)
            main = r.integer(f[1]);
    });
    std::set<qint64> out{ccis, main};
    scanRows(prac, [&](std::uint32_t, const RecordView& r) {
        if (r.integer(f[1]) == main)
            out.insert(r.integer(f[0]));
    });
    return out;
}

}  // namespace dufo::run
