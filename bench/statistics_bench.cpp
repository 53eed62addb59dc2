// The statistics of the statistics window over twelve closed months (2025) of a company of 1,000
// employees: each statistic run whole, from the stored rows to the pages of its layout (or the
// checked spreadsheet of an export). One named run a line; goal: each under 2 s.
//   bench_statistics [--employees 1000]

#include "bench/cpu_clock.h"
#include "bench/options.h"
#include "outputs/statistics/headcounts.h"
#include "outputs/statistics/overviews.h"
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/statis.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/report_output.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace dufo;

namespace {

// The print of the dialog: the layout run to pages by the report engine.
struct PagesOutput : print::ReportOutput {
    // Must be set before a statistic prints, since print dereferences it without a check; main
    // does so right after creating the object.
    AppState* app = nullptr;
    // Page count of the last layout run, or -1 when that run gave no pages. A statistic that
    // printed several layouts would show only the last one's count.
    int pages = 0;
    QString error;
    // The one printer has the name that defaultPrinter returns, so looking up the default in this
    // list finds an entry.
    QList<print::Printer> printers() override { return {{QStringLiteral("Bench"), QStringLiteral("lpt1")}}; }
    QString defaultPrinter() override { return QStringLiteral("Bench"); }
    bool canExport() override { return false; }
    // Runs the layout and keeps nothing but its page count. The printer name and the three numbers
    // are ignored, so the time measured is that of the layout work, with no device involved.
    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        // An empty result means the layout could not be run. The reason is then in error, which
        // main prints under the failed line.
        const auto list = print::runJob(*app, job, &error);
        pages = list ? list->pageCount() : -1;
        return {list.has_value(), 0, error};
    }
    // Printing all and previewing both end in print, so whichever way a job takes, the same work
    // is timed and pages is set.
    print::OutputResult printAll(const print::ReportJob& job, const QString& p) override { return print(job, p, 1, 0, 0); }
    print::OutputResult preview(const print::ReportJob& job, const QString&) override { return print(job, {}, 1, 0, 0); }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&, const print::ExportProgress&) override
    {
        return {};
    }
};

struct PrintAtOnce : print::PrintDialogRunner {
    // Stands in for the person at the dialog: it prints as soon as the dialog is run, so a
    // statistic goes straight on to its layout without waiting for input.
    void run(print::fm_tiskw_logic& dialog) override { dialog.print(); }
};

// Writes n rows to PRAC, 12n to OPRAC and 180n to ROKDATA; with 1,000 employees that is 1,000,
// 12,000 and 180,000. It gives up at the first missing area or failed write and returns false, and
// main then prints the session's last error.
bool fill(AppState& app, DataSession& s, int employees)
{
    // Employees 1..n; every fourth 7.75 hours a day, every tenth retired in 2025/06, every
    // seventh a woman.
    const auto f = [](WorkArea* a, const char* n) { return a->fieldIndex(QString::fromLatin1(n)); };
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* rok = s.area(QStringLiteral("ROKDATA"));
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    if (!prac || !oprac || !rok || !dod)
        return false;
    // replace writes to the current record, so the area is first put on its top one. Both codes
    // are among the components written for each employee and month below.
    dod->goTop();
    dod->replace({{f(dod, "DPRES"), Value(QStringLiteral("305,307"))}});
    // Fills one record of either PRAC or OPRAC. Field numbers are looked up in the area passed in,
    // because the two tables need not number their fields alike. Period 0 means a PRAC row and
    // leaves out the two fields set only for monthly rows.
    const auto person = [&](RecordBuilder& b, WorkArea* a, int i, int period) {
        b.start();
        b.setNumber(f(a, "CCIS"), Decimal(i));
        // Gives 97 different surnames, so with 1,000 employees ten or eleven people share each one
        // and only CCIS tells them apart.
        b.set(f(a, "CPRI"), Value(QStringLiteral("Novák%1").arg(i % 97)));
        b.set(f(a, "CJME"), Value(QStringLiteral("Jan")));
        // Czech birth numbers hold year, month and day, with 50 added to a woman's month: 905512
        // is 12 May 1990, 800101 is 1 January 1980.
        b.set(f(a, "CRODC"), Value(i % 7 == 0 ? QStringLiteral("905512/1234") : QStringLiteral("800101/1234")));
        b.set(f(a, "CDATZ"), Value(QDate(2020, 1, 1)));
        b.setNumber(f(a, "CHODD"), i % 4 == 0 ? *Decimal::parse(QStringLiteral("7.75")) : Decimal(8));
        b.setNumber(f(a, "CSTR"), Decimal(i % 5));
        b.setNumber(f(a, "CDOVOL"), Decimal(25));
        // This does not depend on the period: employee 10 has the end date of 30 June in the
        // January row of OPRAC as well as in the December one.
        if (i % 10 == 0) {
            b.set(f(a, "CVYR"), Value(true));
            b.set(f(a, "CDATK"), Value(QDate(2025, 6, 30)));
        }
        if (period) {
            b.setNumber(f(a, "COBDZ"), Decimal(period));
            b.set(f(a, "ZATIZENI"), Value(i % 3 == 0 ? QStringLiteral("A C") : QStringLiteral("B")));
        }
        return b.append();
    };
    {
        // A write can fail at an append or only at the flush, so both results are checked. The
        // block ends the builder's life before the next table is filled.
        RecordBuilder b(prac->table());
        for (int i = 1; i <= employees; ++i)
            if (!person(b, prac, i, 0))
                return false;
        if (!b.flush())
            return false;
    }
    {
        RecordBuilder b(oprac->table());
        b.batch(1000);
        // Periods are year * 100 + month, so adding one works only within a year: after 202512
        // comes 202513, not 202601.
        for (int p = 202501; p <= 202512; ++p)
            for (int i = 1; i <= employees; ++i)
                if (!person(b, oprac, i, p))
                    return false;
        if (!b.flush())
            return false;
    }
    // Fifteen rows an employee and month: work, leave, paid-out leave, overtime, sickness,
    // gross and net pay and further components.
    RecordBuilder b(rok->table());
    b.batch(5000);
    // Looked up once, because the loop body below runs 180,000 times for 1,000 employees.
    const int fObd = f(rok, "DOBD"), fPrac = f(rok, "DPRAC"), fSlm = f(rok, "DSLM"), fHod = f(rok, "DHOD"),
              fDnu = f(rok, "DDNU"), fCas = f(rok, "DCASTKA"), fOd = f(rok, "DATOD"), fDo = f(rok, "DATDO");
    // The runs in main ask for components 400, 600 and 100 by number, so these codes must stay in
    // the list if those runs are to find rows.
    const int components[] = {100, 110, 150, 155, 160, 305, 307, 400, 450, 500, 600, 641, 700, 710, 720};
    for (int p = 202501; p <= 202512; ++p)
        for (int i = 1; i <= employees; ++i)
            for (int c : components) {
                b.start();
                b.setNumber(fObd, Decimal(p));
                b.setNumber(fPrac, Decimal(i));
                b.setNumber(fSlm, Decimal(c));
                b.setNumber(fHod, Decimal(c == 100 ? 150 : 4));
                b.setNumber(fDnu, Decimal(c == 150 || c == 155 ? 1 : 0));
                // Amounts differ by component and employee but are the same in each month:
                // component 400 of employee 123 gives 4000 + 23 = 4023.
                b.setNumber(fCas, Decimal(c * 10 + i % 100));
                // Only this component carries dates, from the 4th to the 10th of the month: seven
                // days, counting both ends.
                if (c == 641) {
                    b.set(fOd, Value(Period(p).firstDay().addDays(3)));
                    b.set(fDo, Value(Period(p).firstDay().addDays(9)));
                }
                if (!b.append())
                    return false;
            }
    (void)app;
    return b.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's fonts need a QGuiApplication, not just a QCoreApplication, and it has to exist before
    // they are used.
    QGuiApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 1000);
    // Declared before app and so destroyed after it: the folder is removed only once app is gone.
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    if (!sample::prepareInstallation(app, dir.path()))
        return 1;
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    // The sample company gets no employees of its own, so the numbers 1..n written by fill cannot
    // meet existing ones.
    o.employees = 0;
    o.period = 202513;  // December closed: every month of 2025 is closed
    QString error;
    if (!sample::makeCompany(app, o, nullptr, &error) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return 1;
    }
    DataSession& s = app.vq->session();
    if (!fill(app, s, employees)) {
        std::fprintf(stderr, "data: %s\n", qPrintable(s.lastError()));
        return 1;
    }
    PagesOutput output;
    output.app = &app;
    PrintAtOnce dialog;
    app.reportOutput = &output;
    app.tiskwDialog = &dialog;

    outputs::statis st(app, s);
    if (!st.open())
        return 1;
    st.Init();
    // Set after Init, so that these values stand when the statistics run. The range is January to
    // December 2025, the same months that fill wrote.
    st.obd1 = 202501;
    st.obd2 = 202512;
    st.obd3 = 202501;
    st.rok = 2025;
    int files = 0;
    // Answers the question for a file name. The counter gives each export its own file,
    // statistika1.xlsx, statistika2.xlsx and so on, so none meets the file of an earlier one.
    st.chooseFile = [&](const QString&, const QString&, const QString&) {
        return dir.path() + QStringLiteral("/statistika%1.xlsx").arg(++files);
    };

    struct Run {
        const char* name;
        std::function<bool()> run;
        // Chooses only the form of the result line, "saved" or a page count; whether a file is
        // written is decided by the call inside run.
        bool exports = false;
    };
    // The runs share st and go in this order, so a setting made by one stays for those after it:
    // cslm1 remains 100 once the slozka1 run has set it.
    const std::vector<Run> runs = {
        {"dovol (r0dovol)", [&] { return outputs::dovol(st, false); }},
        {"dovol export", [&] { return outputs::dovol(st, true); }, true},
        {"presc (r0presc)", [&] { return outputs::presc(st, false); }},
        {"presc export", [&] { return outputs::presc(st, true); }, true},
        {"slozka3 400 (r0prehled)", [&] { return outputs::slozka3(st, 400, false); }},
        {"slozka3 600 export", [&] { return outputs::slozka3(st, 600, true); }, true},
        {"poc_prac (r0pocpr)", [&] { return outputs::poc_prac(st); }},
        {"prum_poc (r0prumpoc)", [&] { return outputs::prum_poc(st); }},
        {"prum_poc2 (r0prumpoc)", [&] { return outputs::prum_poc2(st); }},
        {"rek_celk (r0slozky)", [&] { return outputs::rek_celk(st, false); }},
        {"rek_str export", [&] { return outputs::rek_str(st, true); }, true},
        {"ukazatele (r0mzdy)", [&] { return outputs::ukazatele_celkem(st, false); }},
        {"ukazatele months export", [&] { return outputs::ukazatele_mesicne(st, true); }, true},
        {"presc_rozbor (r0pr_prehl)", [&] { return outputs::presc_rozbor(st, false); }},
        {"odvody_rok (r0mlistr)", [&] { return outputs::odvody_rok(st); }},
        {"odvody_mes (r0mlist)", [&] { return outputs::odvody_mes(st); }},
        {"nakl_linek (rvykstr)", [&] { return outputs::nakl_linek(st, false); }},
        {"zatizeni (r_zatizeni)", [&] { return outputs::zatizeni(st, false); }},
        {"odvody_interval export", [&] { return outputs::odvody_mesicne(st, true); }, true},
        {"slozka1 100 (r0prehl_slo)", [&] { st.cslm1 = 100; return outputs::slozka1_mesicne(st, false); }},
        {"dovol21 (r0dovol21)", [&] { return outputs::dovol21(st, false); }},
        {"dovol22 export", [&] { return outputs::dovol22(st, true); }, true},
        {"dovol_v_kc (r0dovolz)", [&] { return outputs::dovol_v_kc(st, false); }},
    };
    std::printf("Statistics over 2025 of %d employees (%lld stored rows):\n", employees,
                qint64(s.area(QStringLiteral("ROKDATA"))->recordCount()));
    int failed = 0;
    for (const Run& r : runs) {
        // Cleared so that a statistic that prints nothing shows 0 and not the count of the run
        // before.
        output.pages = 0;
        QElapsedTimer t;
        t.start();
        // Both clocks are read right around the run, so printing the results is not timed. A CPU
        // figure well below the elapsed one means the run spent time waiting, for example on the
        // disk.
        const double cpu0 = bench::cpuSeconds() * 1000;
        const bool ok = r.run();
        const double ms = double(t.nsecsElapsed()) / 1e6, cpu = bench::cpuSeconds() * 1000 - cpu0;
        // A failure is counted and the loop goes on, so one broken statistic does not hide the
        // figures of the others.
        if (!ok)
            ++failed;
        if (r.exports)
            std::printf("  %-26s %7.0f ms (CPU %.0f ms)  %s\n", r.name, ms, cpu, ok ? "saved" : "FAILED");
        else
            std::printf("  %-26s %7.0f ms (CPU %.0f ms)  %d pages%s\n", r.name, ms, cpu, output.pages, ok ? "" : "  FAILED");
        if (!ok)
            std::printf("    %s %s\n", qPrintable(dialogs.lastText()), qPrintable(output.error));
    }
    st.close();
    // output and dialog were declared after app and are destroyed before it; the pointers are
    // cleared while both still exist.
    app.reportOutput = nullptr;
    app.tiskwDialog = nullptr;
    return failed ? 1 : 0;
}
