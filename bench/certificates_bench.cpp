// The taxable-income certificate on a company of 1,000 employees with a closed year (2024 unless
// --year names another from 2012): the
// certificate of one employee computed and run through its layout to the pages of the preview,
// and the certificates of all 1,000 employees computed, laid out and written to one PDF. The
// figures are the median and the worst round; the goals are below 300 ms for one certificate and
// below 10 s for the 1,000.
//   bench_certificates [--quick] [--rounds 5] [--employees 1000] [--year 2024]

#include "certificates/income/income_certificate.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "shell/demo/sample_company.h"

#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace dufo;
using namespace dufo::certificates;

namespace {

// Gives each of the first `employees` rows of PRAC twelve months of the year: one OPRAC row and
// five ROKDATA rows a month, so 1,000 employees get 12,000 and 60,000 rows. It looks the tables up
// in the session, so the company must be open already. At the first failed append it returns false
// and leaves the rows added so far.
bool fill(AppState& app, int employees, int year)
{
    DataSession& s = app.vq->session();
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* rok = s.area(QStringLiteral("ROKDATA"));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    if (!oprac || !rok || !prac)
        return false;
    // The numbers are gathered first, so the walk over PRAC is over before any row is written.
    std::vector<qint64> numbers;
    for (bool more = prac->goTop(); more && !prac->eof() && int(numbers.size()) < employees; more = prac->skip(1))
        numbers.push_back(prac->value(u"CCIS")->integer());
    for (qint64 n : numbers)
        for (int m = 1; m <= 12; ++m) {
            // The period is year and month in one number: 2024 * 100 + 3 = 202403.
            const int p = year * 100 + m;
            // CZDAN is 0 for January to October and 1 for November and December, so each year
            // holds both values.
            if (!appendRow(*oprac, FieldRow()
                                       .with(u"COBDZ", Value(Decimal(p)))
                                       .with(u"CCIS", Value(Decimal(n)))
                                       .with(u"CZDAN", Value(Decimal(m <= 10 ? 0 : 1)))))
                return false;
            // The same five code and amount pairs go in for every month; code 590, for one, adds
            // up to 12 * 3200 = 38,400 a year.
            for (const auto& [c, a] : {std::pair{400, 35000}, {497, 35000}, {590, 3200}, {550, 2485}, {560, 1575}})
                if (!appendRow(*rok, FieldRow()
                                         .with(u"DOBD", Value(Decimal(p)))
                                         .with(u"DPRAC", Value(Decimal(n)))
                                         .with(u"DSLM", Value(Decimal(c)))
                                         .with(u"DCASTKA", Value(Decimal(a)))))
                    return false;
        }
    return true;
}

// Takes a copy because it sorts; the caller's rounds keep their order. Of five values it returns
// the third, of four also the third, the upper of the two middle ones. The list must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// Builds the company and loads the layout outside the clock, then times the rounds. Each
// certificate goes through potvrzeniDp, which is handed laidOut as the step that turns the figures
// into pages.
int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    int rounds = 5, employees = 1000, year = 2024;
    // Options apply from left to right: `--quick --rounds 3` runs three rounds, `--rounds 3
    // --quick` runs one.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--quick")) {
            rounds = 1;
            employees = 50;
        } else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--employees") && i + 1 < argc) {
            employees = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--year") && i + 1 < argc) {
            year = std::atoi(argv[++i]);
        }
    }
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = employees;
    o.period = 202503;
    QString error;
    // The order matters: each step works on what the one before it made, and the chain stops at
    // the first failure.
    if (!sample::prepareInstallation(app, dir.path()) || !sample::makeCompany(app, o, nullptr, &error)
        || !sample::openCompany(app, &error) || !fill(app, employees, year)) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return 1;
    }
    DataSession& s = *&app.vq->session();
    const auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + incomeLayout(year)
                                             + QStringLiteral(".json"));
    if (!layout)
        return 1;
    std::vector<qint64> numbers;
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
        numbers.push_back(prac->value(u"CCIS")->integer());

    PracTables p(app, s);
    report::PageList all;
    // The dialog's print: DETIP padded and the layout run over it with the figures.
    const auto laidOut = [&](IncomeFigures& f) {
        WorkArea* d = s.area(QStringLiteral("DETIP"));
        // Only missing rows are added, so a DETIP that is long enough stays as it is.
        while (int(d->recordCount()) < detipRadky(year))
            d->appendBlank();
        d->goTop();
        // The run gets only a pointer to the variables, so they have to live until runReport
        // returns.
        const expr::Variables vars = f.variables();
        report::RunInput in;
        in.session = &s;
        in.driving = d;
        in.scope = &vars;
        auto pages = report::runReport(*layout, in);
        // A failed run adds no pages; the page count at the end of the round shows it.
        if (pages)
            for (auto& page : pages->pages)
                all.pages.push_back(std::move(page));
    };

    std::vector<double> one, mass, built;
    for (int r = 0; r < rounds; ++r) {
        all.pages.clear();
        QElapsedTimer t;
        t.start();
        potvrzeniDp(app, s, p, numbers[numbers.size() / 2], year, laidOut);
        one.push_back(t.nsecsElapsed() / 1e6);

        // Drops the page of the single certificate, which would otherwise make 1,001 pages for
        // 1,000 employees.
        all.pages.clear();
        t.restart();
        for (qint64 n : numbers)
            potvrzeniDp(app, s, p, n, year, laidOut);
        // The clock runs on after this reading, so `mass` includes `built`: 4,000 ms and 3,200 ms
        // would leave 800 ms for the PDF.
        built.push_back(t.nsecsElapsed() / 1e6);
        const auto pdf = report::pdfBytes(all, {});
        mass.push_back(t.nsecsElapsed() / 1e6);
        // A round counts only with exactly one page per employee.
        if (!pdf || int(all.pages.size()) != int(numbers.size())) {
            std::fprintf(stderr, "pdf of %d pages failed\n", int(all.pages.size()));
            return 1;
        }
    }
    std::printf("year %d\n", year);
    std::printf("one certificate (build + layout run), %d employees: median %.1f ms, worst %.1f ms (goal < 300 ms)\n",
                int(numbers.size()), median(one), *std::max_element(one.begin(), one.end()));
    std::printf("%d certificates (build + layout) to one PDF: median %.0f ms, worst %.0f ms (goal < 10000 ms)\n",
                int(numbers.size()), median(mass), *std::max_element(mass.begin(), mass.end()));
    std::printf("  of which computed and laid out: median %.0f ms\n", median(built));
    return 0;
}
