// The shop costing of one month (FMKERU_MA) for a company of 1,000 employees on 50 lines, with
// the shop takings, the attendance of five months and the payroll run of the open period.
#include "bench/cpu_clock.h"
#include "bench/options.h"
#include "bench/sample_bench.h"
#include "linecosting/shop/fmkeru_ma_logic.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace dufo;

namespace {

// The number of shops is shared by the generated tables, the LINKY rows and the spread of the
// employees, so that shop numbers agree everywhere.
constexpr int kLinky = 50;
// The costed month as year and month; the dates generated in shopData end with its last day.
constexpr int kObdobi = 202505;

// Creates a table and lets the callback fill it through a batching builder. The flush has to come
// before the close: 7,550 rows make seven batches of 1,024 and leave 382 still to be written. A
// false from the callback skips both.
bool write(const QString& path, const QList<FieldDef>& fields, const std::function<bool(Table&, RecordBuilder&)>& rows)
{
    auto t = Table::create(path, fields);
    if (!t)
        return false;
    RecordBuilder b(*t);
    b.batch(1024);
    return rows(*t, b) && b.flush() && t->close();
}

// Writes the takings, the shops, the day plans and the attendance into two existing folders.
// Fields are set by position counted from 0, so a change in a field list moves the numbers used
// below it. After the first failure `ok` keeps the remaining tables from being written.
bool shopData(const QString& torgel, const QString& dochazka, int employees)
{
    const QDate from(2025, 1, 1), to(2025, 5, 31);
    bool ok = write(torgel + "/DATA_KAS.DBF",
                    {{"SKLAD", 'N', 6, 0}, {"DAT", 'D', 8, 0}, {"KTRZBA", 'N', 14, 2}, {"KTCOUNT", 'N', 10, 0}},
                    [&](Table&, RecordBuilder& b) {
                        // One row per shop and day: 151 days times 50 shops make 7,550 rows. The
                        // amount shows the shop, 10007 for shop 7.
                        for (QDate d = from; d <= to; d = d.addDays(1))
                            for (int s = 1; s <= kLinky; ++s) {
                                b.start();
                                b.setNumber(0, Decimal(s));
                                b.set(1, Value(d));
                                b.setNumber(2, Decimal(10000 + s));
                                b.setNumber(3, Decimal(100));
                                if (!b.append())
                                    return false;
                            }
                        return true;
                    });
    QList<FieldDef> str{{"ID", 'N', 10, 0}, {"CISLO", 'N', 4, 0}, {"NAZEV", 'C', 30, 0}, {"VYR", 'L', 1, 0},
                        {"MIN_PRIPR", 'N', 3, 0}, {"MIN_UKLID", 'N', 3, 0}};
    // Each weekday adds seven fields after the six fixed ones: two times and five flags, 55 fields
    // in all.
    for (const char* d : {"PO", "UT", "ST", "CT", "PA", "SO", "NE"}) {
        str << FieldDef{QString::fromLatin1(d) + "_OD", 'N', 4, 0} << FieldDef{QString::fromLatin1(d) + "_DO", 'N', 4, 0};
        for (int v = 1; v <= 5; ++v)
            str << FieldDef{QStringLiteral("%1_V%2_PR").arg(QString::fromLatin1(d)).arg(v), 'L', 1, 0};
    }
    ok = ok && write(dochazka + "/STR.DBF", str, [&](Table&, RecordBuilder& b) {
        for (int s = 1; s <= kLinky; ++s) {
            b.start();
            b.setNumber(0, Decimal(s));
            b.setNumber(1, Decimal(s));
            b.set(2, Value(QStringLiteral("Prodejna %1").arg(s)));
            b.setNumber(4, Decimal(15));
            b.setNumber(5, Decimal(15));
            // The step of 7 follows the field list: for d = 1 it sets fields 13, 14 and 15, which
            // are UT_OD, UT_DO and UT_V1_PR. The other four flags of the day are not set.
            for (int d = 0; d < 7; ++d) {
                b.setNumber(6 + d * 7, Decimal(700));
                b.setNumber(7 + d * 7, Decimal(1900));
                b.set(8 + d * 7, Value(true));
            }
            if (!b.append())
                return false;
        }
        return true;
    });
    QList<FieldDef> plan{{"ID_STR", 'N', 10, 0}, {"DATUM", 'D', 8, 0}, {"ZAVRENO", 'L', 1, 0}, {"PLAN_OD", 'N', 4, 0},
                         {"PLAN_DO", 'N', 4, 0}, {"POC_V", 'N', 2, 0}};
    for (int v = 1; v <= 5; ++v)
        plan << FieldDef{QStringLiteral("PL_V%1_OD").arg(v), 'N', 4, 0} << FieldDef{QStringLiteral("PL_V%1_DO").arg(v), 'N', 4, 0};
    ok = ok && write(dochazka + "/DEN_PLAN.DBF", plan, [&](Table&, RecordBuilder& b) {
        // Shops have a plan for every day, weekends included. The two shifts, 700 to 1300 and 1300
        // to 1900, meet and together fill PLAN_OD to PLAN_DO; POC_V is 2 to match, and the fields
        // of shifts 3 to 5 are not set.
        for (QDate d = from; d <= to; d = d.addDays(1))
            for (int s = 1; s <= kLinky; ++s) {
                b.start();
                b.setNumber(0, Decimal(s));
                b.set(1, Value(d));
                b.setNumber(3, Decimal(700));
                b.setNumber(4, Decimal(1900));
                b.setNumber(5, Decimal(2));
                b.setNumber(6, Decimal(700));
                b.setNumber(7, Decimal(1300));
                b.setNumber(8, Decimal(1300));
                b.setNumber(9, Decimal(1900));
                if (!b.append())
                    return false;
            }
        return true;
    });
    // Every employee works every weekday of the five months.
    ok = ok && write(dochazka + "/DOCHAZKA.DBF",
                     {{"ID", 'C', 10, 0}, {"ID_STR", 'N', 10, 0}, {"ID_PRAC", 'C', 10, 0}, {"DATUM", 'D', 8, 0}, {"PLAC_DOBA", 'N', 6, 0}},
                     [&](Table&, RecordBuilder& b) {
                         for (QDate d = from; d <= to; d = d.addDays(1)) {
                             // Qt counts Monday as 1, so 6 and 7 are the weekend. That leaves 108
                             // days, or 108,000 rows for 1,000 employees.
                             if (d.dayOfWeek() > 5)
                                 continue;
                             for (int e = 1; e <= employees; ++e) {
                                 b.start();
                                 // Employee 49 goes to shop 50 and employee 50 to shop 1. The same
                                 // rule sets CLINKY in main, so attendance and payroll put a given
                                 // number in the same shop.
                                 b.setNumber(1, Decimal(1 + e % kLinky));
                                 b.set(2, Value(QString::number(e)));
                                 b.set(3, Value(d));
                                 b.setNumber(4, Decimal(480));
                                 if (!b.append())
                                     return false;
                             }
                         }
                         return true;
                     });
    return ok;
}

}  // namespace

// Generates the data first, points D_CESTY at it, gives the employees their lines, and only then
// lets the costing open its files. Two timed runs follow on the same object.
int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 1000);
    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    if (!bench::openSampleCompany(app, tmp.path(), employees, kObdobi, {"LINKY", "PRAC", "D_CESTY"}))
        return 1;
    const QString torgel = tmp.filePath("torgel/DATAC"), dochazka = tmp.filePath("dochazka");
    // The folders have to be there first, because shopData only creates files.
    QDir().mkpath(torgel);
    QDir().mkpath(dochazka);
    if (!shopData(torgel, dochazka, employees)) {
        std::fprintf(stderr, "the other programs' tables could not be written\n");
        return 1;
    }
    DataSession& s = app.vq->session();
    WorkArea* cesty = s.area(QStringLiteral("D_CESTY"));
    WorkArea* linky = s.area(QStringLiteral("LINKY"));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    // An empty D_CESTY gets a record, since the replace below needs one to write to.
    if (cesty->recordCount() == 0)
        (void)cesty->appendBlank();
    cesty->goTop();
    (void)cesty->replace({{cesty->fieldIndex(u"TORGEL"), Value(torgel)}, {cesty->fieldIndex(u"DOCHAZKA"), Value(dochazka)}});
    for (int l = 1; l <= kLinky; ++l)
        (void)linky->append({{linky->fieldIndex(u"CISLO"), Value(Decimal(l))}, {linky->fieldIndex(u"NAZEV"), Value(QStringLiteral("Prodejna %1").arg(l))}});
    (void)linky->append({{linky->fieldIndex(u"CISLO"), Value(Decimal(1000))}, {linky->fieldIndex(u"NAZEV"), Value(QStringLiteral("Prodejny"))}});
    // The positions are looked up once, outside the loop over all employees.
    const int fCcis = prac->fieldIndex(u"CCIS"), fLinka = prac->fieldIndex(u"CLINKY");
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        (void)prac->replace(fLinka, Value(Decimal(1 + prac->value(fCcis).value_or(Value()).integer() % kLinky)));

    linecosting::fmkeru_ma_logic m(app, s);
    if (!m.usefiles()) {
        std::fprintf(stderr, "usefiles: %s\n", qPrintable(dialogs.lastText()));
        return 1;
    }
    m.Init();
    // Set after Init, so that the month costed is the one the data was generated for, whatever
    // Init has chosen.
    m.zaklad.obdobi = kObdobi;
    // Queues 40 answers in advance, one supply for the messages of both runs.
    for (int i = 0; i < 40; ++i)
        dialogs.answerNext(ui::Answer::Ok);
    for (int run = 1; run <= 2; ++run) {
        QElapsedTimer t;
        const double cpu = bench::cpuSeconds();
        t.start();
        // The wages come first, and the calculation runs only when they succeeded; the time covers
        // both steps.
        const bool ok = m.zaklad.vyplaty() && m.vypocet({});
        const double ms = double(t.nsecsElapsed()) / 1e6;
        WorkArea* nakls = s.area(QStringLiteral("NAKLS"));
        // The month is split for printing: 202505 / 100 = 2025 and 202505 % 100 = 5. The CPU
        // seconds are multiplied by 1,000 to stand beside the wall time in ms.
        std::printf("shop costing %d/%02d, %d employees, %d shops, run %d: %.0f ms (CPU %.0f ms), %lld rows of NAKLS%s\n",
                    kObdobi / 100, kObdobi % 100, employees, kLinky, run, ms, (bench::cpuSeconds() - cpu) * 1000,
                    nakls ? qint64(nakls->table().recordCount()) : 0LL, ok ? "" : " - FAILED");
        // Prints the row after the first one as a sample, so the figures can be compared with the
        // generated input.
        if (nakls && nakls->goTop() && !nakls->eof() && nakls->skip(1))
            std::printf("  line %lld: wage cost %s, takings %s, paid hours %s, opening hours %s\n",
                        nakls->value(u"CLINKY").value_or(Value()).integer(),
                        qPrintable(nakls->value(u"SHRUBA").value_or(Value()).number().toString()),
                        qPrintable(nakls->value(u"VYNOS_KC").value_or(Value()).number().toString()),
                        qPrintable(nakls->value(u"HODINY").value_or(Value()).number().toString()),
                        qPrintable(nakls->value(u"OT_DOBA").value_or(Value()).number().toString()));
    }
    return 0;
}
