// The import dialogs driven headless: the benefit import through the real dialogs, the warning of
// a maternity start outside the period, the picker of one surname, and the employee picker that an
// unknown number opens.
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/ui/modal.h"
#include "sickness/imports/dzdpn25.h"
#include "sickness/imports/import_fixture.h"
#include "sickness/imports/ui/fmdavky25.h"
#include "sickness/imports/ui/fmdavky25p.h"
#include "sickness/imports/ui/fmvypracdpn.h"
#include "sickness/imports/ui/import_dialogs.h"
#include "ui_application.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace dufo::sickness::test {
namespace {

// The list's host: the real dialogs, the entry form of the stand-in.
struct DialogHost : ImportDialogs {
    // Only the entry form and the report printing go to the fake, which keeps the requests the
    // tests read back; askCareEmployee, askMaternityStart and pickEmployee run unchanged from
    // ImportDialogs.
    DialogHost(AppState& app, int session, FakeHost& fake) : ImportDialogs(app, session), fake(fake) {}
    // Held by reference and not owned, so the fixture's host has to outlive the dialogs.
    FakeHost& fake;
    qint64 fileItem(const FilingRequest& r) override { return fake.fileItem(r); }
    void printReport(AppState& a, const QString& layout) override { fake.printReport(a, layout); }
};

struct ImportDialogsTest : ImportCompany {
    void SetUp() override
    {
        // Qt needs its application object before the first widget is constructed, so this runs
        // ahead of everything else.
        dufo::test::application();
        ImportCompany::SetUp();
    }
    // The area is dereferenced unchecked: call this only once the import or createBenefitSet has
    // made the set.
    WorkArea& set() { return *session->area(QStringLiteral("XML_DATA")); }
};

TEST_F(ImportDialogsTest, BenefitImportThroughTheDialogs)
{
    setFolder(QString());
    setFolder(folder.path(), true);
    // One file for each dialog: the first has to ask for the employee, the second for the start of
    // maternity leave.
    copy({"dpn25/01_rpop1_novak.xml", "dpn25/04_pdp_dvorakova.xml"});
    DialogHost dialogs(c.app, session->id(), *host);
    int careShown = 0, maternityShown = 0;
    QStringList shownKinds;
    // The hook plays the user. It has to be in place before the import starts, and since one run
    // opens both kinds of dialog it branches on the dynamic type.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* care = dynamic_cast<fmdavky25*>(&d)) {
            ++careShown;
            EXPECT_EQ(care->windowTitle(), QStringLiteral("Zadej pracovníka k importu  dávky v nemoc. pojištění"));
            EXPECT_TRUE(care->mark(0)->isChecked());   // Onemocněla
            EXPECT_FALSE(care->mark(1)->isChecked());
            EXPECT_TRUE(care->event(0)->isChecked());  // Vznik
            care->save();                               // employee 0: refused, the dialog stays
            EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."));
            EXPECT_TRUE(care->isVisible());
            care->pracovnik()->setText(QStringLiteral("1"));
            // Setting text from code emits no editingFinished in Qt, so the lookup that fills in
            // the name is called directly.
            care->takeNumber();
            EXPECT_EQ(care->jmeno()->text(), QStringLiteral("Novák Jan"));
            care->ulozit()->click();
        } else if (auto* mother = dynamic_cast<fmdavky25p*>(&d)) {
            ++maternityShown;
            EXPECT_FALSE(mother->nastup()->date().isValid());
            mother->nastup()->setDate(QDate(2025, 11, 24));
            mother->ulozit()->click();
        } else {
            ADD_FAILURE() << "unexpected dialog " << d.windowTitle().toStdString();
            // Closing the unknown dialog lets the import return, so the test fails instead of
            // waiting.
            d.reject();
        }
    });
    const ImportResult r = dzdpn25(c.app, *session, dialogs);
    EXPECT_EQ(careShown, 1);
    EXPECT_EQ(maternityShown, 1);
    // A hard assertion, because the checks below index both requests.
    ASSERT_EQ(host->requests.size(), 2u);
    EXPECT_EQ(host->requests[0].employee, 1);
    EXPECT_EQ(host->benefits[0].prijmeni, QStringLiteral("Novák"));
    EXPECT_EQ(host->requests[1].employee, 2);
    EXPECT_EQ(host->benefits[1].datum_od, QDate(2025, 11, 24));
    EXPECT_EQ(r.setAside.size(), 2);
}

TEST_F(ImportDialogsTest, AMaternityStartOutsideThePeriodIsRefused)
{
    WorkArea* s = createBenefitSet(*session);
    BenefitRow row;
    row.tagg = QStringLiteral("PPM");
    row.datum_od = QDate(2025, 11, 3);
    // The dialog works on the current row, hence the move to the top after appending.
    ASSERT_TRUE(appendRow(*s, row) && s->goTop());
    bool refused = false;
    ui::ScopedModalHook hook([&](QDialog& d) {
        auto* mother = dynamic_cast<fmdavky25p*>(&d);
        ASSERT_TRUE(mother);
        // One day past November 2025, the period 202511 that the message names.
        mother->nastup()->setDate(QDate(2025, 12, 1));
        mother->ulozit()->click();
        // An accepted date would close the dialog, so being still visible after the click is the
        // sign of a refusal.
        refused = mother->isVisible();
        EXPECT_EQ(c.dialogs.messages().last().box.icon, ui::Icon::Exclamation);
        d.reject();  // closed otherwise: the first day as read
    });
    DialogHost dialogs(c.app, session->id(), *host);
    dialogs.askMaternityStart();
    EXPECT_TRUE(refused);
    EXPECT_EQ(c.dialogs.lastText(), QStringLiteral("Datum začátku nástupu na mateřskou není v období:     202511!"));
    // Neither the refused date nor the rejected dialog has touched the row.
    EXPECT_EQ(readBenefitRow(set()).datum_od, QDate(2025, 11, 3));
}

TEST_F(ImportDialogsTest, ThePickerListsOneSurnameAndAnUnknownNumberOpensTheEmployeePicker)
{
    QList<qint64> listed;
    {
        // The inner block ends this hook before the second one, which expects other dialogs, is
        // set.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* picker = dynamic_cast<fmvypracdpn*>(&d);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->windowTitle(), QStringLiteral("Výběr pracovníka"));
            WorkArea& prac = *session->area(QStringLiteral("PRAC"));
            // Walked while the picker is open, so the rows seen are those it offers.
            for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1))
                listed << prac.value(u"CCIS")->number().toInt64();
            prac.goTop();
            // The second row is employee 7; the result 7 shows that the current row decides, not
            // the number 6 passed in.
            prac.skip(1);
            picker->vyber()->click();  // the " vyber" of the employee picker
        });
        DialogHost dialogs(c.app, session->id(), *host);
        EXPECT_EQ(dialogs.pickEmployee(6, QStringLiteral("Černý")), 7);
    }
    EXPECT_EQ(listed, (QList<qint64>{6, 7}));  // the retired namesake is not offered
    WorkArea& prac = *session->area(QStringLiteral("PRAC"));
    EXPECT_EQ(prac.order(), QStringLiteral("CCIS"));

    WorkArea* s = createBenefitSet(*session);
    ASSERT_TRUE(appendRow(*s, BenefitRow{}) && s->goTop());
    int pickers = 0;
    // This hook is entered twice, nested: takeNumber opens the employee picker while the call for
    // the care dialog is still running.
    ui::ScopedModalHook hook([&](QDialog& d) {
        if (auto* care = dynamic_cast<fmdavky25*>(&d)) {
            care->pracovnik()->setText(QStringLiteral("99"));
            care->takeNumber();  // no employee 99: the employee picker
            EXPECT_EQ(care->pracovnik()->text(), QStringLiteral("3"));
            EXPECT_EQ(care->jmeno()->text(), QStringLiteral("Svoboda Petr"));
            care->ulozit()->click();
        } else if (auto* all = dynamic_cast<fmvyprac*>(&d)) {
            ++pickers;
            WorkArea& p = *session->area(QStringLiteral("PRAC"));
            // seek searches by the active order, so CCIS is set first; the button then takes the
            // row found.
            p.setOrder(QStringLiteral("CCIS"));
            ASSERT_TRUE(p.seek(Value(Decimal(3))));
            all->vyber()->click();
        }
    });
    DialogHost dialogs(c.app, session->id(), *host);
    dialogs.askCareEmployee();
    EXPECT_EQ(pickers, 1);
    // Saving stores the picked employee, not the typed 99, and the rod_cislo of the same record
    // with it.
    EXPECT_EQ(readBenefitRow(set()).ccis, 3);
    EXPECT_EQ(readBenefitRow(set()).rod_cislo, QStringLiteral("RC3"));
}

}  // namespace
}  // namespace dufo::sickness::test
