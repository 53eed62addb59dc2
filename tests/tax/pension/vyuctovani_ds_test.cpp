// The yearly pension-savings statement: the figures of a year gathered from ROKDATA and the
// snapshots, the document PDSVD1 against golden bytes (also before any gathering), its file, and
// the prints of both pages.

#include "tax/pension/fmvyuct_ds_logic.h"
#include "tax/pension/vyuctovani_ds.h"

#include "tests/cssz/xmllint.h"
#include "tests/payroll/run_fixture.h"
#include "vq_class/print/print_fixture.h"

#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"

#include <QDir>
#include <QFile>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::tax::pension;

namespace {

Value num(qint64 n) { return Value(Decimal(n)); }
// Amounts are written as text so that "10000.40" stays exact and does not pass through a double.
// The result of the parse is used unchecked, so the literal must be a valid number.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// Writes the month flags as one string, January first, in the letters of the document: savings in
// January to March give "AAANNNNNNNNN".
QString months(const Ds1Row& r)
{
    QString s;
    for (bool m : r.m)
        s += m ? u'A' : u'N';
    return s;
}

struct Statement : RunFixture {
    // Created in SetUp, because it needs the application that the base fixture has prepared by
    // then.
    std::unique_ptr<fmvyuct_ds_logic> logic;

    void SetUp() override
    {
        RunFixture::SetUp();
        WorkArea& dod = area("DOD");
        dod.goTop();
        // Stores all the company fields in one replace on the first row of DOD. The values come
        // back in the tests: office 451 in the document head, the tax number without "CZ", and the
        // short name in the proposed file name.
        ASSERT_TRUE(dod.replace({{dod.fieldIndex(u"XC_UFO"), num(451)},
                                 {dod.fieldIndex(u"DDIC"), Value(QStringLiteral("CZ12345678"))},
                                 {dod.fieldIndex(u"DVAR_DUCH"), num(0)},
                                 {dod.fieldIndex(u"XTYP_DS"), Value(QStringLiteral("F"))},
                                 {dod.fieldIndex(u"XFO_PRI"), Value(QStringLiteral("Dvořák"))},
                                 {dod.fieldIndex(u"ZKR_FM"), Value(QStringLiteral("Firma a.s."))}}));
        logic = std::make_unique<fmvyuct_ds_logic>(app);
        ASSERT_TRUE(logic->usefiles());
        logic->Init();
        // Set after Init(), so the tests work on 2015 whatever year Init() left there.
        logic->rok = 2015;

        // Employee 1 is "Nová" here but "Stará" in the snapshots below, so the result shows which
        // source gave the name.
        put("PRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Nová"))).with(u"CJME", Value(QStringLiteral("Jana")))
                        .with(u"DUCH_SML", Value(QStringLiteral("NEW-1"))));
        for (int m : {1, 2, 3})
            snapshot(1, 201500 + m, true, "Stará", "OLD-1");
        snapshot(3, 201501, false, "Nespoří", "");  // without pension savings: not listed
        snapshot(4, 201506, true, "Jen základ", "444");
        // Three premiums of 500 give 1500 for the year.
        for (int m : {1, 2, 3})
            wage(1, 201500 + m, 555, "500");
        // The 40 hundredths test the order of rounding: each month rounds to 10000, which gives
        // 30000, while rounding the sum 30001.20 would give 30001.
        for (int m : {1, 2, 3, 4})
            wage(1, 201500 + m, 497, "10000.40");  // month 4 is not flagged: left out
        // The two items work in opposite directions: 100 under 792 raises the correction of
        // February, 30 under 892 lowers that of March, so the year has 100 − 30 = 70.
        wage(1, 201502, 792, "100");
        wage(1, 201503, 892, "30");
        wage(2, 201505, 555, "250.50");  // no snapshot with the flag: listed, its month flagged
        wage(2, 201505, 497, "5010");
        wage(4, 201506, 497, "20000");   // a flagged month with a base and no premium
        // The months just before and just after 2015 carry a premium that would show up in the
        // sums if the bounds of the year were wrong.
        wage(1, 201412, 555, "999");     // another year
        wage(1, 201601, 555, "999");
    }
    // Stores the state of an employee in one month; `cobdz` is year and month as one number, such
    // as 201506 for June 2015.
    void snapshot(qint64 ccis, int cobdz, bool spori, const char* cpri, const char* sml)
    {
        put("OPRAC", employee(ccis).with(u"COBDZ", num(cobdz)).with(u"DUCH_SPOR", Value(spori))
                         .with(u"CPRI", Value(QString::fromUtf8(cpri))).with(u"DUCH_SML", Value(QString::fromUtf8(sml))));
    }
    // Hides the base function of the same name, hence the qualified call. Mind the order of the
    // arguments: here the period comes before the item, and both are plain integers, so a swap
    // would still compile.
    void wage(qint64 ccis, int dobd, int slm, const char* amount)
    {
        put("ROKDATA", RunFixture::wage(ccis, slm, dec(amount)).with(u"DOBD", num(dobd)));
    }
    // Reads the company row afresh at each call, after moving to the first row, so it sees what
    // DOD holds at that moment.
    CompanySettings settings()
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        return CompanySettings::read(dod);
    }
};

// The start of the document shared by two tests. It holds the office number from the set-up and
// the first and last day of 2015, so it fits only while those stay as they are.
const QByteArray kHead =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
    "<Pisemnost nazevSW=\"VIrizidozu\" verzeSW=\"1.0.0\">\n"
    "<PDSVD1 verzePis=\"01.02\">\n"
    "<VetaD dokument=\"VD1\" k_uladis=\"PDS\" c_ufo_cil=\"451\" vda_typ=\"B\" pojobd_od=\"01.01.2015\" pojobd_do=\"31.12.2015\"/>\n";

}  // namespace

TEST_F(Statement, FiguresOfTheYearPerEmployeeAndMonth)
{
    // The cursors are filled by vyber(); the rows are taken from them afterwards. Employees 1, 2
    // and 4 are expected, in the order of their numbers.
    ASSERT_TRUE(logic->vyber());
    const std::vector<Ds1Row> lide = radkyDs1(*logic->xds1());
    ASSERT_EQ(lide.size(), 3u);
    // the current names from PRAC replace the snapshot's
    EXPECT_EQ(lide[0].ccis, 1);
    EXPECT_EQ(lide[0].cpri.trimmed(), "Nová");
    EXPECT_EQ(lide[0].duch_sml.trimmed(), "NEW-1");
    EXPECT_EQ(months(lide[0]), "AAANNNNNNNNN");
    EXPECT_EQ(lide[0].zalohy, Decimal(1500));
    EXPECT_EQ(lide[0].zaklad, Decimal(30000));  // three flagged months, each rounded
    EXPECT_EQ(lide[0].dodatecne, Decimal(70));
    EXPECT_EQ(lide[1].ccis, 2);
    // The payroll rows of May alone are enough to flag the month. The premium 250.50 comes out as
    // 251.
    EXPECT_EQ(months(lide[1]), "NNNNANNNNNNN");
    EXPECT_EQ(lide[1].zalohy, Decimal(251));
    EXPECT_EQ(lide[1].zaklad, Decimal(5010));
    EXPECT_EQ(lide[2].ccis, 4);
    // Here the name comes from the snapshot, the one place where this set-up gives employee 4 a
    // name.
    EXPECT_EQ(lide[2].cpri.trimmed(), "Jen základ");
    EXPECT_EQ(months(lide[2]), "NNNNNANNNNNN");
    EXPECT_EQ(lide[2].zaklad, Decimal(20000));

    const std::vector<Ds2Row> mesice = radkyDs2(*logic->xds2());
    ASSERT_EQ(mesice.size(), 12u);
    // Takes the month number 1 to 12 and turns it into an index from 0. The figures are joined
    // into one string, so a failure shows the whole row: month, base, premium, correction.
    const auto m = [&](int i) {
        const Ds2Row& r = mesice[std::size_t(i - 1)];
        return QStringLiteral("%1 %2 %3 %4").arg(r.mesic).arg(r.zaklad.toString(0), r.zalohy.toString(0), r.dodatecne.toString(0));
    };
    EXPECT_EQ(m(1), "1 10000 500 0");
    EXPECT_EQ(m(2), "2 10000 500 100");
    EXPECT_EQ(m(3), "3 10000 500 -30");
    // The unflagged April has a payroll row, yet its base does not reach the month page either.
    EXPECT_EQ(m(4), "4 0 0 0");
    EXPECT_EQ(m(5), "5 5010 251 0");
    EXPECT_EQ(m(6), "6 20000 0 0");

    // the document: one VetaC per employee, a VetaS for each month with a figure
    vyuctovani_ds w;
    w.rok = 2015;
    // The document is built from the rows passed in, so the same function serves gathered and
    // corrected figures.
    ASSERT_TRUE(w.generuj(lide, mesice, settings()));
    // The stretch from "naz_obce=" up to the first VetaC is copied from the output itself. The
    // comparison therefore fixes what stands before and after it, not the values inside it.
    const QByteArray expected = kHead +
        "<VetaP c_pracufo=\"0\" dic=\"12345678\" typ_ds=\"F\" prijmeni=\"Dvo\xF8\xE1k\" jmeno=\"\" titul=\"\" " +
        QByteArray(w.txt.mid(w.txt.indexOf("naz_obce="), w.txt.indexOf("\n<VetaC") - w.txt.indexOf("naz_obce="))) +
        "\n<VetaC c_popl=\"NEW-1\" prijmeni=\"Nov\xE1\" jmeno=\"Jana\" kc_pojzaloha=\"1500\" zal_obd_1=\"A\" zal_obd_2=\"A\" "
        "zal_obd_3=\"A\" zal_obd_4=\"N\" zal_obd_5=\"N\" zal_obd_6=\"N\" zal_obd_7=\"N\" zal_obd_8=\"N\" zal_obd_9=\"N\" "
        "zal_obd_10=\"N\" zal_obd_11=\"N\" zal_obd_12=\"N\"/>\n";
    EXPECT_TRUE(w.txt.startsWith(expected)) << w.txt.toStdString();
    // The blank after the name keeps the count to opening tags with attributes: one for each of
    // the three employees.
    EXPECT_EQ(w.txt.count("<VetaC "), 3);
    // The second amount is the premium less the correction: 500 − 100 = 400 in February, 500 −
    // (−30) = 530 in March. June is written with zeros because it has a base of 20000; April, with
    // no figure at all, is left out.
    EXPECT_TRUE(w.txt.endsWith("<VetaS mesic=\"1\" kc_pojcelk=\"500\" kc_poslzaloha=\"500\"/>\n"
                               "<VetaS mesic=\"2\" kc_pojcelk=\"500\" kc_poslzaloha=\"400\"/>\n"
                               "<VetaS mesic=\"3\" kc_pojcelk=\"500\" kc_poslzaloha=\"530\"/>\n"
                               "<VetaS mesic=\"5\" kc_pojcelk=\"251\" kc_poslzaloha=\"251\"/>\n"
                               "<VetaS mesic=\"6\" kc_pojcelk=\"0\" kc_poslzaloha=\"0\"/>\n"
                               "</PDSVD1>\n</Pisemnost>\n"))
        << w.txt.toStdString();
}

TEST_F(Statement, AnotherYearOrAYearWithoutSavingsGivesOnlyItsOwnFigures)
{
    ASSERT_TRUE(logic->vyber());
    ASSERT_TRUE(logic->vyber());  // twice: the same figures, not doubled
    EXPECT_EQ(radkyDs1(*logic->xds1())[0].zalohy, Decimal(1500));
    // A year for which the set-up has no rows; 2014 would not do, as it has a premium in December.
    logic->rok = 2013;
    ASSERT_TRUE(logic->vyber());
    const auto lide = radkyDs1(*logic->xds1());
    ASSERT_EQ(lide.size(), 1u);  // one blank row
    EXPECT_EQ(lide[0].ccis, 0);
    EXPECT_TRUE(lide[0].cpri.trimmed().isEmpty());
    EXPECT_EQ(months(lide[0]), "NNNNNNNNNNNN");
    for (const Ds2Row& r : radkyDs2(*logic->xds2()))
        EXPECT_TRUE(r.zaklad.isZero() && r.zalohy.isZero() && r.dodatecne.isZero()) << r.mesic;
}

TEST_F(Statement, XmlBeforeAnyGatheringAndTheSavedFile)
{
    // before " vybrat": one VetaC with empty texts, premium 0, every month "N", and no VetaS
    const QString target = dir.filePath("vyuctovani.xml");
    // The dialog's answer is queued before each save, since tiskni(true) asks for the file name
    // while it runs.
    dialogs.fileNext(target);
    ASSERT_TRUE(logic->tiskni(true));
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    // In the proposed name the blank of "Firma a.s." becomes an underscore and the full stops are
    // dropped: "Firma_as".
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed,
              QStringLiteral("PDSVD1_2015_Firma_as_") + QDate::currentDate().toString(Qt::ISODate) + ".xml");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(kHead));
    EXPECT_TRUE(bytes.endsWith("<VetaC c_popl=\"\" prijmeni=\"\" jmeno=\"\" kc_pojzaloha=\"0\" zal_obd_1=\"N\" zal_obd_2=\"N\" "
                               "zal_obd_3=\"N\" zal_obd_4=\"N\" zal_obd_5=\"N\" zal_obd_6=\"N\" zal_obd_7=\"N\" zal_obd_8=\"N\" "
                               "zal_obd_9=\"N\" zal_obd_10=\"N\" zal_obd_11=\"N\" zal_obd_12=\"N\"/>\n</PDSVD1>\n</Pisemnost>\n"))
        << bytes.toStdString();
    EXPECT_TRUE(dufo::testing::xmllintWellFormed(target));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));

    // a correction typed into the grid is used by the next file
    ASSERT_TRUE(logic->vyber());
    WorkArea* x1 = logic->xds1();
    // replace() writes to the current row, so the cursor is first moved to employee 1; if that
    // fails, nothing is written. This is the table from which the next document takes its figures,
    // so 1500 becomes 1499 there too.
    ASSERT_TRUE(x1->goTop() && x1->replace(u"ZALOHY", num(1499)));
    dialogs.fileNext(target);
    ASSERT_TRUE(logic->tiskni(true));
    // The same path was written a second time, so the file is opened anew to read its new content.
    QFile again(target);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().contains("kc_pojzaloha=\"1499\""));
}

TEST_F(Statement, PrintsThePageShown)
{
    FakeOutput output;
    PrintAtOnce atOnce;
    // The application keeps plain pointers to these two local objects, so all printing has to
    // happen inside this test body.
    app.reportOutput = &output;
    app.tiskwDialog = &atOnce;
    ASSERT_TRUE(logic->vyber());
    ASSERT_TRUE(logic->tiskni(false, 1));
    int shown = 0;
    // The callback receives the cursor of the chosen page before it is printed: at that moment
    // only the print of page 1 has been recorded.
    ASSERT_TRUE(logic->tiskni(false, 2, [&](WorkArea& x) {
        ++shown;
        EXPECT_EQ(x.alias(), "XDS2");
        EXPECT_EQ(output.calls.size(), 1);  // shown before its print
    }));
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[0].job.layout, "rvyuct_ds1");
    EXPECT_EQ(output.calls[0].job.alias, "XDS1");
    // The year reaches the layout as text, in the variable that both yearly forms use.
    EXPECT_EQ(output.calls[0].job.variables->find("tx_rok")->text(), "2015");
    EXPECT_EQ(output.calls[1].job.layout, "rvyuct_ds2");
    EXPECT_EQ(output.calls[1].job.alias, "XDS2");
}
