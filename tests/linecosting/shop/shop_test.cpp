// The shop variant of the line costing: attendance minutes per shop, and a run over the shop
// program's takings, the ledger and the attendance program, all written by python3-dbf.

#include "linecosting/shop/fmkeru_ma_logic.h"
#include "linecosting/costing/zir_tables.h"
#include "linecosting/shop/hodiny_ma.h"

#include "../foreign_tables.h"
#include "tests/settings/codelists/codelists_fixture.h"

#include <QDir>

#include <memory>

using namespace dufo;
using namespace dufo::linecosting;

namespace {

const QString kStr = [] {
    QString s = QStringLiteral("ID N(10,0); CISLO N(4,0); NAZEV C(30); VYR L; MIN_PRIPR N(3,0); MIN_UKLID N(3,0)");
    for (const char* d : {"PO", "UT", "ST", "CT", "PA", "SO", "NE"}) {
        s += QStringLiteral("; %1_OD N(4,0); %1_DO N(4,0)").arg(QString::fromLatin1(d));
        for (int v = 1; v <= 5; ++v)
            s += QStringLiteral("; %1_V%2_PR L").arg(QString::fromLatin1(d)).arg(v);
    }
    return s;
}();
const QString kPlan = QStringLiteral(
    "ID_STR N(10,0); DATUM D; ZAVRENO L; PLAN_OD N(4,0); PLAN_DO N(4,0); POC_V N(2,0); PL_V1_OD N(4,0); PL_V1_DO N(4,0); "
    "PL_V2_OD N(4,0); PL_V2_DO N(4,0); PL_V3_OD N(4,0); PL_V3_DO N(4,0); PL_V4_OD N(4,0); PL_V4_DO N(4,0); "
    "PL_V5_OD N(4,0); PL_V5_DO N(4,0)");
const QString kDoch = QStringLiteral("ID C(10); ID_STR N(10,0); ID_PRAC C(10); DATUM D; PLAC_DOBA N(6,0)");
// Every weekday open 8:00-18:00, shifts 1 and 2 with preparation and cleaning.
const QString kTyden = QStringLiteral(" + (800,1800,True,True,False,False,False)*7");

struct Shop : test::CodeListsFixture {
    DataSession& s() { return app.vq->session(); }
    QString folder(const char* name)
    {
        QDir(dir.path()).mkpath(QString::fromLatin1(name));
        return QDir(dir.path()).filePath(QString::fromLatin1(name));
    }
    void SetUp() override
    {
        CodeListsFixture::SetUp();
        app.ccfcis = dir.path() + u'/';
        table("D_CESTY", {}, {{{"TORGEL", Value(QStringLiteral("Torgel\\DATAC\\"))},
                               {"DOCHAZKA", Value(QStringLiteral("DOCHAZKA"))},
                               {"ORVA", Value(QStringLiteral("orva\\"))}}});
        for (const char* f : {"torgel/datac", "torgel/Archiv_2013", "dochazka", "orva"})
            folder(f);
    }
    void attendance(const QStringList& str, const QStringList& plan, const QStringList& doch)
    {
        const QString f = folder("dochazka");
        test::writeForeignTable(f + "/str.dbf", kStr, str, "cp852", "db3");
        test::writeForeignTable(f + "/DEN_PLAN.DBF", kPlan, plan, "cp852", "db3");
        test::writeForeignTable(f + "/Dochazka.dbf", kDoch, doch, "cp852", "db3");
    }
};

}  // namespace

TEST_F(Shop, MinutesOfSpansAndOfAShopMonth)
{
    struct Span {
        int od, do_, minut;
    };
    for (const Span& c : {Span{730, 1615, 525}, Span{2200, 600, 0}, Span{900, 900, 0}, Span{0, 2400, 1440}})
        EXPECT_EQ(vrat_dobu(c.od, c.do_), c.minut) << c.od << "-" << c.do_;

    // February 2013: 28 days from a Friday. Shop 5 open 8-18 every weekday; on Monday 4.2. its
    // plan says closed; 5.2. has two plans (the first counts) of three shifts, the third
    // passing midnight and not flagged; 6.2. names 7 shifts, of which 5 count and 2 are
    // flagged. Shop 7 has no times and no attendance; a retired shop and shop 900 get no row.
    attendance({"(1,5,'Most',False,10,15)" + kTyden, "(2,7,'Teplice',False,0,0)" + QStringLiteral(" + (0,0,False,False,False,False,False)*7"),
                "(3,8,'Zrušená',True,0,0)" + kTyden, "(4,900,'Sklad',False,0,0)" + kTyden},
               {"(1,D(2013,2,4),True,800,1800,1,800,1800,0,0,0,0,0,0,0,0)",
                "(1,D(2013,2,5),False,700,1900,3,700,1500,1100,1900,2200,600,0,0,0,0)",
                "(1,D(2013,2,5),False,600,2000,1,600,2000,0,0,0,0,0,0,0,0)",
                "(1,D(2013,2,6),False,800,1800,7,800,900,800,900,800,900,800,900,800,900)"},
               {"('a',1,'W',D(2013,2,3),200)", "('b',1,'W',D(2013,2,28),100)", "('c',1,'W',D(2013,3,1),999)",
                "('d',9,'W',D(2013,2,3),50)", "('e',3,'W',D(2013,2,3),70)"});
    ASSERT_TRUE(hodiny_ma(app, s(), 201302)) << dialogs.lastText().toStdString();
    WorkArea* d = s().area(QStringLiteral("DOCH_PROD1"));
    EXPECT_EQ(column(d, "CISLO"), (QStringList{"5", "7"}));
    d->goTop();
    // 25 days of 600 minutes, 720 on 5.2. and 600 on 6.2.; shifts 480 + 480 + 0 and 5 x 60.
    EXPECT_EQ(number(d, "OTEVRENO"), Decimal(16320));
    EXPECT_EQ(number(d, "PLAN"), Decimal(1260));
    EXPECT_EQ(number(d, "PRIPRAVA"), Decimal(40));
    EXPECT_EQ(number(d, "UKLID"), Decimal(60));
    EXPECT_EQ(number(d, "PLAC_DOBA"), Decimal(300));
    EXPECT_EQ(text(d, "NAZEV"), QStringLiteral("Most"));
    EXPECT_EQ(column(d, "PLAC_DOBA"), (QStringList{"300", "0"}));

    // A month 13 has no days; a missing table is reported and leaves the result as it was.
    EXPECT_FALSE(hodiny_ma(app, s(), 201313));
    QFile::remove(folder("dochazka") + "/DEN_PLAN.DBF");
    EXPECT_FALSE(hodiny_ma(app, s(), 201302));
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("DEN_PLAN.DBF"))) << dialogs.lastText().toStdString();
    EXPECT_EQ(column(s().area(QStringLiteral("DOCH_PROD1")), "CISLO"), (QStringList{"5", "7"}));
}

struct ShopRun : Shop {
    std::unique_ptr<fmkeru_ma_logic> m;
    WorkArea* vyplaty = nullptr;
    WorkArea* prac0 = nullptr;

    void SetUp() override
    {
        Shop::SetUp();
        WorkArea* dod = s().createCursor(QStringLiteral("DOD"), {{QStringLiteral("DOBDZ"), 'N', 6, 0},
                                                                {QStringLiteral("KERU_MA"), 'L', 1, 0}});
        ASSERT_TRUE(dod->append({{0, Value(Decimal(201305))}, {1, Value(true)}}));
        table("PRAC", {"CCIS"},
              {{{"CCIS", Value(Decimal(1))}, {"CLINKY", Value(Decimal(5))}},
               {{"CCIS", Value(Decimal(2))}, {"CLINKY", Value(Decimal(7))}},
               {{"CCIS", Value(Decimal(3))}, {"CLINKY", Value(Decimal(450))}}});
        WorkArea* oprac = s().createCursor(QStringLiteral("OPRAC"), {{QStringLiteral("COBDZ"), 'N', 6, 0},
                                                                    {QStringLiteral("CCIS"), 'N', 10, 0},
                                                                    {QStringLiteral("CLINKY"), 'N', 4, 0}});
        ASSERT_TRUE(oprac->append({{0, Value(Decimal(201301))}, {1, Value(Decimal(2))}}));
        // Earlier months: 201304 of employees 1 and 3 (a transport line), 201301 of employee 2
        // (whose snapshot has no line: the current one counts), 201212 outside the year.
        WorkArea* rok = s().createCursor(QStringLiteral("ROKDATA"), {{QStringLiteral("DOBD"), 'N', 6, 0},
                                                                    {QStringLiteral("DPRAC"), 'N', 10, 0},
                                                                    {QStringLiteral("DSLM"), 'N', 3, 0},
                                                                    {QStringLiteral("DCASTKA"), 'N', 12, 2}});
        for (const auto& [obd, ccis, castka] : {std::tuple{201304, 1, "9000"}, {201304, 3, "4000"}, {201301, 2, "8000"},
                                               {201212, 1, "7000"}})
            ASSERT_TRUE(rok->append({{0, Value(Decimal(obd))}, {1, Value(Decimal(ccis))}, {2, Value(Decimal(400))},
                                     {3, test::num(castka)}}));
        table("LINKY", {"CISLO"},
              {{{"CISLO", Value(Decimal(5))}, {"NAZEV", Value(QStringLiteral("Most"))}, {"U_VYNOSY", Value(QStringLiteral("602"))}},
               {{"CISLO", Value(Decimal(7))}, {"NAZEV", Value(QStringLiteral("Teplice"))}},
               {{"CISLO", Value(Decimal(20))}, {"NAZEV", Value(QStringLiteral("Severní prodejny"))},
                {"SUMA_LINEK", Value(QStringLiteral("5, 1000"))}},
               {{"CISLO", Value(Decimal(1000))}, {"NAZEV", Value(QStringLiteral("Prodejny"))}}});
        vyplaty = s().createCursor(QStringLiteral("VYPLATY"), {{QStringLiteral("DPRAC"), 'N', 10, 0},
                                                              {QStringLiteral("DSLM"), 'N', 3, 0},
                                                              {QStringLiteral("DHOD"), 'N', 7, 2},
                                                              {QStringLiteral("DCASTKA"), 'N', 12, 2}});
        prac0 = s().createCursor(QStringLiteral("PRAC0"), {{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("CLINKY"), 'N', 4, 0}});
        for (const auto& [ccis, slm, castka] : {std::tuple{1, 400, "10000"}, {1, 500, "2480"}, {1, 501, "100"},
                                               {1, 510, "900"}, {1, -5, "160"}, {2, 400, "20000"}})
            ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(ccis))}, {1, Value(Decimal(slm))}, {3, test::num(castka)}}));
        ASSERT_TRUE(otevriZir(app, app.ccfcis, QStringLiteral("ZIR_AGENT")));
        m = std::make_unique<fmkeru_ma_logic>(app, s());
        m->zaklad.obdobi = 201305;

        // Takings: the year's archive beside the shop folder wins over the shop folder's file.
        const QString kas = QStringLiteral("SKLAD N(6,0); DAT D; KTRZBA N(14,2); KTCOUNT N(10,0)");
        test::writeForeignTable(folder("torgel/Archiv_2013") + "/data_kas.dbf", kas,
                                {"(5,D(2013,5,2),1000,10)", "(5,D(2013,5,3),500,5)", "(7,D(2013,4,10),300,3)",
                                 "(5,D(2012,12,31),9999,9)"}, "cp1250", "db3");
        test::writeForeignTable(folder("torgel/datac") + "/DATA_KAS.DBF", kas, {"(5,D(2013,5,2),77777,1)"}, "cp1250", "db3");
        // The ledger with four analytic digits: seven-digit accounts.
        const QString posting = QStringLiteral("UCET N(8,0); STR N(3,0); OBDOBI N(6,0); MD N(14,2); DAL N(14,2)");
        test::writeForeignTable(folder("orva") + "/dod.dbf", "DPAU N(1,0)", {"(4,)"}, "cp852", "db3");
        test::writeForeignTable(folder("orva") + "/KNIHA.DBF", posting,
                                {"(6020001,1,201305,0,700)", "(6020001,1,201304,0,50)", "(602001,1,201305,0,11)"}, "cp852", "db3");
        test::writeForeignTable(folder("orva") + "/hlaknif.dbf", posting, {}, "cp852", "db3");
        // Paid minutes: 6000 in May, 601 in April.
        attendance({"(1,5,'Most',False,0,0)" + kTyden}, {},
                   {"('a',1,'W',D(2013,5,6),6000)", "('b',1,'W',D(2013,4,8),601)"});
    }

    // The shown NAKLS rows as "line|name|hruba|shruba|vynos_kc|vynos_poc|hodiny|msoucet".
    QStringList rows()
    {
        QStringList out;
        WorkArea* n = s().area(QStringLiteral("NAKLS"));
        for (n->goTop(); !n->eof(); n->skip(1)) {
            QStringList r{QString::number(get(n, "CLINKY").integer()), text(n, "NAZLINKY")};
            for (const char* f : {"HRUBA", "SHRUBA", "VYNOS_KC", "VYNOS_POC", "HODINY", "MSOUCET"})
                r << number(n, f).toString();
            out << r.join(u'|');
        }
        return out;
    }
};

TEST_F(ShopRun, MonthWithPeriodRowsShopTotalAndSumLines)
{
    const QStringList expected{
        // 501 lowers nothing; hours are the attendance's, the pay rows' -5 gives no head count.
        "5|Most|10000.00|13380.00|2200.00|15|100.00|1",
        "7|Teplice|20000.00|20000.00|0.00|0|0.00|1",
        // A sum line listing the line 1000 gets nothing from it.
        "20|Severní prodejny(SUMA)|0.00|0.00|2200.00|15|0.00|1",
        // The shops' total: their takings and, with the company's flag, their costs and hours.
        "1000|Prodejny(SUMA)|0.00|33380.00|2200.00|15|100.00|2",
        "1001|Období: 2013/04|9000.00|9000.00|350.00|3|10.00|2",
        // Months with attendance tables get their period row, with or without figures; the
        // employee whose snapshot carries no line counts on his current one.
        "1002|Období: 2013/03|0.00|0.00|0.00|0|0.00|2",
        "1003|Období: 2013/02|0.00|0.00|0.00|0|0.00|2",
        "1004|Období: 2013/01|8000.00|8000.00|0.00|0|0.00|2",
    };
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(m->vypocet({})) << dialogs.lastText().toStdString();
        EXPECT_EQ(rows(), expected) << "run " << run << "\n" << rows().join(u'\n').toStdString();
    }
    EXPECT_EQ(nazevObdobi(201305, 1001), QStringLiteral("Období: 2013/04"));
}

TEST_F(ShopRun, TransportLinesNeedTheSecondCompanysLines)
{
    dialogs.answerNext(ui::Answer::Ok);
    EXPECT_FALSE(m->naklady_dopravy(false));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nenašel jsem soubor (linky.dbf) z DUFO VOS."));
    EXPECT_TRUE(s().area(QStringLiteral("LINKY")));
    // The transport run: no discount of 501, only the lines 400-499 and 600-699 shown.
    ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(3))}, {1, Value(Decimal(400))}, {3, test::num("5000")}}));
    ASSERT_TRUE(vyplaty->append({{0, Value(Decimal(3))}, {1, Value(Decimal(501))}, {3, test::num("100")}}));
    ASSERT_TRUE(m->zaklad.vypocet({}, true));
    EXPECT_EQ(rows(), (QStringList{"450||5000.00|5000.00|0.00|0|0.00|2"}));
}

TEST_F(ShopRun, ShopNamesTakenIntoTheLinesOnOpening)
{
    test::writeForeignTable(folder("torgel/datac") + "/dodc.dbf", "DSKL N(6,0); DNA1 C(30); VYRAZEN L",
                            {"(5,'Most - náměstí',False)", "(7,'Teplice zavřeno',True)", "(9,'Ústí',False)"}, "cp1250", "db3");
    m->Init();
    WorkArea* l = s().area(QStringLiteral("LINKY"));
    l->setOrder(QStringLiteral("CISLO"));
    EXPECT_EQ(column(l, "CISLO"), (QStringList{"5", "7", "9", "20", "1000"}));
    EXPECT_EQ(column(l, "NAZEV"), (QStringList{"Most - náměstí", "Teplice", "Ústí", "Severní prodejny", "Prodejny"}));
}
