// The printed forms of the pension-savings reports: R1DUCH_SPOR over xDUCH_SPOR, rvyuct_ds1 over
// xDS1 and rvyuct_ds2 over xDS2, with the company settings; the figures read back beside their
// captions and row numbers. DUFO_LAYOUT_PNG=<folder> writes the pages to look at.

#include "dictionary/repair.h"
#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using dufo::testing::LayoutRun;

namespace {

// The numeric columns are given Decimal values, so every number in the tests goes through this
// wrapper.
Value n(qint64 v) { return Value(Decimal(v)); }
// The literals hold Czech letters in UTF-8, so they are decoded as such; a Latin-1 conversion
// would spoil names such as "Lučná".
Value t(const char* s) { return Value(QString::fromUtf8(s)); }

struct PensionLayouts : LayoutRun {
    void SetUp() override
    {
        QList<FieldDef> fields;
        // The company table takes its columns from the dictionary, less those of type 'M', so the
        // layouts find the fields under their real names and types.
        for (const FieldDef& f : tableFields(QStringLiteral("DOD")))
            if (f.type != 'M')
                fields << f;
        WorkArea* dod = cursor(QStringLiteral("DOD"), fields, {});
        // Only the named columns are filled. The "&" in the company name and the "CZ" before the
        // tax number are there on purpose: the first must be printed as it stands, the second must
        // be dropped.
        add(dod, {{"XC_UFO", n(451)}, {"XC_UFO_UP", n(2001)}, {"DDIC", t("CZ12345678")}, {"XTYP_DS", t("P")},
                  {"XPO_NAZEV", t("Dílna & syn s.r.o.")}, {"DULI", t("Lučná")}, {"DULIC", t("12")}, {"DOBE", t("Praha")},
                  {"DPSC", n(11000)}, {"DJME", t("Malá")}, {"DJME_JM", t("Eva")}, {"DTEL", t("222333444")}});
    }
    // Returns the `count` texts that follow the caption on the page, which ties a figure to its
    // place in the form and not just to its presence.
    QStringList after(const report::Page& p, const char* caption, int count = 1, int k = 0)
    {
        return following(p, QString::fromUtf8(caption), count, k);
    }
};

}  // namespace

TEST_F(PensionLayouts, MonthlyReportR1DuchSpor)
{
    // The values of each row stand in the order of the field list, so a column added there needs a
    // value at the same place in all three rows. The overpayments are negative, zero and positive
    // to show the sign in the row and in the totals.
    WorkArea* x = cursor(QStringLiteral("xDUCH_SPOR"),
                         {{"PORADI", 'N', 5, 0}, {"CCIS", 'N', 10, 0}, {"CRODC", 'C', 11, 0}, {"PRIJMENI", 'C', 30, 0},
                          {"JMENO", 'C', 20, 0}, {"DUCH_SML", 'C', 10, 0}, {"ZAKLAD", 'N', 10, 0}, {"ZALOHA", 'N', 10, 0},
                          {"PREPLATEK", 'N', 10, 0}},
                         {{n(1), n(1), t("750101/0001"), t("Novák"), t("Jan"), t("1234567"), n(10000), n(500), n(-100)},
                          {n(2), n(3), t("750101/0003"), t("Agentová"), t("Ida"), t("7654321"), n(6001), n(300), n(0)},
                          {n(3), n(7), t("750101/0007"), t("Čermák"), t("Aleš"), t("5550001"), n(8000), n(400), n(50)}});
    // Both variables must be set before the run: 201503 is printed as "03/2015" and the date as
    // "10.04.2015".
    scope.set("obdobiX", n(201503));
    scope.set("ldDatum1", Value(QDate(2015, 4, 10)));
    const auto pages = run(QStringLiteral("R1DUCH_SPOR"), x);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const report::Page& p = pages->pages[0];
    EXPECT_EQ(after(p, "HLÁŠENÍ", 2), (QStringList{"o sraženém pojistném na důchodové spoření", "za měsíc 03/2015"}));
    EXPECT_EQ(after(p, "Daňové identifikační číslo / variabilní symbol plátce"), QStringList{"12345678"});
    EXPECT_EQ(after(p, "Název plátce (obchodní firma) / příjmení, jméno, titul"), QStringList{"Dílna & syn s.r.o."});
    // "neodvedeno" ends the table heading, so the first employee's row follows it. The last figure
    // is computed by the layout: 500 − (−100) = 600.
    EXPECT_EQ(after(p, "neodvedeno", 9),
              (QStringList{"1", "1234567", "Novák", "Jan", "750101/0001", "10 000", "500", "-100", "600"}));
    EXPECT_EQ(after(p, "Čermák", 5), (QStringList{"Aleš", "750101/0007", "8 000", "400", "50"}));
    // The totals are sums over the three rows: 10000 + 6001 + 8000 = 24001 for the bases and 500 +
    // 300 + 400 = 1200 for the premiums.
    EXPECT_EQ(after(p, "Úhrn vyměřovacích základů"), QStringList{"24 001"});
    EXPECT_EQ(after(p, "Úhrn pojistného"), QStringList{"1 200"});
    // −100 + 0 + 50 = −50; taking it from the premiums raises the next line to 1200 − (−50) =
    // 1250.
    EXPECT_EQ(after(p, "Přeplatek pojistného snížený o neodvedené pojistné"), QStringList{"-50"});
    EXPECT_EQ(after(p, "Sražené pojistné (ř. 2 − ř. 3)"), QStringList{"1 250"});
    EXPECT_EQ(after(p, "Počet poplatníků"), QStringList{"3"});
    EXPECT_EQ(after(p, "Datum:"), QStringList{"10.04.2015"});
    // the row numbers of the summary in order
    EXPECT_EQ(after(p, "III. ODDÍL – Úhrnné údaje za měsíc", 2), (QStringList{"1", "Úhrn vyměřovacích základů"}));
}

TEST_F(PensionLayouts, YearlyStatementPages)
{
    QList<FieldDef> f1{{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 22, 0}, {"CJME", 'C', 15, 0}, {"DUCH_SML", 'C', 10, 0}, {"DS_ANO", 'L', 1, 0}};
    // Makes the flags M01 to M12; the month is padded to two digits, so 1 gives "M01".
    for (int m = 1; m <= 12; ++m)
        f1 << FieldDef{QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), 'L', 1, 0};
    f1 << FieldDef{"ZAKLAD", 'N', 12, 0} << FieldDef{"ZALOHY", 'N', 12, 0} << FieldDef{"DODATECNE", 'N', 12, 0};
    WorkArea* x1 = cursor(QStringLiteral("xDS1"), f1, {});
    // Months not named here stay false and are printed as "N".
    add(x1, {{"CCIS", n(1)}, {"CPRI", t("Nová")}, {"CJME", t("Jana")}, {"DUCH_SML", t("NEW-1")}, {"M01", Value(true)},
             {"M02", Value(true)}, {"M03", Value(true)}, {"ZAKLAD", n(30000)}, {"ZALOHY", n(1500)}, {"DODATECNE", n(70)}});
    add(x1, {{"CCIS", n(2)}, {"CPRI", t("Černý")}, {"CJME", t("Jan")}, {"DUCH_SML", t("222")}, {"M05", Value(true)},
             {"ZAKLAD", n(5010)}, {"ZALOHY", n(251)}});
    // The rows were appended one after another, so the cursor goes back to the first before the
    // run.
    x1->goTop();
    scope.set("tx_rok", t("2015"));
    auto pages = run(QStringLiteral("rvyuct_ds1"), x1);
    ASSERT_TRUE(pages);
    const report::Page& p1 = pages->pages[0];
    EXPECT_EQ(after(p1, "VYÚČTOVÁNÍ", 2), (QStringList{"pojistného na důchodové spoření", "za kalendářní rok 2015"}));
    // Sixteen texts: the first name, twelve month flags and three sums. The contract number does
    // not stand between the name and the flags.
    EXPECT_EQ(after(p1, "Nová", 16),
              (QStringList{"Jana", "A", "A", "A", "N", "N", "N", "N", "N", "N", "N", "N", "N", "30 000", "1 500", "70"}));
    // 30000 + 5010 = 35010, and below it 1500 + 251 = 1751.
    EXPECT_EQ(after(p1, "Úhrn vyměřovacích základů"), QStringList{"35 010"});
    EXPECT_EQ(after(p1, "Úhrn pojistného – záloh"), QStringList{"1 751"});
    EXPECT_EQ(after(p1, "Úhrn dodatečně odvedeného pojistného"), QStringList{"70"});
    EXPECT_EQ(after(p1, "Počet poplatníků"), QStringList{"2"});

    WorkArea* x2 = cursor(QStringLiteral("xDS2"), {{"MESIC", 'N', 2, 0}, {"ZAKLAD", 'N', 12, 0}, {"ZALOHY", 'N', 12, 0}, {"DODATECNE", 'N', 12, 0}}, {});
    for (int m = 1; m <= 12; ++m)
        add(x2, {{"MESIC", n(m)}, {"ZAKLAD", n(m <= 3 ? 10000 : 0)}, {"ZALOHY", n(m <= 3 ? 500 : 0)}, {"DODATECNE", n(m == 2 ? 100 : m == 3 ? -30 : 0)}});
    x2->goTop();
    pages = run(QStringLiteral("rvyuct_ds2"), x2);
    ASSERT_TRUE(pages);
    const report::Page& p2 = pages->pages[0];
    // A zero correction is left blank, so January gives four texts and February and March five
    // each; "04" then shows where the next row begins. The last figure is premium less correction:
    // 500 − 100 = 400, 500 − (−30) = 530.
    EXPECT_EQ(after(p2, "Pojistné po opravě", 15),
              (QStringList{"01", "10 000", "500", "500", "02", "10 000", "500", "100", "400", "03", "10 000", "500", "-30", "530", "04"}));
    EXPECT_EQ(after(p2, "Úhrn pojistného"), QStringList{"1 500"});
    // The corrections add up to 100 − 30 = 70, so 1500 − 70 = 1430.
    EXPECT_EQ(after(p2, "Úhrn pojistného po opravě (ř. 2 − ř. 3)"), QStringList{"1 430"});
}
