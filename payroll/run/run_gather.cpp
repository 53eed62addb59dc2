// The input rows of the open period's run.

#include "payroll/run/run_gather.h"

#include "payroll/compute/components.h"
#include "payroll/compute/result_rows.h"
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"
#include "platform/ui/dialogs.h"
#include "records/mesdata.h"
#include "vq_class/app_state.h"

#include <algorithm>

namespace dufo::run {

namespace {

// Monthly rows, sick-pay items of the period and employer-paid insurance of the employees in
// scope, in the order they are taken.
class Gathering {
public:
    Gathering(Inputs& in, const Range& range, WorkingRows& work) : in_(in), range_(range), work_(work) {}

    // The employee is in the range, or is a further employment of a person in the range.
    bool inScope(qint64 dprac)
    {
        if (range_.has(dprac))
            return true;
        // A further employment counts through its main number: if the range has 120 but not 250,
        // employee 250 is taken when his working row names 120 in ccish. The working rows must
        // therefore exist before gathering starts.
        const PracRecord* w = work_.find(dprac);
        return w && !w->ccish.isZero() && range_.has(w->ccish.toInt64());
    }

    // What the index refers to depends on the origin: the monthly rows, the copied NEMDATA records
    // or the made rows.
    void add(qint64 dprac, int dslm, Origin origin, std::uint32_t index)
    {
        in_.rows.push_back({dprac, dslm, origin, index});
    }

    void made(VyplRow r)
    {
        // The entry goes in first, because the size of in_.made before the push is the position
        // the row will get, and r is still whole.
        add(r.dprac, r.dslm, Origin::Made, static_cast<std::uint32_t>(in_.made.size()));
        in_.made.push_back(std::move(r));
    }

private:
    Inputs& in_;
    const Range& range_;
    WorkingRows& work_;
};

}  // namespace

// Leaves in.monthly in the order read and returns the rows sorted by employee and component, with
// out.record leading back. Rows read as (7, 100), (5, 200), (5, 100) come out with records 2, 1,
// 0.
MonthlyRows readMonthlyRows(Inputs& in, const std::set<qint64>* only)
{
    MonthlyRows out;
    {
        struct Key {
            qint64 dprac;
            int dslm;
            std::uint32_t i;
        };
        std::vector<Key> keys;
        // Room for the whole table is reserved only when all of it is read; for a few employees it
        // would mostly stay empty.
        if (!only) {
            const std::size_t rows = in.mesdata.table->recordCount();
            keys.reserve(rows);
            in.monthly.reserve(rows);
            in.mesdataRecno.reserve(rows);
        }
        // Must be set before the first add(), which decides on the reservation.
        in.mesdata.wholeTable = !only;
        using M = rec::MESDATA::F;
        const FieldSet f(*in.mesdata.table, {M::dprac.name, M::dslm.name, M::datod.name, M::datdo.name,
                                             M::dhod.name, M::ddnu.name, M::dproc.name, M::dcastka.name});
        const auto take = [&](std::uint32_t recno, const RecordView& r) {
            // The record, its number and its WageRow are appended together, so i is the position
            // in all three.
            const std::uint32_t i = in.mesdata.add(r.bytes());
            in.mesdataRecno.push_back(recno);
            WageRow& w = in.monthly.emplace_back();
            w.dprac = r.integer(f[0]);
            w.dslm = static_cast<int>(r.integer(f[1]));
            // The dates count only for sickness items with days.
            if (slm::isSicknessWithDays(w.dslm)) {
                // On other components the dates keep their initial state, so in.monthly cannot be
                // used as a source of dates for them.
                w.datod = r.date(f[2]);
                w.datdo = r.date(f[3]);
            }
            w.dhod = r.num(f[4]);
            w.ddnu = r.num(f[5]);
            w.dproc = r.num(f[6]);
            w.dcastka = r.num(f[7]);
            keys.push_back({w.dprac, w.dslm, i});
        };
        if (only) {
            // The rows of the employees asked for, each one's in record order, as a scan meets them.
            for (qint64 n : *only)
                scanRowsOf(*in.mesdata.table, M::dprac.view(), n, take);
        } else {
            readRows(*in.mesdata.table, take);
        }
        // The position read is the last key. It makes the order total, so std::sort, which is not
        // stable, still keeps equal rows in the order read.
        const auto less = [](const Key& a, const Key& b) {
            return a.dprac != b.dprac ? a.dprac < b.dprac : a.dslm != b.dslm ? a.dslm < b.dslm : a.i < b.i;
        };
        if (!std::is_sorted(keys.begin(), keys.end(), less)) {
            // Rows kept by employee need only each employee's rows sorted; others are sorted whole.
            const auto byEmployee = [](const Key& a, const Key& b) { return a.dprac < b.dprac; };
            if (std::is_sorted(keys.begin(), keys.end(), byEmployee)) {
                // Sorts one run of equal employee numbers at a time; the runs themselves are
                // already in place.
                for (auto from = keys.begin(); from != keys.end();) {
                    auto to = from + 1;
                    while (to != keys.end() && to->dprac == from->dprac)
                        ++to;
                    std::sort(from, to, less);
                    from = to;
                }
            } else {
                std::sort(keys.begin(), keys.end(), less);
            }
        }
        out.rows.reserve(keys.size());
        out.record.reserve(keys.size());
        out.noHours.reserve(keys.size());
        for (const Key& k : keys) {
            const WageRow& w = in.monthly[k.i];
            out.rows.push_back({w.dprac, w.dslm, w.dproc, w.dcastka});
            out.record.push_back(k.i);
            // Kept beside the sorted rows so that gatherInputs can leave out hourly components
            // without hours.
            out.noHours.push_back(w.dhod.isZero());
        }
    }
    return out;

}

void gatherInputs(Inputs& in, const MonthlyRows& monthly, const Components& components, const Range& range,
                  WorkingRows& work, int dobdz, Table& trvdata)
{
    Gathering take(in, range, work);
    // Walking the sorted rows makes the first part of in.rows sorted too, which the merge at the
    // end requires. in.rows has to be empty on entry.
    for (std::uint32_t i = 0; i < monthly.rows.size(); ++i) {
        const NotionalRow& n = monthly.rows[i];
        if (take.inScope(n.dprac) && takesMonthlyRow(components.byTheHour(n.dslm), monthly.noHours[i]))
            take.add(n.dprac, n.dslm, Origin::Monthly, monthly.record[i]);
    }
    // The border between the sorted monthly entries and those added below.
    const std::size_t taken = in.rows.size();
    {
        Table& nem = *in.nemdata.table;
        const FieldSet f(nem, {"DOBD", "DPRAC", "DSLM", "KARANTENA", "IZOLACKA", "IZ_OD", "IZ_DO",
                               "DCASTKA_IZ", "ID"});
        const std::set<qint64>* only = range.only ? &*range.only : nullptr;
        in.nemdata.wholeTable = !only;
        readRowsIn(nem, u"DPRAC", only, [&](std::uint32_t, const RecordView& r) {
            const qint64 dprac = r.integer(f[1]);
            // Tested before the record is copied, so in.nemdata holds only the items taken.
            if (!takesSickPayItem(r.integer(f[0]), dobdz) || !take.inScope(dprac))
                return;
            take.add(dprac, static_cast<int>(r.integer(f[2])), Origin::SickPay, in.nemdata.add(r.bytes()));
            // An item with both flags yields a second entry, a made row with the isolation's own
            // dates and amount, besides the item itself.
            if (r.logical(f[3]) && r.logical(f[4])) {
                VyplRow iso;
                iso.dprac = dprac;
                iso.dslm = slm::kIsolation;
                iso.datod = r.date(f[5]);
                iso.datdo = r.date(f[6]);
                iso.dcastka = r.num(f[7]);
                iso.trv_id = r.text(f[8]);
                take.made(std::move(iso));
            }
        });
    }
    {
        // Reads the permanent rows of all components, not just insurance, because the garnishment
        // step uses them later from in.trv.
        readPermanentRows(trvdata, in, range.only ? &*range.only : nullptr);
        // readPermanentRows keeps each employee's rows in record order; the insurance rows are
        // taken in the same order, employee by employee after the sort below.
        std::vector<qint64> owners;
        for (const auto& [ccis, rows] : in.trv)
            owners.push_back(ccis);
        // An unordered map has no fixed order; sorting the numbers gives the made rows the same
        // order on each run.
        std::sort(owners.begin(), owners.end());
        for (qint64 ccis : owners)
            for (const TrvRow& r : in.trv[ccis])
                if (takesInsuranceRow(r.dslm, r.neplat) && take.inScope(r.dprac))
                    take.made(vyplRowOf(r));
    }

    // By employee, then component: the monthly rows are in that order already, the others are
    // sorted and merged after them.
    const auto byKey = [](const Entry& a, const Entry& b) {
        // Origin is not part of the key. Equal keys keep their order because both the sort and the
        // merge are stable: for one employee and component, monthly rows come first, then sick-pay
        // and isolation rows, then insurance.
        return a.dprac != b.dprac ? a.dprac < b.dprac : a.dslm < b.dslm;
    };
    // Taken only after the last entry is added, since growing in.rows would invalidate the
    // iterator.
    const auto others = in.rows.begin() + static_cast<std::ptrdiff_t>(taken);
    std::stable_sort(others, in.rows.end(), byKey);
    std::inplace_merge(in.rows.begin(), others, in.rows.end(), byKey);
}

// Adds each entry to its employee's working row. It expects the entries sorted by gatherInputs, so
// that one search serves an employee's whole run of rows.
void sumInputs(Inputs& in, WorkingRows& work, PayrollEnv& env, const ComponentLookup& lookup)
{
    {
        WageReader reader(in);
        qint64 held = -1;
        PracRecord* r = nullptr;
        for (Entry& e : in.rows) {
            WageRow w = reader.read(e);
            // While no working row is found, r stays null and the search is repeated, so the
            // message comes for each entry of that employee.
            if (e.dprac != held || !r) {
                held = e.dprac;
                r = work.find(e.dprac);
                if (!r)
                    r = work.create(e.dprac, env, false);
            }
            if (!r) {
                env.notices.stop(QStringLiteral("NACTI_SLM - nenašel pracovníka ") + QString::number(e.dprac)
                              + QStringLiteral(" v PRAC_V."));
                // Marks the entry as left out; OpenPeriod::prepare passes over negative numbers
                // when it notes where each employee's rows begin.
                e.dprac = -1;
                continue;
            }
            // addWageRow may change the amount in w, which is only a copy. The comparison finds
            // such rows, and the new amount is written back so that later reads of the entry give
            // the figure that was summed.
            const Decimal before = w.dcastka;
            addWageRow(w, *r, true, env.roles, lookup);
            if (w.dcastka != before) {
                if (e.origin == Origin::Monthly)
                    in.setAmount(e.index, w.dcastka);
                else if (e.origin == Origin::Made)
                    in.made[e.index].dcastka = w.dcastka;
            }
        }
    }
}

}  // namespace dufo::run
