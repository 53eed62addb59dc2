// The employer's yearly tax statements of a company of 1,000 employees (2024): the headcount of
// each month from the employee snapshots, the month rows from the stored rows of the closed
// periods (eight components a head and month), the document built, checked against its schema
// and written by the checked write, as the window's envelope buttons run it: DPZVD6 (advances)
// and DPSVD2 (withholding tax). Goal: each under 1 s.
//   bench_tax_files [--employees 1000]

#include "bench/options.h"
#include "dictionary/repair.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "tax/statements/vyuctovani.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace dufo;

namespace {

// Builds an empty cursor under the table's own name, with the dictionary's field list for it, so
// the generated rows follow that definition. Fields of type M are left out, and fill() sets none.
// The caller tests the result for null.
WorkArea* table(DataSession& s, const char* name)
{
    QList<FieldDef> fields;
    for (const FieldDef& f : tableFields(QString::fromLatin1(name)))
        if (f.type != 'M')
            fields << f;
    return s.createCursor(QString::fromLatin1(name), fields);
}

// Writes one row of DOD, then a snapshot per employee and month to OPRAC, then eight component
// rows per employee and month to ROKDATA. It stops at the first failure, and main then prints the
// session's last error.
bool fill(DataSession& s, int employees, const QString& folder)
{
    WorkArea* dod = table(s, "DOD");
    WorkArea* oprac = table(s, "OPRAC");
    WorkArea* rokdata = table(s, "ROKDATA");
    if (!dod || !oprac || !rokdata)
        return false;
    // Field positions are looked up by name once, ahead of the loops, so that the many appended
    // rows use plain indexes.
    const auto f = [](WorkArea* a, const char* n) { return a->fieldIndex(QString::fromLatin1(n)); };
    if (!dod->append({{f(dod, "DOBDZ"), Value(Decimal(202503))}, {f(dod, "DDIC"), Value(QStringLiteral("CZ12345678"))},
                      {f(dod, "XTYP_DS"), Value(QStringLiteral("P"))}, {f(dod, "XC_UFO"), Value(Decimal(461))},
                      {f(dod, "XPO_NAZEV"), Value(QStringLiteral("Velká firma a.s."))},
                      {f(dod, "DOBE"), Value(QStringLiteral("Brno"))}, {f(dod, "DPSC"), Value(Decimal(60200))},
                      {f(dod, "XNAZ_OBCE"), Value(QStringLiteral("Brno"))}, {f(dod, "XKOD_OBCE"), Value(Decimal(582786))},
                      {f(dod, "XOPR_PRI"), Value(QStringLiteral("Dvořák"))}, {f(dod, "DCESTA_PL"), Value(folder)}}))
        return false;
    {
        RecordBuilder b(oprac->table());
        const int cobdz = f(oprac, "COBDZ"), ccis = f(oprac, "CCIS"), cpom = f(oprac, "CPOM"), cdatz = f(oprac, "CDATZ");
        for (int m = 1; m <= 12; ++m)
            for (int i = 1; i <= employees; ++i) {
                b.start();
                b.setNumber(cobdz, Decimal(202400 + m));
                b.setNumber(ccis, Decimal(i));
                // Every tenth employee gets CPOM 3 and the others 0, so 1,000 employees have 100
                // with the value 3 in each month.
                b.setNumber(cpom, Decimal(i % 10 == 0 ? 3 : 0));
                b.set(cdatz, Value(QDate(2020, 1, 1)));
                if (!b.append())
                    return false;
            }
        if (!oprac->table().flush())
            return false;
    }
    RecordBuilder b(rokdata->table());
    const int dobd = f(rokdata, "DOBD"), dprac = f(rokdata, "DPRAC"), dslm = f(rokdata, "DSLM"), dcastka = f(rokdata, "DCASTKA");
    // Employees whose number divides by four get component 596 in place of 591, so the count stays
    // eight: 1,000 employees make 96,000 rows. The total printed by main relies on that eight.
    for (int m = 1; m <= 12; ++m)
        for (int i = 1; i <= employees; ++i)
            for (int c : {400, 490, 500, 510, 550, 560, 590, i % 4 == 0 ? 596 : 591}) {
                b.start();
                b.setNumber(dobd, Decimal(202400 + m));
                b.setNumber(dprac, Decimal(i));
                b.setNumber(dslm, Decimal(c));
                // Amounts depend on the employee and not on the month: employee 7 gets 35007 for
                // 400 and 490 and 1007 for the rest.
                b.setNumber(dcastka, Decimal(c == 400 || c == 490 ? 35000 + i % 1000 : 1000 + i % 500));
                if (!b.append())
                    return false;
            }
    return rokdata->table().flush();
}

}  // namespace

// The exit code is 1 when the data cannot be made, otherwise the number of statements that were
// not written.
int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const int employees = bench::countOption(argc, argv, "--employees", 1000);

    QTemporaryDir tmp;
    // Declared before app, which keeps a pointer to it, so it is destroyed after app.
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.startFolder = tmp.path();
    app.dialogs = &dialogs;
    // The same period as DOBDZ in the row of DOD, which makes 2024 the year before the current
    // one.
    app.obdobi = Period(202503);
    DataSession& s = app.vq->session();
    if (!fill(s, employees, tmp.path())) {
        std::fprintf(stderr, "data: %s\n", qPrintable(s.lastError()));
        return 1;
    }
    tax::fmvyuc_logic w(app);
    w.Init();
    std::printf("yearly tax statements of %d employees, %d stored rows of 2024\n", employees, employees * 12 * 8);
    const struct {
        const char* name;
        bool zalohy;
    } runs[] = {{"DPZVD6", true}, {"DPSVD2", false}};
    int failed = 0;
    for (const auto& r : runs) {
        const QString file = tmp.filePath(QString::fromLatin1(r.name) + QStringLiteral(".xml"));
        // The answer to the file dialog is queued before the timer starts, so the run needs no
        // user.
        dialogs.fileNext(file);
        QElapsedTimer t;
        t.start();
        const bool ok = r.zalohy ? w.zalohy(true) : w.srazky(true);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // Success needs both a true result and a file on disk; otherwise the size prints as 0 and
        // the last dialog text goes to stderr.
        const bool written = ok && QFileInfo::exists(file);
        std::printf("%s written and validated: %8.1f ms  (%lld bytes)%s\n", r.name, ms,
                    written ? static_cast<long long>(QFileInfo(file).size()) : 0LL, written ? "" : "  NOT WRITTEN");
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(dialogs.lastText()));
            ++failed;
        }
    }
    // The goal is only printed for comparison; a slower run does not change the exit code.
    std::printf("goal: each under 1000 ms\n");
    return failed;
}
