// The benefit-claim attachment: its row, the bases of the decisive period, the support periods
// and the memo that keeps both.

#include "tests/sickness/sick_fixture.h"

#include "sickness/attachments/nem_pril.h"
#include "tests/table_rows.h"

using namespace dufo;
using namespace dufo::test;
using sickness::nem_pril;

namespace {

struct AttachmentTest : SickFixture {
    std::unique_ptr<nem_pril> pril;

    void SetUp() override
    {
        SickFixture::SetUp();
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        pril = nem_pril::create(app, *s);
        ASSERT_TRUE(pril);
    }

    void sickItem(int period, int component, const QDate& from, const QDate& to)
    {
        put("NEMDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(7)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DATOD", Value(from))
                           .with(u"DATDO", Value(to)));
    }
};

TEST_F(AttachmentTest, TheMemoKeepsTheBasesAndTheSpells)
{
    WorkArea& zakl = area("PRIL_ZAKL");
    WorkArea& podp = area("PRIL_PODP");
    rec::PRIL_ZAKL z;
    z.obdobi = 202401;
    z.zaklad = dec("12345.50");
    z.vyl_doby = 31;
    ASSERT_TRUE(rec::append(zakl, z));
    ASSERT_TRUE(rec::append(zakl, rec::PRIL_ZAKL{}));
    rec::PRIL_PODP p;
    p.datod = d(1, 6, 2024);
    p.datdo = d(5, 7, 2024);
    p.podp_doby = 35;
    ASSERT_TRUE(rec::append(podp, p));
    p.datod = d(1, 8, 2024);
    p.datdo = QDate();
    p.podp_doby = 0;
    ASSERT_TRUE(rec::append(podp, p));

    pril->uloz_zaklady();
    EXPECT_EQ(pril->zaklady, QStringLiteral("Z 202401      12345,50  31\r"
                                            "Z      0          0,00   0\r"
                                            "P 01.06.2024 05.07.2024  35\r"
                                            "P 01.08.2024              0\r"));

    // Read back, also with other line ends and lines that are not bases.
    pril->zaklady = pril->zaklady.replace(u'\r', QStringLiteral("\r\n")) + QStringLiteral("X něco\nZ\n");
    pril->nacti_zaklady();
    const auto bases = pril->zakladyRows();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0].obdobi, Decimal(202401));
    EXPECT_EQ(bases[0].zaklad, dec("12345.50"));
    EXPECT_EQ(bases[0].vyl_doby, Decimal(31));
    const auto spells = pril->podpRows();
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_EQ(spells[0].datod, d(1, 6, 2024));
    EXPECT_EQ(spells[0].datdo, d(5, 7, 2024));
    EXPECT_EQ(spells[0].podp_doby, Decimal(35));
    EXPECT_FALSE(spells[1].datdo.isValid());
}

TEST_F(AttachmentTest, StoredOnceThenUpdated)
{
    pril->nova();
    pril->ccis = 7;
    pril->sdeleni = QString(90, u'x');
    ASSERT_TRUE(pril->uloz());
    const QString id = pril->id;
    EXPECT_EQ(id.size(), 10);
    pril->druh = 2;
    ASSERT_TRUE(pril->uloz());
    const auto rows = storedRows(app.ccfcis + QStringLiteral("NEM_PRIL.DBF"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(QStringLiteral("ID")).text(), id);
    EXPECT_EQ(rows[0].at(QStringLiteral("DRUH")).number(), Decimal(2));
    EXPECT_EQ(rows[0].at(QStringLiteral("SDELENI")).text().trimmed().size(), 80);

    pril->id = QStringLiteral("_NENIVTAB1");
    EXPECT_FALSE(pril->uloz());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba při uložení přílohy do souboru."));
}

TEST_F(AttachmentTest, DecisivePeriodFromTheStoredMonths)
{
    put("PRAC", employee(7).with(u"CDATZ", Value(d(10, 5, 2023))));
    for (int p : {202305, 202306, 202307, 202308, 202309, 202310, 202311, 202312, 202401, 202402}) {
        stored(p, -10, 30);
        stored(p, 495, 0, dec("30000.00"));
    }
    stored(202311, -9, 4);
    stored(202311, -7, 2);
    stored(202302, 495, 0, 1);          // before the range
    stored(202403, 495, 0, 1);          // the month of the start
    stored(202312, 495, 0, 5, 8);       // another employee
    pril->ccis = 7;
    pril->datod = d(1, 3, 2024);
    pril->vyp_prum();
    const auto months = pril->zakladyRows();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().obdobi, Decimal(202305));
    EXPECT_EQ(months[9].obdobi, Decimal(202402));
    EXPECT_EQ(months[10].obdobi, Decimal(0));
    EXPECT_EQ(months[6].vyl_doby, Decimal(6));
    EXPECT_EQ(months[7].zaklad, dec("30000.00"));
    EXPECT_EQ(pril->robd_od, d(10, 5, 2023));
    EXPECT_EQ(pril->robd_do, d(29, 2, 2024));
    EXPECT_EQ(pril->sdeleni, QStringLiteral("Nepl. volno:     202311 - 2dnů,"));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Počítám průměr za období 2023/03 - 2024/02")));

    // A range typed by hand is widened to whole months.
    pril->robd_od = d(15, 6, 2023);
    pril->robd_do = d(20, 8, 2023);
    pril->vyp_prum(true);
    EXPECT_EQ(pril->zakladyRows().front().obdobi, Decimal(202306));
    EXPECT_EQ(pril->robd_od, d(1, 6, 2023));
    EXPECT_EQ(pril->robd_do, d(31, 8, 2023));
    EXPECT_TRUE(pril->sdeleni.isEmpty());
}

TEST_F(AttachmentTest, SupportPeriodsOfTheEarlierSpells)
{
    sickItem(202406, 641, d(1, 6, 2024), d(30, 6, 2024));
    sickItem(202407, 641, d(1, 6, 2024), d(5, 7, 2024));
    sickItem(202409, 642, d(2, 9, 2024), d(6, 9, 2024));  // care: not a spell of sickness
    sickItem(200810, 610, d(1, 10, 2008), d(3, 10, 2008));
    pril->ccis = 7;
    pril->datod = d(1, 7, 2025);
    pril->podp_doby();
    auto spells = pril->podpRows();
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_EQ(spells[0].datod, d(1, 6, 2024));
    EXPECT_EQ(spells[0].datdo, d(5, 7, 2024));
    EXPECT_EQ(spells[0].podp_doby, Decimal(35));

    // 392 days after the spell's end: nothing remains but a blank row.
    pril->datod = d(1, 8, 2025);
    pril->podp_doby();
    spells = pril->podpRows();
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_FALSE(spells[0].datod.isValid());
}

TEST_F(AttachmentTest, EmployeeData)
{
    put("PRAC", employee(7).with(u"CTITL", Value(QStringLiteral("Ing."))));
    put("PRAC_CSSZ", FieldRow().with(u"CCIS", Value(Decimal(7))).with(u"JB_REL", Value(QStringLiteral("1"))));
    pril->ccis = 7;
    ASSERT_TRUE(pril->pracovnik());
    EXPECT_EQ(pril->prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(pril->titul, QStringLiteral("Ing."));
    EXPECT_EQ(pril->dr_cinnosti, QStringLiteral("1"));
    EXPECT_EQ(pril->property(u"prijmeni").text(), QStringLiteral("Nováková"));
    pril->ccis = 8;
    EXPECT_FALSE(pril->pracovnik());
    EXPECT_TRUE(pril->prijmeni.isEmpty());
    EXPECT_EQ(pril->dr_cinnosti, QStringLiteral("0"));
}

}  // namespace
