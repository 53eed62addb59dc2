// The printed overviews prehl_sp25 and prehl_sp23 and the per-employee lists R2SOUHRN23/24/25,
// the forms of the years up to 2022 and their lists (R2SOUHRN13, R2SOUHRN09, R2SOUHRN, r2socm),
// each run over the result sets and values that the overview builds from a small period, the
// figures read back beside their captions. DUFO_LAYOUT_PNG=<folder> writes the pages to look at.

#include "cssz/overviews/sp_overview.h"
#include "cssz/overviews/sp_souhrn.h"
#include "cssz/overviews/sp_stare.h"
#include "dictionary/repair.h"
#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::cssz;
using dufo::testing::LayoutRun;

namespace {

// The parse result is dereferenced at once, so the argument has to be a literal that
// Decimal::parse accepts, such as "12500" or "20".
Value n(const char* t) { return Value(*Decimal::parse(QString::fromLatin1(t))); }

// SetUp opens the employer, employee and payroll tables. A test then calculates the figures for
// its period, publishes them into scope, runs a layout by name and reads the page back with
// after(). Publishing must come before run(), because the layout takes its figures from scope. The
// two work areas are kept as members because tests empty the payroll rows or put an order on the
// employees.
struct SpLayouts : LayoutRun {
    WorkArea *vyplaty = nullptr, *prac0 = nullptr;

    // A result set with the fields of a dictionary table, memo fields left out.
    WorkArea* table(const char* alias, const char* key)
    {
        // The alias is separate from the dictionary key because a cursor can carry another name
        // than the table it copies: PRAC0 takes its fields from PRAC. The cursor starts without
        // rows.
        QList<FieldDef> fields;
        for (const FieldDef& f : tableFields(QString::fromLatin1(key)))
            if (f.type != 'M')
                fields << f;
        return cursor(QString::fromLatin1(alias), fields, {});
    }

    void SetUp() override
    {
        WorkArea* dod = table("DOD", "DOD");
        // The single employer record feeds the head of the forms. The tests find its DSOCM and
        // OSSZ_DEP values again behind the caption "Kód OSSZ", so changing them here breaks those
        // checks.
        add(dod, {{"DNA1", Value("Novák & syn s.r.o.")}, {"DSOCM", Value("OSSZ Praha-východ")},
                  {"OSSZ_DEP", n("135")}, {"DVARS", n("1234567890")}, {"DICO", Value("12345678")},
                  {"DULI", Value("Dlouhá")}, {"DULIC", Value("12")}, {"DOBE", Value("Praha")}, {"DPSC", n("11000")},
                  {"DJME_JM", Value("Eva")}, {"DJME", Value("Malá")}, {"DTEL", Value("222333444")}});
        prac0 = table("PRAC0", "PRAC");
        // The per-employee lists relate their rows to PRAC0 through this tag. Without it the later
        // setOrder("CCIS") would have nothing to select.
        ASSERT_TRUE(prac0->table().createTag({"CCIS", "CCIS", QString(), false, false}));
        // The column order matters: row() below and the 2019 test fill this cursor by position, 0
        // for the employee, 1 for the wage type and 2 for the amount. DHOD stays unset.
        vyplaty = cursor(QStringLiteral("VYPLATY"), {{"DPRAC", 'N', 10, 0}, {"DSLM", 'N', 3, 0}, {"DCASTKA", 'N', 12, 2}, {"DHOD", 'N', 7, 2}}, {});
        // Every employee gets the same birth and start dates; what sets one apart comes in through
        // the list at the end. The lambda returns void because ASSERT_TRUE leaves it with a plain
        // return.
        const auto person = [&](int ccis, const char* cpri, const char* cjme, std::initializer_list<std::pair<const char*, Value>> more) {
            FieldValues v{{prac0->fieldIndex(u"CCIS"), Value(Decimal(ccis))},
                          {prac0->fieldIndex(u"CPRI"), Value(QString::fromUtf8(cpri))},
                          {prac0->fieldIndex(u"CJME"), Value(QString::fromUtf8(cjme))},
                          {prac0->fieldIndex(u"CNAR"), Value(QDate(1960, 5, 1))},
                          {prac0->fieldIndex(u"CDATZ"), Value(QDate(2020, 1, 1))}};
            for (const auto& [f, val] : more)
                v.push_back({prac0->fieldIndex(QString::fromLatin1(f)), val});
            ASSERT_TRUE(prac0->append(v));
        };
        // The two discount employees differ in group on purpose. On the 2025 form the B row shows
        // its 20 weekly hours, while the G row leaves out its 5.
        person(1, "Bílá", "Jana", {{"CPZAMSLSP", Value(true)}, {"SL_OKRUH", Value("B")}, {"CHODT", n("20")}, {"CRODC", Value("605501/1234")}});
        person(2, "Černý", "Jan", {{"CPZAMSLSP", Value(true)}, {"SL_OKRUH", Value("G")}, {"CHODT", n("5")}, {"CRODC", Value("050501/1235")}});
        person(3, "Dvořák", "Petr", {{"CPSP_IV", Value(true)}});
        person(4, "Fiala", "Josef", {{"CPZACHSP", Value(true)}});
        person(5, "Horák", "Adam", {});
        const auto row = [&](int ccis, int slm, const char* amount) {
            ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(ccis))}, {1, Value(Decimal(slm))}, {2, n(amount)}}));
        };
        // Both discount employees get a base of 10 001, so the base for the discount is 20 002,
        // and 5 % of it is 1 000.1. That shows whether the total is rounded up, to 1 001.
        for (int c : {1, 2}) {
            row(c, 400, "10001");
            row(c, 497, "10001");
            row(c, 501, "500");
            row(c, 550, "711");
        }
        // The bases of employees 3 and 4 are kept apart from the general ones by their flags. At
        // the 2025 rates they give 3 750 × 26.8 % = 1 005 and 1 500 × 28.8 % = 432.
        row(3, 400, "3750");
        row(3, 497, "3750");
        row(4, 400, "1500");
        row(4, 497, "1500");
        row(5, 400, "12500");
        row(5, 497, "12500");
        // This is 6.5 % of 12 500, 812.5 rounded up, and it is the amount the 2025 list is
        // expected to print as the employees' discount.
        row(5, 551, "813");
        // The 794 and 894 rows must leave the employer's premium alone: the 2025 form still has to
        // show 8 061, which comes from the bases by themselves.
        row(5, 794, "500");
        row(5, 894, "200");
        // This is the default period. A test for another year has to overwrite it, or start from
        // fresh variables and set it again.
        scope.set("obdobiX", Value(Decimal(202503)));
    }

    QStringList after(const report::Page& p, const char* caption, int count = 1)
    {
        return following(p, QString::fromUtf8(caption), count);
    }
};

TEST_F(SpLayouts, theOverviewOf2025)
{
    // The form date is passed in and does not depend on the day of the run. The general base is 2
    // × 10 001 + 12 500 = 32 502, and 24.8 % of it, 8 060.496, is printed as 8 061.
    std::optional<SpPrehled> p = spocitejPrehled(session(), 202503, QDate(2025, 4, 8));
    ASSERT_TRUE(p);
    std::vector<SlspRow> rows = p->slsp;
    // The form has ten numbered lines for discount employees, so the two real rows are filled up
    // with eight blank ones. The last check below relies on this, since it expects the number 3 of
    // the first blank line right after the G row.
    while (rows.size() < 10)
        rows.emplace_back();
    WorkArea* slsp = vytvorPracSlsp(session(), rows);
    // The layout walks the cursor in its active order, so PORADI is selected before the run to
    // keep the rows in list order.
    ASSERT_TRUE(slsp && slsp->setOrder("PORADI"));
    p->h.publish(scope);
    const auto pages = run(QStringLiteral("prehl_sp25"), slsp);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(after(page, "Úhrn vyměřovacích základů zaměstnavatele 24,8 %", 3),
              (QStringList{"32 502", "z toho pojistné za zaměstnavatele", "8 061"}));
    EXPECT_EQ(after(page, "Úhrn vyměřovacích základů zaměstnavatele 26,8 % (práce ve 4. kategorii)", 3),
              (QStringList{"3 750", "z toho pojistné za zaměstnavatele", "1 005"}));
    EXPECT_EQ(after(page, "Úhrn vyměřovacích základů zaměstnavatele 28,8 % (zdravotničtí záchranáři, členové HZS)", 3),
              (QStringList{"1 500", "z toho pojistné za zaměstnavatele", "432"}));
    // The "10" after the amount is the number of the next form line, followed by that line's
    // caption. Reading three texts thus also proves that nothing is printed between the two lines.
    EXPECT_EQ(after(page, "Úhrn vyměřovacích základů zaměstnanců", 3), (QStringList{"20 002", "10", "Sleva na pojistném"}));
    EXPECT_EQ(after(page, "Sleva na pojistném"), QStringList{"1 001"});
    EXPECT_EQ(after(page, "Kód OSSZ", 4), (QStringList{"Za měsíc / rok", "OSSZ Praha-východ", "135", "03/2025"}));
    // "Prac. doba" is the last column heading, so the eight texts after it are the first row of
    // the list from its number to its weekly hours.
    EXPECT_EQ(after(page, "Prac. doba", 8), (QStringList{"1", "Bílá", "Jana", "605501/1234", "01.05.1960", "10 001", "B", "20,00"}));
    // Group G: no hours.
    EXPECT_EQ(after(page, "050501/1235", 4), (QStringList{"01.05.1960", "10 001", "G", "3"}));
}

TEST_F(SpLayouts, theOverviewOf2023)
{
    std::optional<SpPrehled> p = spocitejPrehled(session(), 202303, QDate(2023, 4, 8));
    ASSERT_TRUE(p);
    WorkArea* slsp = vytvorPracSlsp(session(), p->slsp);
    ASSERT_TRUE(slsp && slsp->setOrder("PORADI"));
    // SetUp left 202503 in scope; the period has to be replaced before the 2023 form is run.
    scope.set("obdobiX", Value(Decimal(202303)));
    p->h.publish(scope);
    const auto pages = run(QStringLiteral("prehl_sp23"), slsp);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    // No line of the fourth category in 2023: its base is a general one.
    EXPECT_EQ(after(page, "1", 2), (QStringList{"Úhrn vyměřovacích základů zaměstnanců, kteří nejsou zdr. záchranáři nebo čl. HZS", "36 252"}));
    // The number of the form line serves as the caption here. The rescuer's base of 1 500 at the
    // 2023 rate of 26.8 % gives 402. The base 36 252 checked above is 32 502 + 3 750.
    EXPECT_EQ(after(page, "4", 2), (QStringList{"z toho pojistné za zaměstnavatele", "402"}));
    EXPECT_EQ(after(page, "11", 2), (QStringList{"Rozdíl mezi pojistným celkem a slevou na pojistném (řádek 7 - řádek 10)",
                                                  p->h.sp23_11.format(0).replace('.', ' ')}));
}

TEST_F(SpLayouts, thePerEmployeeLists)
{
    for (int rok : {2023, 2024, 2025}) {
        const int obdobi = rok * 100 + 3;
        // Each year starts from empty variables, so a figure published for the previous year
        // cannot satisfy a check of the next one.
        scope = expr::Variables();
        scope.set("obdobiX", Value(Decimal(obdobi)));
        SpSouhrn s;
        WorkArea* pom = vytvorSouhrn(session(), obdobi, true, s);
        ASSERT_TRUE(pom);
        s.publish(scope, rok);
        // The relation looks an employee up through the active order of PRAC0, so the order is set
        // first; && keeps that sequence and skips the relation if the order fails.
        ASSERT_TRUE(prac0->setOrder("CCIS") && pom->setRelation("PRAC", *prac0));
        const QString name = QStringLiteral("R2SOUHRN%1").arg(rok % 100);
        const auto pages = run(name, pom);
        ASSERT_TRUE(pages) << rok;
        const report::Page& page = pages->pages[0];
        // By name; the rescuer's premium by the year's rate.
        EXPECT_EQ(after(page, "Bílá Jana", 2), (QStringList{"10 001", "10 001"})) << rok;
        const char* rescuer = rok == 2023 ? "Pojistné zaměstnavatele za záchranáře 26,8 %"
                              : rok == 2024 ? "Pojistné zaměstnavatele za záchranáře 27,8 %"
                                            : "Pojistné zaměstnavatele za záchranáře 28,8 %";
        // The same base of 1 500 runs through all three years, so only the rate moves the result:
        // 26.8 % gives 402, 27.8 % gives 417 and 28.8 % gives 432.
        EXPECT_EQ(after(page, rescuer), QStringList{rok == 2023 ? "402" : rok == 2024 ? "417" : "432"}) << rok;
        EXPECT_EQ(after(page, "Sleva na pojistném zaměstnavatele 5 %"), QStringList{"1 001"}) << rok;
        if (rok == 2025)
            EXPECT_EQ(after(page, "Sleva na pojistném zaměstnanců 6,5 %"), QStringList{"813"});
        // The relation is dropped before its cursor is closed, and POM is closed so that the next
        // year can build its own under the same alias.
        pom->clearRelations();
        ASSERT_TRUE(session().close("POM"));
    }
}

// A whole amount as the forms print it: "9 363".
QString shown(const Decimal& d) { return d.format(0).replace(u'.', u' '); }

TEST_F(SpLayouts, theFormsOfTheYearsUpTo2022)
{
    // Each case ties a period to the layout of that time and to some captions. The expected text
    // is read through the member pointer after the adjustments below, so the test proves that the
    // right value stands beside the caption, not that the value was calculated correctly.
    const struct {
        int obdobi;
        const char* layout;
        // caption -> the published value printed beside it
        std::vector<std::pair<const char*, Decimal SpStare::*>> lines;
    } cases[] = {
        {202103, "prehl_sp21",
         {{"Úhrn vyměřovacích základů", &SpStare::s497}, {"Pojistné za zaměstnance", &SpStare::suma_poj},
          {"Pojistné za zaměstnavatele", &SpStare::s500}, {"Pojistné celkem (řádek 2 + řádek 3)", &SpStare::sp09_pojcelk}}},
        {202007, "prehl_sp20",
         {{"Snížený vyměřovací základ zaměstnavatele", &SpStare::sp_snizvz},
          {"Pojistné celkem (řádek 2 + řádek 5)", &SpStare::sp09_pojcelk}}},
        {201907, "prehl_sp16",
         {{"Úhrn vyměřovacích základů", &SpStare::s497}, {"Pojistné za zaměstnavatele", &SpStare::s500}}},
        {201503, "prehl_sp15",
         {{"Úhrn vyměřovacích základů (řádek 1 + řádek 3)", &SpStare::s497}, {"Pojistné za zaměstnavatele", &SpStare::s500},
          {"Pojistné celkem (řádek 2 + řádek 4 + řádek 6)", &SpStare::sp09_pojcelk}}},
        {201403, "prehl_sp13",
         {{"Úhrn vyměřovacích základů zaměstnanců, kteří nejsou účastni důchodového spoření", &SpStare::suma_zaklb},
          {"Rozdíl pojistného a poloviny náhrad mzdy (řádek 7 - řádek 9)", &SpStare::sp09_kuhrade}}},
        {201203, "prehl_sp12",
         {{"Úhrn vyměřovacích základů", &SpStare::s497}, {"Pojistné celkem", &SpStare::sp09_pojcelk}}},
        {201103, "prehl_sp11",
         {{"Úhrn vyměřovacích základů", &SpStare::s497}, {"Úhrn pojistného", &SpStare::s500},
          {"Pojistné celkem (řádek 3 + řádek 5)", &SpStare::sp09_pojcelk}}},
        {201003, "prehl_sp10", {{"Úhrn vyměřovacích základů", &SpStare::s497}}},
        {200909, "prehl_sp09a",
         {{"Úhrn slev na pojistném", &SpStare::sp09_sleva}, {"Mimořádná sleva na pojistném", &SpStare::sp09_msleva}}},
        {200903, "prehl_sp09", {{"Úhrn pojistného", &SpStare::s500}}},
        {200803, "r2socv", {{"Úhrn vyměřovacích základů", &SpStare::s497}, {"Pojistné zaměstnanců", &SpStare::s550}}},
    };
    // The forms from 2009 on print one page of totals taken from scope. A cursor with a single
    // record is enough to have that page printed once.
    WorkArea* pom0 = cursor(QStringLiteral("POM0"), {{"XX", 'C', 2, 0}}, {{Value(QString())}});
    for (const auto& c : cases) {
        scope = expr::Variables();
        scope.set("obdobiX", Value(Decimal(c.obdobi)));
        std::optional<SpStaryPrehled> p = spocitejStary(session(), c.obdobi, {c.obdobi, false}, QDate(2021, 4, 8));
        ASSERT_TRUE(p);
        SpStare& h = p->h;
        // The payroll rows give no reduced base, so the case is set by hand: 50 000 × 24.8 % = 12
        // 400. The total was summed before this change and has to be added up again.
        if (c.obdobi == 202007) {
            h.sp_snizeni = true;
            h.sp_snizvz = 50000;
            h.s500 = 12400;
            h.sp09_pojcelk = h.suma_poj + h.s500;
        }
        if (c.obdobi == 200909)
            h.sp09_msleva = 4500;
        // Recalculated for every period, because the total may just have been replaced; the 2014
        // form prints this difference.
        h.sp09_kuhrade = h.sp09_pojcelk - h.s641_2;
        h.publish(scope);
        scope.set("ldDATUM_pl", Value(QDate(2009, 4, 15)));
        // The forms before 2009 run over the employer record itself, the later ones over the
        // one-record cursor.
        WorkArea* over = c.obdobi < 200900 ? session().area(QStringLiteral("DOD")) : pom0;
        const auto pages = run(QString::fromLatin1(c.layout), over);
        ASSERT_TRUE(pages) << c.layout;
        ASSERT_EQ(pages->pageCount(), 1) << c.layout;
        const report::Page& page = pages->pages[0];
        // The month is padded to two digits: 202103 splits into 3 and 2021 and is expected as
        // "03/2021".
        EXPECT_EQ(after(page, "Kód OSSZ", 4), (QStringList{"Za měsíc / rok", "OSSZ Praha-východ", "135",
                                                           QStringLiteral("%1/%2").arg(c.obdobi % 100, 2, 10, QLatin1Char('0')).arg(c.obdobi / 100)}))
            << c.layout;
        for (const auto& [caption, value] : c.lines)
            EXPECT_EQ(after(page, caption), QStringList{shown(h.*value)}) << c.layout << ": " << caption;
    }
}

TEST_F(SpLayouts, theFiguresOf2019OnTheForm)
{
    // A base of 10 001 at the rates of 201906 and 201907.
    ASSERT_TRUE(vyplaty->table().zap());
    ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(5))}, {1, Value(Decimal(497))}, {2, n("10001")}}));
    WorkArea* pom0 = cursor(QStringLiteral("POM0"), {{"XX", 'C', 2, 0}}, {{Value(QString())}});
    // The rate changes between these two months. 10 001 at 25 % is 2 500.25, printed as 2 501; at
    // 24.8 % it is 2 480.248, printed as 2 481. An odd base makes the rounding up visible as well.
    for (const auto& [obdobi, premium] : {std::pair{201906, "2 501"}, std::pair{201907, "2 481"}}) {
        scope = expr::Variables();
        scope.set("obdobiX", Value(Decimal(obdobi)));
        std::optional<SpStaryPrehled> p = spocitejStary(session(), obdobi, {obdobi, false});
        ASSERT_TRUE(p);
        p->h.publish(scope);
        const auto pages = run(QStringLiteral("prehl_sp16"), pom0);
        ASSERT_TRUE(pages);
        EXPECT_EQ(after(pages->pages[0], "Pojistné za zaměstnavatele"), QStringList{QString::fromLatin1(premium)}) << obdobi;
    }
}

TEST_F(SpLayouts, theListsOfTheYearsUpTo2022)
{
    const struct {
        int obdobi;
        const char* name;
        const char* total;  // the caption of the employer's premium in the summary
    } cases[] = {{201907, "R2SOUHRN13", "Pojistné zaměstnavatele (včetně doplatků a přeplatků)"},
                 {201103, "R2SOUHRN09", "Pojistné zaměstnavatele"},
                 {200803, "R2SOUHRN", "Pojistné zaměstnavatele 26 %"}};
    // As in the lists of 2023 to 2025, each turn has its own variables and its own POM, related to
    // PRAC0 through the CCIS order and closed at the end.
    for (const auto& c : cases) {
        scope = expr::Variables();
        scope.set("obdobiX", Value(Decimal(c.obdobi)));
        SpStaryList s;
        WorkArea* pom = vytvorStarySouhrn(session(), c.obdobi, true, {c.obdobi, false}, s);
        ASSERT_TRUE(pom) << c.name;
        s.publish(scope);
        ASSERT_TRUE(prac0->setOrder("CCIS") && pom->setRelation("PRAC", *prac0));
        const auto pages = run(QString::fromLatin1(c.name), pom);
        ASSERT_TRUE(pages) << c.name;
        const report::Page& page = pages->pages[0];
        // The three figures match the amounts booked for employee 1 under 400, 497 and 550.
        EXPECT_EQ(after(page, "Bílá Jana", 3), (QStringList{"10 001", "10 001", "711"})) << c.name;
        EXPECT_EQ(after(page, c.total), QStringList{shown(s.suma_poj)}) << c.name;
        pom->clearRelations();
        if (c.obdobi < 200900) {
            // The small organisation's overview over the same rows.
            WorkArea* pomm = vytvorPomm(session());
            ASSERT_TRUE(pomm);
            WorkArea* ppom = vytvorPpom(session());
            ASSERT_TRUE(ppom);
            const auto m = run(QStringLiteral("r2socm"), ppom);
            ASSERT_TRUE(m);
            EXPECT_EQ(after(m->pages[0], "Bílá Jana", 3), (QStringList{"605501/1234", "0", "10 001"}));
            // Both printed lists have to agree on the employer's premium, so the total is compared
            // with the one calculated for the list above.
            EXPECT_EQ(after(m->pages[0], "Pojistné zaměstnavatele 26 %"), QStringList{shown(s.suma_poj)});
            ASSERT_TRUE(session().close("PPOM") && session().close("POMM"));
        }
        ASSERT_TRUE(session().close("POM"));
    }
}

}  // namespace
