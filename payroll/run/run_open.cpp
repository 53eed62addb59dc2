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
    // the month totals of each computed employee, by position in employees.list
    std::vector<QList<std::pair<QString, Value>>> totals(employees.list.size());

    // Everybody: computed (the further employments keep their result), result rows, warnings,
    // month totals; the rows of each employee in component order into VYPLATY.
    // The copy the last run owes to MESIC.DBF is made from its rows when this run cannot make
    // its own result set; once it has one, this run's copy takes its place.
    OwedCopy previous;
    if (WorkArea* old = session.area(QStringLiteral("VYPLATY")))
        previous = old->table().file().takeOwedCopy();
    if (!session.close(QStringLiteral("VYPLATC")))
        return false;
    WorkArea* vyplaty = newResultSet(session);
    if (!vyplaty)
        return false;
    previous.forget();
    VyplatyRows rows(vyplaty->table(), &period.in, period.dobdz);

    struct Sink : PeriodSink {
        VyplatyRows& rows;
        AppState& app;
        Employees& employees;
        std::vector<QList<std::pair<QString, Value>>>& totals;
        bool quiet;
        Sink(VyplatyRows& r, AppState& a, Employees& e, std::vector<QList<std::pair<QString, Value>>>& u, bool q)
            : rows(r), app(a), employees(e), totals(u), quiet(q) {}
        void input(const Entry& e) override { rows.input(e); }
        void made(const VyplRow& r) override { rows.made(r); }
        void computed(qint64 ccis, prac& p) override
        {
            if (!quiet)
                for (const QString& w : paidWarnings(p))
                    app.vq->info(w);
            if (const Employee* e = employees.find(ccis)) {
                auto& t = totals[static_cast<std::size_t>(e - employees.list.data())];
                if (t.isEmpty())
                    t = monthTotals(p, true);
                else
                    t += monthTotals(p, true);
            }
        }
    } sink(rows, app, employees, totals, options.nehlasit_neni);
    period.computeAll(sink);

    const bool flushed = rows.flush() && vyplaty->table().flush();
    steps.done("compute and write VYPLATY");

    // The employee records: notional bases of everyone, month totals of the computed.
    RowUpdates prac(period.tables.prac->table());
    for (std::size_t i = 0; i < employees.list.size(); ++i)
        prac.add(employees.list[i].recno, period.notional[i], totals[i]);
    if (!prac.write())
        app.vq->chyba(1, period.tables.prac->table().lastError(), QStringLiteral("VYPLATY"), true);
    steps.done("write PRAC");
    if (WorkArea* prac_v = session.area(QStringLiteral("PRAC_V")))
        writeWorkingRows(*prac_v, period.work);
    steps.done("write PRAC_V");

    // The copy for other programs: MESIC.DBF is owed by VYPLATY's rows, written when they first
    // change or VYPLATY closes (or when this program opens that table), unless a later run's
    // copy takes its place; what would keep it from being written shows now.
    app.vq->wait(QStringLiteral("Kopíruji data do souboru MESIC.DBF"));
    CopyOptions co;
    co.replace = true;
    co.durable = false;  // like the index: a copy the next run makes again
    if (!flushed || !vyplaty->table().file().oweCopy(mesicDbfPath(app), co))
        app.vq->info(QStringLiteral("Kopírování do souboru MESIC.DBF se nezdařilo.\n"
                                    "Tato chyba nemá vliv na zpracování mezd."));
    steps.done("MESIC.DBF");
    app.vq->wait(QString());
    vyplaty->goTop();
    session.select(vyplaty->slot());
    return true;
}

}  // namespace dufo::run
