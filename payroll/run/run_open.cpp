// The payroll run of the open period.

#include "payroll/compute/components.h"
#include "payroll/compute/notional_bases.h"
#include "payroll/compute/prac_record.h"
#include "payroll/compute/result_rows.h"
#include "payroll/run/run_compute.h"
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

bool openPeriod(AppState& app, DataSession& session, Period open, const Range& range, const VyplatyOptions& options)
{
    for (const char* alias : {"DOD", "PRAC", "SLM", "MESDATA", "NEMDATA", "TRVDATA"})
        if (!needArea(app, session, alias))
            return false;

    Steps steps(options.steps);
    app.vq->wait(QStringLiteral("Počítám mzdu ..."));
    PracTables object(app, session);  // a new, empty PRAC_V

    OpenPeriod period(app, session, open);
    if (!period.prepare(range, [&](const char* step) { steps.done(step); }))
        return false;
    Employees& employees = period.employees;
    std::vector<QList<std::pair<QString, Value>>> updates = period.notional;

    // Everybody: computed (the further employments keep their result), result rows, warnings,
    // month totals; the rows of each employee in component order into VYPLATY.
    if (!session.close(QStringLiteral("VYPLATC")))
        return false;
    WorkArea* vyplaty = cre_cur_v(session, 2);
    if (!vyplaty)
        return false;
    VyplatyRows rows(vyplaty->table(), &period.in, period.dobdz);
    // The copy for other programs (MESIC.DBF) follows VYPLATY's rows on a thread of its own as
    // they reach the file, and is committed whole once they are all written.
    const QString mesic = mesicDbfPath(app);
    DbfFile& vyplatyFile = vyplaty->table().file();
    CopyOptions co;
    co.replace = true;
    co.durable = false;  // like the index: a copy the next run makes again
    MesicCopy mesicCopy(vyplatyFile, mesic, co);

    struct Sink : PeriodSink {
        VyplatyRows& rows;
        MesicCopy& copy;
        AppState& app;
        Employees& employees;
        std::vector<QList<std::pair<QString, Value>>>& updates;
        bool quiet;
        Sink(VyplatyRows& r, MesicCopy& c, AppState& a, Employees& e, std::vector<QList<std::pair<QString, Value>>>& u,
             bool q)
            : rows(r), copy(c), app(a), employees(e), updates(u), quiet(q) {}
        void input(const Entry& e) override { rows.input(e); }
        void made(const VyplRow& r) override { rows.made(r); }
        void computed(qint64 ccis, prac& p) override
        {
            if (!quiet)
                for (const QString& w : paidWarnings(p))
                    app.vq->info(w);
            if (const Employee* e = employees.find(ccis))
                updates[static_cast<std::size_t>(e - employees.list.data())] += monthTotals(p, true);
            copy.written();
        }
    } sink(rows, mesicCopy, app, employees, updates, options.nehlasit_neni);
    period.computeAll(sink);

    const bool flushed = vyplaty->table().flush();
    steps.done("compute and write VYPLATY");
    // Nothing else uses VYPLATY's file until the copy is done.
    if (flushed)
        mesicCopy.finish();

    // The employee records: notional bases of everyone, month totals of the computed.
    RowUpdates prac(period.tables.prac->table());
    for (std::size_t i = 0; i < employees.list.size(); ++i)
        prac.add(employees.list[i].recno, updates[i]);
    if (!prac.write())
        app.vq->chyba(1, period.tables.prac->table().lastError(), QStringLiteral("VYPLATY"), true);
    steps.done("write PRAC");
    if (WorkArea* prac_v = session.area(QStringLiteral("PRAC_V")))
        writeWorkingRows(*prac_v, period.work);
    steps.done("write PRAC_V");

    app.vq->wait(QStringLiteral("Kopíruji data do souboru MESIC.DBF"));
    if (!mesicCopy.wait())
        app.vq->info(QStringLiteral("Kopírování do souboru MESIC.DBF se nezdařilo.\n"
                                    "Tato chyba nemá vliv na zpracování mezd."));
    steps.done("MESIC.DBF");
    app.vq->wait(QString());
    vyplaty->goTop();
    session.select(vyplaty->slot());
    return true;
}

}  // namespace dufo::run
