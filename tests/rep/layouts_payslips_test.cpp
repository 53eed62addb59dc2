// The payslips over a small period: one a page, two a page, in the layouts of every period.

#include "layout_fixture.h"

#include <algorithm>

using namespace dufo;
using namespace dufo::testing;

namespace {

// Two employees of a company: Nováková with wages, insurance, tax and a deduction; Černý whose
// deduction is larger than his net pay, so that he owes the employer.
struct Payslips : LayoutFixture {
    // The driving cursor of all payslip layouts, one row per wage component of an employee. SetUp
    // creates it before the first call of row, which appends to it.
    WorkArea* pom = nullptr;

    // Builds the lookup cursors first, each with the tag its relation needs, then the wage lines,
    // and sets the relations last. The layouts follow them from a wage line to the employee,
    // centre, component and insurer.
    void SetUp() override
    {
        LayoutFixture::SetUp();
        WorkArea* prac = cursor("PRAC0", {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0},
                                          {"CODPRD", 'N', 5, 1}, {"CODPRH", 'N', 6, 2}}, "CCIS");
        WorkArea* str = cursor("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}}, "SCIS");
        WorkArea* slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}, {"LTYP", 'C', 1, 0},
                                       {"LSKU", 'N', 1, 0}, {"JEDNOTKA", 'C', 10, 0}}, "LCIS");
        WorkArea* poj = cursor("POJ", {{"JCIS", 'N', 3, 0}, {"JNAZ", 'C', 20, 0}}, "JCIS");
        WorkArea* dod = cursor("DOD", {{"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DICO", 'C', 8, 0}, {"DNUM", 'N', 2, 0}});
        ASSERT_TRUE(prac && str && slm && poj && dod);
        // The 19 in DNUM differs from the 21 in pocet_dnum below. The payslips are expected to
        // show 21, so the month's working days come from the variable.
        ASSERT_TRUE(dod->append({{0, Value("Strojírny Vysočina")}, {1, Value("s.r.o.")}, {2, Value("25123456")},
                                 {3, Value(qint64(19))}}));
        ASSERT_TRUE(prac->append({{0, Value(qint64(7))}, {1, Value("Nováková")}, {2, Value("Jana")},
                                  {3, Value(dec("20"))}, {4, Value(dec("160"))}}));
        ASSERT_TRUE(prac->append({{0, Value(qint64(12))}, {1, Value("Černý")}, {2, Value("Petr")},
                                  {3, Value(dec("5"))}, {4, Value(dec("40"))}}));
        // No days or hours are given for the third employee, who has a wage line but no insurance,
        // tax or deductions.
        ASSERT_TRUE(prac->append({{0, Value(qint64(15))}, {1, Value("Řezníček")}, {2, Value("Jiří")}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(1))}, {1, Value("Výroba")}}));
        ASSERT_TRUE(poj->append({{0, Value(qint64(111))}, {1, Value("VZP")}}));
        // Every component number used by row needs an entry here, or its line would find no name
        // through the relation on DSLM.
        const struct {
            int n;
            const char* name;
            const char* type;
        } components[] = {{1, "Základní mzda", "M"}, {320, "Prémie", "S"}, {400, "Hrubá mzda", ""},
                          {550, "Sociální pojištění", ""}, {560, "Zdravotní pojištění", ""},
                          {590, "Záloha na daň", ""}, {600, "Čistá mzda", ""}, {710, "Exekuce", ""},
                          {900, "K výplatě", ""}};
        for (const auto& c : components)
            ASSERT_TRUE(slm->append({{0, Value(qint64(c.n))}, {1, Value(QString::fromUtf8(c.name))},
                                     {2, Value(QString::fromLatin1(c.type))}}));

        pom = cursor("POM", {{"DSTR", 'N', 3, 0}, {"DPRAC", 'N', 10, 0}, {"DPOJ", 'N', 3, 0}, {"DSLM", 'N', 3, 0},
                             {"DDNU", 'N', 6, 1}, {"DHOD", 'N', 7, 2}, {"DCENA", 'N', 10, 2}, {"DCASTKA", 'N', 12, 2},
                             {"SKUP", 'N', 1, 0}});
        ASSERT_TRUE(pom);
        // 30000 x 20 / 21 is about 28571.43, entered as 28571. With the bonus the gross is
        // 30571.50; less 2171 + 1376 + 2015 the net is 25009.50, and less 3000 the pay-out is
        // 22009.50. The amounts are entered by hand, so a change to one means changing those that
        // follow from it.
        row(7, 1, "28571", "20", "160", "30000");
        row(7, 320, "2000.50");
        row(7, 400, "30571.50");
        row(7, 550, "2171");
        row(7, 560, "1376");
        row(7, 590, "2015");
        row(7, 600, "25009.50");
        row(7, 710, "3000");
        row(7, 900, "22009.50");
        // 5000 - 675 = 4325 net, and 4325 - 6000 = -1675, the negative pay-out that the layouts
        // have to show as a debt.
        row(12, 1, "5000", "5", "40", "30000");
        row(12, 400, "5000");
        row(12, 560, "675");
        row(12, 600, "4325");
        row(12, 710, "6000");
        row(12, 900, "-1675");
        // The same amount serves as wage, gross and pay-out, so no group between them has a line.
        row(15, 1, "1000.50");
        row(15, 400, "1000.50");
        row(15, 900, "1000.50");
        // The values are looked up in the tagged field of each target, so these calls depend on
        // the orders set when the cursors were made.
        ASSERT_TRUE(pom->setRelation("DPRAC", *prac));
        ASSERT_TRUE(pom->setRelation("DSTR", *str));
        ASSERT_TRUE(pom->setRelation("DSLM", *slm));
        ASSERT_TRUE(pom->setRelation("DPOJ", *poj));
        pom->goTop();
        session().select("POM");
        scope.set("obdobiX", Value(qint64(202503)));
        scope.set("pocet_dnum", Value(qint64(21)));
    }
    // Appends one wage line for centre 1 and insurer 111. It returns void because ASSERT_TRUE
    // needs that; a failure here ends this call but not SetUp, which goes on with the next row.
    void row(qint64 prac, int slm, const char* amount, const char* days = "0", const char* hours = "0",
             const char* rate = "0")
    {
        // The conditions are tried in order, so 600 and 900 are reached only after the ranges
        // below them: 320 gives 1, 400 gives 2, 560 gives 3, 600 gives 4, 710 falls through to 5
        // and 900 gives 9. This is the group whose subtotals the tests check.
        const int skup = slm < 400 ? 1 : slm < 500 ? 2 : slm < 600 ? 3 : slm == 600 ? 4 : slm == 900 ? 9 : 5;
        ASSERT_TRUE(pom->append({{0, Value(qint64(1))}, {1, Value(prac)}, {2, Value(qint64(111))}, {3, Value(qint64(slm))},
                                 {4, Value(dec(days))}, {5, Value(dec(hours))}, {6, Value(dec(rate))},
                                 {7, Value(dec(amount))}, {8, Value(qint64(skup))}}));
    }
    // Returns the first text in item order that matches once its blanks are trimmed, or null. The
    // pointer leads into the page's own items, so the page list must outlive it.
    static const report::Item* find(const report::Page& p, const QString& text)
    {
        for (const report::Item& it : p.items)
            if (it.kind == report::Item::Kind::Text && it.text.trimmed() == text)
                return &it;
        return nullptr;
    }
    // For an amount that prints twice, as when a group has a single line and its subtotal repeats
    // the same figure.
    static const report::Item* findLast(const report::Page& p, const QString& text)
    {
        const report::Item* last = nullptr;
        for (const report::Item& it : p.items)
            if (it.kind == report::Item::Kind::Text && it.text.trimmed() == text)
                last = &it;
        return last;
    }
    // Gives -1 for a text that is not on the page, below any position the tests accept as a
    // heading.
    static int yOf(const report::Page& p, const QString& text)
    {
        const report::Item* it = find(p, text);
        return it ? it->rect.y() : -1;
    }
    // Drops the blank texts as well, so neighbours in the list are neighbours among the printed
    // values and offsets skip whatever was left empty.
    static QStringList trimmed(const report::Page& p)
    {
        QStringList t = p.texts();
        for (QString& s : t)
            s = s.trimmed();
        t.removeAll(QString());
        return t;
    }
};

}  // namespace

// What a clerk reads on every payslip of every period, one or two a page: who pays and whom,
// for which month, the month's days and hours, the lines with their subtotals, and what is
// paid out or owed.
TEST_F(Payslips, EveryLayoutShowsTheEmployerTheMonthTheSubtotalsAndWhatIsPaidOrOwed)
{
    // Three employees fill three pages one by one, or two pages in pairs. The page index counts
    // from 0, so the second employee is on page 1 in the first three layouts and shares page 0 in
    // the others. A null note means that nothing is checked.
    const struct {
        const char* layout;
        int pages;        // of the three employees
        int owedPage;     // where Černý's payslip is
        const char* note; // of the tax rules of its years
    } cases[] = {
        {"R0PASKY", 3, 1, nullptr},
        {"R0PASKY2021", 3, 1, "Základ daně: hrubá mzda, záloha 15 % a 23 %"},
        {"R0PASKYS", 3, 1, "Základ daně: superhrubá mzda"},
        {"R2PASKY", 2, 0, nullptr},
        {"R2PASKY2021", 2, 0, "Základ daně: hrubá mzda, záloha 15 % a 23 %"},
        {"R2PASKYS", 2, 0, "Základ daně: superhrubá mzda"},
    };
    for (const auto& c : cases) {
        // Names the layout in each failure message, as the same checks run for six of them.
        SCOPED_TRACE(c.layout);
        // The cursor is not moved back between the layouts, yet each is expected to print all
        // employees, so a run has to begin at the first row by itself.
        auto pages = run(QString::fromLatin1(c.layout), pom);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), c.pages);
        const QStringList p1 = trimmed(pages->pages[0]);
        // Whole texts are compared, so a caption joined with its value has to match in full, down
        // to the two blanks between number and name. The 5 562,00 is 2171 + 1376 + 2015. The 30
        // 571,50 is both subtotal and gross line; the next test tells these apart by position.
        for (const char* t : {"VÝPLATNÍ PÁSKA", "Období: 03/2025", "Zaměstnavatel: Strojírny Vysočina s.r.o.",
                              "IČO: 25123456", "Zaměstnanec: 7  Nováková Jana", "Středisko: 1  Výroba",
                              "Zdrav. pojišťovna: 111  VZP", "Pracovní dny v měsíci:", "21", "Odpracované dny:",
                              "20,0", "Odpracované hodiny:", "160,00",
                              "20,0 dnů (160,00 hod.) z 21 dnů x 30000,00 Kč/měs.", "Mzdové složky celkem",
                              "30 571,50", "Pojistné a daň zaměstnance celkem", "5 562,00", "Srážky celkem",
                              "3 000,00", "Čistá mzda", "25 009,50", "K výplatě", "22 009,50"})
            EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << join(p1);
        if (c.note) {
            // Compared by its beginning, so the layout may continue the note with further text.
            const bool noted = std::any_of(p1.begin(), p1.end(), [&](const QString& t) { return t.startsWith(QString::fromUtf8(c.note)); });
            EXPECT_TRUE(noted) << join(p1);
        }

        // Černý owes the employer 1 675 Kč: said in words, never as a payout below zero.
        const report::Page& owedPage = pages->pages[size_t(c.owedPage)];
        const report::Item* owed = find(owedPage, QString::fromUtf8("Dluh zaměstnance"));
        ASSERT_TRUE(owed) << join(trimmed(owedPage));
        // On a shared page the debt must stand below the second employee's heading, not in the
        // payslip above it.
        EXPECT_GT(owed->rect.y(), yOf(owedPage, QString::fromUtf8("Zaměstnanec: 12  Černý Petr")));
        const report::Item* amount = find(owedPage, QStringLiteral("1 675,00"));
        ASSERT_TRUE(amount) << join(trimmed(owedPage));
        // The same height puts the amount on the line of its caption.
        EXPECT_EQ(amount->rect.y(), owed->rect.y());
        for (const report::Page& p : pages->pages)
            for (const QString& t : trimmed(p))
                EXPECT_FALSE(t.contains(QStringLiteral("-1 675")) || t.contains(QStringLiteral("−1 675"))) << t.toStdString();
        // His only subtotals are his own: 675 insurance and 6 000 deducted.
        const QStringList his = trimmed(owedPage);
        // With two payslips on a page the texts of the first employee come before this heading.
        // Cutting them off keeps her amounts from satisfying the checks for him.
        const int from = int(his.indexOf(QString::fromUtf8("Zaměstnanec: 12  Černý Petr")));
        ASSERT_GE(from, 0);
        const QStringList after = his.mid(from);
        EXPECT_TRUE(after.contains(QStringLiteral("675,00")) && after.contains(QStringLiteral("6 000,00"))) << join(after);
    }
}

// Checks by position what the list of texts cannot show: that each subtotal stands after the last
// line of its group and before the first line of the next.
TEST_F(Payslips, SubtotalsCloseTheirGroupInTheAmountColumn)
{
    auto pages = run("R0PASKY", pom);
    ASSERT_TRUE(pages);
    const report::Page& p = pages->pages[0];
    // These amounts occur in the data of the first employee once each, or print first as the
    // wanted subtotal, so the first match is the right one.
    const report::Item* wage = find(p, QStringLiteral("28 571,00"));
    const report::Item* bonus = find(p, QStringLiteral("2 000,50"));
    const report::Item* wages = find(p, QStringLiteral("30 571,50"));
    const report::Item* taxes = find(p, QStringLiteral("5 562,00"));
    const report::Item* deductions = findLast(p, QStringLiteral("3 000,00"));  // the line's, then the sum
    // All five are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(wage && bonus && wages && taxes && deductions) << join(trimmed(p));
    // The first 30 571,50 is the subtotal of the wage lines, before the gross line of the same sum.
    EXPECT_GT(wages->rect.y(), bonus->rect.y());
    // Above the gross line means that the match is the subtotal, since the gross line itself
    // prints the same 30 571,50.
    EXPECT_LT(wages->rect.y(), yOf(p, QString::fromUtf8("Hrubá mzda")));
    // The tax line is the last of the 500 group and the net line opens the next, so the subtotal
    // has to lie between them.
    EXPECT_GT(taxes->rect.y(), yOf(p, QString::fromUtf8("Záloha na daň")));
    EXPECT_LT(taxes->rect.y(), yOf(p, QString::fromUtf8("Čistá mzda")));
    EXPECT_GT(deductions->rect.y(), yOf(p, QString::fromUtf8("Exekuce")));
    EXPECT_LT(deductions->rect.y(), yOf(p, QString::fromUtf8("K výplatě")));
    // Every amount ends at the same edge, the subtotals' as the lines'.
    for (const report::Item* it : {bonus, wages, taxes, deductions})
        EXPECT_EQ(it->rect.right(), wage->rect.right());
    // No subtotal where a group has nothing to add: the gross and the net groups, and Řezníček's
    // payslip without insurance and deductions.
    const QStringList last = trimmed(pages->pages[2]);
    // Exactly one: his single wage line still gets a subtotal, while the gross line, a group of
    // its own, gets none.
    EXPECT_EQ(last.count(QString::fromUtf8("Mzdové složky celkem")), 1) << join(last);
    EXPECT_FALSE(last.contains(QString::fromUtf8("Srážky celkem")) || last.contains(QString::fromUtf8("Pojistné a daň zaměstnance celkem")))
        << join(last);
}

TEST_F(Payslips, TwoPayslipsShareAPageTheSecondInTheLowerHalf)
{
    auto pages = run("R2PASKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    const report::Page& p1 = pages->pages[0];
    const int first = yOf(p1, "Zaměstnanec: 7  Nováková Jana");
    const int second = yOf(p1, QString::fromUtf8("Zaměstnanec: 12  Černý Petr"));
    // An absent heading would give -1, so both are checked before their distance is taken.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // This comes to 109055, and the integer division makes the expected distance 54527. The
    // comparison is exact, so the second payslip must start at the half whatever the length of the
    // first.
    const int body = 116929 - 2 * 3937;
    EXPECT_EQ(second - first, body / 2);
    // The first payslip ends above the second.
    EXPECT_LT(yOf(p1, QString::fromUtf8("Převzal(a):")), second);
    // The third employee opens the next page at the height of the first, not at that of the lower
    // half.
    EXPECT_EQ(yOf(pages->pages[1], QString::fromUtf8("Zaměstnanec: 15  Řezníček Jiří")), first);
}

namespace {

// The order matters: entry i becomes field 3 + i of POM, and SetUp fills S400, S600, S596 and S900
// by the fixed positions 3, 14, 17 and 18. The totals are expected in this order too.
const char* const kOverviewSums[] = {"S400", "S459", "S490", "S497", "S498", "S550", "S551", "S560",
                                     "S579", "S580", "S590", "S600", "S641", "S651", "S596", "S900"};

// The overview of 45 employees: a line each with its sums.
struct Overview : LayoutFixture {
    WorkArea* pom = nullptr;

    // Fills four of the sixteen sums and leaves the rest unset, so that both printed and blank
    // columns occur in a line.
    void SetUp() override
    {
        LayoutFixture::SetUp();
        QList<FieldDef> fields{{"CCIS", 'N', 10, 0}, {"CNAZ", 'C', 30, 0}, {"CSTR", 'N', 3, 0}};
        for (const char* s : kOverviewSums)
            fields.push_back({QString::fromLatin1(s), 'N', 12, 2});
        pom = cursor("POM", fields);
        ASSERT_TRUE(pom);
        // The employee number is part of each amount: number 1 has 30001.50 gross and 23001 to
        // pay. A row that is lost or printed twice would therefore show in the totals.
        for (int i = 1; i <= 45; ++i) {
            const QString name = i == 1 ? QStringLiteral("Nováková Jana") : QStringLiteral("Pracovník %1").arg(i);
            // The centre runs through 0, 1 and 2, so the rows are not in order of centre and the
            // list must keep them as they come.
            FieldValues v{{0, Value(qint64(i))}, {1, Value(name)}, {2, Value(qint64(i % 3))}};
            v.push_back({3, Value(Decimal(30000 + i) + dec("0.50"))});           // S400
            v.push_back({14, Value(Decimal(23000 + i))});                        // S600
            // One employee has this sum, so the total at the end must equal that single value.
            v.push_back({17, Value(i == 7 ? dec("1234") : Decimal())});          // S596
            v.push_back({18, Value(Decimal(23000 + i))});                        // S900
            ASSERT_TRUE(pom->append(v));
        }
        pom->goTop();
        session().select("POM");
        scope.set("obdobiX", Value(qint64(202503)));
        // With 0 the heading reads "všechna"; another value is printed as the centre's number, as
        // the end of the test shows.
        scope.set("qstr", Value(qint64(0)));
    }
    // Blank texts are removed here too, so in an employee's line the net amount follows directly
    // after the gross one, with the unset sums between them gone.
    static QStringList trimmed(const report::Page& p)
    {
        QStringList t = p.texts();
        for (QString& s : t)
            s = s.trimmed();
        t.removeAll(QString());
        return t;
    }
};

}  // namespace

// Runs one layout three times over the same cursor: as filled, with a long employee number, and
// with a centre chosen in scope.
TEST_F(Overview, OneLineAnEmployeeWithHeadingsOnEveryPageAndTotalsAtTheEnd)
{
    auto pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    EXPECT_GT(pages->width, pages->height) << "landscape";

    // Every employee once, in order: 20 under the title, 21 on a full page, the rest on the last.
    const int perPage[] = {20, 21, 4};
    // The number of the employee expected next. It is carried from page to page, so a name that is
    // skipped, repeated or out of order fails at once; after 20 + 21 + 4 names it stands at 46.
    int next = 1;
    for (int p = 0; p < 3; ++p) {
        const QStringList t = trimmed(pages->pages[size_t(p)]);
        for (const char* caption : {"Číslo", "Příjmení a jméno", "Hrubá mzda", "Vym. základ ZP", "Záloha na daň",
                                    "Daňový bonus", "K výplatě"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(caption))) << p << caption;
        EXPECT_TRUE(t.contains(QStringLiteral("Strana %1 z 3").arg(p + 1))) << join(t);
        int names = 0;
        // Names are picked out by their text, since headings, amounts and page numbers are in the
        // same list.
        for (const QString& s : t)
            if (s.startsWith(QStringLiteral("Pracovník ")) || s == QStringLiteral("Nováková Jana")) {
                const QString expected = next == 1 ? QStringLiteral("Nováková Jana") : QStringLiteral("Pracovník %1").arg(next);
                EXPECT_EQ(s, expected) << "page " << p + 1;
                ++next;
                ++names;
            }
        EXPECT_EQ(names, perPage[p]) << "page " << p + 1;
    }
    EXPECT_EQ(next, 46);

    const QStringList p1 = trimmed(pages->pages[0]);
    for (const char* t : {"Přehled výplatních pásek", "Období: 03/2025", "Středisko: všechna"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << join(p1);
    // The first line: number, name, gross, net and the amount to pay; empty sums stay blank.
    const int at = int(p1.indexOf(QStringLiteral("Nováková Jana")));
    // Greater than 0 and not merely found, because the text before the name is read next.
    ASSERT_GT(at, 0);
    // The second "1" is the centre, 1 % 3, and not the employee number again.
    EXPECT_EQ(p1.mid(at - 1, 5), (QStringList{"1", "Nováková Jana", "1", "30 001,50", "23 001,00"})) << join(p1);
    // Holds for the page as a whole: zero sums leave their place blank in the lines, while the
    // totals on the last page do print 0,00.
    EXPECT_FALSE(p1.contains(QStringLiteral("0,00"))) << join(p1);
    // The bonus belongs to employee 7, who is among the twenty on the first page.
    EXPECT_TRUE(p1.contains(QStringLiteral("1 234,00")));
    EXPECT_FALSE(p1.contains(QStringLiteral("Celkem")));

    const QStringList p3 = trimmed(pages->pages[2]);
    const int total = int(p3.indexOf(QStringLiteral("Celkem")));
    ASSERT_GT(total, 0) << join(p3);
    // Gross 45 x 30,000.50 + (1 + ... + 45); pay 45 x 23,000 + the same; the one bonus.
    EXPECT_EQ(p3.mid(total + 1, 8), (QStringList{"1 351 057,50", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}))
        << join(p3);
    // The second line starts with the number of employees, so its eight sums, S579 to S900, follow
    // from total + 10 on.
    EXPECT_EQ(p3.mid(total + 9, 9), (QStringList{"Počet zaměstnanců: 45", "0,00", "0,00", "0,00", "1 036 035,00", "0,00",
                                                 "0,00", "1 234,00", "1 036 035,00"}))
        << join(p3);

    // Ten-digit employee numbers are printed whole beside the name.
    pom->goTop();
    // Replaces the number in the current row, hence the goTop before it, which makes that the
    // first employee. Ten digits fill the field to its full width.
    ASSERT_TRUE(pom->replace(0, Value(qint64(1234567890))));
    pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    const QStringList first = trimmed(pages->pages[0]);
    // The number is the text just before the name; a number cut short or replaced by filler
    // characters would differ here.
    EXPECT_EQ(first.mid(int(first.indexOf(QStringLiteral("Nováková Jana"))) - 1, 2),
              (QStringList{"1234567890", "Nováková Jana"}))
        << join(first);

    // No row has centre 5, so this tests the heading alone; the rows themselves are not checked in
    // this run.
    scope.set("qstr", Value(qint64(5)));
    pages = run("R1PASKY", pom);
    ASSERT_TRUE(pages);
    EXPECT_TRUE(trimmed(pages->pages[0]).contains(QStringLiteral("Středisko: 5")));
}
