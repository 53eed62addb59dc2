// The import of the 2025 benefit notifications, and the logic of its dialogs.
#include "sickness/imports/dzdpn25.h"

#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/import_fixture.h"

namespace dufo::sickness::test {
namespace {

struct Dzdpn25 : ImportCompany {
    void SetUp() override
    {
        ImportCompany::SetUp();
        setFolder(QString());
        setFolder(folder.path(), true);
        // the clerk names employee 1 for every care notification and gives 24.11. for a maternity
        host->onCare = [this](WorkArea& set) {
            EXPECT_TRUE(saveCareEmployee(c.app, set, *session->area(QStringLiteral("PRAC")), careEmployee));
        };
        host->onMaternity = [this](WorkArea& set) {
            EXPECT_TRUE(saveMaternityStart(c.app, set, maternityStart, kPeriod));
        };
    }
    ImportResult run() { return dzdpn25(c.app, *session, *host); }
    WorkArea& set() { return *session->area(QStringLiteral("XML_DATA")); }

    qint64 careEmployee = 1;
    QDate maternityStart{2025, 11, 24};
};

TEST_F(Dzdpn25, CareAndMaternityAreFiledIntoTheItemOfTheOpenPeriod)
{
    copy({"dpn25/01_rpop1_novak.xml", "dpn25/02_rpop2_novak.xml", "dpn25/03_ptnp_kral.xml",
          "dpn25/04_pdp_dvorakova.xml"});
    // Král's care began in October: only that period's row carries the decision number
    item(1, 202510, QDate(2025, 10, 20), QStringLiteral("OSE-2025-0007"), 642);
    const ImportResult r = run();
    ASSERT_TRUE(r.filed);
    EXPECT_EQ(host->layout, QStringLiteral("notifikace25"));
    EXPECT_EQ(host->careDialogs, 3);
    EXPECT_EQ(host->maternityDialogs, 1);

    // in the order read: the start opens a new item, the end then finds it by its number
    ASSERT_EQ(host->requests.size(), 3u);
    EXPECT_TRUE(host->requests[0].isNew);
    EXPECT_EQ(host->requests[0].benefitKind, QStringLiteral("OSE"));
    EXPECT_EQ(host->requests[0].employee, 1);
    EXPECT_FALSE(host->requests[1].isNew);
    EXPECT_EQ(host->benefits[1].datum_do, QDate(2025, 11, 12));
    // the continuation of October's care: no row of the open period, so it is refused
    EXPECT_TRUE(texts().contains(QStringLiteral("Notifikaci nelze uložit, nenalezen začátek dávky !")));
    // the mother found by her names, the first day as the clerk gave it
    EXPECT_TRUE(host->requests[2].isNew);
    EXPECT_EQ(host->requests[2].benefitKind, QStringLiteral("PPM"));
    EXPECT_EQ(host->requests[2].employee, 2);
    EXPECT_EQ(host->benefits[2].datum_od, QDate(2025, 11, 24));
    EXPECT_EQ(host->benefits[0].jmeno, QStringLiteral("Jan"));
    EXPECT_EQ(host->benefits[0].rod_cislo, QStringLiteral("RC1"));

    EXPECT_EQ(c.rowsOf("NEMDATA", "DPRAC", 2, "DSLM"), QList<Value>{num(643)});
    QList<Value> ends = c.rowsOf("NEMDATA", "DPRAC", 1, "DATDO");
    ASSERT_EQ(ends.size(), 2);  // October's row untouched, the new row ended on 12.11.
    EXPECT_TRUE(ends.contains(Value(QDate(2025, 11, 12))));
    EXPECT_EQ(r.notFiled, 1);
    EXPECT_EQ(waiting(), QStringList{QStringLiteral("03_ptnp_kral.xml")});
}

TEST_F(Dzdpn25, PeriodRemarksAndRowsWithoutAnEmployee)
{
    copy({"dpn25/01_rpop1_novak.xml", "dpn25/04_pdp_dvorakova.xml"});
    write(QStringLiteral("05_pdp_neznama.xml"),
          QStringLiteral("<n1:VS>1234567890</n1:VS><PodaniPdp><CisloRozhodnuti>P9</CisloRozhodnuti><Jmeno>Olga</Jmeno>"
                         "<Prijmeni>Neznámá</Prijmeni><DatumOd>2025-11-03</DatumOd></PodaniPdp>"));
    careEmployee = 0;
    host->onCare = [](WorkArea&) {};  // the care dialog closed without "Uložit"
    maternityStart = QDate(2025, 10, 30);
    host->onMaternity = [this](WorkArea& set) {
        // a day of another month is refused and the dialog closed: DATUM_OD stays as read
        EXPECT_FALSE(saveMaternityStart(c.app, set, maternityStart, kPeriod));
    };
    const ImportResult r = run();
    EXPECT_EQ(c.dialogs.messages().first().box.text,
              QStringLiteral("Datum začátku nástupu na mateřskou není v období:     202511!"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Pracovník - Olga Neznámá nebyl nalezen, notifikace neuložena.")));
    EXPECT_EQ(host->maternityDialogs, 1);  // not for the mother not found
    // the care start without an employee is not filed; the maternity row as read is filed
    ASSERT_EQ(host->requests.size(), 1u);
    EXPECT_EQ(host->requests[0].benefitKind, QStringLiteral("PPM"));
    EXPECT_EQ(r.notFiled, 2);

    const struct {
        const char* podani;
        const char* remark;
    } remarks[] = {
        {"OSE-Vznik", " Notifikace Ose-Vznik nepatří do období:202511-NEULOŽENA !"},
        {"OSE-Trvani", " Notifikace OSE-Trvani nepatří do období:202511-NEULOŽENA !"},
        {"OSE-Ukonceni", " Notifikace Ose-Ukončení nepatří do období:202511-NEULOŽENA !"},
        {"PPM-potvrzeni", " Notifikace PPM-Potvrzeni nepatří do období:202511-NEULOŽENA !"},
    };
    for (const auto& k : remarks)
        EXPECT_EQ(benefitPeriodRemark(QString::fromLatin1(k.podani), kPeriod), QString::fromUtf8(k.remark));
}

TEST_F(Dzdpn25, TheCareDialogNeedsAnEmployee)
{
    WorkArea* set = createBenefitSet(*session);
    ASSERT_TRUE(set);
    BenefitRow row;
    row.tagg = QStringLiteral("OSE");
    ASSERT_TRUE(appendRow(*set, row));
    WorkArea& prac = *session->area(QStringLiteral("PRAC"));
    EXPECT_FALSE(saveCareEmployee(c.app, *set, prac, 0));
    EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
    EXPECT_EQ(c.dialogs.messages().last().box.icon, ui::Icon::Stop);
    EXPECT_TRUE(saveCareEmployee(c.app, *set, prac, 4));
    const BenefitRow saved = readBenefitRow(*set);
    EXPECT_EQ(saved.ccis, 4);
    EXPECT_EQ(saved.prijmeni, QStringLiteral("Král"));
    EXPECT_EQ(employeeCaption(prac), QStringLiteral("Král Karel"));

    // the picker of one surname: the active employees of that name only, by number
    ASSERT_TRUE(openSurnamePicker(prac, 7, QStringLiteral("Černý ")));
    EXPECT_EQ(dufo::rec::get(prac, dufo::rec::PRAC::F::ccis), Decimal(7));
    QList<qint64> listed;
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
        listed << dufo::rec::get(prac, dufo::rec::PRAC::F::ccis).toInt64();
    EXPECT_EQ(listed, (QList<qint64>{6, 7}));
    closeSurnamePicker(prac);
    EXPECT_EQ(prac.order(), QStringLiteral("CCIS"));
    int all = 0;
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
        ++all;
    EXPECT_EQ(all, 7);

    BenefitRow marks;
    marks.karantena = QStringLiteral("A");
    marks.nemuze = QStringLiteral("A");
    EXPECT_EQ(careReason(marks), 2);
    EXPECT_EQ(benefitKindIndex(QStringLiteral("PPM")), 2);
}

}  // namespace
}  // namespace dufo::sickness::test
