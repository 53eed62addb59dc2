// The monthly data of one employee over a company: load, the live recomputation, the save in the
// window's order, rows written elsewhere meanwhile, moving, deleting and the standing components.
#include "monthly/mesdata/monthly_data.h"
#include "monthly/mesdata/payslip.h"

#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "routines/calendar.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/print/engine/engine_run.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"
#include "tests/vq_class/print/print_only_output.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::mesdata;

namespace {

// Each test runs on its own temporary installation. Members are destroyed in reverse order, so w
// goes before app, whose session it was built on, and the folder goes last. s is a plain pointer
// to a session created through app.sessions; the fixture never deletes it.
struct Monthly : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    DataSession* s = nullptr;
    std::unique_ptr<MonthlyData> w;

    void SetUp() override
    {
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        // No generated employees: the tests count rows and compare exact sums, so PRAC gets just
        // the employees appended here and in the tests themselves.
        o.employees = 0;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        s = &app.sessions->create(SessionSettings::window());
        ASSERT_TRUE(app.vq->nastavds(Value(Decimal(s->id()))));
        w = std::make_unique<MonthlyData>(app, *s);
        ASSERT_TRUE(w->usefiles());
        for (qint64 n : {1, 2})
            ASSERT_TRUE(appendRow(area("PRAC"), employee(n)));
        // The order of these calls matters. Employee 1 gets 100, 320, 110, which is not sorted by
        // component, and employee 2's row stands between them. A load in table order can thus be
        // told from one by component. His gross is 30000 + 2000 + 0 = 32000.
        wage(1, 100, 30000, 21, 168);
        wage(1, 320, 2000);
        wage(2, 100, 25000, 21, 168);
        wage(1, 110, 0);
        // Drops what the setup may have shown, so that a test reading the first message or
        // expecting none sees its own dialogs.
        dialogs.clear();
    }

    // The alias must be open in the session, as the pointer is dereferenced unchecked. The
    // reference is the session's own work area, so moving its record pointer is seen by later
    // users of the same alias.
    WorkArea& area(const char* alias) { return *s->area(QString::fromLatin1(alias)); }

    static FieldRow employee(qint64 ccis)
    {
        return FieldRow()
            .with(u"CCIS", Value(Decimal(ccis)))
            .with(u"CPRI", Value(QStringLiteral("Nováková")))
            .with(u"CJME", Value(QStringLiteral("Eva")))
            .with(u"CDATZ", Value(QDate(2020, 1, 1)))
            .with(u"CHODD", Value(Decimal(8)))
            .with(u"CHODT", Value(Decimal(40)))
            .with(u"CODPOC", Value(Decimal(2570)));
    }

    // The price DCENA is filled for component 100 alone; DCASTKA takes the amount for every
    // component. A failed assert in here ends this helper but not the calling test.
    void wage(qint64 ccis, int component, const Decimal& amount, const Decimal& days = 0, const Decimal& hours = 0,
              const char* alias = "MESDATA")
    {
        ASSERT_TRUE(appendRow(area(alias), FieldRow()
                                               .with(u"DPRAC", Value(Decimal(ccis)))
                                               .with(u"DSLM", Value(Decimal(component)))
                                               .with(u"DDNU", Value(days))
                                               .with(u"DHOD", Value(hours))
                                               .with(u"DCENA", Value(component == 100 ? amount : Decimal(0)))
                                               .with(u"DCASTKA", Value(amount))));
    }

    // The components of the employee's stored rows in table order.
    std::vector<int> stored(qint64 ccis, const char* alias = "MESDATA")
    {
        std::vector<int> out;
        WorkArea& a = area(alias);
        // go() moves the area's record pointer, so after the call the area stands on the last row
        // visited and no longer where the caller left it.
        for (std::uint32_t r : rowsOf(a.table(), u"DPRAC", ccis))
            if (a.go(r))
                out.push_back(a.value(u"DSLM")->number().toInt());
        return out;
    }
    // The components of MESDATAP in the window's order.
    std::vector<int> shown()
    {
        std::vector<int> out;
        for (const WorkRow& r : rowsByPosition(*w->rows()))
            out.push_back(static_cast<int>(r.row.integer(u"DSLM")));
        return out;
    }
    Decimal pracField(qint64 ccis, const char* field)
    {
        // Leaves PRAC standing on the employee, so further fields of the same row can be read
        // directly from the area. EXPECT is used because ASSERT cannot stand in a function
        // returning a value; after a failed seek the current row is read anyway.
        WorkArea& p = area("PRAC");
        EXPECT_TRUE(seekInTag(p, QStringLiteral("CCIS"), Value(Decimal(ccis))));
        return p.value(QString::fromLatin1(field))->number();
    }
    // Makes the row of component `c` current.
    void select(int c)
    {
        // Without a match the current row stays as it was and nothing fails; with the component
        // present twice the later row wins, since the loop does not stop.
        for (const WorkRow& r : rowsByPosition(*w->rows()))
            if (r.row.integer(u"DSLM") == c)
                w->rows()->go(r.recno);
    }
};

}  // namespace

TEST_F(Monthly, LoadsComputesAndRecomputesOnEveryChange)
{
    ASSERT_TRUE(w->nacti_prac(1));
    EXPECT_EQ(shown(), (std::vector<int>{100, 320, 110}));
    WorkArea& r = *w->rows();
    r.goTop();
    // wage() stores neither the name nor the kind, so both must have been filled in by the load.
    EXPECT_EQ(r.value(u"DSLN")->text().trimmed(), QStringLiteral("Měsíční mzda"));
    EXPECT_EQ(r.value(u"DTYP")->text(), QStringLiteral("M"));
    EXPECT_EQ(pracField(1, "HRUBA"), Decimal(32000));
    const Decimal pay = pracField(1, "K_VYPLATE");
    // The pay written to PRAC must agree with the figures held in the window. The exact net is not
    // spelled out, only bounded below, so the test does not repeat the payroll arithmetic.
    EXPECT_EQ(pay, w->prac().S900 + w->prac().pripl - w->prac().nedoplc);
    EXPECT_GT(pay, Decimal(20000));
    const Decimal net = w->prac().S600;

    select(320);
    // This changes the window's row only; uloz() brings it to MESDATA and recomputes PRAC. The
    // gross becomes 30000 + 5000 = 35000.
    r.replace(u"DCASTKA", Value(Decimal(5000)));
    ASSERT_TRUE(w->uloz());
    EXPECT_EQ(pracField(1, "HRUBA"), Decimal(35000));
    EXPECT_GT(w->prac().S600, net);
    EXPECT_GT(pracField(1, "K_VYPLATE"), pay);
    // Days and hours come from component 100, the one row of his entered with 21 and 168; the
    // others add 0.
    EXPECT_EQ(pracField(1, "CODPRD"), Decimal(21));
    EXPECT_EQ(pracField(1, "CODPRH"), Decimal(168));
    EXPECT_EQ(stored(1), (std::vector<int>{100, 320, 110}));
    EXPECT_EQ(stored(2), std::vector<int>{100});
    // His stored wage row is 25000, yet HRUBA is still 0: the load and the save compute the loaded
    // employee only.
    EXPECT_EQ(pracField(2, "HRUBA"), Decimal(0));  // the other employee untouched
}

TEST_F(Monthly, MovesAndSortsAreStoredInTheWindowsOrder)
{
    ASSERT_TRUE(w->nacti_prac(1));
    w->rows()->goTop();
    EXPECT_FALSE(w->presun(1));  // the first row up: nothing
    // Argument 1 moves up and 2 moves down. 100 and 320 change places, and the table has the new
    // order at once, with no uloz() in between.
    ASSERT_TRUE(w->presun(2));
    EXPECT_EQ(shown(), (std::vector<int>{320, 100, 110}));
    EXPECT_EQ(stored(1), (std::vector<int>{320, 100, 110}));
    select(110);
    EXPECT_FALSE(w->presun(2));  // the last row down: nothing

    // Loading again shows that the order comes from the table and not from what the window still
    // held.
    ASSERT_TRUE(w->nacti_prac(1));
    EXPECT_EQ(shown(), (std::vector<int>{320, 100, 110}));
    ASSERT_TRUE(w->sortByComponent());
    // Reloaded for the same reason: the sorted order 100, 110, 320 must have been stored, not just
    // displayed.
    ASSERT_TRUE(w->nacti_prac(1));
    EXPECT_EQ(shown(), (std::vector<int>{100, 110, 320}));
}

TEST_F(Monthly, RowsWrittenElsewhereAreKept)
{
    ASSERT_TRUE(w->nacti_prac(1));
    // Another window (one component for all employees) adds a row and changes one meanwhile.
    DataSession& other = app.sessions->create(SessionSettings::window());
    // The same table file is opened in a second session under the same alias, which stands for the
    // other window with a record pointer of its own.
    UseOptions o;
    o.alias = QStringLiteral("MESDATA");
    WorkArea* mes = other.use(app.ccfcis + QStringLiteral("MESDATA"), o);
    ASSERT_TRUE(mes);
    // Unbuffered, so that the append and the replace below reach the table directly, without a
    // separate step to write them out.
    mes->setBuffering(Buffering::None);
    ASSERT_TRUE(appendRow(*mes, FieldRow()
                                    .with(u"DPRAC", Value(Decimal(1)))
                                    .with(u"DSLM", Value(Decimal(330)))
                                    .with(u"DCASTKA", Value(Decimal(1500)))));
    // Raises component 320 from 2000 to 2500 behind the window's back, while the window still
    // holds 2000.
    for (std::uint32_t r : rowsOf(mes->table(), u"DPRAC", 1)) {
        if (mes->go(r) && mes->value(u"DSLM")->number() == Decimal(320)) {
            ASSERT_TRUE(mes->replace(u"DCASTKA", Value(Decimal(2500))));
        }
    }
    EXPECT_TRUE(w->changedElsewhere());

    // This window saves a change of its own row: the other rows stay as written there.
    select(100);
    // The window's copy of 320 is out of date at this moment. The save must write the edited row
    // 100 and must not put the old 2000 back over 2500.
    w->rows()->replace(u"DCASTKA", Value(Decimal(31000)));
    ASSERT_TRUE(w->uloz());
    EXPECT_EQ(stored(1), (std::vector<int>{100, 320, 110, 330}));
    EXPECT_EQ(shown(), (std::vector<int>{100, 320, 110, 330}));
    // 31000 from this window, 2500 and 1500 from the other, 35000 in all: the recomputation runs
    // over the merged rows.
    EXPECT_EQ(pracField(1, "HRUBA"), Decimal(31000 + 2500 + 1500));
    // The save also takes over the other window's state as known, otherwise the next check would
    // report the same changes again.
    EXPECT_FALSE(w->changedElsewhere());

    // An activation after another change reloads.
    for (std::uint32_t r : rowsOf(mes->table(), u"DPRAC", 1)) {
        if (mes->go(r) && mes->value(u"DSLM")->number() == Decimal(330)) {
            ASSERT_TRUE(mes->deleteRecord());
        }
    }
    // activate() has to notice the deletion, drop 330 from the rows and recompute PRAC as well:
    // 31000 + 2500 = 33500.
    w->activate();
    EXPECT_EQ(shown(), (std::vector<int>{100, 320, 110}));
    EXPECT_EQ(pracField(1, "HRUBA"), Decimal(31000 + 2500));
}

TEST_F(Monthly, DeletingTheOnlyRow)
{
    ASSERT_TRUE(w->nacti_prac(2));
    // The answer is queued beforehand because smazat() asks while it runs.
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(w->smazat());
    // The question names the component by number and name, taken from the row that is current
    // after the load.
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Opravdu chcete odstranit položku 100  Měsíční mzda"));
    EXPECT_TRUE(stored(2).empty());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(pracField(2, "HRUBA"), Decimal(0));
    // The month without wage rows (the minimum health insurance remains).
    EXPECT_EQ(pracField(2, "K_VYPLATE"), w->prac().S900 + w->prac().pripl - w->prac().nedoplc);
    EXPECT_EQ(w->prac().S400, Decimal(0));
    EXPECT_EQ(stored(1), (std::vector<int>{100, 320, 110}));

    // The freed row is taken again by the next save of another employee.
    ASSERT_TRUE(w->nacti_prac(1));
    // Refusing gives false and leaves the table alone: employee 1 keeps his three rows.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(w->smazat());
    EXPECT_EQ(stored(1).size(), 3u);
}

TEST_F(Monthly, MonthlyRowsIntoStandingComponents)
{
    // A standing row of another employee, which must outlive the rewriting of employee 1's rows
    // further down.
    wage(2, 150, 777, 0, 0, "ZALDATA");
    // A row with component 0 for employee 1; it must not turn up among his standing components.
    wage(1, 0, 0);
    // Employee 3 has no monthly rows while the table holds others': nothing is asked or wiped.
    ASSERT_TRUE(appendRow(area("PRAC"), employee(3)));
    wage(3, 150, 100, 0, 0, "ZALDATA");
    ASSERT_TRUE(w->nacti_prac(3));
    // Cleared after the load, so that the empty list below speaks for doStSlozek() alone.
    dialogs.clear();
    EXPECT_FALSE(w->doStSlozek());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(stored(3, "ZALDATA"), std::vector<int>{150});

    // Employee 1: his rows with a component, days and hours 0, amounts of kinds M, H, D 0.
    ASSERT_TRUE(w->nacti_prac(1));
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(w->doStSlozek());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Uloženo!"));
    EXPECT_EQ(stored(1, "ZALDATA"), (std::vector<int>{100, 320, 110}));
    WorkArea& z = area("ZALDATA");
    for (std::uint32_t r : rowsOf(z.table(), u"DPRAC", 1)) {
        ASSERT_TRUE(z.go(r));
        EXPECT_EQ(z.value(u"DDNU")->number(), Decimal(0));
        EXPECT_EQ(z.value(u"DHOD")->number(), Decimal(0));
        const int c = z.value(u"DSLM")->number().toInt();
        // Component 100 had 21 days, 168 hours and an amount of 30000, and all three become 0
        // while its price DCENA stays 30000. Component 320 keeps its amount of 2000.
        EXPECT_EQ(z.value(u"DCASTKA")->number(), c == 320 ? Decimal(2000) : Decimal(0)) << c;
        if (c == 100) {
            EXPECT_EQ(z.value(u"DCENA")->number(), Decimal(30000));
        }
    }
    EXPECT_EQ(stored(2, "ZALDATA"), std::vector<int>{150});
}

TEST_F(Monthly, NoRowsBeforeTheDateOfEntry)
{
    // The second with() on CDATZ replaces the 2020 date from employee(). Entry on 1 May 2025 lies
    // after the period 202503, so monthly data are refused; employee 1, who entered in 2020,
    // passes.
    ASSERT_TRUE(appendRow(area("PRAC"), employee(4).with(u"CDATZ", Value(QDate(2025, 5, 1)))));
    ASSERT_TRUE(w->nacti_prac(4));
    dialogs.clear();
    EXPECT_TRUE(w->entryRefused());
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Tento pracovník má zadané nástupní datum = 01.05.2025\nnelze tedy v období 202503 zadat měsíční data"));
    ASSERT_TRUE(w->nacti_prac(1));
    EXPECT_FALSE(w->entryRefused());
}

TEST_F(Monthly, EmployeeRowsAreWrittenInOrderWithoutDeletingFirst)
{
    // Deleted rows before his: they are taken first, so his rows stand in the order given.
    Table& t = area("MESDATA").table();
    const std::vector<StoredRow> before = storedRows(t, 1);
    ASSERT_EQ(before.size(), 3u);
    // Frees employee 2's only row, which was appended between rows of employee 1. Four rows are
    // then written where he had three, so one more place is needed.
    ASSERT_TRUE(t.setDeleted(rowsOf(t, u"DPRAC", 2).front(), true));
    // DPRAC is left out on purpose of the row: writeEmployeeRows() has to set the employee, or
    // stored(1) would not find the rows.
    auto row = [](int c) { return FieldRow().with(u"DSLM", Value(Decimal(c))).with(u"DCASTKA", Value(Decimal(c))); };
    std::vector<StoredRow> written;
    // 899 comes first so that an order by component could not pass for the order given.
    ASSERT_TRUE(writeEmployeeRows(t, 1, {row(899), row(310), row(320), row(330)}, &written));
    EXPECT_EQ(stored(1), (std::vector<int>{899, 310, 320, 330}));
    // The list handed back must equal a fresh read of the table, record numbers included.
    EXPECT_EQ(written, storedRows(t, 1));
    EXPECT_EQ(written[0].recno, before[0].recno);  // his own rows first in place

    // Fewer rows: his rows left over are deleted, the others' untouched.
    ASSERT_TRUE(writeEmployeeRows(t, 1, {row(100)}));
    EXPECT_EQ(stored(1), std::vector<int>{100});
    EXPECT_TRUE(stored(2).empty());
    EXPECT_EQ(storedRows(t, 1).front().recno, before[0].recno);
}

TEST_F(Monthly, TheEmployeesRowsWithAndWithoutTheTag)
{
    Table& t = area("MESDATA").table();
    ASSERT_TRUE(t.tagDef(u"DPRAC").has_value());
    // Deletes the second of his three rows, so both ways of reading must also leave out deleted
    // rows. Dropping the tag then forces the reading without an index, which must give the same
    // rows in the same order.
    ASSERT_TRUE(t.setDeleted(rowsOf(t, u"DPRAC", 1)[1], true));
    const std::vector<StoredRow> tagged = storedRows(t, 1);
    EXPECT_EQ(tagged.size(), 2u);
    ASSERT_TRUE(t.dropTag(u"DPRAC"));
    EXPECT_EQ(storedRows(t, 1), tagged);
}

TEST_F(Monthly, NotionalBasesOfOneEmployeeAsOfAll)
{
    // A person with two agreements: each alone below the limit, together above it.
    for (qint64 n : {10, 11}) {
        FieldRow e = employee(n).with(u"CPOM", Value(Decimal(3)));
        // CCISH ties agreement 11 to number 10, so the two are judged as one person: 7000 + 7000 =
        // 14000.
        if (n == 11)
            e.with(u"CCISH", Value(Decimal(10)));
        ASSERT_TRUE(appendRow(area("PRAC"), e));
        wage(n, 110, 7000);
    }
    // SP_ANO is read from the row on which pracField() has just left PRAC. This holds because a
    // braced list is evaluated from left to right.
    auto fields = [&](qint64 n) {
        return std::vector<Decimal>{pracField(n, "HRUBA"), pracField(n, "FIKTZ_SP"), pracField(n, "FIKTZ_ZP"),
                                    Decimal(area("PRAC").value(u"SP_ANO")->logical() ? 1 : 0)};
    };
    // Number 0 stands for all employees; the results are kept as the pattern for the runs one by
    // one.
    nacti_fiktz(app, *s, 0);
    std::map<qint64, std::vector<Decimal>> all;
    for (qint64 n : {1, 2, 10, 11})
        all[n] = fields(n);
    EXPECT_EQ(all[10][3], Decimal(1));
    for (qint64 n : {1, 2, 10, 11}) {
        WorkArea& p = area("PRAC");
        ASSERT_TRUE(seekInTag(p, QStringLiteral("CCIS"), Value(Decimal(n))));
        // Resets the gross and the flag, so that values left from the run over all cannot make the
        // comparison succeed.
        writeRow(p, FieldRow().with(u"HRUBA", Value(Decimal(0))).with(u"SP_ANO", Value(false)));
        // A run for 10 alone must still count in 11, and the other way round, or the flag would
        // differ from the run over all.
        nacti_fiktz(app, *s, n);
        EXPECT_EQ(fields(n), all[n]) << n;
    }
}

TEST_F(Monthly, PayslipRows)
{
    // The pairs sit on the edges of the ranges: 399 and 400, 499 and 500. 600 and 900 are groups
    // of their own, while 601 and 901 both fall into 5.
    const std::pair<int, int> groups[] = {{100, 1}, {399, 1}, {400, 2}, {499, 2}, {500, 3}, {600, 4},
                                          {601, 5}, {900, 9}, {901, 5}};
    for (auto [c, g] : groups)
        EXPECT_EQ(payslipGroup(c), g) << c;

    ASSERT_TRUE(w->nacti_prac(1));
    // With false the rows are prepared in POM without being printed, so they can be read here.
    ASSERT_TRUE(tiskPasky(app, *s, 1, false));
    WorkArea* pom = s->area(QStringLiteral("POM"));
    ASSERT_TRUE(pom);
    int n = 0;
    for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1), ++n) {
        const int c = pom->value(u"DSLM")->number().toInt();
        EXPECT_GT(c, 0);
        EXPECT_EQ(pom->value(u"SKUP")->number().toInt(), payslipGroup(c));
        EXPECT_EQ(pom->value(u"DPRAC")->number(), Decimal(1));
    }
    // Employee 1 has three wage rows, so more than three lines means that computed lines were
    // added to them.
    EXPECT_GT(n, 3);
    // The helper table must not stay open in the window's session.
    EXPECT_FALSE(s->area(QStringLiteral("VYPLATY")));
}

namespace {

// Prints by running the job's layout over the window's POM; keeps the layout and the pages.
struct RunningOutput : test::PrintOnlyOutput {
    AppState* app = nullptr;
    QString layout;
    // Empty when the layout could not be run; the reason is then in error.
    std::optional<report::PageList> pages;
    QString error;

    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        // Kept before the run, so the chosen layout is known even if running it fails. The result
        // returned is the default one either way, so the test has to look at pages.
        layout = job.layout;
        pages = print::runJob(*app, job, &error);
        return {};
    }
};

}  // namespace

// The payslip from the monthly data window over the company's own tables: the period's layout
// (or the user's), the company, the month's days and hours, the subtotal and the pay. With
// DUFO_PAYSLIP_PDF=<folder> each payslip layout is also written there as a PDF to look at.
TEST_F(Monthly, ThePayslipOfTheWindowIsTheCompanysPayslipOfThePeriod)
{
    RunningOutput output;
    // app holds plain pointers to this local object, which ends with the test body while app lives
    // on in the fixture; hence the reset to nullptr at the end.
    output.app = &app;
    app.reportOutput = &output;
    app.tiskwDialog = &output;
    app.ccfrep = QStringLiteral(DUFO_SOURCE_DIR "/rep");
    ASSERT_TRUE(w->nacti_prac(1));
    const int period = app.obdobi.toInt();
    ASSERT_TRUE(tiskPasky(app, *s, 1));
    EXPECT_EQ(output.layout, payslipLayout(period));
    ASSERT_TRUE(output.pages) << output.error.toStdString() << dialogs.lastText().toStdString();
    ASSERT_EQ(output.pages->pageCount(), 1);
    // Texts are compared without the padding that fields and pictures may add.
    QStringList texts = output.pages->pages[0].texts();
    for (QString& t : texts)
        t = t.trimmed();
    const Decimal days = pracField(1, "CODPRD");
    EXPECT_GT(days, Decimal(0));
    // The period is year times 100 plus month: 202503 gives 202503 % 100 = 3, padded to 03, and
    // 202503 / 100 = 2025, so "Období: 03/2025".
    const QString month = QStringLiteral("Období: %1/%2").arg(period % 100, 2, 10, QLatin1Char('0')).arg(period / 100);
    for (const QString& t : {QStringLiteral("VÝPLATNÍ PÁSKA"), month, QStringLiteral("Zaměstnavatel: Vzorová firma s.r.o."),
                             QStringLiteral("IČO: 12345678"), QStringLiteral("Zaměstnanec: 1  Nováková Eva"),
                             QStringLiteral("Pracovní dny v měsíci:"), QString::number(pracdnu(period)),
                             QStringLiteral("Odpracované dny:"), report::formatValue(Value(days), QStringLiteral("9 999.9")).trimmed(),
                             QStringLiteral("Mzdové složky celkem"), QStringLiteral("32 000,00"), QStringLiteral("K výplatě")})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << texts.join(QStringLiteral(" | ")).toStdString();

    // Every payslip layout runs over the window's lines and tables.
    ASSERT_TRUE(tiskPasky(app, *s, 1, false));
    // POM is filled again without printing and made the current area, as the layouts below are run
    // directly and not through tiskPasky().
    ASSERT_TRUE(s->select(QStringLiteral("POM")));
    for (const char* name : {"R0PASKY", "R0PASKY2021", "R0PASKYS", "R2PASKY", "R2PASKY2021", "R2PASKYS"}) {
        print::ReportJob job;
        job.layout = QString::fromLatin1(name);
        job.layoutFile = QStringLiteral(DUFO_SOURCE_DIR "/rep/") + job.layout + QStringLiteral(".json");
        job.session = s->id();
        job.alias = QStringLiteral("POM");
        job.variables = payslipVariables(period);
        QString error;
        const auto pages = print::runJob(app, job, &error);
        ASSERT_TRUE(pages) << name << " " << error.toStdString();
        EXPECT_TRUE(pages->pages[0].texts().contains(QStringLiteral("Zaměstnavatel: Vzorová firma s.r.o."))) << name;
        if (qEnvironmentVariableIsSet("DUFO_PAYSLIP_PDF"))
            EXPECT_TRUE(report::writePdf(*pages, qEnvironmentVariable("DUFO_PAYSLIP_PDF") + u'/' + job.layout + ".pdf", {}));
    }

    // The user's own layout wins here as at the print panel.
    QFile own(QDir(app.startFolder).filePath(QStringLiteral("PASKA1.json")));
    // QFile::copy does not overwrite, so the assert also shows that no PASKA1.json was there
    // before. The same call that chose the period's layout above must now choose this one.
    ASSERT_TRUE(QFile::copy(QStringLiteral(DUFO_SOURCE_DIR "/rep/R0PASKY.json"), own.fileName()));
    ASSERT_TRUE(tiskPasky(app, *s, 1));
    EXPECT_EQ(output.layout, QStringLiteral("PASKA1"));
    app.reportOutput = nullptr;
    app.tiskwDialog = nullptr;
}
