// The line costing run of one month on a generated company of 1,000 employees spread over 50
// production lines (ten of them sum lines, five with a ledger prefix), with the accounting
// program's postings, the bakery's price list and sales archive and agency hours of the month:
// the first run (the payroll run of the open period included) and a second run of the same
// month (the pay rows reused), each with its spreadsheet export.
//   bench_costing [--employees 1000] [--lines 50]

#include "linecosting/costing/fmkeru_logic.h"
#include "linecosting/costing/zir_tables.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace dufo;

namespace {

// Returns the argument after the first occurrence of `name`, or the fallback when the name is
// absent or is the last argument.
QString arg(const QStringList& args, const char* name, const QString& fallback)
{
    const int i = args.indexOf(QString::fromLatin1(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

Value n(qint64 v) { return Value(Decimal(v)); }

// Writes one whole table. The index in each row's pairs is the field's position in `fields`,
// counted from 0, so rows and field list must keep the same order. True means that every append
// and the close succeeded.
bool table(const QString& path, const QList<FieldDef>& fields, const std::vector<FieldValues>& rows)
{
    auto t = Table::create(path, fields, {});
    if (!t)
        return false;
    for (const FieldValues& r : rows)
        if (!t->append(r))
            return false;
    return t->close();
}

}  // namespace

// Prepares everything before the clock starts: the company, its lines, the folders and tables of
// the other programs and the agency hours. The paths in D_CESTY and the tables behind them have to
// exist before usefiles opens the costing's files. Only naklady_linek is timed.
int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int employees = arg(args, "--employees", QStringLiteral("1000")).toInt();
    const int lines = arg(args, "--lines", QStringLiteral("50")).toInt();

    QTemporaryDir tmp;
    ui::ScriptedDialogs dialogs;
    AppState app;
    sample::prepareInstallation(app, tmp.path());
    app.dialogs = &dialogs;
    sample::CompanyOptions o;
    o.employees = employees;
    QString error;
    if (!sample::makeCompany(app, o, nullptr, &error) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company: %s\n", qPrintable(error));
        return 1;
    }
    DataSession& s = app.vq->session();

    // The lines: 1..lines-10 with data, the last ten sum lines over the others.
    if (!openTable(app, QStringLiteral("LINKY")) || !openTable(app, QStringLiteral("D_CESTY")))
        return 1;
    WorkArea* linky = s.area(QStringLiteral("LINKY"));
    for (int l = 1; l <= lines; ++l) {
        FieldValues row{{linky->fieldIndex(u"CISLO"), n(l)}, {linky->fieldIndex(u"NAZEV"), Value(QStringLiteral("Linka %1").arg(l))}};
        if (l <= 5)
            row.push_back({linky->fieldIndex(u"U_VYNOSY"), Value(QStringLiteral("60%1").arg(l))});
        if (l > lines - 10) {
            QStringList list;
            for (int k = l - 40; k < l - 30; ++k)
                list << QString::number(std::max(1, k));
            row.push_back({linky->fieldIndex(u"SUMA_NAKL"), Value(list.join(u','))});
            row.push_back({linky->fieldIndex(u"SUMA_LINEK"), Value(list.join(u','))});
        }
        if (!linky->append(row))
            return 1;
    }
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    prac->setOrder(QString());
    // Spreads the employees over the lines with data: with 50 lines, number 1000 gives 1000 % 40 +
    // 1 = 1 and number 39 gives 40. No employee lands on a sum line. This needs more than ten
    // lines.
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
        prac->replace(u"CLINKY", n(prac->value(u"CCIS").value_or(Value()).integer() % (lines - 10) + 1));
    // With buffering on, the replaced values are still pending and have to be written out.
    if (prac->buffering() != Buffering::None && !prac->write(true, true).ok())
        return 1;

    // The other programs' folders and tables.
    const QString other = tmp.path() + QStringLiteral("/ostatni");
    QDir().mkpath(other + QStringLiteral("/orva"));
    QDir().mkpath(other + QStringLiteral("/zirw"));
    WorkArea* cesty = s.area(QStringLiteral("D_CESTY"));
    // The replace below works on the current record, so an empty table first gets one.
    if (cesty->recordCount() == 0)
        cesty->appendBlank();
    cesty->goTop();
    // The stored paths have a backslash before the last folder, while the folders were made with a
    // slash. P_DATA and P_DBFS share one folder.
    cesty->replace({{cesty->fieldIndex(u"ORVA"), Value(other + QStringLiteral("\\orva"))},
                    {cesty->fieldIndex(u"P_DATA"), Value(other + QStringLiteral("\\zirw"))},
                    {cesty->fieldIndex(u"P_DBFS"), Value(other + QStringLiteral("\\zirw"))}});
    if (cesty->buffering() != Buffering::None && !cesty->write(true, true).ok())
        return 1;
    const QList<FieldDef> posting{{"UCET", 'N', 8, 0}, {"STR", 'N', 3, 0}, {"OBDOBI", 'N', 6, 0}, {"MD", 'N', 14, 2}, {"DAL", 'N', 14, 2}};
    std::vector<FieldValues> kniha;
    // Row 1234, for example, gets account 601034, STR 2, period 202503, MD 34 and DAL 1034. Every
    // third row falls into 202502, so the ledger also holds postings of another month.
    for (int i = 0; i < 20000; ++i)
        kniha.push_back({{0, n(600000 + (i % 9) * 1000 + i % 100)}, {1, n(i % 7)}, {2, n(i % 3 ? 202503 : 202502)},
                         {3, n(i % 50)}, {4, n(1000 + i % 300)}});
    std::vector<FieldValues> cenik, archmes;
    for (int p = 1; p <= 500; ++p)
        cenik.push_back({{0, n(p)}, {1, Value(QStringLiteral("Výrobek %1").arg(p))}, {2, Value(QStringLiteral("ks"))}});
    // Item numbers run from 1 to 520 but the price list ends at 500, so some sales have no price
    // list row. Every fourth row belongs to 202502.
    for (int i = 0; i < 30000; ++i)
        archmes.push_back({{0, n(i % 4 ? 202503 : 202502)}, {1, n(i % 520 + 1)}, {2, n(10 + i % 7)}, {3, n(100 + i % 90)},
                           {4, n(12)}, {5, n(i % 5)}, {6, n(0)}});
    // HLAKNIF has the same fields as KNIHA and repeats its first 2,000 rows. The chain stops at
    // the first table that fails.
    if (!table(other + QStringLiteral("/orva/KNIHA.DBF"), posting, kniha)
        || !table(other + QStringLiteral("/orva/HLAKNIF.DBF"), posting, {kniha.begin(), kniha.begin() + 2000})
        || !table(other + QStringLiteral("/orva/DOD.DBF"), {{"DPAU", 'N', 1, 0}}, {{{0, n(3)}}})
        || !table(other + QStringLiteral("/zirw/CENIK.DBF"), {{"CCIS", 'N', 10, 0}, {"CNAZ", 'C', 30, 0}, {"CJME", 'C', 5, 0}}, cenik)
        || !table(other + QStringLiteral("/zirw/ARCHMES.DBF"),
                  {{"MOBD", 'N', 6, 0}, {"MCIS", 'N', 10, 0}, {"MMNO", 'N', 12, 3}, {"MCAS", 'N', 14, 2},
                   {"MDAN", 'N', 14, 2}, {"CAST_SL", 'N', 14, 2}, {"DAN_SL", 'N', 14, 2}},
                  archmes)) {
        std::fprintf(stderr, "the other programs' tables could not be written\n");
        return 1;
    }

    linecosting::fmkeru_logic k(app, s);
    if (!k.usefiles()) {
        std::fprintf(stderr, "the costing tables could not be opened\n");
        return 1;
    }
    k.Init();
    WorkArea* agent = s.area(QStringLiteral("ZIR_AGENT"));
    // Filled by field position for the month the costing works on. With 50 lines each of the 40
    // lines with data gets five rows; 1440 is 180 times 8.
    for (int i = 0; i < 200; ++i)
        agent->append({{0, n(k.obdobi)}, {1, n(i % (lines - 10) + 1)}, {2, n(1000000 + i)}, {3, n(180)}, {4, n(8)}, {5, n(1440)}});
    const QString file = tmp.path() + QStringLiteral("/naklady.xlsx");
    // Answers the question for the export's file name with a fixed path.
    k.chooseFile = [&](const QString&, const QString&, const QString&) { return file; };

    std::printf("line costing of %d employees on %d lines, month %d\n", employees, lines, k.obdobi);
    // Both passes make the same call and nothing in the company is reset between them, so the
    // second one finds the pay rows of the first.
    for (const char* label : {"first run (payroll run of the open period)", "second run of the same month"}) {
        // Messages and the export file are cleared so that each pass reports its own messages and
        // writes its file anew.
        dialogs.clear();
        QFile::remove(file);
        QElapsedTimer t;
        t.start();
        const bool ok = k.naklady_linek(true);
        const double secs = double(t.nsecsElapsed()) * 1e-9;
        std::printf("  %-45s %7.3f s%s\n", label, secs, ok ? "" : "  (failed)");
        WorkArea* vypl = s.area(QStringLiteral("VYPLATY"));
        WorkArea* n0 = s.area(QStringLiteral("NAKLADY0"));
        std::printf("    %u pay rows, %u rows per line and source\n", vypl ? vypl->recordCount() : 0u,
                    n0 ? n0->recordCount() : 0u);
        // Messages are cut to 70 characters and put on one line to keep the printout readable.
        for (const auto& m : dialogs.messages())
            std::printf("    message: %s\n", qPrintable(m.box.text.left(70).replace(u'\n', u' ')));
    }
    return 0;
}
