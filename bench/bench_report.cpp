// bench_report: payslips to PDF. Two cases, each to one PDF and to as many separate
// password-protected PDFs (each with a password of its own), with the time per page:
//  - a payslip-sized layout built in memory over a one-row table (the engine alone);
//  - the real case: a generated company of 1,000 employees, the payroll run of its period, the
//    payslip lines of its result, and the layout R0PASKY run over each employee's lines as the
//    print dialog runs a job (the layout file loaded, the report functions and texts bound).
//   bench_report [--quick] [--employees N]
// --quick: 50 documents and 50 employees.

#include "payroll/run/payroll_run.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "routines/calendar.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

using namespace dufo;
using namespace dufo::report;

namespace {

// All objects go into the detail band, so one record of the driving table prints one complete
// payslip. Positions and sizes share one unit with the band height of 60000.
Layout payslip()
{
    Layout l;
    l.name = QStringLiteral("Výplatní páska");
    l.detail.height = 60000;
    // A line is 70000 wide with no height; other kinds get one fixed size. A picture means a
    // number, which is aligned right so that the amounts stand under each other; without one the
    // object is aligned left.
    auto add = [&](ObjectKind kind, int x, int y, const QString& text, const QString& picture = {}) {
        Object o;
        o.kind = kind;
        o.x = x;
        o.y = y;
        o.width = kind == ObjectKind::Line ? 70000 : 18000;
        o.height = kind == ObjectKind::Line ? 0 : 1700;
        o.text = text;
        o.picture = picture;
        o.align = picture.isEmpty() ? Align::Left : Align::Right;
        l.detail.objects.push_back(o);
    };
    add(ObjectKind::Text, 5000, 0, QStringLiteral("Výplatní páska za měsíc"));
    add(ObjectKind::Field, 30000, 0, QStringLiteral("M.OBDOBI"));
    add(ObjectKind::Field, 5000, 2000, QStringLiteral("ALLTRIM(CPRI) + ' ' + ALLTRIM(CJME)"));
    add(ObjectKind::Line, 5000, 4000, {});
    const char* labels[] = {"Hrubá mzda", "Sociální pojištění", "Zdravotní pojištění", "Záloha na daň",
                            "Sleva na poplatníka", "Čistá mzda", "Srážky", "K výplatě"};
    // Eight labels with amounts, 2000 apart. The first row prints CASTKA * 8 / 8, the whole
    // amount, and the last CASTKA * 1 / 8, so the engine evaluates a different expression in each
    // row.
    for (int i = 0; i < 8; ++i) {
        add(ObjectKind::Text, 5000, 5000 + i * 2000, QString::fromUtf8(labels[i]));
        add(ObjectKind::Field, 40000, 5000 + i * 2000, QStringLiteral("CASTKA * %1 / 8").arg(8 - i),
            QStringLiteral("999 999.99"));
    }
    // Twenty more fields in two columns and ten rows. For i = 7 the remainder 1 gives x = 40000
    // and the quotient 3 gives y = 29000.
    for (int i = 0; i < 20; ++i) {
        add(ObjectKind::Field, 5000 + (i % 2) * 35000, 23000 + (i / 2) * 2000, QStringLiteral("STR(%1) + ' ' + CPRI").arg(i));
    }
    // The box is built without add, which would give it the size of a text. Its height of 45000
    // exceeds 42700, the bottom of the last row of fields (41000 + 1700).
    Object box;
    box.kind = ObjectKind::Box;
    box.x = 4000;
    box.width = 72000;
    box.height = 45000;
    l.detail.objects.push_back(box);
    return l;
}

// A page count of 0 prints 0.00 instead of dividing by zero.
void print(const char* what, int documents, int pages, qint64 ms)
{
    std::printf("%-58s %5d docs %5d pages %7lld ms  %6.2f ms/page\n", what, documents, pages, ms,
                pages > 0 ? double(ms) / pages : 0.0);
}

// One row is rewritten for each document and the same layout is run over it again, so neither
// table opening nor layout loading enters the times. Any failure is printed and ends the function
// with false.
bool synthetic(int count)
{
    DataSessions sessions;
    WorkArea* area = sessions.defaultSession().createCursor(
        "VYPL", {{"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CASTKA", 'N', 10, 2}});
    area->append({{0, Value("Nováková")}, {1, Value("Jana")}, {2, Value(Decimal(31250))}});
    // The layout reads this variable as M.OBDOBI.
    expr::Variables vars;
    vars.set("OBDOBI", Value("03/2025"));
    const Layout layout = payslip();
    // The input holds pointers to the session, the cursor and the variables, so these must outlive
    // every call of runOne.
    RunInput in;
    in.session = &sessions.defaultSession();
    in.driving = area;
    in.scope = &vars;
    QTemporaryDir dir;

    // goTop puts the cursor back on the only row, because the report moves through the table and
    // replace writes to the current record. The name and amount differ in each document.
    auto runOne = [&](int i) -> std::optional<PageList> {
        area->goTop();
        area->replace(0, Value(QStringLiteral("Zaměstnanec %1").arg(i)));
        area->replace(2, Value(Decimal(20000 + i)));
        ReportError err;
        auto pages = runReport(layout, in, &err);
        if (!pages)
            std::fprintf(stderr, "%s\n", qPrintable(err.toString()));
        return pages;
    };

    QElapsedTimer t;
    t.start();
    PageList all;
    for (int i = 0; i < count; ++i) {
        auto one = runOne(i);
        if (!one)
            return false;
        // The pages are moved into one list, which is written once at the end; the time therefore
        // includes both the runs and the writing.
        appendPages(all, std::move(*one));
    }
    QString err;
    if (!writePdf(all, dir.filePath("vse.pdf"), {}, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return false;
    }
    print("in-memory layout, one PDF", count, all.pageCount(), t.elapsed());

    // The reports are run again for this case, so its time too covers the runs along with drawing
    // and protection.
    t.restart();
    PdfBatch batch({});
    for (int i = 0; i < count; ++i) {
        auto one = runOne(i);
        if (!one)
            return false;
        const QString password = QStringLiteral("heslo%1").arg(i);
        batch.add(std::move(*one), dir.filePath(QStringLiteral("p%1.pdf").arg(i)), password, password);
    }
    // The time may be read only after finish, which completes the batch and reports whether it
    // succeeded.
    if (!batch.finish(&err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return false;
    }
    print("in-memory layout, separate protected PDFs", count, count, t.elapsed());
    return true;
}

// The payslip lines of the run's result (VYPLATY): the lines of printable components above 0,
// each with its employee's pay centre and insurer and its group on the payslip, per employee in
// component order.
struct Line {
    // The numbers stay 0 when nothing is found for them. The four amounts are kept as Value, so
    // they pass from VYPLATY to POM unconverted.
    qint64 prac = 0, str = 0, poj = 0, slm = 0;
    Value days, hours, price, amount;
};

// The tests run from the lowest limit up, so each needs only its upper bound: 399 gives 1, 400
// gives 2, 500 gives 3, 600 alone gives 4, 601 gives 5. 900 is picked out of the last range and
// gives 9.
int skupOf(qint64 slm)
{
    if (slm < 400)
        return 1;
    if (slm < 500)
        return 2;
    if (slm < 600)
        return 3;
    if (slm == 600)
        return 4;
    return slm == 900 ? 9 : 5;
}

// Reads SLM and PRAC into maps first, then walks VYPLATY once, so no lookup in a table is needed
// per line. It moves the cursors of all three areas and leaves them at the end. False comes with
// the reason in error.
bool payslipLines(DataSession& s, std::map<qint64, std::vector<Line>>& out, QString& error)
{
    WorkArea* vyp = s.area(QStringLiteral("VYPLATY"));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* slm = s.area(QStringLiteral("SLM"));
    if (!vyp || !prac || !slm) {
        error = QStringLiteral("VYPLATY, PRAC or SLM is not open");
        return false;
    }
    // Field positions are looked up once here instead of by name in each row. A missing field
    // gives a negative index, which the smallest of the six reveals.
    const int fPrac = vyp->fieldIndex(u"DPRAC"), fSlm = vyp->fieldIndex(u"DSLM"), fDnu = vyp->fieldIndex(u"DDNU"),
              fHod = vyp->fieldIndex(u"DHOD"), fCena = vyp->fieldIndex(u"DCENA"), fCastka = vyp->fieldIndex(u"DCASTKA");
    if (std::min({fPrac, fSlm, fDnu, fHod, fCena, fCastka}) < 0) {
        error = QStringLiteral("VYPLATY lacks a field of the payslip");
        return false;
    }
    std::map<qint64, bool> hidden;  // LNETISK by component
    for (slm->goTop(); !slm->eof(); slm->skip(1))
        hidden[slm->value(u"LCIS")->integer()] = slm->value(u"LNETISK")->logical();
    std::map<qint64, std::pair<qint64, qint64>> employee;  // centre and insurer
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        employee[prac->value(u"CCIS")->integer()] = {prac->value(u"CSTR")->integer(), prac->value(u"CPOJ")->integer()};
    for (vyp->goTop(); !vyp->eof(); vyp->skip(1)) {
        Line l;
        l.slm = vyp->value(fSlm)->integer();
        // A component that isn't in SLM counts as printable, since the map gives false for an
        // unknown key.
        if (l.slm <= 0 || hidden[l.slm])
            continue;
        l.prac = vyp->value(fPrac)->integer();
        // A line whose employee isn't in PRAC is kept, with centre and insurer 0.
        const auto e = employee.find(l.prac);
        if (e != employee.end())
            std::tie(l.str, l.poj) = e->second;
        l.days = *vyp->value(fDnu);
        l.hours = *vyp->value(fHod);
        l.price = *vyp->value(fCena);
        l.amount = *vyp->value(fCastka);
        // The map is ordered by employee number, which sets the order of the payslips in the PDF.
        out[l.prac].push_back(l);
    }
    // The sort is stable, so several lines of the same component stay in the order of their
    // records in VYPLATY.
    for (auto& [prac, lines] : out)
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.slm < b.slm; });
    return true;
}

// The steps depend on each other: the company must be open before the payroll run, the run fills
// VYPLATY, and the payslip lines are read from it. Then the same lines go through the report three
// times: into one PDF, into separate files, and step by step for the breakdown.
bool realCase(int employees)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ui::ScriptedDialogs dialogs;
    AppState app;
    sample::prepareInstallation(app, root);
    // Both PDF cases write into this folder, which is removed with the temporary directory.
    QDir(root).mkpath(QStringLiteral("PDF"));
    app.dialogs = &dialogs;

    sample::CompanyOptions o;
    o.employees = employees;
    QString error;
    QElapsedTimer t;
    t.start();
    // The company is opened only if it was made; either step leaves its reason in error.
    if (!sample::makeCompany(app, o, nullptr, &error) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return false;
    }
    std::printf("company of %d employees made in %lld ms\n", employees, t.elapsed());
    DataSession& s = app.vq->session();
    t.restart();
    // The reason for a failed run is taken from the scripted dialogs, which stand in for message
    // boxes here.
    if (!vyplaty(app, s, app.obdobi, {}, {}, VyplatyOptions{true, nullptr})) {
        std::fprintf(stderr, "the payroll run failed: %s\n", qPrintable(dialogs.lastText()));
        return false;
    }
    std::printf("payroll run of %d: %lld ms, %u result rows\n", employees, t.elapsed(),
                s.area(QStringLiteral("VYPLATY"))->recordCount());

    t.restart();
    std::map<qint64, std::vector<Line>> lines;
    if (!payslipLines(s, lines, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // The employees as of the period (PRAC0) and the pay centres, ordered for the relations.
    WorkArea* prac0 = s.createCursor(QStringLiteral("PRAC0"), {{QStringLiteral("CCIS"), 'N', 5, 0},
                                                               {QStringLiteral("CPRI"), 'C', 30, 0},
                                                               {QStringLiteral("CJME"), 'C', 15, 0},
                                                               {QStringLiteral("CODPRD"), 'N', 5, 1},
                                                               {QStringLiteral("CODPRH"), 'N', 6, 2}});
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        prac0->append({{0, *prac->value(u"CCIS")}, {1, *prac->value(u"CPRI")}, {2, *prac->value(u"CJME")},
                       {3, *prac->value(u"CODPRD")}, {4, *prac->value(u"CODPRH")}});
    // A relation finds its record through the current order of the target, so PRAC0 needs this tag
    // and has to be set to it before setRelation.
    prac0->table().createTag({QStringLiteral("CCIS"), QStringLiteral("CCIS"), QString(), false, false});
    prac0->setOrder(QStringLiteral("CCIS"));
    // The relation from DSTR likewise needs STR ordered by the centre number.
    if (!s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"))) {
        std::fprintf(stderr, "STR has no order SCIS\n");
        return false;
    }
    // POM holds one employee's lines at a time, as the mail of payslips filters it.
    WorkArea* pom = s.createCursor(
        QStringLiteral("POM"),
        {{QStringLiteral("DSTR"), 'N', 3, 0}, {QStringLiteral("DPRAC"), 'N', 10, 0}, {QStringLiteral("DPOJ"), 'N', 3, 0},
         {QStringLiteral("DSLM"), 'N', 3, 0}, {QStringLiteral("DDNU"), 'N', 6, 1}, {QStringLiteral("DHOD"), 'N', 7, 2},
         {QStringLiteral("DCENA"), 'N', 10, 2}, {QStringLiteral("DCASTKA"), 'N', 12, 2}, {QStringLiteral("SKUP"), 'N', 1, 0}});
    // With these relations, moving in POM also moves to the matching employee, centre, component
    // and insurer. The chain stops at the first one refused, and lastError then tells why.
    const bool related = pom->setRelation(QStringLiteral("DPRAC"), *prac0)
                         && pom->setRelation(QStringLiteral("DSTR"), *s.area(QStringLiteral("STR")))
                         && pom->setRelation(QStringLiteral("DSLM"), *s.area(QStringLiteral("SLM")))
                         && pom->setRelation(QStringLiteral("DPOJ"), *s.area(QStringLiteral("POJ")));
    if (!related) {
        std::fprintf(stderr, "relations: %s\n", qPrintable(pom->lastError()));
        return false;
    }
    s.select(QStringLiteral("POM"));
    std::printf("payslip lines of %zu employees: %lld ms\n", lines.size(), t.elapsed());

    print::ReportJob job;
    job.layout = QStringLiteral("R0PASKY");
    // The path is fixed at build time from the source directory, so the layout must still be there
    // when the benchmark runs.
    job.layoutFile = QStringLiteral(DUFO_SOURCE_DIR "/rep/R0PASKY.json");
    job.session = s.id();
    job.alias = QStringLiteral("POM");
    // The layout's variables are the same for every employee, so they are set once and shared by
    // all runs of the job.
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(qint64(app.obdobi.toInt())));
    vars->set(QStringLiteral("pocet_dnum"), Value(qint64(pracdnu(app.obdobi.toInt()))));
    job.variables = vars;

    auto fill = [&](const std::vector<Line>& rows) {
        // Without emptying POM first, each payslip would also print the lines of the employees
        // before it.
        pom->table().zap();
        for (const Line& l : rows)
            pom->append({{0, Value(l.str)}, {1, Value(l.prac)}, {2, Value(l.poj)}, {3, Value(l.slm)}, {4, l.days},
                         {5, l.hours}, {6, l.price}, {7, l.amount}, {8, Value(qint64(skupOf(l.slm)))}});
        // Appending leaves the cursor on the last line; the report has to start from the first.
        pom->goTop();
    };
    // The job itself never changes, only the content of POM does. The runs must therefore follow
    // one another, and the pages must not depend on POM, because the next fill replaces its lines
    // while earlier pages may still be waiting to be drawn.
    auto runOne = [&](const std::vector<Line>& rows) -> std::optional<PageList> {
        fill(rows);
        QString why;
        auto pages = print::runJob(app, job, &why);
        if (!pages)
            std::fprintf(stderr, "R0PASKY: %s\n", qPrintable(why));
        return pages;
    };

    // One file: the pages are drawn on a thread of their own while the next payslips run.
    t.restart();
    int allPages = 0;
    {
        PdfStream stream(root + QStringLiteral("/PDF/PASKY.PDF"), {});
        for (const auto& [prac, rows] : lines) {
            auto one = runOne(rows);
            if (!one)
                return false;
            // The pages are counted before the move, after which the list can't be relied on.
            allPages += one->pageCount();
            stream.add(std::move(*one));
        }
        // Taken before finish, this is the time of the runs with the handing over of pages. If it
        // is 900 ms and the total 1000 ms, the remaining 100 ms went on waiting for the PDF to be
        // completed.
        const qint64 ran = t.elapsed();
        if (!stream.finish(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        const qint64 one = t.elapsed();
        print("R0PASKY per employee, one PDF", int(lines.size()), allPages, one);
        std::printf("  of which the runs %lld ms, the rest of the PDF %lld ms\n", ran, one - ran);
    }

    t.restart();
    PdfBatch batch({});
    int pages = 0;
    for (const auto& [prac, rows] : lines) {
        auto one = runOne(rows);
        if (!one)
            return false;
        pages += one->pageCount();
        const QString password = QStringLiteral("Heslo%1").arg(prac);
        // The employee number is the key of the map, so no two payslips get the same file name.
        // Employee 12 gets P_12_ followed by the period, with the password Heslo12.
        const QString file = root + QStringLiteral("/PDF/P_%1_%2.PDF").arg(prac).arg(app.obdobi.toInt());
        batch.add(std::move(*one), file, password, password);
    }
    if (!batch.finish(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    print("R0PASKY per employee, separate protected PDFs", int(lines.size()), pages, t.elapsed());

    // Where the time goes, one thread, each step over every employee.
    qint64 fillNs = 0, loadNs = 0, inputNs = 0, runNs = 0, pdfNs = 0, encryptNs = 0;
    QElapsedTimer step;
    // The work is taken apart and each piece timed on its own, with nothing overlapping. The sums
    // can therefore differ from the times above, where drawing may go on beside the runs.
    for (const auto& [prac, rows] : lines) {
        step.start();
        fill(rows);
        fillNs += step.nsecsElapsed();
        step.restart();
        const auto layout = Layout::load(job.layoutFile);
        loadNs += step.nsecsElapsed();
        step.restart();
        // Constructed anew for each employee, so that binding the functions and texts is counted
        // every time.
        const print::JobInput input(app, job);
        inputNs += step.nsecsElapsed();
        step.restart();
        const auto one = runReport(*layout, input.input());
        runNs += step.nsecsElapsed();
        step.restart();
        const auto bytes = pdfBytes(*one, {});
        pdfNs += step.nsecsElapsed();
        step.restart();
        const QString password = QStringLiteral("Heslo%1").arg(prac);
        // The encrypted result is dropped, as only the time matters here.
        encryptPdf(*bytes, password, password);
        encryptNs += step.nsecsElapsed();
    }
    // Turns a sum of nanoseconds into milliseconds per employee: with 50 employees, 100,000,000 ns
    // divided by 50 * 1e6 gives 2 ms.
    const double n = double(lines.size()) * 1e6;
    std::printf("  per employee: lines %.2f ms, layout load %.2f ms, report functions %.2f ms, run %.2f ms, "
                "PDF %.2f ms, encryption %.2f ms\n",
                fillNs / n, loadNs / n, inputNs / n, runNs / n, pdfNs / n, encryptNs / n);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed; unlike a default, it replaces a platform
    // set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int count = 1000;
    int employees = 1000;
    const QStringList args = app.arguments();
    // Later options win: --quick --employees 200 gives 50 documents and 200 employees, while the
    // reverse order gives 50 of both. A number below 1 is raised to 1.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quick"))
            count = employees = 50;
        else if (args[i] == QLatin1String("--employees") && i + 1 < args.size())
            employees = std::max(1, args[++i].toInt());
    }
    // The real case runs only if the in-memory one succeeded; a failure of either gives exit code
    // 1.
    return synthetic(count) && realCase(employees) ? 0 : 1;
}
