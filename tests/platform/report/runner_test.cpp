// The runner on a small table: groups, page breaks, totals, stretch, the report context.

#include "platform/report/runner.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::report;

namespace {

// DUFO_FIXTURES_DIR has to be defined by the build as a string literal, since it is joined to the
// next literal by the preprocessor's rules for adjacent strings.
QString fixture(const char* name) { return QStringLiteral(DUFO_FIXTURES_DIR "/report/") + QLatin1String(name); }

// Used for the messages of failed expectations, so that the whole text list of a page can be seen
// at once.
std::string join(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// A layout whose detail row prints the expressions side by side, 10,000 units each.
Layout fieldsInARow(std::initializer_list<const char*> expressions)
{
    Layout l;
    // The paper is tall enough to keep the few rows of these tests on one page, so a test can read
    // pages[0] alone.
    l.paper.height = 200000;
    l.margins = {0, 0};
    l.detail.height = 1000;
    for (const char* e : expressions) {
        Object o;
        o.kind = ObjectKind::Field;
        o.text = e;
        o.width = 10000;
        o.height = 1000;
        // The position is taken before the object is appended, so the first lies at 0, the second
        // at 10000 and so on. The texts then come out in the order of the expressions.
        o.x = int(l.detail.objects.size()) * 10000;
        l.detail.objects.push_back(o);
    }
    return l;
}

// Gives each test the driving cursor SEZ with 12 rows of group A followed by 3 of group B. A test
// takes a layout, from the fixture file or built by hand, changes it, and passes it to run(),
// which joins it with the session, the cursor, the scope and the properties. The expected totals
// and page breaks rest on exactly these rows, so another row or amount here changes many
// expectations.
class ReportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // add() and the replace() calls in the tests address columns by their index in this list:
        // 2 is CJME, 3 CASTKA and 4 POZN.
        area = sessions.defaultSession().createCursor(
            "SEZ", {{"ODD", 'C', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CASTKA", 'N', 10, 2},
                    {"POZN", 'C', 200, 0}});
        ASSERT_TRUE(area);
        // The amounts of A run from 100.50 to 1200.50 and add up to 7800 + 12 * 0.50 = 7806.
        for (int i = 1; i <= 12; ++i)
            add("A", QStringLiteral("Novák%1").arg(i), Decimal(i * 100) + *Decimal::parse(u"0.5"));
        // Three times 1000.25 makes 3000.75 for B, and 10806.75 for both groups.
        for (int i = 1; i <= 3; ++i)
            add("B", QStringLiteral("Černá%1").arg(i), *Decimal::parse(u"1000.25"));
    }
    void add(const char* odd, const QString& name, const Decimal& amount, const QString& note = {})
    {
        // A failed ASSERT leaves just this helper. The failure is recorded, but the caller goes
        // on.
        ASSERT_TRUE(area->append({{0, Value(odd)}, {1, Value(name)}, {2, Value("Jan")}, {3, Value(amount)}, {4, Value(note)}}));
    }
    // Loads the file anew at each call, so a test may edit the layout it gets without affecting
    // another call. If loading fails, the failure is recorded and an empty layout is returned, as
    // ASSERT can't be used in a function with a result.
    Layout layout()
    {
        QString err;
        auto l = Layout::load(fixture("seznam.json"), &err);
        EXPECT_TRUE(l) << err.toStdString();
        return l ? *l : Layout{};
    }
    // The shared way to run a layout over SEZ. The result is empty when the run fails, and err
    // then holds the expression, position and message. Tests that need an image folder or another
    // driving area fill a RunInput themselves.
    std::optional<PageList> run(const Layout& l, ReportError* err)
    {
        RunInput in;
        in.session = &sessions.defaultSession();
        in.driving = area;
        in.scope = &scope;
        in.in = &props;
        return runReport(l, in, err);
    }

    DataSessions sessions;
    // Points to the cursor created in the default session. The tests don't delete it.
    WorkArea* area = nullptr;
    expr::Variables scope;
    PropertyMap props;
};

}  // namespace

// The breaks follow from the band heights. On page 1 the rows start at 5500, after the top margin
// of 1000 and three bands of 1500 (title, page header, group header). Eight rows reach 17500,
// exactly where the page footer begins, so rows 9 to 12 of A go to page 2.
TEST_F(ReportRun, GroupsPageBreaksAndTotals)
{
    ReportError err;
    auto pages = run(layout(), &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    ASSERT_EQ(pages->pageCount(), 3);

    // Four heading texts come first, then two texts for each of the 8 rows. Row 8 is therefore at
    // index 4 + 7 * 2 = 18 and the footer starts at 20.
    const QStringList p1 = pages->pages[0].texts();
    // The title, the page header, the group header and the 8 rows that fit above the footer.
    EXPECT_EQ(p1.mid(0, 4), (QStringList{"Seznam zaměstnanců podle oddělení", "Příjmení", "Částka", "Oddělení A"}))
        << join(p1);
    EXPECT_EQ(p1[4], "Novák1 Jan");
    EXPECT_EQ(p1[5], "    100,50");
    EXPECT_EQ(p1[18], "Novák8 Jan");
    // The page total covers rows 1 to 8: 3600 + 8 * 0.50 = 3604. The footer of page 1 already
    // shows the final number of pages.
    EXPECT_EQ(p1.mid(20), (QStringList{"Strana 1 z 3", "Na straně", "  3 604,00"})) << join(p1);

    // Page 2: the rest of group A under the page header, its footer, the page total of this page only.
    const QStringList p2 = pages->pages[1].texts();
    EXPECT_EQ(p2.mid(0, 4), (QStringList{"Příjmení", "Částka", "Novák9 Jan", "    900,50"})) << join(p2);
    EXPECT_FALSE(p2.contains("Oddělení A"));
    // Two header texts and four rows of two texts put the group footer at index 10. The group
    // total covers both pages, while the page total holds just rows 9 to 12: 4200 + 4 * 0.50 =
    // 4202.
    EXPECT_EQ(p2.mid(10), (QStringList{"Za oddělení A", "  7 806,00", "Strana 2 z 3", "Na straně", "  4 202,00"}))
        << join(p2);

    // The group footer sees the group's last row; group B starts a page of its own; the summary follows its footer.
    const QStringList p3 = pages->pages[2].texts();
    EXPECT_EQ(p3, (QStringList{"Příjmení", "Částka", "Oddělení B", "Černá1 Jan", "  1 000,25", "Černá2 Jan",
                               "  1 000,25", "Černá3 Jan", "  1 000,25", "Za oddělení B", "  3 000,75", "Celkem",
                               " 10 806,75", " 15", "Strana 3 z 3", "Na straně", "  3 000,75"}))
        << join(p3);

    // Positions: bands stack from the top margin; the page footer sits at the foot of the page.
    auto yOf = [](const Page& p, const QString& text) {
        // Gives the position of the first item with this text. The -1 for a missing text makes the
        // comparison fail with a readable value.
        for (const Item& it : p.items)
            if (it.text == text)
                return it.rect.y();
        return -1;
    };
    EXPECT_EQ(yOf(pages->pages[0], "Oddělení A"), 1000 + 1500 + 1500);
    // Page 2 has no title, so its first row lies under the margin and the page header: 1000 +
    // 1500.
    EXPECT_EQ(yOf(pages->pages[1], "Novák9 Jan"), 2500);
    // Paper height less the bottom margin and the height of the footer band.
    EXPECT_EQ(yOf(pages->pages[1], "Strana 2 z 3"), 20000 - 1000 - 1500);
    // Five bands of 1500 lie between the page header and the summary: the group header, three rows
    // and the group footer.
    EXPECT_EQ(yOf(pages->pages[2], "Celkem"), 2500 + 1500 * 5);
}

// Uses the same data as the test above, where A breaks after its eighth row and B fits on one
// page. The two cases together show when the header is repeated and when it is not.
TEST_F(ReportRun, AGroupHeaderRepeatsOnItsContinuationPagesOnly)
{
    Layout l = layout();
    EXPECT_FALSE(l.toJson().contains("repeatHeader")) << "the default leaves files as they were";
    // The flag goes through JSON and the layout read back is the one that is run, so the test
    // fails if saving or loading loses it.
    l.groups[0].repeatHeader = true;
    auto again = Layout::fromJson(l.toJson());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->groups[0].repeatHeader);

    ReportError err;
    auto pages = run(*again, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    // The repeated header takes another 1500 on page 2, but the remaining four rows and the group
    // footer still fit, so the number of pages stays at three.
    ASSERT_EQ(pages->pageCount(), 3);
    // Group A runs over onto page 2: its header again below the page header, the rows under it.
    const Page& p2 = pages->pages[1];
    EXPECT_EQ(p2.texts().mid(0, 5), (QStringList{"Příjmení", "Částka", "Oddělení A", "Novák9 Jan", "    900,50"}))
        << join(p2.texts());
    auto yOf = [](const Page& p, const QString& text) {
        for (const Item& it : p.items)
            if (it.text == text)
                return it.rect.y();
        return -1;
    };
    EXPECT_EQ(yOf(p2, "Oddělení A"), 2500);
    // The repeated header pushes the rows down by its own height. Without it this row lies at
    // 2500.
    EXPECT_EQ(yOf(p2, "Novák9 Jan"), 2500 + 1500);
    // The first page and group B's own page show their header once.
    EXPECT_EQ(pages->pages[0].texts().count("Oddělení A"), 1);
    EXPECT_EQ(pages->pages[2].texts().count("Oddělení B"), 1);
    EXPECT_FALSE(pages->pages[2].texts().contains("Oddělení A"));
}

// A long note in the first row wraps into several lines, and the second row has to start below
// them. The band height is derived from the printed items and not written as a fixed number, so
// the test doesn't depend on the metrics of the font.
TEST_F(ReportRun, StretchedTextGrowsItsBandAndPushesTheRest)
{
    area->goTop();
    // Thirty words of five letters with 29 spaces make 179 characters, which fit into the 200 of
    // POZN.
    ASSERT_TRUE(area->replace(4, Value(QString("slovo ").repeated(30).trimmed())));
    Layout l = layout();
    // With no groups and very tall paper, no break can separate the first two rows, and their
    // positions can be compared directly.
    l.groups.clear();
    l.paper.height = 200000;
    ReportError err;
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    ASSERT_EQ(pages->pageCount(), 1);
    // These are pointers into the items of the page, so they hold as long as the page list is
    // neither changed nor destroyed.
    std::vector<const Item*> note;
    int second = -1;
    // Each wrapped line is an item of its own that starts with a whole word.
    for (const Item& it : pages->pages[0].items) {
        if (it.text.startsWith("slovo"))
            note.push_back(&it);
        if (it.text == "Novák2 Jan")
            second = it.rect.y();
    }
    // Three lines are the least that give two distances to compare.
    ASSERT_GT(note.size(), 2u);
    const int lines = int(note.size());
    EXPECT_EQ(note[1]->rect.y() - note[0]->rect.y(), note[2]->rect.y() - note[1]->rect.y());
    const int lh = note[1]->rect.y() - note[0]->rect.y();
    // The band keeps its height of 1500 as a minimum and grows when the lines need more.
    EXPECT_EQ(second, note[0]->rect.y() + std::max(1500, lines * lh)) << "the next row follows the grown band";
    // Joining the lines with a space puts back the one taken by the wrap, so the result can be
    // compared with the note.
    QString words;
    for (const Item* it : note)
        words += it->text + ' ';
    EXPECT_EQ(words.trimmed(), QString("slovo ").repeated(30).trimmed()) << "no word lost in wrapping";
    // Rows without a note print no note (print-when).
    int empties = 0;
    for (const Item& it : pages->pages[0].items)
        if (it.rect.x() == 57000 && it.text.isEmpty())
            ++empties;
    EXPECT_EQ(empties, 0);
}

// The page total counts the pages that stretched rows add.
TEST_F(ReportRun, PageTotalCountsThePagesOfStretchedRows)
{
    Layout l = layout();
    l.groups.clear();
    ReportError err;
    // This run comes before the notes are filled in and gives the page count to compare with. The
    // loop below changes the cursor for good.
    auto plain = run(l, &err);
    ASSERT_TRUE(plain) << err.toString().toStdString();
    // goTop() and skip() tell whether there is a row to stand on, so an empty cursor would skip
    // the body.
    for (bool more = area->goTop(); more && !area->eof(); more = area->skip(1))
        ASSERT_TRUE(area->replace(4, Value(QString("slovo ").repeated(40).trimmed())));
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    ASSERT_GT(pages->pageCount(), plain->pageCount());
    // The footer of the first page has to name the final total too, and that total depends on how
    // far the rows after it stretch.
    for (int i = 0; i < pages->pageCount(); ++i)
        EXPECT_TRUE(pages->pages[size_t(i)].texts().contains(
            QStringLiteral("Strana %1 z %2").arg(i + 1).arg(pages->pageCount())))
            << i << ": " << join(pages->pages[size_t(i)].texts());
}

// One detail row reads from each source an expression can use: the caller's scope, the in object,
// a related area, a registered function, the page numbers and a layout variable.
TEST_F(ReportRun, ContextReachesScopeInObjectFunctionsRelationsAndPageNumbers)
{
    WorkArea* odd = sessions.defaultSession().createCursor("ODDEL", {{"KOD", 'C', 10, 0}, {"NAZEV", 'C', 30, 0}});
    ASSERT_TRUE(odd);
    // The tag has to exist before setOrder() can choose it. The relation looks up the value of ODD
    // in that order.
    ASSERT_TRUE(odd->table().createTag({"KOD", "KOD", "", false, false}));
    ASSERT_TRUE(odd->append({{0, Value("A")}, {1, Value("Účtárna")}}));
    ASSERT_TRUE(odd->append({{0, Value("B")}, {1, Value("Sklad")}}));
    ASSERT_TRUE(odd->setOrder("KOD"));
    ASSERT_TRUE(area->setRelation("ODD", *odd));
    sessions.defaultSession().select("SEZ");

    // Being static, the registration runs once per process even if the test is repeated. The
    // function reads a[0], so it has to be called with an argument.
    static const bool registered = registerReportFunction(
        "TEST_DVAKRAT", 1, 1, [](std::span<const Value> a, expr::Context&, QString&) { return Value(a[0].number() * 2); });
    ASSERT_TRUE(registered);
    scope.set("obdobi", Value("03/2025"));
    props.set("firma", Value("Dufo s.r.o."));

    Layout l;
    l.paper.height = 200000;
    l.margins = {0, 0};
    l.detail.height = 1000;
    auto field = [&](const char* e, const char* pic = "") {
        Object o;
        o.kind = ObjectKind::Field;
        o.text = e;
        o.picture = pic;
        o.width = 10000;
        o.height = 1000;
        o.y = 0;
        o.x = int(l.detail.objects.size()) * 10000;
        l.detail.objects.push_back(o);
    };
    // M. reaches the variables of the caller's scope, and the field M.POCITADLO below shows that
    // it reaches those of the layout too.
    field("M.obdobi + ' ' + in.firma");
    field("ODDEL.NAZEV");
    // The picture uses a decimal point while the output has a comma: 1000.50 * 2 prints as " 2
    // 001,00".
    field("TEST_DVAKRAT(CASTKA)", "99 999.99");
    field("STR(_PAGENO, 1) + '/' + STR(_PAGETOTAL, 1)");
    field("M.POCITADLO");
    // The variable may be added after the field that names it, since the expressions are evaluated
    // in the run.
    l.variables.push_back({"POCITADLO", Calculation::Count, "", "", Reset::Report, 0});
    // Keeps the amounts 1000.50, 1100.50 and 1200.50 of A and the three of 1000.25 of B, six rows
    // with five fields each.
    area->setFilter("CASTKA > 1000");  // the runner walks the area's filter
    ReportError err;
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    const QStringList t = pages->pages[0].texts();
    ASSERT_EQ(t.size(), 5 * 6) << join(t);  // rows 10..12 of A and the three of B
    EXPECT_EQ(t.mid(0, 5), (QStringList{"03/2025 Dufo s.r.o.", "Účtárna", " 2 001,00", "1/1", "1"})) << join(t);
    // Index 15 is the first field of the fourth row, the first one of B. The relation has moved on
    // to "Sklad" and the counter, reset by report, goes on to 4.
    EXPECT_EQ(t.mid(15, 5), (QStringList{"03/2025 Dufo s.r.o.", "Sklad", " 2 000,50", "1/1", "4"})) << join(t);
}

// ROWFIELD lists the rows of a second area beside the driving one: the n-th row in its order and
// filter, .NULL. past the end, the area's pointer where it was; a field it lacks stops the run.
TEST_F(ReportRun, RowFieldReadsTheNthRowOfAnotherArea)
{
    WorkArea* doby = sessions.defaultSession().createCursor("DOBY", {{"OD", 'D', 8, 0}, {"DNU", 'N', 3, 0}});
    ASSERT_TRUE(doby);
    // Gives the days 10, 20, 30 and 40, with dates on the first of January to April 2024.
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(doby->append({{0, Value(QDate(2024, i, 1))}, {1, Value(i * 10)}}));
    doby->setFilter("DNU <> 20");  // rows 1, 3 and 4
    // Stands on the record with 30 days. The last field of the layout and the check of recno()
    // below both show that ROWFIELD leaves the pointer there.
    ASSERT_TRUE(doby->go(3));
    sessions.defaultSession().select("SEZ");
    // Just Novák12 with 1200.50 passes, so the detail prints once and the page has five texts.
    area->setFilter("CASTKA > 1150");  // one row of the driving area

    // The numbers count filtered rows and not records: the second row is record 3 with 30 days and
    // the third is record 4 with 40. A fourth doesn't exist, so ISNULL gives .T. The area name is
    // accepted in lower case as well.
    Layout l = fieldsInARow({"ROWFIELD('DOBY', 1, 'OD')", "ROWFIELD('doby', 2, 'DNU')", "ROWFIELD('DOBY', 3, 'DNU')",
                             "ISNULL(ROWFIELD('DOBY', 4, 'DNU'))", "DOBY.DNU"});
    ReportError err;
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    EXPECT_EQ(pages->pages[0].texts(), (QStringList{"01.01.2024", "30", "40", ".T.", "30"}));
    EXPECT_EQ(doby->recno(), 3);

    // DOBY has a field OD but none named DO. The other four expressions stay valid, so the failure
    // comes from this one.
    l.detail.objects[0].text = "ROWFIELD('DOBY', 1, 'DO')";
    EXPECT_FALSE(run(l, &err));
    EXPECT_TRUE(err.message.endsWith(QStringLiteral("Oblast DOBY nemá položku DO."))) << err.toString().toStdString();
}

// A function that reads a variable by name at each call (a layout's record count, the caller's
// setting) sees the report's variables first, then the caller's.
TEST_F(ReportRun, FunctionsReadReportAndCallerVariablesByName)
{
    static const bool registered = registerReportFunction(
        "TEST_PROMENNA", 1, 1, [](std::span<const Value> a, expr::Context& c, QString&) {
            // The lookup happens at each call and not when the expression is read, so the count
            // can grow from row to row.
            return c.variable(a[0].text()).value_or(Value("není"));
        });
    ASSERT_TRUE(registered);
    scope.set("obdobi", Value("03/2025"));
    scope.set("pocet", Value("volajícího"));

    // The three names stand for a variable of the caller, one that exists in both places, and a
    // field of the driving area, which is not found as a variable.
    Layout l = fieldsInARow({"TEST_PROMENNA('obdobi')", "TEST_PROMENNA('POCET')", "TEST_PROMENNA('CPRI')"});
    l.variables.push_back({"POCET", Calculation::Count, "", "", Reset::Report, 0});
    area->setFilter("ODD = 'B'");
    ReportError err;
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    const QStringList t = pages->pages[0].texts();
    // The report's POCET hides the caller's; a field is no variable.
    EXPECT_EQ(t, (QStringList{"03/2025", "1", "není", "03/2025", "2", "není", "03/2025", "3", "není"})) << join(t);
}

TEST_F(ReportRun, ExpressionErrorsStopTheRunWithTheirPosition)
{
    // Positions are offsets from 0. In "CASTKA + " the missing operand is noticed at the end,
    // offset 9, and NEZNAMA begins at offset 16.
    const struct {
        const char* expression;
        int position;
    } cases[] = {
        {"CASTKA + ", 9},
        {"ALLTRIM(CPRI) + NEZNAMA", 16},
        {"NEZNAMAFUNKCE(1)", 0},
        {"ODDEL.NAZEV", 0},  // no such area open
    };
    for (const auto& c : cases) {
        Layout l = layout();
        Object o;
        o.kind = ObjectKind::Field;
        o.text = c.expression;
        // The expression is added to the summary, a band that prints after the rows, and still the
        // run gives no pages at all.
        l.summary.objects.push_back(o);
        ReportError err;
        EXPECT_FALSE(run(l, &err)) << c.expression;
        EXPECT_EQ(err.expression, c.expression);
        EXPECT_EQ(err.position, c.position) << c.expression << ": " << err.toString().toStdString();
        EXPECT_FALSE(err.message.isEmpty());
        RunInput in;
        in.session = &sessions.defaultSession();
        in.driving = area;
        // The unchanged layout passes the check, which ties the failure above to the added
        // expression.
        EXPECT_TRUE(checkLayout(layout(), in));
    }
    // One expression checked alone, as the designer does, sees the layout's variables too.
    ReportError one;
    RunInput in;
    in.session = &sessions.defaultSession();
    in.driving = area;
    // STRANA is a variable of the layout and CASTKA a field of the area, so the check needs both
    // to accept the expression.
    EXPECT_TRUE(checkExpression("STRANA + CASTKA", layout(), in, &one)) << one.toString().toStdString();
    EXPECT_FALSE(checkExpression("STRANA +* 2", layout(), in, &one));
    // The offset of the asterisk counted from 0. The message for the user counts from 1 and says
    // 9.
    EXPECT_EQ(one.position, 8);
    EXPECT_TRUE(one.toString().startsWith(QStringLiteral("Chyba ve výrazu \"STRANA +* 2\" na pozici 9:")))
        << one.toString().toStdString();

    // A failure while running (here on the first row) stops the run too.
    Layout l = layout();
    // The syntax is valid, so this error appears when a row is evaluated.
    l.detail.objects[0].text = "CASTKA / 0";
    ReportError err;
    EXPECT_FALSE(run(l, &err));
    EXPECT_EQ(err.expression, "CASTKA / 0");
    EXPECT_FALSE(err.message.isEmpty());
}

TEST(ReportFormat, PicturesAndPlainValues)
{
    // A number takes the full width of its picture, ten places for "999 999.99", and the minus
    // sign uses one of them. With @Z a zero becomes ten spaces, and a number too large for the
    // picture becomes ten asterisks instead of a cut value.
    const struct {
        Value value;
        const char* picture;
        const char* shown;
    } cases[] = {
        {Value(*Decimal::parse(u"1234.5")), "999 999.99", "  1 234,50"},
        {Value(*Decimal::parse(u"-1234.5")), "999 999.99", " -1 234,50"},
        {Value(Decimal(0)), "@Z 999 999.99", "          "},
        {Value(*Decimal::parse(u"1234567.891")), "999 999.99", "**********"},
        {Value(*Decimal::parse(u"12.5")), "", "12,5"},
        {Value(qint64(42)), "", "42"},
        {Value(QDate(2025, 2, 1)), "", "01.02.2025"},
        {Value(QDate()), "", ""},
        {Value(QString("Novák   ")), "", "Novák"},
        {Value(QString("novák")), "@!", "NOVÁK"},
        {Value(), "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, c.picture), QString::fromUtf8(c.shown)) << c.value << " " << c.picture;
    // Dates read as the calendar writes them, whatever the year.
    for (const QDate& d : {QDate(1, 1, 1), QDate(99, 3, 4), QDate(812, 7, 9), QDate(1999, 12, 31), QDate(9999, 12, 31),
                           QDate(10000, 1, 1), QDate(-44, 3, 15)})
        EXPECT_EQ(formatValue(Value(d), QString()), d.toString(QStringLiteral("dd.MM.yyyy"))) << d.toJulianDay();
}

TEST(ReportRunNoData, ALayoutWithoutADrivingAreaPrintsItsDetailOnce)
{
    Layout l;
    l.detail.height = 1000;
    Object o;
    o.kind = ObjectKind::Field;
    o.text = "CSLOVA";
    o.width = 10000;
    l.detail.objects.push_back(o);
    expr::Variables v;
    // The name is set in lower case and read as CSLOVA, so variable names ignore case.
    v.set("cslova", Value("jedna"));
    RunInput in;
    // Neither a session nor a driving area is set. The detail then prints once, with the scope as
    // its source of values.
    in.scope = &v;
    auto pages = runReport(l, in);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(pages->pages[0].texts(), QStringList{"jedna"});
}

TEST(ReportPageRange, ReversedRangeGivesTheFirstPage)
{
    // The end is cut to the page count and the start raised to 1: {1, 9999} of 4 gives 1 to 4, {0,
    // 2} gives 1 to 2. A reversed range such as {5, 3} gives page 5 alone. A start beyond the last
    // page is kept, so {6, 9} of 4 becomes 6 to 4, which counts as empty.
    const struct {
        PageRange in;
        int count, first, last;
    } cases[] = {{{5, 3}, 10, 5, 5}, {{1, 9999}, 4, 1, 4}, {{2, 3}, 4, 2, 3}, {{0, 2}, 4, 1, 2}, {{6, 9}, 4, 6, 4}};
    for (const auto& c : cases) {
        const PageRange r = c.in.normalized(c.count);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
    EXPECT_TRUE((PageRange{6, 9}.normalized(4).isEmpty()));
}

TEST(ReportSample, TheEmployeeListOfRepRunsOverEmployees)
{
    const QString path = QStringLiteral(DUFO_SOURCE_DIR "/rep/seznam_prac.json");
    QString err;
    auto l = Layout::load(path, &err);
    ASSERT_TRUE(l) << err.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison is byte by byte, so the file has to be stored exactly as toJson() writes it.
    // A change of spacing or key order by hand breaks the test even if the layout means the same.
    EXPECT_EQ(l->toJson(), f.readAll());

    DataSessions sessions;
    WorkArea* prac = sessions.defaultSession().createCursor(
        "PRAC", {{"CCIS", 'N', 10, 0}, {"CJME", 'C', 15, 0}, {"CPRI", 'C', 30, 0}, {"CNAR", 'D', 8, 0}, {"CRODC", 'C', 12, 0}});
    ASSERT_TRUE(prac);
    // i % 28 + 1 keeps the day between 1 and 28, valid in January: employee 1 gets 2 January and
    // employee 28 gets 1 January. Sixty rows are enough to need a second page.
    for (int i = 1; i <= 60; ++i)
        ASSERT_TRUE(prac->append({{0, Value(qint64(i))}, {1, Value("Petr")}, {2, Value(QStringLiteral("Dvořák%1").arg(i))},
                                  {3, Value(QDate(1980, 1, i % 28 + 1))}, {4, Value("800101/1234")}}));
    RunInput in;
    in.session = &sessions.defaultSession();
    in.driving = prac;
    ReportError rerr;
    auto pages = runReport(*l, in, &rerr);
    ASSERT_TRUE(pages) << rerr.toString().toStdString();
    ASSERT_EQ(pages->pageCount(), 2);
    const QStringList p1 = pages->pages[0].texts();
    EXPECT_EQ(p1.mid(0, 5), (QStringList{"Seznam zaměstnanců", "Číslo", "Příjmení a jméno", "Narozen", "Rodné číslo"}));
    EXPECT_EQ(p1.mid(5, 4), (QStringList{"         1", "Dvořák1 Petr", "02.01.1980", "800101/1234"}));
    EXPECT_EQ(p1.last(), "Strana 1 z 2");
    const QStringList p2 = pages->pages[1].texts();
    // The summary with the count of 60 stands on the last page just before the page footer.
    EXPECT_EQ(p2.mid(p2.size() - 3), (QStringList{"Počet zaměstnanců:", "   60", "Strana 2 z 2"}));
}

TEST_F(ReportRun, VariablesByCalculationAndReset)
{
    // One line per group in its footer: every kind of calculation, reset by report or by group.
    Layout l;
    l.paper.height = 200000;
    l.margins = {0, 0};
    Group g;
    g.expression = "ODD";
    g.footer.height = 1000;
    // The eight variables compute over the same rows, six of them reset by group and two by
    // report, so one footer line shows both kinds of reset side by side.
    const struct {
        const char* name;
        Calculation calc;
        const char* expression;
        const char* initial;
        Reset reset;
    } vars[] = {
        {"SUMA", Calculation::Sum, "CASTKA", "", Reset::Group},
        {"POCET", Calculation::Count, "", "", Reset::Group},
        {"PRUMER", Calculation::Average, "CASTKA", "", Reset::Group},
        {"NEJMENE", Calculation::Min, "CASTKA", "", Reset::Group},
        {"NEJVICE", Calculation::Max, "CPRI", "", Reset::Group},
        {"POSLEDNI", Calculation::Calculated, "CJME", "", Reset::Group},
        {"CELKEM", Calculation::Sum, "CASTKA", "1000", Reset::Report},
        {"PORADI", Calculation::Count, "", "", Reset::Report},
    };
    for (const auto& v : vars) {
        l.variables.push_back({v.name, v.calc, v.expression, v.initial, v.reset, 0});
        Object o;
        o.kind = ObjectKind::Field;
        o.text = v.name;
        // Each variable gets a field at the next free column, so the footer prints the values in
        // the order of the table above.
        o.x = int(g.footer.objects.size()) * 10000;
        o.width = 10000;
        g.footer.objects.push_back(o);
    }
    // push_back copies the group, so the footer has to be complete at this point.
    l.groups.push_back(g);
    // The detail band prints only for the last row of A; its running count shows the row's own value.
    l.detail.height = 1000;
    // ALLTRIM removes the padding of the character field before the exact comparison.
    l.detail.printWhen = "ALLTRIM(CPRI) == 'Novák12'";
    Object o;
    o.kind = ObjectKind::Field;
    // PORADI shows 12 although the detail of the eleven rows before was not printed: a band that
    // is held back still has its row counted.
    o.text = "'radek ' + STR(PORADI, 2)";
    o.width = 10000;
    l.detail.objects.push_back(o);

    area->goTop();
    area->replace(2, Value("Karel"));  // the first row of A, to see that Calculated keeps the last
    ReportError err;
    auto pages = run(l, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    // The average of A is 7806 / 12 = 650.5. Max compares CPRI as text, character by character, so
    // "Novák9" comes after "Novák12". CELKEM starts from 1000, which gives 8806 after A and
    // 11806.75 after B.
    EXPECT_EQ(pages->pages[0].texts(),
              (QStringList{"radek 12",
                           // group A: 12 rows of i*100 + 0.50
                           "7806,00", "12", "650,5", "100,50", "Novák9", "Jan", "8806,00", "12",
                           // group B: the group variables start again, the report ones go on
                           "3000,75", "3", "1000,25", "1000,25", "Černá3", "Jan", "11806,75", "15"}))
        << join(pages->pages[0].texts());
}

TEST_F(ReportRun, BandPrintWhenAndImages)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The folder is deleted when the test ends, so it has to outlive the run that reads the image.
    QTemporaryDir dir;
    ASSERT_TRUE(img.save(dir.filePath("logo.png")));
    Layout l = layout();
    // The condition is evaluated for each group, so the header of A is left out and that of B
    // still prints.
    l.groups[0].header.printWhen = "ODD = 'B'";
    Object logo;
    logo.kind = ObjectKind::Image;
    // Just a file name, which is found through the imageFolder of the run input.
    logo.text = "logo.png";
    logo.x = 1000;
    logo.width = 2000;
    logo.height = 1000;
    l.title.objects.push_back(logo);
    // Built by hand because the helper run() doesn't set an image folder.
    RunInput in;
    in.session = &sessions.defaultSession();
    in.driving = area;
    in.imageFolder = dir.path();
    ReportError err;
    auto pages = runReport(l, in, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    EXPECT_FALSE(pages->pages[0].texts().contains("Oddělení A"));
    EXPECT_TRUE(pages->pages.back().texts().contains("Oddělení B"));
    const Item* image = nullptr;
    for (const Item& it : pages->pages[0].items)
        if (it.kind == Item::Kind::Image)
            image = &it;
    ASSERT_TRUE(image);
    // The logo lies at the top of the title band, so its y is the top margin of 1000. The width
    // and height are those of the object.
    EXPECT_EQ(image->rect, QRect(1000, 1000, 2000, 1000));
    EXPECT_EQ(image->image.pixel(5, 5), qRgb(255, 0, 0));
}

TEST(ReportRelated, ATableOnDiskFollowsItsRelationAndIsFreeAgainAfterTheRun)
{
    QTemporaryDir dir;
    {
        // The table lives in a block of its own and is destroyed there, before the session opens
        // the file again.
        auto t = Table::create(dir.filePath("ODD.DBF"), {{"KOD", 'C', 10, 0}, {"NAZEV", 'C', 30, 0}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{0, Value("A")}, {1, Value("Výroba")}}));
        ASSERT_TRUE(t->append({{0, Value("B")}, {1, Value("Sklad")}}));
        ASSERT_TRUE(t->createTag({"KOD", "KOD", "", false, false}));
    }
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    UseOptions shared;
    // The relation below finds the department by this order, so the tag KOD is created with the
    // table.
    shared.order = QStringLiteral("KOD");
    WorkArea* odd = s.use(dir.filePath("ODD.DBF"), shared);
    ASSERT_TRUE(odd) << s.lastError().toStdString();
    WorkArea* sez = s.createCursor("SEZ", {{"ODD", 'C', 10, 0}, {"CPRI", 'C', 30, 0}});
    // The order A, B, A makes the relation move forward and then back again.
    for (const char* o : {"A", "B", "A"})
        ASSERT_TRUE(sez->append({{0, Value(o)}, {1, Value("Novák")}}));
    ASSERT_TRUE(sez->setRelation("ODD", *odd));
    Layout l;
    l.detail.height = 1500;
    Object f;
    f.kind = ObjectKind::Field;
    f.text = QStringLiteral("ALLTRIM(CPRI) + ', ' + ALLTRIM(ODD.NAZEV)");
    f.width = 40000;
    f.height = 1500;
    l.detail.objects = {f};
    l.pageFooter.height = 1500;
    // The object is reused for the footer, which works because the detail holds its own copy. STR
    // without a length pads to ten places, as the expected text shows.
    f.text = QStringLiteral("STR(_PAGENO) + '/' + STR(_PAGETOTAL)");
    l.pageFooter.objects = {f};
    RunInput in;
    in.session = &s;
    in.driving = sez;
    ReportError err;
    auto pages = runReport(l, in, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    EXPECT_EQ(pages->pages[0].texts(),
              (QStringList{"Novák, Výroba", "Novák, Sklad", "Novák, Výroba", "         1/         1"}));
    // The run let go of the related table: it takes a change at once.
    ASSERT_TRUE(odd->seek(Value("B")));
    // This works only if the run holds no lock on the row any more. write() then stores the
    // change.
    EXPECT_TRUE(odd->replace(1, Value("Expedice"))) << odd->lastError().toStdString();
    EXPECT_TRUE(odd->write());
    // The second run has to read the related table again, so the second row shows the new name.
    pages = runReport(l, in, &err);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pages[0].texts()[1], "Novák, Expedice");
}
