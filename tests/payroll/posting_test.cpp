// Ledger posting: two lines a row on the component's accounts, executives, cost centres, the
// rounding difference of the employer's insurance by period, the discount and pensioner pairs,
// the notes of the three forms; and the posting of a generated company's run over the tables.

#include "payroll/posting/posting.h"
#include "payroll/run/payroll_run.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

PostingInputs company()
{
    PostingInputs in;
    in.components.insert(100, {521, 331, 0});
    in.components.insert(400, {521, 331, 0});
    in.components.insert(497, {0, 0, 0});
    in.components.insert(500, {524, 336, 527});
    in.components.insert(501, {336, 524, 0});
    in.components.insert(510, {524, 336, 0});
    in.components.insert(550, {331, 336, 0});
    in.components.insert(551, {336, 331, 0});
    in.components.insert(600, {331, 331, 0});
    in.employees.insert(1, {7, 0, 11, false, false, false});
    in.employees.insert(2, {8, 8, 99, true, false, false});  // executive, insurer not in POJ
    in.employees.insert(3, {9, 0, 11, false, true, false});  // rescuer
    in.employees.insert(4, {9, 0, 11, false, true, true});   // rescuer at risky work: one rate
    in.insurers.insert(11, QStringLiteral("VZP ČR"));
    return in;
}

PostedRow r(qint64 dprac, int dslm, int amount, int period = 202503)
{
    return {period, 1, dprac, dslm, Decimal(amount)};
}

std::vector<PostingLine> post(int form, std::vector<PostedRow> rows)
{
    PostingInputs in = company();
    in.rows = std::move(rows);
    return uctovani().uctovat(form, in);
}

// "account str md dal poradi poj note" of each line.
std::vector<std::string> show(const std::vector<PostingLine>& lines)
{
    std::vector<std::string> out;
    for (const PostingLine& l : lines)
        out.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(l.ucet)
                          .arg(l.str)
                          .arg(l.md.toString())
                          .arg(l.dal.toString())
                          .arg(l.poradi)
                          .arg(l.poj)
                          .arg(l.pozn)
                          .toStdString());
    return out;
}

}  // namespace

TEST(Posting, LinesOfRows)
{
    EXPECT_TRUE(post(0, {}).empty());
    // A base wage: debit 521 with the cost centre, credit 331 without; the gross, the net and
    // components without both accounts give no lines; an unknown component or employee nothing.
    EXPECT_EQ(show(post(0, {r(1, 100, 20000), r(1, 400, 20000), r(1, 600, 15000), r(1, 497, 0),
                            r(1, 777, 5), r(9, 100, 5)})),
              (std::vector<std::string>{"521 7 20000 0 1 0 0  Hrubá mzda", "331 0 0 20000 0 0 0  Hrubá mzda"}));
    // The executive's insurance on the account of executives, credited as anybody's; the health
    // insurer on the 510 lines and its name in form 2.
    EXPECT_EQ(show(post(2, {r(2, 500, 2480), r(2, 550, 710), r(1, 510, 900), r(2, 510, 900)})),
              (std::vector<std::string>{
                  "524 7 900 0 1 11 P2 Zdrav.poj.VZP ČR", "336 0 0 900 0 11 P2 Zdrav.poj.VZP ČR",
                  "527 8 2480 0 1 0 P1 Soc.poj.", "336 0 0 2480 0 0 P1 Soc.poj.",
                  "524 8 900 0 1 99 P2 Zdrav.poj.", "336 0 0 900 0 99 P2 Zdrav.poj.",
                  "331 0 710 0 1 0 P1 Soc.poj.", "336 0 0 710 0 0 P1 Soc.poj.",
                  "524 0 -2480 0 1 0 P1 Soc.poj.", "336 0 0 -2480 0 0 P1 Soc.poj."}));
}

TEST(Posting, CompanyWidePairs)
{
    struct Case {
        const char* name;
        std::vector<PostedRow> rows;
        std::vector<std::string> pairs;  // the lines after those of the rows
    };
    const std::vector<Case> cases = {
        {"base 501, insurance 124: a difference of 1", {r(1, 497, 501), r(1, 500, 124)},
         {"524 0 1 0 1 0 P1 SP-Náklady", "336 0 0 1 0 0 P1 SP-Náklady"}},
        {"201906 at 25 %", {r(1, 497, 501, 201906), r(1, 500, 124, 201906)},
         {"524 0 2 0 1 0 P1 SP-Náklady", "336 0 0 2 0 0 P1 SP-Náklady"}},
        {"201907 at 24.8 %", {r(1, 497, 501, 201907), r(1, 500, 124, 201907)},
         {"524 0 1 0 1 0 P1 SP-Náklady", "336 0 0 1 0 0 P1 SP-Náklady"}},
        {"a rescuer at 28.8 %, no difference", {r(3, 497, 1000), r(3, 500, 288)}, {}},
        {"a rescuer at risky work bears 26.8 % once, no difference", {r(4, 497, 1000), r(4, 500, 268)}, {}},
        {"the employer's discount: 5 % of the discount base, credit first",
         {r(2, 497, 10000), r(2, 500, 2480)},
         {"524 0 0 500 0 0 P1 SP-Náklady sleva", "336 0 500 0 1 0 P1 SP-Náklady sleva"}},
        {"the pensioner's discount", {r(1, 551, 650)},
         {"331 0 0 650 0 0 P3 SP zaměstnanci 6.5% sleva", "336 0 650 0 1 0 P3 SP zaměstnanci 6.5% sleva"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = show(post(0, c.rows));
        const std::size_t own = c.rows.back().dslm == 500 ? 2 : 0;
        ASSERT_GE(lines.size(), own) << c.name;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(own), lines.end()), c.pairs) << c.name;
    }
    // The notes of the pensioner pair in the long forms.
    EXPECT_EQ(post(1, {r(1, 551, 650)})[0].pozn, QStringLiteral("P3 SP-Zaměstnanci-slv. 6.5% ze mzdy"));
    EXPECT_EQ(post(2, {r(1, 551, 650)})[0].pozn, QStringLiteral("P1 SP-Zaměstnanci-slv. 6.5% ze mzdy"));
    EXPECT_EQ(post(2, {r(1, 497, 501), r(1, 500, 124)}).back().pozn, QStringLiteral("P1 Soc.poj."));
}

TEST(Posting, DiscountRowsByPeriodAndNotes)
{
    EXPECT_EQ(post(0, {r(1, 501, 300, 202301)}).size(), 2u);
    EXPECT_TRUE(post(0, {r(1, 501, 300, 202302)}).empty());

    struct Note {
        int form, component;
        const char* text;
    };
    const Note notes[] = {
        {0, 310, "0  Hrubá mzda"}, {0, 411, "1  Doplatky 410,411"}, {1, 430, "1  Doplatky"},
        {0, 465, ""},              {1, 465, "2  Penz.přip."},       {0, 472, "2  Živ.pojištění"},
        {2, 555, "P1 Soc.poj."},   {0, 591, "D0 DP"},               {2, 641, "P1 Náhrady"},
        {1, 650, ""},              {0, 651, "PI Kompenzace"},       {1, 651, "PD Náhrady - IZOLAČKA"},
        {0, 760, "Z1 Srážky"},     {2, 850, "Z2 Příplatky"},        {0, 480, ""},
        {0, 900, ""},
    };
    for (const Note& n : notes)
        EXPECT_EQ(uctovani::poznamky(n.form, n.component), QString::fromUtf8(n.text)) << n.form << " " << n.component;
}

namespace {
struct PostingOverTables : RunFixture {
    int generated() const override { return 40; }
};
}  // namespace

TEST_F(PostingOverTables, RunPostedIntoUctop)
{
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi, {}, {}, VyplatyOptions{true}));
    ASSERT_TRUE(uctovat(app, *s, 0));
    WorkArea& u = area("UCTOP");
    EXPECT_EQ(s->current(), &u);
    EXPECT_NE(s->area(QStringLiteral("PRAC0")), nullptr);
    Decimal md, dal;
    int lines = 0;
    for (bool more = u.goTop(); more && !u.eof(); more = u.skip(1)) {
        md += u.value(u"MD")->number();
        dal += u.value(u"DAL")->number();
        ++lines;
        const qint64 account = u.value(u"UCET")->integer();
        if (account == 331 || account == 336) {
            EXPECT_EQ(u.value(u"STR")->integer(), 0);
        }
    }
    EXPECT_GT(lines, 100);
    EXPECT_EQ(md, dal);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
