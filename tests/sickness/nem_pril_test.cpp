// The benefit-claim attachment: its row, the bases of the decisive period, the support periods
// and the memo that keeps both.

#include "tests/sickness/sick_fixture.h"

#include "sickness/attachments/nem_pril.h"
#include "tests/table_rows.h"

#include "platform/table/engine/session.h"

#include <QSet>

using namespace dufo;
using namespace dufo::test;
using sickness::nem_pril;

namespace {

struct AttachmentTest : SickFixture {
    // A member of the derived fixture, so it is destroyed before the session and tables that
    // SickFixture holds.
    std::unique_ptr<nem_pril> pril;

    void SetUp() override
    {
        SickFixture::SetUp();
        // Both tables are opened in the session before the attachment is created on it. They come
        // from the company folder, where the tests later read NEM_PRIL.DBF back.
        for (const char* t : {"NEM_PRIL", "PRAC_CSSZ"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true}));
        pril = nem_pril::create(app, *s);
        ASSERT_TRUE(pril);
    }

    // The items always belong to employee 7, so a test has to set ccis to 7 to find them. One
    // spell may be stored several times, once for each period it runs through.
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
    // A blank base is a row too: it is written as a line of zeros and counted again when read
    // back.
    ASSERT_TRUE(rec::append(zakl, rec::PRIL_ZAKL{}));
    rec::PRIL_PODP p;
    p.datod = d(1, 6, 2024);
    p.datdo = d(5, 7, 2024);
    p.podp_doby = 35;
    ASSERT_TRUE(rec::append(podp, p));
    p.datod = d(1, 8, 2024);
    // A spell without an end, to show that the empty date survives the round trip.
    p.datdo = QDate();
    p.podp_doby = 0;
    ASSERT_TRUE(rec::append(podp, p));

    pril->uloz_zaklady();
    // The letter tells the two kinds of line apart, the values stand in fixed columns with a
    // decimal comma, and a lone carriage return ends each line. A missing end date leaves its ten
    // columns blank, so the days stay in place.
    EXPECT_EQ(pril->zaklady, QStringLiteral("Z 202401      12345,50  31\r"
                                            "Z      0          0,00   0\r"
                                            "P 01.06.2024 05.07.2024  35\r"
                                            "P 01.08.2024              0\r"));

    // Read back, also with other line ends and lines that are not bases.
    pril->zaklady = pril->zaklady.replace(u'\r', QStringLiteral("\r\n")) + QStringLiteral("X něco\nZ\n");
    // Both tables still hold the rows written above; two bases and two spells afterwards mean that
    // reading replaces them. The unknown letter and the Z without values give no row.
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
    // The first save appends the row and gives it the identifier; the second finds the row by that
    // identifier and changes it.
    ASSERT_TRUE(pril->uloz());
    const QString id = pril->id;
    EXPECT_EQ(id.size(), 10);
    pril->druh = 2;
    ASSERT_TRUE(pril->uloz());
    // Read from the file on disk, so the checks see what was stored and not what the object holds.
    const auto rows = storedRows(app.ccfcis + QStringLiteral("NEM_PRIL.DBF"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(QStringLiteral("ID")).text(), id);
    EXPECT_EQ(rows[0].at(QStringLiteral("DRUH")).number(), Decimal(2));
    // The 90 characters were cut to the 80 the field holds, without failing the save.
    EXPECT_EQ(rows[0].at(QStringLiteral("SDELENI")).text().trimmed().size(), 80);

    // An identifier that no row has makes the save fail; it is not taken for a new attachment.
    pril->id = QStringLiteral("_NENIVTAB1");
    EXPECT_FALSE(pril->uloz());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba při uložení přílohy do souboru."));
}

// New identifiers are drawn and appended under the table's header lock: a second workstation
// appending meanwhile gets others, and while another opening holds the lock nothing is appended.
TEST_F(AttachmentTest, NewIdentifiersAreUniqueAmongEveryWorkstationsRows)
{
    // A second session with its own opening of the table plays the other workstation.
    DataSession& other = app.sessions->create();
    ASSERT_TRUE(other.use(tableFile(app, QStringLiteral("NEM_PRIL"), true), {.alias = QStringLiteral("NEM_PRIL")}));
    auto second = nem_pril::create(app, other);
    ASSERT_TRUE(second);
    QSet<QString> ids;
    for (int i = 0; i < 20; ++i) {
        // The two take turns, so each new identifier is drawn after the other session has
        // appended.
        for (nem_pril* one : {pril.get(), second.get()}) {
            one->nova();
            one->ccis = i;
            ASSERT_TRUE(one->uloz());
            EXPECT_TRUE(one->id.startsWith(u'_'));
            ids.insert(one->id);
        }
    }
    // The set drops duplicates, so 40 from twice 20 saves means that none was given twice; the 40
    // stored rows show that none was overwritten.
    EXPECT_EQ(ids.size(), 40);
    EXPECT_EQ(storedRows(app.ccfcis + QStringLiteral("NEM_PRIL.DBF")).size(), 40u);

    Table& t = other.area(QStringLiteral("NEM_PRIL"))->table();
    // The lock belongs to the other session's opening, so it stands in the way of the save through
    // pril.
    ASSERT_TRUE(t.lockHeader(t.lockOptions()));
    pril->nova();
    EXPECT_FALSE(pril->uloz());
    // The identifier is empty again after the failure, so the same object counts as new and the
    // retry below appends it as row 41.
    EXPECT_TRUE(pril->id.isEmpty());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Chyba při uložení přílohy do souboru."));
    t.unlockHeader();
    EXPECT_TRUE(pril->uloz());
    EXPECT_EQ(storedRows(app.ccfcis + QStringLiteral("NEM_PRIL.DBF")).size(), 41u);
}

TEST_F(AttachmentTest, TheFieldsOfTheTableAsItIs)
{
    // The list follows the table's own order of fields, so its ends are the first and the last
    // column. The size is asserted first because front and back need a list that is not empty.
    ASSERT_EQ(pril->pole_prop.size(), rec::NEM_PRIL::kFieldCount);
    EXPECT_EQ(pril->pole_prop.front(), (std::pair<QString, char>{QStringLiteral("ID"), 'C'}));
    EXPECT_EQ(pril->pole_prop.back(), (std::pair<QString, char>{QStringLiteral("DL_VOLNDO2"), 'D'}));
}

TEST_F(AttachmentTest, DecisivePeriodFromTheStoredMonths)
{
    // Employment began inside the twelve months before the claim, which shortens the decisive
    // period at its start.
    put("PRAC", employee(7).with(u"CDATZ", Value(d(10, 5, 2023))));
    for (int p : {202305, 202306, 202307, 202308, 202309, 202310, 202311, 202312, 202401, 202402}) {
        stored(p, -10, 30);
        stored(p, 495, 0, dec("30000.00"));
    }
    // Both components count as excluded days, 4 + 2 = 6 for November, but only the two days of -7
    // are named in the message text.
    stored(202311, -9, 4);
    stored(202311, -7, 2);
    stored(202302, 495, 0, 1);          // before the range
    stored(202403, 495, 0, 1);          // the month of the start
    stored(202312, 495, 0, 5, 8);       // another employee
    pril->ccis = 7;
    pril->datod = d(1, 3, 2024);
    pril->vyp_prum();
    const auto months = pril->zakladyRows();
    // March 2023 to February 2024 is twelve months, of which ten are stored; blank rows with
    // period 0 fill up the rest.
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().obdobi, Decimal(202305));
    EXPECT_EQ(months[9].obdobi, Decimal(202402));
    EXPECT_EQ(months[10].obdobi, Decimal(0));
    EXPECT_EQ(months[6].vyl_doby, Decimal(6));
    EXPECT_EQ(months[7].zaklad, dec("30000.00"));
    // The start is the day of entry and not 1 March 2023; the end is the last day before the month
    // of the claim, 29 February in a leap year.
    EXPECT_EQ(pril->robd_od, d(10, 5, 2023));
    EXPECT_EQ(pril->robd_do, d(29, 2, 2024));
    EXPECT_EQ(pril->sdeleni, QStringLiteral("Nepl. volno:     202311 - 2dnů,"));
    // The wait text gives the full twelve months, before the day of entry narrows them.
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Počítám průměr za období 2023/03 - 2024/02")));

    // A range typed by hand is widened to whole months.
    pril->robd_od = d(15, 6, 2023);
    pril->robd_do = d(20, 8, 2023);
    // With true the dates already in robd_od and robd_do are used instead of being derived from
    // datod.
    pril->vyp_prum(true);
    EXPECT_EQ(pril->zakladyRows().front().obdobi, Decimal(202306));
    EXPECT_EQ(pril->robd_od, d(1, 6, 2023));
    EXPECT_EQ(pril->robd_do, d(31, 8, 2023));
    // November, with its two days, lies outside June to August, so the earlier text is emptied and
    // not left over.
    EXPECT_TRUE(pril->sdeleni.isEmpty());
}

TEST_F(AttachmentTest, DecisivePeriodOfAClaimInJanuary)
{
    put("PRAC", employee(7));
    // Counting up by one works only because all the periods lie in one year.
    for (int p = 202401; p <= 202412; ++p) {
        stored(p, -10, 30);
        stored(p, 495, 0, dec("20000.00"));
    }
    stored(202406, -9, 4);
    stored(202406, -7, 2);
    pril->ccis = 7;
    // A start in January makes the range exactly the calendar year before, so no blank rows are
    // needed.
    pril->datod = d(15, 1, 2025);
    // A text typed earlier is overwritten by the calculation, as the check below shows.
    pril->sdeleni = QStringLiteral("typed by hand");
    pril->vyp_prum();
    const auto months = pril->zakladyRows();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().obdobi, Decimal(202401));
    EXPECT_EQ(months.back().obdobi, Decimal(202412));
    EXPECT_EQ(months[5].vyl_doby, Decimal(6));
    // The month next to June stays at zero: excluded days go to their own period only.
    EXPECT_EQ(months[4].vyl_doby, Decimal(0));
    EXPECT_EQ(pril->sdeleni, QStringLiteral("Nepl. volno:     202406 - 2dnů,"));
    EXPECT_EQ(pril->robd_od, d(1, 1, 2024));
    EXPECT_EQ(pril->robd_do, d(31, 12, 2024));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Počítám průměr za období 2024/01 - 2024/12")));
}

TEST_F(AttachmentTest, SupportPeriodsOfTheEarlierSpells)
{
    // The same first day in two periods makes one spell, which ends at the later date: 30 days of
    // June and 5 of July give 35.
    sickItem(202406, 641, d(1, 6, 2024), d(30, 6, 2024));
    sickItem(202407, 641, d(1, 6, 2024), d(5, 7, 2024));
    sickItem(202409, 642, d(2, 9, 2024), d(6, 9, 2024));  // care: not a spell of sickness
    // An old spell, far outside the reach of a claim in 2025.
    sickItem(200810, 610, d(1, 10, 2008), d(3, 10, 2008));
    pril->ccis = 7;
    // 361 days after the spell's end but 395 after its first day. The spell still counts here and
    // no longer does at 392 days from the end, so the distance is measured from the end.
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
    // The table is never left empty: the blank row replaces the spell of the first calculation.
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_FALSE(spells[0].datod.isValid());
}

TEST_F(AttachmentTest, EmployeeData)
{
    put("PRAC", employee(7).with(u"CTITL", Value(QStringLiteral("Ing."))));
    // The kind of activity comes from this second table, not from the employee's row in PRAC.
    put("PRAC_CSSZ", FieldRow().with(u"CCIS", Value(Decimal(7))).with(u"JB_REL", Value(QStringLiteral("1"))));
    pril->ccis = 7;
    ASSERT_TRUE(pril->pracovnik());
    EXPECT_EQ(pril->prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(pril->titul, QStringLiteral("Ing."));
    EXPECT_EQ(pril->dr_cinnosti, QStringLiteral("1"));
    // Access by name reads the same value as the member.
    EXPECT_EQ(pril->property(u"prijmeni").text(), QStringLiteral("Nováková"));
    pril->ccis = 8;
    EXPECT_FALSE(pril->pracovnik());
    // A failed lookup also clears what the previous employee left, and dr_cinnosti goes back to
    // "0", not to an empty text.
    EXPECT_TRUE(pril->prijmeni.isEmpty());
    EXPECT_EQ(pril->dr_cinnosti, QStringLiteral("0"));
}

TEST(AttachmentAccount, SplitAsTheEmployeeRecordKeepsIt)
{
    // The first slash parts off the bank, so "0800/x" stays whole; the last hyphen before it parts
    // off the prefix, so "12-34-5678" gives "12-34" and "5678". Outer blanks are dropped, and a
    // missing part is empty. A prefix of "0" is kept here; nacti_ucet is what drops it.
    const struct {
        const char *cuct, *prefix, *number, *bank;
    } cases[] = {
        {"35-1234567/0100", "35", "1234567", "0100"},
        {"1234567/0100", "", "1234567", "0100"},
        {"0-1234567/0100", "0", "1234567", "0100"},
        {" 12-34-5678/0300 ", "12-34", "5678", "0300"},
        {"1234567", "", "1234567", ""},
        {"19-2000145399/0800/x", "19", "2000145399", "0800/x"},
    };
    for (const auto& c : cases) {
        const sickness::UcetCZ u = sickness::rozdelUcet(QString::fromLatin1(c.cuct));
        EXPECT_EQ(u.predcisli, QLatin1String(c.prefix)) << c.cuct;
        EXPECT_EQ(u.cislo, QLatin1String(c.number)) << c.cuct;
        EXPECT_EQ(u.banka, QLatin1String(c.bank)) << c.cuct;
    }
}

TEST_F(AttachmentTest, AccountFilledFromTheEmployee)
{
    put("PRAC", employee(7).with(u"CVYU", Value(true)).with(u"CUCT", Value(QStringLiteral("35-1234567/0100"))));
    // This employee has an account number but no CVYU, so the number alone must not be enough.
    put("PRAC", employee(8).with(u"CUCT", Value(QStringLiteral("9-99/0300"))));  // paid in cash
    pril->ccis = 7;
    // The other three ways are ticked and their fields filled beforehand, so the checks can tell
    // clearing from never having been set.
    pril->ucet_ci_an = pril->ucet_adr = pril->ucet_h = true;
    pril->iban = QStringLiteral("SK31");
    pril->stat_b = QStringLiteral("SK");
    pril->obec_d = QStringLiteral("Brno");
    pril->orient_d_d = QStringLiteral("4a");
    pril->stat_d = QStringLiteral("CZ");
    ASSERT_TRUE(pril->nacti_ucet());
    EXPECT_TRUE(pril->ucet_cz_an);
    EXPECT_FALSE(pril->ucet_ci_an || pril->ucet_adr || pril->ucet_h);
    EXPECT_EQ(pril->predcisli, u"35");
    EXPECT_EQ(pril->cislo_ucto, u"1234567");
    EXPECT_EQ(pril->kod_banky, u"0100");
    // Right-aligned in ten characters.
    EXPECT_EQ(pril->spec_symbo, u"        77");
    EXPECT_TRUE(pril->iban.isEmpty() && pril->stat_b.isEmpty() && pril->obec_d.isEmpty());
    EXPECT_EQ(pril->orient_d_d, u"4a");  // orientation numbers stay
    EXPECT_EQ(pril->stat_d, u"CZ");      // the attachment's address has no country

    // An account without a prefix, or with the prefix 0, leaves no prefix of the earlier one.
    for (const char* cuct : {"7654321/0300", "0-7654321/0300"}) {
        pril->predcisli = QStringLiteral("35");
        // replace writes to the current row, where the previous nacti_ucet left PRAC on employee
        // 7.
        ASSERT_TRUE(area("PRAC").replace(u"CUCT", Value(QString::fromLatin1(cuct))));
        // The argument true stands for the change request, which empties stat_d as well.
        ASSERT_TRUE(pril->nacti_ucet(true));
        EXPECT_TRUE(pril->predcisli.isEmpty()) << cuct;
        EXPECT_EQ(pril->cislo_ucto, u"7654321");
        EXPECT_TRUE(pril->stat_d.isEmpty());  // the change request's address has one
    }

    // Not paid to an account, or not an employee: nothing changes.
    for (qint64 ccis : {8, 9}) {
        pril->ccis = ccis;
        pril->ucet_cz_an = false;
        pril->cislo_ucto = QStringLiteral("1");
        EXPECT_FALSE(pril->nacti_ucet());
        EXPECT_FALSE(pril->ucet_cz_an);
        EXPECT_EQ(pril->cislo_ucto, u"1");
    }
}

TEST_F(AttachmentTest, ChoosingAWayOfPaymentUnticksAndEmptiesTheOthers)
{
    // One field stands for each group: the domestic account, the foreign account, the address and
    // its country. The two orientation numbers are filled because they have to survive.
    const auto fill = [this] {
        pril->ucet_cz_an = pril->ucet_ci_an = pril->ucet_adr = pril->ucet_h = true;
        pril->cislo_ucto = pril->iban = pril->obec_d = pril->stat_d = QStringLiteral("x");
        pril->orient_d_b = pril->orient_d_d = QStringLiteral("1");
    };
    // Each digit is one tick or field, 1 for set. Choosing the domestic account leaves everything
    // as it was; the other ways keep only their own tick. The country survives unless zadost is
    // true, so a foreign account gives "0101" without it and "0100" with it.
    const struct {
        sickness::Platba way;
        bool zadost;
        const char* ticked;  // CZ, foreign, address, cash
        const char* kept;    // CISLO_UCTO, IBAN, OBEC_D, STAT_D
    } cases[] = {
        {sickness::Platba::UcetCZ, false, "1111", "1111"},
        {sickness::Platba::UcetCizina, false, "0100", "0101"},
        {sickness::Platba::UcetCizina, true, "0100", "0100"},
        {sickness::Platba::Adresa, false, "0010", "0011"},
        {sickness::Platba::Hotovost, false, "0001", "0001"},
        {sickness::Platba::Hotovost, true, "0001", "0000"},
    };
    for (const auto& c : cases) {
        // Everything is filled again for each case, as the case before has already emptied fields.
        fill();
        pril->zvol_platbu(c.way, c.zadost);
        // QString::number turns a bool into "0" or "1", so the four ticks join into a text in the
        // order of the table's column.
        const QString ticked = QString::number(pril->ucet_cz_an) + QString::number(pril->ucet_ci_an)
                               + QString::number(pril->ucet_adr) + QString::number(pril->ucet_h);
        QString kept;
        for (const QString* f : {&pril->cislo_ucto, &pril->iban, &pril->obec_d, &pril->stat_d})
            kept += f->isEmpty() ? u'0' : u'1';
        EXPECT_EQ(ticked, QLatin1String(c.ticked)) << int(c.way) << c.zadost;
        EXPECT_EQ(kept, QLatin1String(c.kept)) << int(c.way) << c.zadost;
        // Both orientation numbers still hold "1" whichever way was chosen.
        EXPECT_EQ(pril->orient_d_b + pril->orient_d_d, u"11");
    }
}

}  // namespace
