// The card's "Mzda, doprava" and "Statistika" pages on a small fixture.

#include "employees/benefits/benefits_fixture.h"
#include "employees/ui/transport/page_mzda.h"
#include "employees/ui/transport/page_statistika.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include "ui_application.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace dufo::test {
namespace {

using namespace employees;

// Builds the tables the two card pages read: the transport program's in a folder of their own, the
// wage components in SLM and one employee, 42, in PRAC. `prac` is the row the pages edit, so tests
// compare it before and after a revert.
struct Pages : BenefitsFixture {
    std::unique_ptr<CardContext> ctx;
    WorkArea* prac = nullptr;

    void SetUp() override
    {
        application();
        BenefitsFixture::SetUp();
        app.obdobi = Period(202503);
        // The vehicle tables lie in this folder, and the KARVELO field of D_CESTY leads the page
        // to it.
        const QString folder = dir.filePath(QStringLiteral("KARVELO"));
        QDir().mkpath(folder);
        create(QStringLiteral("VOZIDLA"),
               {{QStringLiteral("ID"), 'N', 10, 0}, {QStringLiteral("SPZ"), 'C', 10, 0},
                {QStringLiteral("POPIS"), 'C', 40, 0}, {QStringLiteral("VYRAZENO"), 'L', 1, 0}},
               {{{"ID", 5}, {"SPZ", ""}, {"POPIS", "dodávka"}}, {{"ID", 7}, {"SPZ", "1AB2345"}, {"POPIS", "osobní"}}},
               folder);
        create(QStringLiteral("RID_VOZ"),
               {{QStringLiteral("DATUM"), 'D', 8, 0}, {QStringLiteral("CISLO_RID"), 'N', 10, 0},
                {QStringLiteral("ID_VOZIDLO"), 'N', 10, 0}},
               {}, folder);
        table("D_CESTY", {{{"KARVELO", Value(folder)}}});
        table("SLM", {{{"LCIS", 101}, {"LNAZ", "Hodinová mzda"}, {"LTYP", "H"}},
                      {{"LCIS", 102}, {"LNAZ", "Měsíční mzda"}, {"LTYP", "M"}},
                      {{"LCIS", 150}, {"LNAZ", "Přesčas"}, {"LTYP", "P"}}});
        prac = table("PRAC", {{{"CCIS", 42}, {"CPRI", "Řidič"}, {"DOCH_TYPM", "M"}, {"DOCH_CAST", amount("32000")},
                               {"DOCH_SLM", 102}, {"DOCH_SLMP", 150}, {"K_DNY_PP", 59}, {"CDOVOLV", amount("16.5")},
                               {"K_ZAKL_SP", amount("1234567.5")}, {"MVZ_ANO", "m"}, {"TXT_DOCH", "Změna sazby"}}});
        // PRAC is made the selected table before the context for employee 42 is built.
        session().select(QStringLiteral("PRAC"));
        ctx = std::make_unique<CardContext>(CardContext{app, session(), 42});
    }
};

TEST_F(Pages, WageSettingsFollowTheCardsSave)
{
    page_mzda page(*ctx);
    page.load();
    EXPECT_EQ(page.typ()->currentText(), QStringLiteral("Měsíční"));
    EXPECT_EQ(page.slmNazev()->text(), QStringLiteral("Měsíční mzda"));
    EXPECT_EQ(page.slmpNazev()->text(), QStringLiteral("Přesčas"));

    page.slmp()->setText(QStringLiteral("101"));
    page.componentChosen(false, 101);  // the over-fund box leaves the type alone
    EXPECT_EQ(page.typ()->currentText(), QStringLiteral("Měsíční"));
    page.slm()->setText(QStringLiteral("101"));
    // True stands for the main component, which sets the wage type: 101 has type H in SLM, so
    // monthly becomes hourly.
    page.componentChosen(true, 101);
    EXPECT_EQ(page.typ()->currentText(), QStringLiteral("Hodinová"));
    page.slm()->setText(QStringLiteral("950"));
    // 950 is not in SLM. The name is emptied, but the number stays and so does the type from 101,
    // and both are saved below as 950 and H.
    page.componentChosen(true, 950);
    EXPECT_TRUE(page.slmNazev()->text().isEmpty());

    page.beforeSave();
    EXPECT_EQ(get(prac, "DOCH_TYPM").text(), QStringLiteral("H"));
    EXPECT_EQ(get(prac, "DOCH_SLM").number(), Decimal(950));
    EXPECT_EQ(get(prac, "DOCH_SLMP").number(), Decimal(101));
    // beforeSave() only filled the buffered row, so the revert brings back the 102 of the fixture.
    prac->revert();  // the card cancelled: nothing stored
    EXPECT_EQ(get(prac, "DOCH_SLM").number(), Decimal(102));
}

TEST_F(Pages, VehicleAssignment)
{
    page_mzda page(*ctx);
    page.load();
    QStringList items;
    for (int i = 0; i < page.vozidlo()->count(); ++i)
        items << page.vozidlo()->itemText(i);
    // The order follows the text and not the ID: vehicle 5 has no plate, is shown with "ZZZ-bez"
    // and so comes after vehicle 7. The entry for no vehicle stays first.
    EXPECT_EQ(items, QStringList({"žádné", "1AB2345 osobní", "ZZZ-bez dodávka"}));
    EXPECT_TRUE(page.zapsat()->isEnabled());
    EXPECT_EQ(page.datum()->date(), QDate(2025, 3, 1));  // no vehicle yet: the period's first day

    page.zapsat()->click();  // "žádné" is refused
    EXPECT_EQ(session().area(QStringLiteral("RID_VOZ"))->recordCount(), 0u);
    // Entry 1 is the vehicle 1AB2345. The employee's row takes its ID, 7, not its place in the
    // list.
    page.vozidlo()->setCurrentIndex(1);
    page.zapsat()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přidělení vozidla bylo zapsáno."));
    EXPECT_EQ(session().area(QStringLiteral("RID_VOZ"))->recordCount(), 1u);
    EXPECT_EQ(get(prac, "D_ID_VOZ").integer(), 7);
}

TEST_F(Pages, VehiclesDisabledWithoutTheTransportProgram)
{
    // Without D_CESTY the page has no way to the vehicle tables. It still loads, with the single
    // entry for no vehicle, both controls disabled and no message.
    EXPECT_TRUE(session().close(QStringLiteral("D_CESTY")));
    page_mzda page(*ctx);
    page.load();
    EXPECT_EQ(page.vozidlo()->count(), 1);
    EXPECT_FALSE(page.zapsat()->isEnabled());
    EXPECT_FALSE(page.vozidlo()->isEnabled());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Pages, StatisticsAreReadOnlyButTheLeaveHours)
{
    page_statistika page(*ctx);
    page.load();
    // Numbers are shown with two decimals, a decimal comma and spaces between thousands, so
    // 1234567.5 becomes 1 234 567,50; the stored small m is shown as a capital.
    EXPECT_EQ(page.box(QStringLiteral("K_DNY_PP"))->text(), QStringLiteral("59,00"));
    EXPECT_EQ(page.box(QStringLiteral("K_ZAKL_SP"))->text(), QStringLiteral("1 234 567,50"));
    EXPECT_EQ(page.box(QStringLiteral("MVZ_ANO"))->text(), QStringLiteral("M"));
    EXPECT_TRUE(page.box(QStringLiteral("CDOVOLV"))->isReadOnly());

    // Ticking this box is what unlocks the leave hours, read-only until then.
    page.opravit()->setChecked(true);
    EXPECT_FALSE(page.box(QStringLiteral("CDOVOLV"))->isReadOnly());
    page.box(QStringLiteral("CDOVOLV"))->setText(QStringLiteral("24,25"));
    page.nastupDpp()->setChecked(true);
    page.beforeSave();
    // The 24,25 typed with a comma reaches the buffered row as the number 24.25, and the revert
    // below returns it to 16.5.
    EXPECT_EQ(get(prac, "CDOVOLV").number(), dec("24.25"));
    EXPECT_TRUE(get(prac, "CNS_DPP").logical());
    prac->revert();
    EXPECT_EQ(get(prac, "CDOVOLV").number(), dec("16.5"));
}

}  // namespace
}  // namespace dufo::test
