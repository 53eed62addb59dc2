// The record sheets of a year for 1,000 employees: the build of the sheets from a year of pay rows
// (12 months of the assessment base and the gross wage each, and a month of sickness for every
// tenth employee), the refresh of the same sheets, and the RELDP document of all of them marked.
// The goal is below 3 s for the build.
//   bench_eldp [--employees 1000]

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_rok.h"
#include "bench/cpu_clock.h"
#include "bench/options.h"
#include "bench/sample_bench.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace dufo;

// Fills a year of pay rows, then times three steps that build on each other: the new sheets, their
// refresh and the document of the marked sheets.
int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 1000);

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    if (!bench::openSampleCompany(app, tmp.path(), employees, 202412, {"PRAC_CSSZ", "ELDP", "ROKDATA"}))
        return 1;
    DataSession& s = app.vq->session();
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    // The replaces work on the current record, so the employer's data goes into the first row of
    // DOD.
    dod->goTop();
    dod->replace(u"DICO", Value(QStringLiteral("25596641")));
    dod->replace(u"DVARS", Value(Decimal(12345678)));
    dod->replace(u"OSSZ_DEP", Value(Decimal(601)));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* cssz = s.area(QStringLiteral("PRAC_CSSZ"));
    WorkArea* rok = s.area(QStringLiteral("ROKDATA"));
    // The positions are looked up once because the loop below appends some 24,000 rows with them.
    const int fP = rok->fieldIndex(u"DPRAC"), fO = rok->fieldIndex(u"DOBD"), fS = rok->fieldIndex(u"DSLM"),
              fC = rok->fieldIndex(u"DCASTKA"), fD = rok->fieldIndex(u"DDNU"), fOd = rok->fieldIndex(u"DATOD"),
              fDo = rok->fieldIndex(u"DATDO");
    int rows = 0;
    QElapsedTimer fill;
    fill.start();
    // Every employee gets the same personal data, and one PRAC_CSSZ row tied to PRAC by CCIS. Only
    // the number and the month of sickness tell them apart.
    for (prac->goTop(); !prac->eof(); prac->skip()) {
        const qint64 c = prac->value(u"CCIS")->integer();
        prac->replace(u"CRODC", Value(QStringLiteral("8001011238")));
        prac->replace(u"CDATZ", Value(QDate(2020, 1, 1)));
        prac->replace(u"CDATK", Value(QDate()));
        prac->replace(u"CVYR", Value(false));
        prac->replace(u"CULIC", Value(QStringLiteral("12")));
        prac->replace(u"COBE", Value(QStringLiteral("Praha")));
        prac->replace(u"CRPRI", prac->value(u"CPRI").value_or(Value()));
        prac->replace(u"CNAR", Value(QDate(1980, 1, 1)));
        cssz->append({{cssz->fieldIndex(u"CCIS"), Value(c)}, {cssz->fieldIndex(u"CNARM"), Value(QStringLiteral("Praha"))}});
        for (int m = 1; m <= 12; ++m) {
            const int period = 202400 + m;
            // Two rows a month, codes 495 and 400, with the same amount: 12 * 35000 = 420,000 a
            // year for each code.
            rok->append({{fP, Value(c)}, {fO, Value(period)}, {fS, Value(495)}, {fC, Value(Decimal(35000))}});
            rok->append({{fP, Value(c)}, {fO, Value(period)}, {fS, Value(400)}, {fC, Value(Decimal(35000))}});
            rows += 2;
            // Numbers divisible by ten get one more row in April; its 30 days match the dates from
            // 1 to 30 April.
            if (c % 10 == 0 && m == 4) {
                rok->append({{fP, Value(c)}, {fO, Value(period)}, {fS, Value(641)}, {fD, Value(30)},
                             {fOd, Value(QDate(2024, 4, 1))}, {fDo, Value(QDate(2024, 4, 30))}});
                ++rows;
            }
        }
    }
    std::printf("bench_eldp: %d employees, %d pay rows of 2024 (made in %.2f s)\n", employees, rows, fill.nsecsElapsed() / 1e9);

    // Times one step and passes its result through; `auto` lets each step return its own type. The
    // clocks are read before the line is printed.
    const auto run = [&](const char* what, auto step) {
        QElapsedTimer t;
        const double cpu0 = bench::cpuSeconds();
        t.start();
        const auto result = step();
        std::printf("  %-44s %7.3f s wall, %7.3f s CPU\n", what, t.nsecsElapsed() / 1e9, bench::cpuSeconds() - cpu0);
        return result;
    };
    // The range is wide enough for every generated employee number. This call has to come first,
    // as the refresh needs sheets to work on; its result is kept for the final check.
    const cssz::Sestaveni b = run("build of the sheets (new)", [&] { return cssz::sestav(s, 2024, 1, 9999999999LL, false); });
    run("refresh of the unmarked sheets", [&] { return cssz::sestav(s, 2024, 1, 9999999999LL, true); });
    // Made after the sheets exist. They are then all marked, because the document takes only what
    // oznacene returns.
    cssz::EldpSeznam list(app, s, 2024, 1, 9999999999LL);
    list.nastav(false);
    list.oznacVse(true);
    auto loELDP = cssz::eldp09::create(app, s);
    QByteArray txt;
    const bool ok = run("RELDP document of every sheet", [&] { return loELDP->gen_xml(list.oznacene(), txt); });
    std::printf("  sheets made %d, document %s, %lld bytes\n", b.nove, ok ? "written" : "refused", qint64(txt.size()));
    // On a refusal, the last message gives the reason, cut to 400 characters.
    if (!ok && !dialogs.messages().isEmpty())
        std::printf("  %s\n", qPrintable(dialogs.messages().last().box.text.left(400)));
    // Success means one new sheet per employee and a written document; the times do not affect the
    // exit status.
    return b.nove == employees && ok ? 0 : 1;
}
