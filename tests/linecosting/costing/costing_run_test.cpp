// The costing run over the pay rows and the other programs' tables: the figures of a line from
// every source, the sum lines, the transport lines, the ledger's account prefixes, the product
// table kept up to date, and a source whose table or field is missing.

#include "costing_fixture.h"

#include "linecosting/costing/naklady_sets.h"

using namespace dufo;
using namespace dufo::linecosting;
using dufo::test::num;
using dufo::test::writeForeignTable;

namespace {

// Fills small input tables, runs the whole costing on them and compares the resulting rows with
// figures worked out by hand. Each run test first writes its lines, pay rows, agency hours, ledger
// and bakery tables, because run() reads whatever is there at that moment. Results are then read
// back per line and column with nakls(), as line/source pairs with sources(), and as the messages
// shown to the user with texts(). The ratio and account helpers are checked directly from tables
// of cases without a fixture, and the last test calls the update of the line transfer table by
// itself.
struct Costing : test::CostingFixture {};

// Dereferences the parse result unchecked, so it suits valid literals alone. Comparing exact
// decimals keeps binary rounding out of the money checks.
Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

}  // namespace

TEST_F(Costing, ALineGetsItsWagesAgencyCostsAndRevenuesWithTheirRatios)
{
    lines({{{"CISLO", Value(Decimal(5))}, {"NAZEV", Value(QStringLiteral("Rohlíky"))}},
           {{"CISLO", Value(Decimal(7))}, {"NAZEV", Value(QStringLiteral("Chléb"))}, {"U_VYNOSY", Value(QStringLiteral("602"))}}});
    // Wage cost 100 000 on line 5: gross, both insurances and the discount, over two employees.
    employee(1, 5, {{400, "50000"}, {500, "12400"}, {501, "400"}, {510, "4500"}, {600, "38000"}, {-5, "168"}});
    // Employee 1 gives 50 000 + 12 400 - 400 + 4 500 = 66 500 and employee 2 gives 24 000 + 5 950
    // + 3 550 = 33 500. The 900 of component 641 stays out of this and lands in NAHRADY; the two
    // -5 amounts make the 328.5 hours.
    employee(2, 5, {{400, "24000"}, {500, "5950"}, {510, "3550"}, {641, "900"}, {-5, "160.5"}});
    // Agency hours of the month on line 5; another month's row stays out.
    WorkArea* agent = zir("ZIR_AGENT");
    ASSERT_TRUE(agent->append({{0, num("202503")}, {1, num("5")}, {2, num("1000000")}, {3, num("200")}, {4, num("100")}, {5, num("20000")}}));
    ASSERT_TRUE(agent->append({{0, num("202502")}, {1, num("5")}, {2, num("1000000")}, {3, num("200")}, {4, num("50")}, {5, num("10000")}}));
    // 30 000 pieces on line 5 for 150 000 net.
    ASSERT_TRUE(zir("ZIR_CEN")->append({{0, num("11")}, {3, num("5")}}));
    // The fifth value of a sales row is taken off the fourth: 120 000 - 20 000 and 60 000 - 10 000
    // make the 150 000, and the pieces add up to 30 000. The February row must change neither
    // figure.
    bakery({"(11, 'Rohlík tukový', 'ks')"},
           {"(202503, 11, 20000, 120000, 20000, 0, 0)", "(202503, 11, 10000, 60000, 10000, 0, 0)",
            "(202502, 11, 999, 999, 0, 0, 0)"});
    // Ledger revenue of line 7: credit minus debit of the 602 accounts of the month, both books.
    ledger(3, {"(602100, 1, 202503, 1000, 5000)", "(602100, 2, 202503, 0, 700)", "(602100, 1, 202502, 0, 9999)",
               "(601000, 1, 202503, 0, 8000)"},
           {"(602900, 1, 202503, 200, 0)"});

    ASSERT_TRUE(run());
    // The example: nakl_celk 120 000 = 100 000 + 20 000 (+ 900 compensation here, counted apart).
    EXPECT_EQ(nakls(5, "SHRUBA"), d("100000"));
    EXPECT_EQ(nakls(5, "NAHRADY"), d("900"));
    EXPECT_EQ(nakls(5, "FA_CASTKA"), d("20000"));
    EXPECT_EQ(nakls(5, "FA_HODINY"), d("100"));
    EXPECT_EQ(nakls(5, "FA_POCET"), d("1"));
    EXPECT_EQ(nakls(5, "VYNOS_KC"), d("150000"));
    EXPECT_EQ(nakls(5, "VYNOS_POC"), d("30000"));
    EXPECT_EQ(nakls(5, "NAKL_CELK"), d("120900"));
    EXPECT_EQ(nakls(5, "POCET"), d("2"));
    EXPECT_EQ(nakls(5, "HODINY"), d("328.5"));
    EXPECT_EQ(nakls(5, "CISTA"), d("38000"));
    EXPECT_EQ(nakls(7, "VYNOS_KC"), d("4500")) << "4000 + 700 - 200 of the month's 602 accounts";
    // The pay of both employees makes one entry, while each matching ledger posting and each sales
    // row of the month has its own. The 601 account, the other months and the agency hours leave
    // no entry here.
    EXPECT_EQ(sources(), (QStringList{"5/DUFO", "7/ORVA", "7/ORVA", "7/ORVA", "5/ZIRW", "5/ZIRW"}));

    // Called with the plain 120 000, without the 900 compensation: 120 000 / 30 000 pieces = 4,
    // 150 000 / 120 000 = 1.25, and 120 000 as a share of 150 000 is 80 percent.
    const Pomery p = pomery(d("120000"), d("150000"), d("30000"));
    EXPECT_EQ(p.nakl_ks, d("4"));
    EXPECT_EQ(p.fakt_nakl, d("1.25"));
    EXPECT_EQ(p.nakl_fakt, d("80"));
}

TEST(CostingRatios, ADivisorNotAboveZeroLeavesItsRatioZero)
{
    struct C { const char *naklady, *vynos, *kusy, *ks, *fakt, *proc; };
    // Each ratio looks at its own divisor: pieces, costs, revenue. Costs of -50 still give -5 a
    // piece and -50 percent, because pieces and revenue are above zero, but revenue over costs
    // becomes 0. 100 / 3 shows the rounding to two places.
    for (const C& c : {C{"120000", "150000", "30000", "4", "1.25", "80"},
                       C{"100", "300", "3", "33.33", "3", "33.33"},
                       C{"0", "100", "10", "0", "0", "0"},
                       C{"100", "0", "0", "0", "0", "0"},
                       C{"-50", "100", "10", "-5", "0", "-50"},
                       C{"100", "-20", "0", "0", "-0.2", "0"}}) {
        const Pomery p = pomery(d(c.naklady), d(c.vynos), d(c.kusy));
        EXPECT_EQ(p.nakl_ks, d(c.ks)) << c.naklady << " " << c.vynos;
        EXPECT_EQ(p.fakt_nakl, d(c.fakt)) << c.naklady << " " << c.vynos;
        EXPECT_EQ(p.nakl_fakt, d(c.proc)) << c.naklady << " " << c.vynos;
    }
}

TEST(CostingLedger, AccountsArePaddedToThreePlusTheAnalyticDigits)
{
    struct C { qint64 ucet; int dpau; const char* text; bool matches602; };
    // The width is 3 + dpau, and a dpau of 0 counts as 2, so 60210 fits its five places and 602100
    // does not. A number too wide turns into asterisks of that width and matches no prefix. A
    // short one gets leading zeros, so 6021 with two analytic digits reads 06021 and is not a 602
    // account.
    for (const C& c : {C{602100, 3, "602100", true}, C{602100, 0, "*****", false}, C{602100, 2, "*****", false},
                       C{60210, 0, "60210", true}, C{6021, 2, "06021", false},
                       C{6021, 1, "6021", true}, C{60210, 1, "****", false},
                       C{6021001, 4, "6021001", true}, C{602, 4, "0000602", false}}) {
        EXPECT_EQ(textUctu(c.ucet, c.dpau), QString::fromLatin1(c.text)) << c.ucet << " " << c.dpau;
        EXPECT_EQ(textUctu(c.ucet, c.dpau).startsWith(u"602"), c.matches602) << c.ucet << " " << c.dpau;
    }
    // A prefix may carry blanks and a leading zero, but it has to hold a number other than zero.
    for (const auto& [prefix, valid] : {std::pair{"602", true}, std::pair{" 0602 ", true}, std::pair{"0", false},
                                        std::pair{"", false}, std::pair{"abc", false}, std::pair{"000", false}})
        EXPECT_EQ(platnaPredpona(QString::fromLatin1(prefix)), valid) << prefix;
}

TEST_F(Costing, SumLinesAddTheirListedLinesAndTransportLinesAreNotShown)
{
    lines({{{"CISLO", Value(Decimal(98))}, {"NAZEV", Value(QStringLiteral("Malá"))}},
           {{"CISLO", Value(Decimal(99))}},
           {{"CISLO", Value(Decimal(50))}, {"SUMA_NAKL", Value(QStringLiteral("100"))}},
           {{"CISLO", Value(Decimal(100))}, {"NAZEV", Value(QStringLiteral("Součet"))},
            {"SUMA_NAKL", Value(QStringLiteral("98, 450,100"))}, {"SUMA_LINEK", Value(QStringLiteral("450"))}},
           {{"CISLO", Value(Decimal(120))}, {"SUMA_LINEK", Value(QStringLiteral("100"))}}});
    // Each amount is double the one before, so a wrong sum shows at once which lines were added or
    // left out.
    employee(1, 98, {{400, "1000"}, {-5, "10"}});
    employee(2, 99, {{400, "2000"}, {-5, "20"}});
    employee(3, 450, {{400, "4000"}, {-5, "40"}});
    employee(4, 100, {{400, "8000"}, {-5, "80"}});
    employee(5, 0, {{400, "16000"}});
    ASSERT_TRUE(zir("ZIR_AGENT")->append({{0, num("202503")}, {1, num("450")}, {4, num("5")}, {5, num("500")}}));
    bakery({}, {});
    ASSERT_TRUE(run());

    // Line 50 lists line 100 before 100 has its own additions; 100 adds 98, 450 and itself.
    EXPECT_EQ(nakls(50, "SHRUBA"), d("8000"));
    EXPECT_EQ(nakls(100, "SHRUBA"), d("1000") + d("4000") + d("8000") + d("8000"));
    EXPECT_EQ(nakls(100, "HRUBA"), d("8000")) << "gross pay is not added";
    EXPECT_EQ(nakls(100, "POCET"), d("4"));
    EXPECT_EQ(nakls(100, "FA_CASTKA"), d("500"));
    EXPECT_EQ(nakls(100, "NAKL_CELK"), d("21500"));
    EXPECT_EQ(nakls(120, "SHRUBA"), d("0")) << "a revenue list adds no costs";
    EXPECT_FALSE(nakls(450, "SHRUBA")) << "a transport line is not shown";
    EXPECT_EQ(nakls(0, "SHRUBA"), d("16000")) << "employees without a line";
    EXPECT_EQ(nakls(98, "MSOUCET"), d("1"));
    EXPECT_EQ(nakls(99, "MSOUCET"), d("2"));
    EXPECT_EQ(nakls(0, "MSOUCET"), d("1"));
}

TEST_F(Costing, TheLayoutColumnsCountEachListThatHoldsTheComponent)
{
    lines({{{"CISLO", Value(Decimal(5))}}});
    employee(1, 5, {{400, "1000"}, {120, "300"}, {641, "50"}});
    outputs::SestavaColumns c;
    // Component 120 stands in two lists on purpose, and the second list stays unset, so its column
    // has to come out as zero.
    c.lists[0] = ComponentList::parse(QStringLiteral("120,400"));
    c.lists[2] = ComponentList::parse(QStringLiteral("120"));
    c.lists[3] = ComponentList::parse(QStringLiteral("641"));
    ASSERT_TRUE(run(c));
    EXPECT_EQ(nakls(5, "KC1"), d("1300"));
    EXPECT_EQ(nakls(5, "KC2"), d("0"));
    EXPECT_EQ(nakls(5, "KC3"), d("300"));
    EXPECT_EQ(nakls(5, "KC4"), d("50"));
    // 1 300 + 0 + 300 + 50; the 300 of component 120 is in the sum twice, once for each list that
    // holds it.
    EXPECT_EQ(nakls(5, "SUM_KC"), d("1650"));
    // Wages, the layout columns and the compensation are added without removing overlaps, 2 700 in
    // all. Components 400 and 641 therefore count once through their column and once in their own
    // right.
    EXPECT_EQ(nakls(5, "NAKL_CELK"), d("1000") + d("1650") + d("50"));
}

TEST_F(Costing, TheProductTableIsKeptUpToDateFromTheBakery)
{
    lines({{{"CISLO", Value(Decimal(5))}}});
    WorkArea* cen = zir("ZIR_CEN");
    ASSERT_TRUE(cen->append({{0, num("11")}, {1, Value(QStringLiteral("staré"))}, {3, num("0")}}));
    ASSERT_TRUE(cen->append({{0, num("12")}, {3, num("199")}}));
    ASSERT_TRUE(cen->append({{0, num("13")}, {3, num("5")}, {4, num("5")}, {5, num("7")}}));
    // Product 14 is priced but not yet in the table, and 15 is sold without being in either place.
    // The sales under 0 and -1 must not create products.
    bakery({"(11, 'Chléb žitný', 'ks')", "(12, 'Koláč', 'ks')", "(14, 'Vánočka', 'kg')"},
           {"(202503, 11, 1, 100, 0, 0, 0)", "(202503, 12, 2, 200, 0, 0, 0)", "(202503, 13, 3, 300, 50, 40, 10)",
            "(202503, 14, 4, 400, 0, 0, 0)", "(202503, 15, 5, 500, 0, 0, 0)", "(202503, 0, 6, 600, 0, 0, 0)",
            "(202503, -1, 7, 700, 0, 0, 0)"});
    ASSERT_TRUE(run());

    cen->setOrder(QStringLiteral("CCIS"));
    EXPECT_EQ(column(cen, "CCIS"), (QStringList{"11", "12", "13", "14", "15"}));
    // The two placeholder names tell the cases apart: 13 was already in the table and has gone
    // from the price list, while 15 came in from the sales without a price list entry.
    EXPECT_EQ(column(cen, "CNAZ"), (QStringList{"Chléb žitný", "Koláč", "Vyřazeno z ceníků !", "Vánočka", "Nenalezeno v ceníku"}));
    EXPECT_EQ(column(cen, "CJME"), (QStringList{"ks", "ks", "", "kg", ""}));
    EXPECT_EQ(column(cen, "LINKA"), (QStringList{"198", "199", "5", "198", "198"}));
    EXPECT_TRUE(texts().contains(QStringLiteral("Přibylo 2 výrobků - doplňte si linky."))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(texts().contains(QStringLiteral("Zobrazit seznam výrobků ?")));
    // Product 13 (net 300 + 40 - 50 - 10) counts in full on 5 twice (linka1 is 5 too) and on 7.
    EXPECT_EQ(nakls(5, "VYNOS_KC"), d("560"));
    // The 3 pieces are counted twice, just as the net 280 is counted twice in the 560.
    EXPECT_EQ(nakls(5, "VYNOS_POC"), d("6"));
    EXPECT_EQ(nakls(7, "VYNOS_KC"), d("280"));
    // Products 11, 14 and 15 make 100 + 400 + 500. The 600 and 700 sold under 0 and -1 are not in
    // it.
    EXPECT_EQ(nakls(198, "VYNOS_KC"), d("1000"));
    EXPECT_EQ(nakls(199, "VYNOS_KC"), d("200"));

    // Preparing the table for its dialog is what turns 199 into 198; the run before it left
    // product 12 on 199. It also leaves the table at the lowest product number.
    k->pripravCenik();
    EXPECT_EQ(column(cen, "LINKA"), (QStringList{"198", "198", "5", "198", "198"}));
    EXPECT_EQ(get(cen, "CCIS").integer(), 11);
}

TEST_F(Costing, AMissingTableOrFieldIsNamedAndTheRunGoesOn)
{
    lines({{{"CISLO", Value(Decimal(7))}, {"U_VYNOSY", Value(QStringLiteral("602"))}}});
    employee(1, 7, {{400, "1000"}});
    // The account has five digits to fit two analytic ones, so its prefix would match if the
    // ledger were read. With no rows for the second book, the run reports HLAKNIF as missing.
    ledger(2, {"(60210, 1, 202503, 0, 500)"}, {});
    ASSERT_TRUE(zir("ZIR_CEN")->append({{0, num("11")}, {3, num("7")}}));
    writeForeignTable(file("zirw/data", "CENIK.DBF"), QStringLiteral("CCIS N(10,0); CNAZ C(30); CJME C(5)"), {"(11, 'Rohlík', 'ks')"});
    // Has the first four fields alone, so the table is found and opened but fails on the field
    // MDAN.
    writeForeignTable(file("zirw/dbfs", "ARCHMES.DBF"), QStringLiteral("MOBD N(6,0); MCIS N(10,0); MMNO N(12,3); MCAS N(14,2)"),
                      {"(202503, 11, 1, 100)"});
    ASSERT_TRUE(run());
    EXPECT_TRUE(texts().contains(QStringLiteral("Nenašel jsem soubory z účetnictví. Sestava bude bez dat z účetnictví.\n"
                                                "Chybí: ORVA/HLAKNIF.DBF")))
        << texts().join(u'|').toStdString();
    EXPECT_TRUE(texts().contains(QStringLiteral("V souboru ARCHMES.DBF chybí pole MDAN."))) << texts().join(u'|').toStdString();
    EXPECT_EQ(sources(), QStringList{"7/DUFO"});
    EXPECT_EQ(nakls(7, "SHRUBA"), d("1000"));

    // Without the price list the bakery step names it, in the folder as D_CESTY stores it.
    ASSERT_TRUE(QFile::remove(file("zirw/data", "CENIK.DBF")));
    ASSERT_TRUE(run());
    EXPECT_TRUE(texts().contains(QStringLiteral("Nenašel jsem soubory z výroby. Sestava bude bez dat z výroby.\n"
                                                "Chybí: Zirw/DATA/CENIK.DBF")))
        << texts().join(u'|').toStdString();
}

TEST_F(Costing, ASecondRunReplacesTheFirstAndALockedProductTableIsSaidSo)
{
    lines({{{"CISLO", Value(Decimal(5))}}});
    employee(1, 5, {{400, "1000"}});
    ASSERT_TRUE(zir("ZIR_CEN")->append({{0, num("11")}, {3, num("5")}}));
    bakery({"(11, 'Rohlík', 'ks')"}, {"(202503, 11, 10, 100, 0, 0, 0)"});
    ASSERT_TRUE(run());
    ASSERT_TRUE(run());
    // Rows left over from the first run would show here as doubled entries, and as 200 in the
    // revenue below.
    EXPECT_EQ(sources(), (QStringList{"5/DUFO", "5/ZIRW"}));
    EXPECT_EQ(nakls(5, "VYNOS_KC"), d("100"));

    // Another workstation holds the product table.
    DataSession& other = app.sessions->create(SessionSettings::window());
    UseOptions o;
    o.alias = QStringLiteral("ZIR_CEN");
    WorkArea* theirs = other.use(QDir(dir.path()).filePath(QStringLiteral("ZIR_CEN.dbf")), o);
    ASSERT_TRUE(theirs && theirs->lockTable());
    ASSERT_TRUE(run());
    EXPECT_TRUE(texts().contains(QStringLiteral("Tabulku výrobků ZIR_CEN právě upravuje jiná stanice.\n"
                                                "Sestava bude bez dat z výroby, zkuste to za chvíli.")))
        << texts().join(u'|').toStdString();
    // The revenue of the two earlier runs is gone as well, so a locked product table yields no
    // bakery data at all, not the old figures.
    EXPECT_EQ(sources(), QStringList{"5/DUFO"});
    EXPECT_TRUE(other.closeAll());
}

TEST_F(Costing, TheLineTransferTableFollowsTheBakerysLines)
{
    WorkArea* zl = zir("ZIR_LINKY");
    // Number and name are out of date against the bakery's table written below; the 5 in the last
    // field was filled in by the user.
    ASSERT_TRUE(zl->append({{0, Value(QStringLiteral("A1"))}, {1, num("1")}, {2, Value(QStringLiteral("Stará"))}, {3, num("5")}}));
    EXPECT_EQ(obnovZirLinky(app, s()), -1) << "no VYR_LINKY in the folder: nothing said";
    EXPECT_TRUE(dialogs.messages().isEmpty());

    writeForeignTable(file("zirw/data", "vyr_linky.dbf"), QStringLiteral("ID C(10); CISLO N(4,0); POPIS C(50)"),
                      {"('A1', 3, 'Pečivo jemné')", "('B2', 4, 'Chléb')"});
    // The result is the number of added rows: B2 is new, while A1 is found by its ID and just
    // updated.
    EXPECT_EQ(obnovZirLinky(app, s()), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Doplňte linky do převodní tabulky."));
    k->pripravLinky();
    EXPECT_EQ(column(zl, "ID"), (QStringList{"A1", "B2"}));
    EXPECT_EQ(column(zl, "POPIS"), (QStringList{"Pečivo jemné", "Chléb"}));
    EXPECT_EQ(column(zl, "LINKA"), (QStringList{"5", "0"}));

    WorkArea* cesty = s().area(QStringLiteral("D_CESTY"));
    // An empty path returns -1 just like a folder without the table, but this time the user is
    // told, so the return value alone does not tell the two apart.
    ASSERT_TRUE(cesty->goTop() && cesty->replace(u"P_DATA", Value(QString())));
    dialogs.clear();
    EXPECT_EQ(obnovZirLinky(app, s()), -1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavte cestu k datům pekárny v nabídce SPRÁVA."));
}
