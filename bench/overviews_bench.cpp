// The monthly social-insurance overview of a company of 10,000 employees (2025/03), as the print
// panel's "Odeslání" and "Sestava" run it: the overview built from the computed rows (twelve a
// head, 2,000 employees with the employer's discount), its list and checks, the PVPOJ document
// checked against PVPOJ25.xsd and written by the checked write; and the per-employee list built
// and run through its layout R2SOUHRN25 to pages. Goal: each under 2 s.
//   bench_overviews [--employees 10000]

#include "bench/cpu_clock.h"
#include "bench/options.h"
#include "cssz/overviews/sp_members.h"
#include "cssz/overviews/sp_souhrn.h"
#include "dictionary/repair.h"
#include "outputs/panel/tiskv.h"
#include "payroll/tables/vyplaty_layout.h"
#include "platform/report/runner.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace dufo;

namespace {

// Fills a session with cursors for one month and times two jobs over them: the overview file, then
// the per-employee list with its pages. fill makes DOD, PRAC0 and VYPLATY; the panel and the list
// builder read them from that shared session, so it must succeed before either job starts. The
// file job is driven through scripted dialogs, and its success is read back from them and from the
// disk. For the list, the sums come out of the builder and go into the scope that the layout run
// uses. Both jobs report wall and CPU time.
WorkArea* table(DataSession& s, const char* alias, const char* key)
{
    QList<FieldDef> fields;
    // Fields of type M (memo) are left out, so the cursors hold only the plain columns of the real
    // table layout.
    for (const FieldDef& f : tableFields(QString::fromLatin1(key)))
        if (f.type != 'M')
            fields << f;
    return s.createCursor(QString::fromLatin1(alias), fields);
}

// Writes one DOD row, one PRAC0 row per employee and, for 10,000 employees, 120,000 + 2,000 rows
// in VYPLATY. Any failure gives false, and main then prints the session's last error.
bool fill(DataSession& s, int employees)
{
    WorkArea* dod = table(s, "DOD", "DOD");
    WorkArea* prac0 = table(s, "PRAC0", "PRAC");
    WorkArea* vyplaty = cre_cur_v(s, 2);
    if (!dod || !prac0 || !vyplaty)
        return false;
    const auto f = [](WorkArea* a, const char* n) { return a->fieldIndex(QString::fromLatin1(n)); };
    if (!dod->append({{f(dod, "DOBDZ"), Value(Decimal(202503))}, {f(dod, "OSSZ_DEP"), Value(Decimal(135))},
                      {f(dod, "DSOCM"), Value(QStringLiteral("OSSZ Praha-východ"))},
                      {f(dod, "DVARS"), Value(Decimal(1234567890LL))}, {f(dod, "DICO"), Value(QStringLiteral("12345678"))},
                      {f(dod, "DNA1"), Value(QStringLiteral("Velká firma a.s."))}, {f(dod, "DOBE"), Value(QStringLiteral("Praha"))},
                      {f(dod, "DPSC"), Value(Decimal(11000))}, {f(dod, "CO_CNT"), Value(QStringLiteral("CZ"))},
                      {f(dod, "PRUM_MZDA"), Value(Decimal(43967))}}))
        return false;
    {
        Table& t = prac0->table();
        // One builder serves all the rows: start opens a record, the setters fill it and append
        // writes it, so each row needs all three in this order.
        RecordBuilder b(t);
        const int ccis = f(prac0, "CCIS"), cpri = f(prac0, "CPRI"), cjme = f(prac0, "CJME"), crodc = f(prac0, "CRODC"),
                  cnar = f(prac0, "CNAR"), sleva = f(prac0, "CPZAMSLSP"), okruh = f(prac0, "SL_OKRUH"),
                  chodt = f(prac0, "CHODT"), zach = f(prac0, "CPZACHSP"), iv = f(prac0, "CPSP_IV"),
                  cdatz = f(prac0, "CDATZ");
        for (int i = 1; i <= employees; ++i) {
            b.start();
            b.setNumber(ccis, Decimal(i));
            b.set(cpri, Value(QStringLiteral("Novák")));
            b.set(cjme, Value(QStringLiteral("Jan")));
            b.set(crodc, Value(QStringLiteral("60%1/%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(1000 + i % 9000).left(6)
                               + QStringLiteral("/%1").arg(1000 + i % 9000)));
            // Birth dates run from 1 January 1960 to 21 August 1984 and then repeat: employee 9000
            // has the same date as employee 18000.
            b.set(cnar, Value(QDate(1960, 1, 1).addDays(i % 9000)));
            b.set(cdatz, Value(QDate(2020, 1, 1)));
            // The same employees get a component 501 row further down. Both places must keep the
            // step of 5, as must the employees / 5 that main prints.
            if (i % 5 == 0) {
                b.set(sleva, Value(true));
                b.set(okruh, Value(QStringLiteral("B")));
                b.setNumber(chodt, Decimal(20));
            }
            b.set(zach, Value(i % 50 == 0));
            b.set(iv, Value(i % 70 == 0));
            if (!b.append())
                return false;
        }
        // The tag is made after the rows are in and flushed, so it is built once over the full
        // table. PRAC0 stays in CCIS order, which is in force when main relates the list to it.
        if (!t.flush() || !t.createTag({QStringLiteral("CCIS"), QStringLiteral("CCIS"), QString(), false, false})
            || !prac0->setOrder(QStringLiteral("CCIS")))
            return false;
    }
    Table& t = vyplaty->table();
    RecordBuilder b(t);
    const int dobd = f(vyplaty, "DOBD"), dprac = f(vyplaty, "DPRAC"), dslm = f(vyplaty, "DSLM"),
              dcastka = f(vyplaty, "DCASTKA"), dhod = f(vyplaty, "DHOD");
    const int components[] = {100, 110, 200, 400, 490, 495, 497, 498, 500, 510, 550, 560};
    for (int i = 1; i <= employees; ++i)
        for (int c : components) {
            b.start();
            b.setNumber(dobd, Decimal(202503));
            b.setNumber(dprac, Decimal(i));
            b.setNumber(dslm, Decimal(c));
            // Component 497 varies from 30000 to 30999: employee 1 gets 30001, employee 1000 gets
            // 30000. The other components are a flat 1000.
            b.setNumber(dcastka, Decimal(c == 497 ? 30000 + i % 1000 : 1000));
            // Of the twelve components only 100, 110 and 200 are below 300 and carry hours.
            if (c < 300)
                b.setNumber(dhod, Decimal(40));
            if (!b.append())
                return false;
        }
    // Appended after all the other rows, so an employee's rows do not all lie together in VYPLATY:
    // the 501 row of employee 5 follows the last row of employee 10,000.
    for (int i = 5; i <= employees; i += 5) {
        b.start();
        b.setNumber(dobd, Decimal(202503));
        b.setNumber(dprac, Decimal(i));
        b.setNumber(dslm, Decimal(501));
        b.setNumber(dcastka, Decimal(1500));
        if (!b.append())
            return false;
    }
    return t.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    // Laying out pages needs fonts, which Qt provides with a QGuiApplication but not with a
    // QCoreApplication.
    QGuiApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 10000);

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.startFolder = tmp.path();
    app.dialogs = &dialogs;
    DataSession& s = app.vq->session();
    if (!fill(s, employees)) {
        std::fprintf(stderr, "data: %s\n", qPrintable(s.lastError()));
        return 1;
    }
    outputs::tiskv panel(app, s);
    panel.Init();
    // Set after Init, and equal to the period of the rows that fill wrote; with another month the
    // panel would ask for a period that has no rows.
    panel.obdobi = panel.obdobi_o = panel.obdobi_v = 202503;

    // The file: computed, confirmed (no dialog), checked, validated and written.
    const QString file = tmp.filePath(QStringLiteral("prehled.xml"));
    // Queued beforehand, as the file dialog inside t0sousp takes its answer from here.
    dialogs.fileNext(file);
    QElapsedTimer t;
    double cpu = bench::cpuSeconds();
    t.start();
    cssz::t0sousp(panel, false, true);
    const double fileMs = double(t.nsecsElapsed()) / 1e6;
    const double fileCpu = (bench::cpuSeconds() - cpu) * 1000;
    // The result is judged from outside: the file must exist and the last dialog must begin with
    // this text. If that message is reworded, the run counts as not written.
    const bool written = QFileInfo::exists(file) && dialogs.lastText().startsWith(QStringLiteral("Byl uložen soubor:"));
    std::printf("PVPOJ 2025, %d employees (%d with the discount): built, validated and written in %.0f ms "
                "(CPU %.0f ms), %lld bytes%s\n",
                employees, employees / 5, fileMs, fileCpu, QFileInfo(file).size(), written ? "" : " - NOT WRITTEN");
    // A failed file does not end the run: the list is still measured, and the exit code reports
    // the failure at the end.
    if (!written)
        std::printf("  %s\n", qPrintable(dialogs.lastText()));

    // The per-employee list: POM built and its layout run to pages.
    cpu = bench::cpuSeconds();
    // buildMs and listMs both count from this restart, so listMs includes building the list and
    // loading the layout as well as running it.
    t.restart();
    cssz::SpSouhrn sums;
    WorkArea* pom = cssz::vytvorSouhrn(s, 202503, false, sums);
    const double buildMs = double(t.nsecsElapsed()) / 1e6;
    if (!pom)
        return 1;
    if (WorkArea* prac0 = s.area(QStringLiteral("PRAC0")))
        pom->setRelation(QStringLiteral("PRAC"), *prac0);
    expr::Variables scope;
    scope.set(QStringLiteral("obdobiX"), Value(Decimal(202503)));
    // Only after vytvorSouhrn, which fills sums, and before the run, which reads the scope.
    sums.publish(scope, 2025);
    QString error;
    const auto layout = report::Layout::load(QStringLiteral(":/rep/R2SOUHRN25.json"), &error);
    // The layout built into the program comes first; the source tree's copy is loaded only when
    // that one is not found.
    std::optional<report::Layout> l = layout ? layout : report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/R2SOUHRN25.json"), &error);
    if (!l) {
        std::fprintf(stderr, "layout: %s\n", qPrintable(error));
        return 1;
    }
    // Holds plain pointers to the session, the list and the scope, so these must live until
    // runReport returns.
    report::RunInput in;
    in.session = &s;
    in.driving = pom;
    in.scope = &scope;
    report::ReportError err;
    const auto pages = report::runReport(*l, in, &err);
    const double listMs = double(t.nsecsElapsed()) / 1e6;
    const double listCpu = (bench::cpuSeconds() - cpu) * 1000;
    std::printf("R2SOUHRN25, %d employees: list built in %.0f ms, with its %d pages in %.0f ms (CPU %.0f ms)\n",
                employees, buildMs, pages ? pages->pageCount() : 0, listMs, listCpu);
    // Needs both the file and the pages. The times are only printed: a slow run still returns 0.
    return written && pages ? 0 : 1;
}
