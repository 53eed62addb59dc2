// The payroll run of the open period.

#include "payroll/compute/components.h"
#include "payroll/compute/notional_bases.h"
#include "payroll/compute/prac_record.h"
#include "payroll/compute/result_rows.h"
#include "payroll/run/run_gather.h"
#include "payroll/run/run_selection.h"
#include "payroll/run/run_steps.h"
#include "payroll/run/run_write.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QElapsedTimer>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include <list>

namespace dufo::run {

namespace {

struct Tables {
    WorkArea *dod, *prac, *slm, *mesdata, *nemdata, *trvdata;
};

// The wall time of the steps, when asked for.
class Steps {
public:
    explicit Steps(std::vector<std::pair<const char*, double>>* out) : out_(out) { clock_.start(); }
    void done(const char* step)
    {
        if (out_)
            out_->emplace_back(step, double(clock_.nsecsElapsed()) * 1e-9);
        clock_.restart();
    }

private:
    std::vector<std::pair<const char*, double>>* out_;
    QElapsedTimer clock_;
};

void info(AppState& app, const QString& text)
{
    app.vq->zprava({text, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

// A working row into the object, taxed on its own row or on its main employment's.
void load(prac& p, const PracRecord& r, WorkingRows& work)
{
    p.nacti(r);
    p.vyp_d = taxedOnItsOwn(r, !r.ccish.isZero() && work.find(r.ccish.toInt64()));
}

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

// MESIC.DBF made from VYPLATY's file: the rows copied on a thread as they are written (a
// DbfFile::RowCopy), else the whole file copied once it is written.
class MesicCopy {
public:
    MesicCopy(DbfFile& source, const QString& target, const CopyOptions& options)
        : source_(source), target_(target), options_(options)
    {
        follow_ = source.beginRowCopy(target, options);
        if (!follow_)
            return;
        try {
            thread_ = std::thread([this] { follow(); });
        } catch (const std::exception&) {
            follow_.reset();  // no thread: the whole file at the end
        }
    }
    ~MesicCopy()
    {
        stop();
        if (thread_.joinable())
            thread_.join();
    }
    // After rows were appended: the rows the file holds by now go to the copy.
    void written()
    {
        if (!follow_)
            return;
        const std::uint32_t n = source_.writtenRows();
        if (n == published_)
            return;
        published_ = n;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            rows_ = n;
        }
        wake_.notify_one();
    }
    // Every row written: the copy is finished (on its thread, or made whole now on another).
    void finish()
    {
        finishing_ = true;
        if (follow_) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                rows_ = source_.writtenRows();
                final_ = true;
            }
            wake_.notify_one();
            return;
        }
        auto whole = [this] { copied_ = source_.copyTo(target_, options_); };
        try {
            thread_ = std::thread(whole);
        } catch (const std::exception&) {
            whole();  // no thread to be had: here and now
        }
    }
    // Whether the copy was made (false when finish() was never called).
    bool wait()
    {
        if (thread_.joinable())
            thread_.join();
        return finishing_ && copied_;
    }

private:
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
    }
    void follow()
    {
        try {
            bool ok = true;
            for (;;) {
                std::uint32_t rows = 0;
                bool final = false;
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    wake_.wait(lock, [this] { return stop_ || final_ || rows_ > taken_; });
                    if (!final_ && stop_)
                        return;  // given up: the staged copy is removed
                    rows = taken_ = rows_;
                    final = final_;
                }
                if (final) {
                    // A copy that failed on the way is made again whole.
                    copied_ = (ok && follow_->finish(rows)) || source_.copyTo(target_, options_);
                    return;
                }
                ok = ok && follow_->copyRows(rows);
            }
        } catch (const std::exception&) {
            copied_ = false;
        }
    }

    DbfFile& source_;
    QString target_;
    CopyOptions options_;
    std::unique_ptr<DbfFile::RowCopy> follow_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint32_t rows_ = 0, taken_ = 0, published_ = 0;
    bool final_ = false, stop_ = false, finishing_ = false;
    bool copied_ = false;
};

}  // namespace

bool openPeriod(AppState& app, DataSession& session, const Range& range, const VyplatyOptions& options)
{
    Tables t{};
    if (!(t.dod = needArea(app, session, "DOD")) || !(t.prac = needArea(app, session, "PRAC"))
        || !(t.slm = needArea(app, session, "SLM")) || !(t.mesdata = needArea(app, session, "MESDATA"))
        || !(t.nemdata = needArea(app, session, "NEMDATA")) || !(t.trvdata = needArea(app, session, "TRVDATA")))
        return false;

    Steps steps(options.steps);
    app.vq->wait(QStringLiteral("Počítám mzdu ..."));
    PracTables object(app, session);  // a new, empty PRAC_V

    Employees employees;
    Components components;
    Inputs in;
    in.mesdata.table = &t.mesdata->table();
    in.nemdata.table = &t.nemdata->table();
    PayrollEnv env;
    env.obdobi = app.obdobi;
    readSettings(session, env.dod, env.roles);
    env.prac = &employees;
    env.notices = {app.vq.get(), app.msgcap};
    env.lcis_9999 = &app.lcis_9999;
    const int dobdz = env.dod.dobdz;
    const ComponentLookup lookup = components.lookup();

    // The inputs are read in one read batch a table: each as one state of it, its lock taken
    // once. The batches end before anything is written.
    std::list<TableBatch> reading;
    for (WorkArea* a : {t.prac, t.slm, t.mesdata, t.nemdata, t.trvdata})
        reading.emplace_back(a->table(), TableBatch::Kind::Read);

    if (!employees.read(t.prac->table()) || !components.read(t.slm->table()))
        return missingTable(app, QStringLiteral("PRAC"));

    steps.done("read PRAC, SLM");

    const MonthlyRows monthly = readMonthlyRows(in);
    steps.done("read MESDATA");

    // Notional bases and insurance flags of agreements, for every employee.
    std::vector<NotionalEmployee> agreements;
    agreements.reserve(employees.list.size());
    for (const Employee& e : employees.list)
        agreements.push_back(NotionalEmployee::fromRow(e.row));
    nacti_fiktz(0, agreements, monthly.rows, lookup);
    std::vector<QList<std::pair<QString, Value>>> updates(employees.list.size());
    for (std::size_t i = 0; i < agreements.size(); ++i) {
        agreements[i].writeTo(employees.list[i].row);
        const NotionalEmployee& a = agreements[i];
        updates[i] = {{QStringLiteral("HRUBA"), a.hruba}, {QStringLiteral("FIKTZ_SP"), a.fiktz_sp},
                      {QStringLiteral("FIKTZ_ZP"), a.fiktz_zp}, {QStringLiteral("SP_ANO"), a.sp_ano},
                      {QStringLiteral("ZP_ANO"), a.zp_ano}};
    }

    steps.done("notional bases");

    // Working rows of the employees in employment in the period.
    WorkingRows work;
    const WorkingRowBuilder builder(employees.list.empty() ? FieldRow() : employees.list.front().row);
    const Selection selection(range, dobdz);
    for (const Employee& e : employees.list)
        if (selection.inEmployment(e))
            work.rows[e.ccis] = builder.build(e.row, dobdz, true);

    steps.done("working rows");

    gatherInputs(in, monthly, components, range, work, dobdz, t.trvdata->table());
    reading.clear();
    steps.done("gather NEMDATA, TRVDATA");

    sumInputs(in, work, env, lookup);
    for (auto& [ccis, r] : work.rows)
        storeAsTable(r);

    steps.done("sort and sums");

    // Further employments first; their bases go to the main employment.
    prac p(env);
    p.personalData = false;
    for (auto& [ccis, r] : work.rows) {
        if (r.ccish.isZero())
            continue;
        load(p, r, work);
        p.vypocet();
        r = p;
        storeAsTable(r);
    }
    transferBases(work);
    steps.done("further employments");

    // Everybody: computed (the further employments keep their result), result rows, warnings,
    // month totals; the rows of each employee in component order into VYPLATY.
    if (!session.close(QStringLiteral("VYPLATC")))
        return false;
    WorkArea* vyplaty = cre_cur_v(session, 2);
    if (!vyplaty)
        return false;
    VyplatyRows rows(vyplaty->table(), &in, dobdz);
    // The copy for other programs (MESIC.DBF) follows VYPLATY's rows on a thread of its own as
    // they reach the file, and is committed whole once they are all written.
    const QString mesic = mesicDbfPath(app);
    DbfFile& vyplatyFile = vyplaty->table().file();
    CopyOptions co;
    co.replace = true;
    co.durable = false;  // like the index: a copy the next run makes again
    MesicCopy mesicCopy(vyplatyFile, mesic, co);
    std::vector<VyplRow> computed;
    std::vector<const VyplRow*> ordered;
    static const std::vector<TrvRow> none;
    auto next = in.rows.cbegin();
    for (auto& [ccis, r] : work.rows) {
        load(p, r, work);
        if (r.ccish.isZero()) {
            p.vypocet();
            r = p;
            storeAsTable(r);
        }
        computed.clear();
        const auto trv = in.trv.find(ccis);
        napln_vps(p, trv == in.trv.end() ? none : trv->second, computed);
        if (!options.nehlasit_neni)
            for (const QString& w : paidWarnings(p))
                info(app, w);
        if (const Employee* e = employees.find(ccis))
            updates[static_cast<std::size_t>(e - employees.list.data())] += monthTotals(p, true);

        ordered.clear();
        for (const VyplRow& c : computed)
            ordered.push_back(&c);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const VyplRow* a, const VyplRow* b) { return a->dslm < b->dslm; });
        while (next != in.rows.cend() && next->dprac < ccis)
            ++next;
        auto c = ordered.cbegin();
        while (next != in.rows.cend() && next->dprac == ccis) {
            while (c != ordered.cend() && (*c)->dslm < next->dslm)
                rows.made(**c++);
            rows.input(*next++);
        }
        while (c != ordered.cend())
            rows.made(**c++);
        mesicCopy.written();
    }
    const bool flushed = vyplaty->table().flush();
    steps.done("compute and write VYPLATY");
    // Nothing else uses VYPLATY's file until the copy is done.
    if (flushed)
        mesicCopy.finish();

    // The employee records: notional bases of everyone, month totals of the computed.
    RowUpdates prac(t.prac->table());
    for (std::size_t i = 0; i < employees.list.size(); ++i)
        prac.add(employees.list[i].recno, updates[i]);
    if (!prac.write())
        app.vq->chyba(1, t.prac->table().lastError(), QStringLiteral("VYPLATY"), true);
    steps.done("write PRAC");
    if (WorkArea* prac_v = session.area(QStringLiteral("PRAC_V")))
        writeWorkingRows(*prac_v, work);
    steps.done("write PRAC_V");

    app.vq->wait(QStringLiteral("Kopíruji data do souboru MESIC.DBF"));
    if (!mesicCopy.wait())
        info(app, QStringLiteral("Kopírování do souboru MESIC.DBF se nezdařilo.\n"
                                 "Tato chyba nemá vliv na zpracování mezd."));
    steps.done("MESIC.DBF");
    app.vq->wait(QString());
    vyplaty->goTop();
    session.select(vyplaty->slot());
    return true;
}

}  // namespace dufo::run
