// The journal reports: the result sets of each button over a range of periods, their layouts
// with totals and page breaks, and the print through tiskw.

#include "ledger_fixture.h"

#include "payroll/ledger/journal.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/print/print_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// The values of every row of a work area, each row as "v1|v2|...", numbers in their text.
QStringList rowsOf(WorkArea& a)
{
    QStringList out;
    // The loop moves the area's own record pointer and leaves it past the last row, so a caller
    // that reads on has to go to the top again. An empty area gives an empty list.
    for (bool on = a.goTop(); on && !a.eof(); on = a.skip()) {
        QStringList r;
        const auto values = a.values();
        for (const Value& v : *values) {
            // Dates are written day first, as in 02.04.2025, and get a branch of their own because
            // toText is left for what is neither a date nor a number.
            if (v.type() == Value::Type::Date) {
                r << v.date().toString(QStringLiteral("dd.MM.yyyy"));
            } else if (v.isNumeric()) {
                QString n = v.number().toString();
                // Only text with a decimal point is shortened, otherwise 500 would lose its zeros
                // and become 5. With a point, 150.00 loses both zeros and then the bare point and
                // reads 150, so the expected rows do not depend on the number of decimals in a
                // field.
                if (n.contains(u'.')) {
                    while (n.endsWith(u'0'))
                        n.chop(1);
                    if (n.endsWith(u'.'))
                        n.chop(1);
                }
                r << n;
            } else {
                r << v.toText().trimmed();
            }
        }
        out << r.join(u'|');
    }
    return out;
}

// Looks for one whole text of the page, equal after trimming, not for a part of one. So 500,00 is
// not found in 1 500,00, and Celkem: does not match Účet 521100 celkem:.
bool shows(const QStringList& texts, const char* text)
{
    for (const QString& t : texts)
        if (t.trimmed() == QString::fromUtf8(text))
            return true;
    return false;
}

struct Journal : LedgerFixture {
    void SetUp() override
    {
        LedgerFixture::SetUp();
        // The January posting lies outside the range 202502 to 202503 that build asks for, so its
        // 100 must stay out of the results. Inside the range 521100 has 200 + 300 = 500 debit and
        // 20 credit and 331000 has 150 credit, which makes the totals 500 and 170.
        post({{202501, 521100, 1, "100.00", "0", "MZDY-2025/01-Mzdy"},
              {202502, 521100, 2, "200.00", "0", "MZDY-2025/02-Mzdy"},
              {202502, 331000, 0, "0", "150.00", "MZDY-2025/02-Čistá mzda"},
              {202502, 521100, 1, "0", "20.00", "MZDY-2025/02-Oprava"},
              {202503, 521100, 1, "300.00", "0", "MZDY-2025/03-Mzdy"}});
        ASSERT_TRUE(logic.usefiles());
        logic.Init();
    }
    fmhlak_logic logic{app};

    // The range is fixed and the account has a default, but the account narrows only Pohyb: the
    // other three reports return 331000 as well.
    WorkArea* build(JournalReport r, Movement m = Movement::Vse, bool centres = false, qint64 ucet = 521100)
    {
        WorkArea* pom = buildJournal(app.vq->session(), {r, 202502, 202503, ucet, m, centres});
        // EXPECT and not ASSERT, because ASSERT returns without a value and compiles only in void
        // functions. A failure is recorded here with the session's error, and null goes back to
        // the caller.
        EXPECT_TRUE(pom) << app.vq->session().lastError().toStdString();
        return pom;
    }

    std::optional<report::PageList> run(const QString& layout, WorkArea* pom, qint64 ucet = 521100)
    {
        // The scope carries what the report needs besides its rows, the period text and the
        // account. It is passed by address and has to live until runReport returns.
        expr::Variables scope;
        scope.set("tx_obdobi", Value(journalPeriodText(202502, 202503)));
        scope.set("ucet", Value(Decimal(ucet)));
        QString err;
        auto l = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + layout + QStringLiteral(".json"), &err);
        EXPECT_TRUE(l) << err.toStdString();
        if (!l)
            return std::nullopt;
        report::RunInput in;
        in.session = &app.vq->session();
        in.driving = pom;
        in.scope = &scope;
        report::ReportError e;
        auto pages = report::runReport(*l, in, &e);
        EXPECT_TRUE(pages) << e.toString().toStdString();
        // With DUFO_LAYOUT_PNG set to a folder, the first page is also saved there under the
        // layout's name, to be looked at by eye. No check depends on it.
        if (pages && qEnvironmentVariableIsSet("DUFO_LAYOUT_PNG"))
            report::renderPage(*pages, 0, 80).save(qEnvironmentVariable("DUFO_LAYOUT_PNG") + u'/' + layout + QStringLiteral(".png"));
        return pages;
    }
};

TEST_F(Journal, EachButtonGathersTheRangesRows)
{
    // the cost centres 1 and 2 of the generated company have names
    QString one, two;
    {
        // The names are read from STR because the company is generated. Only the copied texts
        // leave the block, not the area pointer.
        WorkArea* str = app.vq->session().area(QStringLiteral("STR"));
        ASSERT_TRUE(str->seek(Value(Decimal(1))));
        one = str->value(u"SNAZ")->text().trimmed();
        ASSERT_TRUE(str->seek(Value(Decimal(2))));
        two = str->value(u"SNAZ")->text().trimmed();
    }
    struct Case {
        JournalReport report;
        Movement movement;
        bool centres;
        QStringList rows;
    };
    // Worked from the postings of SetUp. Obraty sums per account. By cost centre, the 300 of March
    // and the 20 of February meet in centre 1, the 200 stands in centre 2, and centre 0 has an
    // empty name. Pohyb keeps the single postings of 521100 in the order they were posted; MaDati
    // drops the correction, which has no debit, and Dal leaves that one alone, here with the
    // centre's name at the end. Denik holds all four postings of the range.
    const QList<Case> cases{
        {JournalReport::Obraty, Movement::Vse, false, {"331000|0|150", "521100|500|20"}},
        {JournalReport::ObratyStrediska, Movement::Vse, false,
         {"331000|0||0|150", "521100|1|" + one + "|300|20", "521100|2|" + two + "|200|0"}},
        {JournalReport::Pohyb, Movement::Vse, false,
         {"202502|521100|2|200|0|MZDY-2025/02-Mzdy", "202502|521100|1|0|20|MZDY-2025/02-Oprava",
          "202503|521100|1|300|0|MZDY-2025/03-Mzdy"}},
        {JournalReport::Pohyb, Movement::MaDati, false,
         {"202502|521100|2|200|0|MZDY-2025/02-Mzdy", "202503|521100|1|300|0|MZDY-2025/03-Mzdy"}},
        {JournalReport::Pohyb, Movement::Dal, true, {"202502|521100|1|0|20|MZDY-2025/02-Oprava|" + one}},
        {JournalReport::Denik, Movement::Vse, false,
         {"521100|2|200|0|MZDY-2025/02-Mzdy|02.04.2025|202502", "331000|0|0|150|MZDY-2025/02-Čistá mzda|02.04.2025|202502",
          "521100|1|0|20|MZDY-2025/02-Oprava|02.04.2025|202502", "521100|1|300|0|MZDY-2025/03-Mzdy|02.04.2025|202503"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(journalLayout({c.report, 0, 0, 0, c.movement, c.centres}).toStdString());
        WorkArea* pom = build(c.report, c.movement, c.centres);
        ASSERT_TRUE(pom);
        EXPECT_EQ(rowsOf(*pom), c.rows);
    }
    // an account without movements gives an empty report
    WorkArea* none = build(JournalReport::Pohyb, Movement::Vse, false, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(rowsOf(*none).isEmpty());
    auto pages = run(QStringLiteral("r1hlak"), none, 0);
    ASSERT_TRUE(pages);
    // Even without rows the report has its one page.
    EXPECT_EQ(pages->pageCount(), 1);
}

TEST_F(Journal, LayoutsPrintTheRowsAndTheirTotals)
{
    {
        auto pages = run(QStringLiteral("r0hlak"), build(JournalReport::Obraty));
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(shows(t, "Obraty na účtech")) << t.join(u'|').toStdString();
        EXPECT_TRUE(shows(t, "Období: 2025/02 - 2025/03"));
        EXPECT_TRUE(shows(t, "521100") && shows(t, "500,00") && shows(t, "150,00"));
        // 170,00 is the credit of both accounts, 150 + 20, and stands in no row, so finding it
        // proves the total line. 500,00 would prove less, as it is also the debit of 521100.
        EXPECT_TRUE(shows(t, "Celkem:") && shows(t, "170,00"));
    }
    {
        auto pages = run(QStringLiteral("r0shlak"), build(JournalReport::ObratyStrediska));
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        // the subtotal of an account over its cost centres, then the grand total
        EXPECT_TRUE(shows(t, "Účet 521100 celkem:") && shows(t, "500,00")) << t.join(u'|').toStdString();
        EXPECT_TRUE(shows(t, "Účet 331000 celkem:"));
        EXPECT_TRUE(shows(t, "170,00"));
    }
    {
        auto pages = run(QStringLiteral("r1shlak"), build(JournalReport::Pohyb, Movement::Vse, true));
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(shows(t, "Pohyb na účtu 521100 po střediscích")) << t.join(u'|').toStdString();
        EXPECT_TRUE(shows(t, "2025/02") && shows(t, "MZDY-2025/02-Oprava") && shows(t, "20,00"));
        // 200 + 300: no single posting has this amount, so it has to be a sum.
        EXPECT_TRUE(shows(t, "500,00"));
    }
    {
        auto pages = run(QStringLiteral("r2shlak"), build(JournalReport::Denik));
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(shows(t, "Deník") && shows(t, "02.04.2025") && shows(t, "MZDY-2025/02-Čistá mzda"))
            << t.join(u'|').toStdString();
        EXPECT_TRUE(shows(t, "500,00") && shows(t, "170,00"));
    }
}

TEST_F(Journal, ALongJournalBreaksIntoPagesWithTheTotalOnTheLast)
{
    // One posting to each of the accounts 600000 to 600119, in March and so within the range. They
    // are added after usefiles has run, and the journal has to pick them up together with the four
    // of SetUp.
    std::vector<Posting> many;
    for (int i = 0; i < 120; ++i)
        many.push_back({202503, 600000 + i, 0, "10.00", "0", "MZDY-2025/03-Řádek"});
    post(many);
    auto pages = run(QStringLiteral("r2shlak"), build(JournalReport::Denik));
    ASSERT_TRUE(pages);
    // On a single page the checks below would say nothing about page breaks, so the test stops
    // here.
    ASSERT_GE(pages->pageCount(), 2);
    const int n = pages->pageCount();
    int details = 0;
    for (int p = 0; p < n; ++p) {
        const QStringList t = pages->pages[std::size_t(p)].texts();
        EXPECT_TRUE(shows(t, QStringLiteral("Strana %1 z %2").arg(p + 1).arg(n).toUtf8().constData()));
        EXPECT_TRUE(shows(t, "Má dáti"));  // the column heads on every page
        // Compares both ways: the total has to be on the last page and missing from those before
        // it.
        EXPECT_EQ(shows(t, "Celkem:"), p == n - 1);
        // Summed over the pages, so a row lost or printed twice at a break changes the 120. The
        // match is exact, without the trimming done in shows.
        details += int(t.count(QStringLiteral("MZDY-2025/03-Řádek")));
    }
    EXPECT_EQ(details, 120);
    EXPECT_TRUE(shows(pages->pages.back().texts(), "1 700,00"));  // 500 + 120 × 10
}

// Takes the place of the print dialog and notes the result set while the dialog runs, since pom is
// closed by the time tisk returns. app has to be set before the first run.
struct RecordingRunner : print::PrintDialogRunner {
    QStringList reports;
    QList<QStringList> rows;
    AppState* app = nullptr;
    void run(print::fm_tiskw_logic& dialog) override
    {
        reports << dialog.report();
        WorkArea* pom = app->vq->session().current();
        // If the current area is not pom, an empty list is recorded, so that rows and reports keep
        // the same index.
        rows << (pom && pom->alias().compare(QStringLiteral("pom"), Qt::CaseInsensitive) == 0 ? rowsOf(*pom) : QStringList());
        dialog.preview();
    }
};

TEST_F(Journal, PrintingGoesThroughTheDialogAndClosesTheResultSet)
{
    FakeOutput output;
    RecordingRunner runner;
    runner.app = &app;
    app.reportOutput = &output;
    app.tiskwDialog = &runner;
    app.ccfrep = QStringLiteral("REP\\");
    // The range is entered backwards. The period text checked at the end and the 500 summed over
    // both months show that it is put in order.
    logic.obd1 = 202503;
    logic.obd2 = 202502;  // taken in order
    logic.ucet = 521100;
    logic.tisk(JournalReport::Pohyb, Movement::MaDati, true);
    logic.tisk(JournalReport::Obraty);
    EXPECT_EQ(runner.reports, (QStringList{"r1shlak", "r0hlak"}));
    ASSERT_EQ(runner.rows.size(), 2);
    EXPECT_EQ(runner.rows[1], (QStringList{"331000|0|150", "521100|500|20"}));
    EXPECT_EQ(dialogs.waitTexts().first(), QStringLiteral("Připravuji data ..."));
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("pom")));
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.alias.toUpper(), QStringLiteral("POM"));
    const Value* tx = output.calls[0].job.variables->find(QStringLiteral("tx_obdobi"));
    ASSERT_TRUE(tx);
    EXPECT_EQ(tx->text(), QStringLiteral("Období: 2025/02 - 2025/03"));
}

}  // namespace
