// The statistics over closed periods and intervals, each run whole on a small company: its
// figures read back from the exported sheet, its layout printed and read back from the PDF.

#include "periods_fixture.h"

#include "outputs/statistics/periods/periods_common.h"

using namespace dufo;
using namespace dufo::test;
using namespace dufo::outputs;

namespace {

constexpr qint64 kBig = 1234567890;  // a ten-digit employee number

}  // namespace

// The guard comes before the file question, and an export only reports success after the file
// was written and read back.
TEST_F(PeriodStats, AnOpenIntervalIsRefusedBeforeTheFileQuestion)
{
    st->obd2 = 202504;
    for (auto* run : {&rek_celk, &rek_str, &ukazatele_celkem, &presc_rozbor, &nakl_linek, &zatizeni, &odvody_celkem,
                      &slozka1_celkem}) {
        dialogs.clear();
        EXPECT_FALSE(run(*st, true));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Lze vytisknout pouze za uzavřené období."));
    }
    EXPECT_EQ(fileQuestions, 0);

    st->obd2 = 202503;
    xlsx = dir.path() + QStringLiteral("/chybi/vystup.xlsx");  // a folder that is not there
    dialogs.clear();
    EXPECT_FALSE(rek_celk(*st, true));
    EXPECT_FALSE(dialogs.lastText().startsWith(QStringLiteral("Data byla uložena"))) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains(xlsx)) << dialogs.lastText().toStdString();
}

// Component 500 of 100.40 in each of three months sums to 301.20 and is rounded up once to 302;
// 900 paid to an account becomes 901 by the snapshot of the row's own period; per centre the
// centre is the snapshot's cost centre.
TEST_F(PeriodStats, RecapitulationOverTheInterval)
{
    put("SLM", FieldRow().with(u"LCIS", Value(500)).with(u"LNAZ", Value(QStringLiteral("SP zaměstnavatel"))));
    for (int p : {202501, 202502, 202503}) {
        snapshot(p, person(1, "Novák").with(u"CVYU", Value(p != 202502)).with(u"CNAKL", Value(p == 202503 ? 7 : 3)));
        stored(p, 1, 500, "100.40");
        stored(p, 1, 900, "1000");
        stored(p, kBig, 100, "50", "8", "1");
    }
    stored(202412, 1, 500, "999");  // outside the interval
    ASSERT_TRUE(rek_celk(*st, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Data byla uložena do souboru %1.").arg(xlsx));
    EXPECT_EQ(rows({"DSLM", "DNAZ", "DHOD", "DDNU", "DCASTKA"}),
              (QStringList{"100|Měsíční mzda|24|3|150", "500|SP zaměstnavatel|0|0|302", "900|K výplatě|0|0|1000",
                           "901|Částka k výplatě z účtu|0|0|2000"}));

    ASSERT_TRUE(rek_str(*st, true));
    EXPECT_EQ(rows({"DSTR", "DSLM", "DCASTKA"}),
              (QStringList{"0|100|150", "3|500|201", "3|900|1000", "3|901|1000", "7|500|101", "7|901|1000"}));

    ASSERT_TRUE(rek_celk(*st, false));
    const QString text = pdfText(QStringLiteral("r0slozky_interval"));
    EXPECT_TRUE(text.contains(QStringLiteral("Období: 2025/01 - 2025/03"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("302,00"))) << text.toStdString();
}

// Indicators by employee and by period, overtime only through the company's list, sickness as
// working days of the row's own month; the overtime analysis reads five sloty of the list.
TEST_F(PeriodStats, WageIndicatorsAndOvertime)
{
    setDod("DPRES", Value(QStringLiteral("305, 307")));
    put("PRAC", person(kBig, "Dlouhý"));
    snapshot(202503, person(kBig, "Dlouhý"));
    for (int p : {202501, 202502, 202503}) {
        stored(p, kBig, -5, "0", "160");
        stored(p, kBig, 400, "30000");
        stored(p, kBig, 305, "500", "2");
    }
    stored(202502, kBig, 351, "900", "5");  // not in the list
    stored(202502, kBig, -4, "0", "16", "2");
    // 20 Feb to 10 Mar, in February: 20, 21, 24, 25, 26, 27, 28
    stored(202502, kBig, 641, "2000", "0", "0", QDate(2025, 2, 20), QDate(2025, 3, 10));
    stored(202502, 5, 600, "100");  // an employee the snapshot lacks: no name
    ASSERT_TRUE(ukazatele_celkem(*st, true));
    EXPECT_EQ(rows({"PRAC", "JMENO", "HODINY", "DOVOLENA", "DOVOLENAH", "NEMOCP", "PRESCAS", "HRUBA", "CISTA"}),
              (QStringList{"5||0|0|0|0|0|0|100", "1234567890|Dlouhý Jan|480|2|16|7|6|90000|0"}));
    ASSERT_TRUE(ukazatele_mesicne(*st, true));
    EXPECT_EQ(rows({"PRAC", "OBDOBI", "HODINY", "NEMOCP"}),
              (QStringList{"5|202502|0|0", "1234567890|202501|160|0", "1234567890|202502|160|7", "1234567890|202503|160|0"}));

    ASSERT_TRUE(presc_rozbor(*st, true));
    EXPECT_EQ(rows({"PRAC", "JMENO", "CELK", "PRESC1", "PRESC2", "PRESC3"}),
              (QStringList{"5||0|0|0|0", "1234567890|Dlouhý Jan|480|6|0|0"}));

    const struct {
        const char* list;
        std::array<int, 5> sloty;
    } lists[] = {{"305,307,351", {305, 307, 351, 0, 0}},
                 {"1,2,3,4,5,6", {1, 2, 3, 4, 5}},
                 {" 305 , 307", {305, 307, 0, 0, 0}},
                 {"305,3071234", {305, 30712, 0, 0, 0}}};
    for (const auto& l : lists)
        EXPECT_EQ(periods::slotyPrescasu(QString::fromLatin1(l.list)), l.sloty) << l.list;

    setDod("DPRES", Value(QString()));
    dialogs.clear();
    EXPECT_FALSE(presc_rozbor(*st, false));
    EXPECT_EQ(dialogs.waitTexts().value(0), QStringLiteral("Nevyplněny údaje o přesčasech v informacích o firmě !"));
}

// Contributions of the interval for every employee with a stored row; of a year only for the
// employees of the December snapshot that pass the filters there.
TEST_F(PeriodStats, ContributionsPerEmployee)
{
    snapshot(202503, person(1, "Novák"));
    stored(202501, 1, 400, "20000");
    stored(202501, 1, 590, "1000");
    stored(202502, 1, 592, "200");
    stored(202502, 1, 591, "15");
    stored(202502, 1, 586, "1267");
    stored(202503, 2, 100, "5000");  // only a component outside the table, not in the snapshot
    ASSERT_TRUE(odvody_celkem(*st, true));
    EXPECT_EQ(rows({"PRAC", "JMENO", "ZAKL", "DP_ZAL", "DP_SR", "DP_SLEVA"}),
              (QStringList{"1|Novák Jan|20000|1200|15|1267", "2||0|0|0|0"}));
    ASSERT_TRUE(odvody_mesicne(*st, true));
    EXPECT_EQ(rows({"PRAC", "OBD", "ZAKL", "DP_ZAL"}), (QStringList{"1|202501|20000|1000", "1|202502|0|200", "2|202503|0|0"}));

    // The year 2024: the December snapshot holds employee 3 in pay centre 5 and employee 4 in 6.
    snapshot(202412, person(3, "Třetí").with(u"CSTR", Value(5)));
    snapshot(202412, person(4, "Čtvrtý").with(u"CSTR", Value(6)));
    stored(202403, 3, 400, "111");
    stored(202412, 3, 400, "222");
    stored(202406, 4, 400, "777");
    stored(202406, 9, 400, "444");  // not in the snapshot
    st->rok = 2024;
    st->vypls = 5;
    ASSERT_TRUE(odvody_rok(*st));
    QString text = pdfText(QStringLiteral("r0mlistr_rok"));
    EXPECT_TRUE(text.contains(QStringLiteral("Třetí Jan")) && text.contains(QStringLiteral("333,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("777,00")) || text.contains(QStringLiteral("444,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("rok 2024")));
    st->vypls = 0;
    ASSERT_TRUE(odvody_mes(*st));
    text = pdfText(QStringLiteral("r0mlist_rok"));
    EXPECT_TRUE(text.contains(QStringLiteral("2024/03")) && text.contains(QStringLiteral("Čtvrtý Jan"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("444,00")));
}

// Line costs: each month under the line of that month's snapshot, line 0 from the register, a
// component of two user columns in both; SOCPOJ_S is there (zero) for the shared layout.
TEST_F(PeriodStats, LineCostsOverTheInterval)
{
    put("LINKY", FieldRow().with(u"CISLO", Value(7)).with(u"NAZEV", Value(QStringLiteral("Lisovna"))));
    put("NAST_SEST", FieldRow()
                         .with(u"ID", Value(11))
                         .with(u"POPIS", Value(QStringLiteral("Prémie")))
                         .with(u"CSL1", Value(QStringLiteral("120, 400")))
                         .with(u"CSL2", Value(QStringLiteral("120")))
                         .with(u"NSL1A", Value(QStringLiteral(" Prémie+hrubá "))));
    put("PRAC", person(2, "Bez linky").with(u"CLINKY", Value(9)));
    for (int p : {202501, 202502, 202503}) {
        snapshot(p, person(1, "Novák").with(u"CLINKY", Value(p == 202503 ? 8 : 7)));
        stored(p, 1, -5, "0", "160");
        stored(p, 1, 400, "1000");
        stored(p, 1, 500, "248");
        stored(p, 1, 510, "90");
        stored(p, 1, 120, "10");
    }
    stored(202502, 2, 600, "700");   // no snapshot: the register's line
    stored(202502, 3, 600, "50");    // nowhere: line 0
    st->id_sestava = 11;
    ASSERT_TRUE(nakl_linek(*st, true));
    EXPECT_EQ(rows({"CLINKY", "NAZLINKY", "POCET", "HODINY", "HRUBA", "SOCPOJ", "SOCPOJ_S", "ZDRPOJ", "SHRUBA", "CISTA", "KC1", "KC2", "KC3"}),
              (QStringList{"0||0|0|0|0|0|0|0|50|0|0|0", "7|Lisovna|2|320|2000|496|0|180|2676|0|2020|20|0",
                           "8||1|160|1000|248|0|90|1338|0|1010|10|0", "9||0|0|0|0|0|0|0|700|0|0|0"}));
    ASSERT_TRUE(nakl_linek(*st, false));
    const QString text = pdfText(QStringLiteral("rvykstr_interval"));
    EXPECT_TRUE(text.contains(QStringLiteral("SKUTEČNOST")) && text.contains(QStringLiteral("Prémie+hr")))
        << text.toStdString();
}

// Risk hours: days at the snapshot's daily hours, every code of the snapshot, a further
// employment under its main one, holiday and listed compensations left out.
TEST_F(PeriodStats, HoursInRiskCategories)
{
    setDod("DDOV", Value(130));
    setDod("DNAHO", Value(QStringLiteral("150")));
    put("PRAC", person(1, "Novák").with(u"CZAR", Value(QStringLiteral("Lakýrník"))));
    put("RIZIKA", FieldRow().with(u"KOD", Value(QStringLiteral("A"))).with(u"NAZEV", Value(QStringLiteral("Hluk"))));
    for (int p : {202502, 202503}) {
        snapshot(p, person(1, "Novák").with(u"ZATIZENI", Value(QStringLiteral("A C"))).with(u"CHODD", Value(dec("7.5"))));
        snapshot(p, person(2, "Novák").with(u"ZATIZENI", Value(QStringLiteral("C"))).with(u"CCISH", Value(1)));
        stored(p, 1, 100, "0", "0", "2");  // 2 days at 7.5 h
        stored(p, 2, 110, "0", "4");
        stored(p, 1, 130, "0", "8");  // holiday
        stored(p, 1, 150, "0", "8");  // listed compensation
        stored(p, 1, 201, "0", "8");  // above 200
    }
    stored(202501, 1, 100, "0", "8");  // no snapshot
    snapshot(202501, person(3, "Bez rizika"));
    stored(202501, 3, 100, "0", "8");
    ASSERT_TRUE(zatizeni(*st, true));
    EXPECT_EQ(rows({"DPRAC", "KOD", "RIZIKO", "DHODM", "DHOD", "JMENO", "ZARAZENI"}),
              (QStringList{"1|A|Hluk|15|30|Novák Jan|Lakýrník", "1|C||19|38|Novák Jan|Lakýrník"}));
    ASSERT_TRUE(zatizeni(*st, false));
    EXPECT_TRUE(pdfText(QStringLiteral("r_zatizeni")).contains(QStringLiteral("Odpracované hodiny v riziku")));
}

// One component: no component stops before any file question; the measure follows the unit;
// the heading names the component.
TEST_F(PeriodStats, OneComponentPerEmployee)
{
    st->cslm1 = 0;
    EXPECT_FALSE(slozka1_celkem(*st, true));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zvolte složku mzdy."));
    EXPECT_EQ(fileQuestions, 0);

    snapshot(202503, person(1, "Novák"));
    stored(202501, 1, 120, "1000", "8", "1");
    stored(202503, 1, 120, "500", "4", "0.5");
    stored(202503, 2, 120, "99");  // not in the snapshot
    st->cslm1 = 120;
    const struct {
        int unit;
        const char* hodnota;
    } units[] = {{1, "1500"}, {2, "1500"}, {3, "12"}, {4, "1.5"}};
    for (const auto& u : units) {
        st->stav_prehl1 = u.unit;
        ASSERT_TRUE(slozka1_celkem(*st, true));
        EXPECT_EQ(rows({"PRAC", "JMENO", "OBD", "HODNOTA", "DDNU", "DHOD", "DCASTKA"}),
                  QStringList{QStringLiteral("1|Novák Jan|0|%1|1.5|12|1500").arg(u.hodnota)});
    }
    ASSERT_TRUE(slozka1_mesicne(*st, true));
    EXPECT_EQ(rows({"OBD", "HODNOTA"}), (QStringList{"202501|1", "202503|0.5"}));

    EXPECT_EQ(periods::slozka1Text(400, "x"), QStringLiteral("Přehled hrubých mezd pracovníků za období"));
    EXPECT_EQ(periods::slozka1Text(120, ""), QStringLiteral("Přehled za složku 120 - za období"));
    EXPECT_EQ(periods::slozka1Text(12, "Prémie "), QStringLiteral("Přehled za složku  12 - Prémie - za období"));
}

// Last year's holiday in money: 2 hours at 150.25 give 301 (300.50 half up), 102 and 403;
// retired employees are left out.
TEST_F(PeriodStats, LastYearsHolidayInMoney)
{
    put("PRAC", person(1, "Novák").with(u"CDOVOLZ", Value(dec("2"))).with(u"CPRUH1", Value(dec("150.25"))));
    put("PRAC", person(2, "Vyřazený").with(u"CDOVOLZ", Value(dec("8"))).with(u"CPRUH1", Value(dec("200"))).with(u"CVYR", Value(true)));
    st->stav_prac = 3;  // the option plays no part
    ASSERT_TRUE(dovol_v_kc(*st, true));
    EXPECT_EQ(rows({"PRAC", "JMENO", "ZUSTATEK", "PRUMER", "CASTKA", "POJIST_34", "CELKEM"}),
              QStringList{"1|Novák Jan|2|150.25|301|102|403"});
    ASSERT_TRUE(dovol_v_kc(*st, false));
    EXPECT_TRUE(pdfText(QStringLiteral("r0dovolz")).contains(QStringLiteral("403,00")));
}

// Holiday over twelve months: from 2022 in hours with the December snapshot's balance; in 2021
// old holiday (marked rows) in days apart from the new holiday in hours.
TEST_F(PeriodStats, HolidayBalances)
{
    setDod("DOBDZ", Value(Decimal(202501)));
    app.obdobi = Period(202501);
    setDod("DDOV", Value(130));
    setDod("DDOVP", Value(131));
    put("PRAC", person(1, "Novák"));  // the register stands in for the snapshot of a period not closed
    snapshot(202412, person(1, "Novák").with(u"CDOVOL", Value(dec("160"))).with(u"CDOVOLZ", Value(dec("16")))
                         .with(u"CDOVOLV", Value(dec("40"))));
    stored(202405, 1, 131, "0", "8");   // paid out in May: proplac only
    stored(202412, 1, 130, "0", "16");
    stored(202412, 1, 131, "0", "4");
    st->obd3 = 202401;
    ASSERT_TRUE(dovol22(*st, true));
    // 16 + 160 - 40 - 16 - 4
    EXPECT_EQ(rows({"PRAC", "ZMINULA", "NAROK", "KVE_2024", "PRO_2024", "PROPLAC", "VYCERP", "ZBYTEK"}),
              QStringList{"1|16|160|0|16|12|40|116"});
    st->obd3 = 202404;
    ASSERT_TRUE(dovol22(*st, true));  // the months summed: 16 taken, 8 + 4 paid out
    EXPECT_EQ(rows({"ZMINULA", "NAROK", "PROPLAC", "VYCERP", "ZBYTEK"}), QStringList{"0|0|12|28|0"});

    snapshot(202112, person(2, "Loňský").with(u"CDOVOL", Value(dec("160"))).with(u"CDOVOLZ", Value(dec("5")))
                         .with(u"CDOVOLV", Value(dec("24"))).with(u"CDOVOLVS", Value(dec("3"))));
    stored(202103, 2, 130, "0", "1", "1", {}, {}, true);   // old: 1 day
    stored(202112, 2, 131, "0", "0", "2", {}, {}, true);   // old, paid out in December: 2 days
    stored(202112, 2, 130, "0", "8", "1");                 // new: 8 hours
    st->obd3 = 202101;
    dialogs.clear();
    ASSERT_TRUE(dovol21(*st, true));
    EXPECT_EQ(dialogs.messages().value(0).box.text,
              QStringLiteral("Dovolená je rozdělená na novou a starou. Nová je vyjádřená \nv hodinách,stará zůstává ve dnech!"));
    // new 160 - 24 - 8; old 5 - 3 - 2
    EXPECT_EQ(rows({"PRAC", "BRE_2021S", "PRO_2021N", "PRO_2021S", "PROPLACS", "ZBYTEKNOVA", "ZBYTEKSTAR"}),
              QStringList{"2|1|8|0|2|128|0"});
}

// A page of each layout, printed from the statistic that feeds it.
TEST_F(PeriodStats, EveryLayoutPrints)
{
    setDod("DPRES", Value(QStringLiteral("305")));
    put("PRAC", person(1, "Novák").with(u"CDOVOLZ", Value(dec("2"))).with(u"CPRUH1", Value(dec("150.25"))));
    for (int p : {202501, 202502, 202503}) {
        snapshot(p, person(1, "Novák").with(u"ZATIZENI", Value(QStringLiteral("A"))));
        stored(p, 1, -5, "0", "160");
        stored(p, 1, 100, "20000", "160", "20");
        stored(p, 1, 305, "500", "2");
        stored(p, 1, 400, "20500");
        stored(p, 1, 600, "15000");
    }
    st->cslm1 = 100;
    const struct {
        const char* layout;
        std::function<bool()> run;
        const char* text;
        bool names = true;  // the layout lists employees
    } cases[] = {
        {"r0mzdy", [&] { return ukazatele_celkem(*st, false); }, "Přehled mzdových ukazatelů"},
        {"r0mzdyo", [&] { return ukazatele_mesicne(*st, false); }, "2025/02"},
        {"r0pr_prehl", [&] { return presc_rozbor(*st, false); }, "Rozbor přesčasů"},
        {"r0prehl_sl", [&] { st->stav_prehl1 = 1; return slozka1_celkem(*st, false); }, "Přehled za složku 100"},
        {"r0prehl_slo", [&] { return slozka1_mesicne(*st, false); }, "2025/03"},
        {"r0prehl2_sl", [&] { st->stav_prehl1 = 3; return slozka1_celkem(*st, false); }, "v hodinách"},
        {"r0prehl2_slo", [&] { return slozka1_mesicne(*st, false); }, "480,00"},
        {"r0dovol21", [&] { st->obd3 = 202501; return dovol21(*st, false); }, "nová h"},
        {"r0dovol221", [&] { st->obd3 = 202404; return dovol21(*st, false); }, "Kvě"},
        {"r0mlistr", [&] { return odvody_celkem(*st, false); }, "období 2025/01 - 2025/03"},
        {"r0slozks", [&] { return rek_str(*st, false); }, "Středisko 3", false},
        {"r0dovol2_hodiny", [&] { st->obd3 = 202404; return dovol22(*st, false); }, "Přehled čerpání dovolené v hodinách za období"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_TRUE(c.run());
        const QString text = pdfText(QString::fromLatin1(c.layout));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.text))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Novák Jan")), c.names) << text.toStdString();
    }
}
