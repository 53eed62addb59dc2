// The quarterly earnings survey export of a company of 1,000 employees: the fourth quarter of
// 2025, which computes the chosen quarter for MI and all four quarters for MP, with five stored
// rows a head and month, the quarter-end snapshots and a sick item for every tenth employee;
// MI.DBF and MP.DBF written to a folder. Goal: under 2 s.
//   bench_ispv [--employees 1000]

#include "bench/options.h"
#include "bench/sample_bench.h"
#include "outputs/ispv/ispv.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace dufo;

namespace {

// Loads a generated company with a year of wage rows and times one export of the earnings survey
// over them. main opens the company in a temporary folder, and fill adds its rows to the same
// session that the export object reads through app. Only exportuj is timed, so the setup does not
// count. The tables must be open before fill runs, and the year and quarter are set after Init and
// before the export.
int field(WorkArea& a, const char* name) { return a.fieldIndex(QString::fromLatin1(name)); }

// Needs its five tables open in the session, as it uses the areas at once. The first failed write
// ends it with false, leaving the rows added so far.
bool fill(DataSession& s)
{
    WorkArea& prac = *s.area(QStringLiteral("PRAC"));
    WorkArea& oprac = *s.area(QStringLiteral("OPRAC"));
    WorkArea& rokdata = *s.area(QStringLiteral("ROKDATA"));
    WorkArea& nemdata = *s.area(QStringLiteral("NEMDATA"));
    WorkArea& dod = *s.area(QStringLiteral("DOD"));
    dod.goTop();
    if (!dod.replace(u"DOBDZ", Value(Decimal(202513))) || !dod.replace(u"DPRES", Value(QStringLiteral("305"))))
        return false;
    // The numbers are gathered first, so the appends below do not depend on where PRAC stands.
    QList<qint64> ids;
    for (bool on = prac.goTop(); on && !prac.eof(); on = prac.skip())
        ids << prac.value(u"CCIS")->integer();
    // Looked up once, since the loop appends 4 + 12 * 5 = 64 rows per employee, 64,000 for 1,000.
    const int cobdz = field(oprac, "COBDZ"), occis = field(oprac, "CCIS"), ochodd = field(oprac, "CHODD"),
              ocpom = field(oprac, "CPOM");
    const int dobd = field(rokdata, "DOBD"), dprac = field(rokdata, "DPRAC"), dslm = field(rokdata, "DSLM"),
              dhod = field(rokdata, "DHOD"), ddnu = field(rokdata, "DDNU"), dcastka = field(rokdata, "DCASTKA");
    for (qint64 id : ids) {
        for (int p : {202503, 202506, 202509, 202512})
            if (!oprac.append({{cobdz, Value(Decimal(p))}, {occis, Value(Decimal(id))}, {ochodd, Value(Decimal(8))},
                               {ocpom, Value(Decimal(0))}}))
                return false;
        // Counting up by one works only inside one year: after 202512 would come 202513, not
        // 202601.
        for (int p = 202501; p <= 202512; ++p) {
            const struct {
                int slm, hod, dnu, castka;
            } rows[] = {{-5, 152, 0, 0}, {-10, 0, 21, 0}, {400, 0, 0, 35000}, {110, 152, 0, 30000}, {200, 8, 0, 2000}};
            for (const auto& r : rows)
                if (!rokdata.append({{dobd, Value(Decimal(p))}, {dprac, Value(Decimal(id))}, {dslm, Value(Decimal(r.slm))},
                                     {dhod, Value(Decimal(r.hod))}, {ddnu, Value(Decimal(r.dnu))},
                                     {dcastka, Value(Decimal(r.castka))}}))
                    return false;
        }
        // Chosen by the employee's number, not by place in the list: 10, 20 and 30 get an item, 15
        // does not. November lies in the exported quarter.
        if (id % 10 == 0)
            if (!nemdata.append({{field(nemdata, "DOBD"), Value(Decimal(202511))}, {field(nemdata, "DPRAC"), Value(Decimal(id))},
                                 {field(nemdata, "DSLM"), Value(Decimal(641))},
                                 {field(nemdata, "DATOD"), Value(QDate(2025, 11, 10))}}))
                return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 1000);
    // Declared before app, so the folder is removed only after app is gone.
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    // The order matters: fill runs only once the company is open, and a failure in any of the
    // three stops the rest.
    if (!dir.isValid() || !bench::openSampleCompany(app, dir.path(), employees, 202512) || !fill(app.vq->session())) {
        std::fprintf(stderr, "the company could not be made\n");
        return 1;
    }
    outputs::fmispv_logic ispv(app);
    if (!ispv.usefiles())
        return 1;
    ispv.Init();
    ispv.rok = 2025;
    ispv.ctvrtleti = 4;
    const QString target = dir.path();
    QElapsedTimer t;
    t.start();
    // The callback stands for the folder choice: it ignores its argument and returns the temporary
    // folder, so nothing waits for a user.
    const bool written = ispv.exportuj([&](const QString&) { return target; });
    const qint64 ms = t.elapsed();
    if (!written) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(dialogs.lastText()));
        return 1;
    }
    std::printf("ISPV export, quarter 4 of 2025, %d employees: %lld ms (goal 2000 ms); MP.DBF %lld bytes\n", employees,
                static_cast<long long>(ms), static_cast<long long>(QFileInfo(target + QStringLiteral("/MP.DBF")).size()));
    // 0 means within the goal, 2 written but in 2000 ms or more, 1 no result.
    return ms < 2000 ? 0 : 2;
}
