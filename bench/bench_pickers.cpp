// Pickers benchmark: the time each shared picker and small dialog takes to open (prepare, show
// and paint) offscreen on tables of a few hundred rows.
//
//   bench_pickers [--rows N]   (employees; the component list has N / 2 rows)
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/ui/dialogs.h"
#include "forms/ui/pickers/fmdatum.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/fmvyber.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>

using namespace dufo;

namespace {

// The callback gets the record number, from 1 to rows, and returns the field values by field
// index. The first failed append ends the work with false.
bool makeTable(const QString& path, const QList<FieldDef>& fields, std::vector<TagDef> tags, int rows,
               const std::function<FieldValues(int)>& row)
{
    TableCreateOptions o;
    o.tags = std::move(tags);
    auto t = Table::create(path, fields, o);
    if (!t)
        return false;
    for (int i = 1; i <= rows; ++i)
        if (!t->append(row(i)))
            return false;
    return t->close();
}

// Opens the dialog as the program does up to its event loop, and paints it.
double openTime(forms::frmmodal& d, const QList<Value>& params)
{
    // The timer starts after the caller has constructed the dialog, so construction isn't counted.
    // A prepare that returns false gives -1 in place of a time.
    QElapsedTimer t;
    t.start();
    if (!d.prepare(params))
        return -1;
    d.show();
    // repaint draws at once, and processEvents then handles what show and the drawing have queued.
    // The time is read before hide, so closing isn't counted.
    d.repaint();
    QApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    d.hide();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the construction of QApplication, which reads the variable; a value set by the
    // user stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int rows = 500;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc)
            rows = std::max(1, std::atoi(argv[++i]));
    QApplication qa(argc, argv);
    qa.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QTemporaryDir dir;
    const char* names[] = {"Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera"};
    // The three tables are made in a chain of &&, so the first failure skips the rest and no
    // dialog is opened.
    const bool made =
        makeTable(dir.filePath(QStringLiteral("prac.dbf")),
                  {{"CCIS", 'N', 10}, {"CPRI", 'C', 30}, {"CJME", 'C', 15}, {"CSTR", 'N', 5}, {"CVYR", 'L'}},
                  {{"CCIS", "CCIS", ""}, {"CPRI", "CPRI+CJME", ""}, {"CJME", "CJME", ""}}, rows,
                  [&](int i) {
                      // Surnames repeat every 7 rows, centres run from 0 to 19, and every ninth
                      // employee has CVYR set.
                      return FieldValues{{0, Value(Decimal(i))}, {1, Value(QString::fromUtf8(names[i % 7]))},
                                         {2, Value(QStringLiteral("Jan"))}, {3, Value(Decimal(i % 20))},
                                         {4, Value(i % 9 == 0)}};
                  })
        && makeTable(dir.filePath(QStringLiteral("slm.dbf")), {{"LCIS", 'N', 3}, {"LNAZ", 'C', 40}, {"LTYP", 'C', 1}},
                     {{"LCIS", "LCIS", ""}, {"LNAZ", "LNAZ", ""}}, std::max(1, std::min(rows / 2, 999)),
                     [](int i) {
                         // i goes up to half the employees but not beyond 999, as LCIS has three
                         // digits: 500 employees give 250 components, 5,000 give 999. A single
                         // employee would give 0, which is raised to 1.
                         return FieldValues{{0, Value(Decimal(i))}, {1, Value(QStringLiteral("Složka %1").arg(i))},
                                            {2, Value(QStringLiteral("S"))}};
                     })
        && makeTable(dir.filePath(QStringLiteral("str.dbf")), {{"SCIS", 'N', 5}, {"SNAZ", 'C', 30}},
                     {{"SCIS", "SCIS", ""}}, rows,
                     [](int i) {
                         // There are as many centres as employees, so fmvybstr works on a list of
                         // full length.
                         return FieldValues{{0, Value(Decimal(i))}, {1, Value(QStringLiteral("Středisko %1").arg(i))}};
                     });
    if (!made) {
        std::fprintf(stderr, "bench_pickers: the tables could not be made\n");
        return 1;
    }

    // Declared before app, which keeps a pointer to it, so it is destroyed after app.
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    // The tables are opened in the session that belongs to app, because the dialogs are
    // constructed with app and get no session of their own from here.
    DataSession& s = app.vq->session();
    for (const char* t : {"prac", "slm", "str"}) {
        UseOptions u;
        // Each table is opened in the order of its number column, one of the tags created for it
        // above.
        u.order = QString::fromLatin1(t) == QStringLiteral("prac") ? QStringLiteral("CCIS")
                  : QString::fromLatin1(t) == QStringLiteral("slm") ? QStringLiteral("LCIS") : QStringLiteral("SCIS");
        if (!s.use(dir.filePath(QString::fromLatin1(t) + QStringLiteral(".dbf")), u)) {
            std::fprintf(stderr, "bench_pickers: %s cannot be opened\n", t);
            return 1;
        }
    }

    Value cisX(Decimal(0));
    // Each call of open constructs a new dialog, so no state of the dialog object carries over
    // from one opening to the next. The number arguments follow rows so that they fall inside the
    // tables: with 500 employees fmvyber gets 125, fmvyprac 250 and fmvybstr 499.
    struct Entry {
        const char* name;
        std::function<double()> open;
    } entries[] = {
        {"fmvyber", [&] { fmvyber d(app); return openTime(d, {Value(rows / 4)}); }},
        {"fmvyprac", [&] { fmvyprac d(app); return openTime(d, {Value(rows / 2), Value(QStringLiteral("prac"))}); }},
        {"fmvybstr", [&] { fmvybstr d(app); return openTime(d, {Value(QStringLiteral("str")), Value(QStringLiteral("scis")), Value(QStringLiteral("snaz")), Value(Decimal(rows - 1))}); }},
        {"fmkalendar", [&] { fmkalendar d(app); return openTime(d, {Value(QDate(2025, 5, 1)), Value(QDate(2025, 5, 20)), Value(true), Value(false)}); }},
        {"fmnew", [&] { fmnew d(app, cisX); return openTime(d, {Value(true), Value(QStringLiteral("Číslo nového pracovníka")), Value(QStringLiteral("9999999999"))}); }},
        {"fmdatum", [&] { fmdatum d(app); return openTime(d, {Value(QStringLiteral("Zadejte datum:")), Value(QDate(2025, 5, 1))}); }},
    };
    std::printf("%-12s %10s %10s   (%d employees)\n", "dialog", "first ms", "worst ms", rows);
    for (const Entry& e : entries) {
        // The first opening is reported separately, since it can include work that later ones find
        // already done. The worst time starts from it and covers all six openings, so it is never
        // below the first.
        const double first = e.open();
        double worst = first;
        for (int i = 0; i < 5; ++i)
            worst = std::max(worst, e.open());
        std::printf("%-12s %10.1f %10.1f\n", e.name, first, worst);
    }
    return 0;
}
