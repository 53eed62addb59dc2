// The card's tax page and children page on one employee: the buffered row edited through the
// controls, the children written only by a saved card.
#include "employees/children/children.h"
#include "employees/ui/children/page_deti.h"
#include "employees/ui/tax/page_dane.h"
#include "tests/employees/card_fixture.h"
#include "ui_application.h"

#include "platform/ui/modal.h"
#include "settings/secrets.h"

#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace dufo::test {
namespace {

// Drives the tax page and the children page through their real widgets, then compares the controls
// with the buffered PRAC row behind them. page() builds, loads and shows a page over the shared
// ctx, so a starting value has to be replaced in the table before that call. Edits on the tax page
// reach the row as soon as a control commits. Children stay in the grid until beforeSave(), a
// write of PRAC and afterSave(true) have run in that order.
struct PagesTest : CardFixture {
    std::unique_ptr<employees::CardContext> ctx;

    void SetUp() override
    {
        // Qt allows no widget before the QApplication exists, so this comes ahead of the base
        // set-up and the pages.
        application();
        CardFixture::SetUp();
        // Dereferences s, so it has to follow the base set-up.
        ctx = std::make_unique<employees::CardContext>(employees::CardContext{app, *s, kEmployee, false, false, {}, {}});
    }

    template <class Page>
    std::unique_ptr<Page> page()
    {
        // The caller owns the page. A test's local page dies before the fixture's ctx, which it
        // was given by reference. load() fills the controls before they show, and processEvents()
        // delivers the pending show and layout events, so clicks and pictures meet a finished
        // page.
        auto p = std::make_unique<Page>(*ctx);
        p->resize(980, 560);
        p->load();
        p->show();
        QCoreApplication::processEvents();
        return p;
    }

    // The page as a picture, when DUFO_PAGE_SHOTS names a folder.
    static void shot(QWidget& w, const char* name)
    {
        // An unset or empty variable skips the picture. The result of save() is ignored, so a
        // folder that can't be written to doesn't fail a test.
        const QString dir = qEnvironmentVariable("DUFO_PAGE_SHOTS");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
};

TEST_F(PagesTest, TaxPageDeclarationAndSetLabels)
{
    ASSERT_TRUE(area("PRAC").replace(u"CZDAN", Value(1)));
    auto p = page<employees::page_dane>();
    shot(*p, "FMPRACEDIT-2");
    // CZDAN 1 reads as choice 2 here, while the radio button at index 0 stores CZDAN 0 further
    // down: the page's number is one above the field's.
    EXPECT_EQ(p->zdanX(), 2);
    QLineEdit* codpoc = p->box(QStringLiteral("CODPOC"));
    ASSERT_TRUE(codpoc);
    EXPECT_FALSE(codpoc->isEnabled());
    EXPECT_FALSE(p->box(QStringLiteral("CDAN_ZV"))->isEnabled());
    // a set label writes its amount even into a disabled box
    QTest::mouseClick(p->setLabel(QStringLiteral("CODPOC")), Qt::LeftButton);
    EXPECT_EQ(prac("CODPOC").integer(), 2570);
    EXPECT_EQ(codpoc->text(), QStringLiteral("2570,00"));
    QTest::mouseClick(p->zeroLabel(QStringLiteral("CODPOC")), Qt::LeftButton);
    EXPECT_EQ(prac("CODPOC").integer(), 0);

    // signed: the boxes open; typing an amount goes to the buffer
    p->declaration()->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(prac("CZDAN").integer(), 0);
    EXPECT_TRUE(codpoc->isEnabled());
    codpoc->setFocus();
    // Selecting the old text makes the typed digits replace it instead of joining it; Tab then
    // leaves the box, which commits the amount.
    codpoc->selectAll();
    QTest::keyClicks(codpoc, QStringLiteral("2570"));
    QTest::keyClick(codpoc, Qt::Key_Tab);
    EXPECT_EQ(prac("CODPOC").integer(), 2570);
    // Going back to the second button must undo the signed state as a whole: the amount typed
    // above drops from 2570 to 0 and the box closes again.
    p->declaration()->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(prac("CODPOC").integer(), 0);
    EXPECT_FALSE(codpoc->isEnabled());
    EXPECT_EQ(prac("CZDAN_TX").text().trimmed(), QStringLiteral("NE-prohl"));
    // The edits are still pending in the buffer; the page itself has written nothing.
    EXPECT_TRUE(area("PRAC").hasChanges());
}

TEST_F(PagesTest, TaxPageShowsTheCompanysDeductionAndDiscountPeriod)
{
    auto p = page<employees::page_dane>();
    EXPECT_EQ(p->zp50Box()->text(), QStringLiteral("16123"));
    EXPECT_TRUE(p->checkBox(QStringLiteral("CPZAMSLSP"))->isEnabled());  // 202503
    EXPECT_EQ(p->okruhList()->count(), 8);

    // the pensioner's box decides the group list when it is the one changed
    p->checkBox(QStringLiteral("CPZAMSLSP"))->click();
    EXPECT_TRUE(p->okruhList()->isEnabled());
    // Two clicks return this box to its starting state, yet the list ends up disabled although
    // CPZAMSLSP is still true. The last box changed wins, not the combination of both.
    p->checkBox(QStringLiteral("CPDUCHSLSP"))->click();
    p->checkBox(QStringLiteral("CPDUCHSLSP"))->click();
    EXPECT_FALSE(p->okruhList()->isEnabled());
    EXPECT_TRUE(prac("CPZAMSLSP").logical());
    // The clicks above left the list disabled, so it is opened by hand. setCurrentIndex() doesn't
    // emit activated(), which Qt keeps for a user's choice, so the test emits it; index 7 is the
    // last of the 8 entries and stores G.
    p->okruhList()->setEnabled(true);
    p->okruhList()->setCurrentIndex(7);
    emit p->okruhList()->activated(7);
    EXPECT_EQ(prac("SL_OKRUH").text(), QStringLiteral("G"));

    // account box
    EXPECT_FALSE(p->box(QStringLiteral("CUCT"))->isEnabled());
    p->checkBox(QStringLiteral("CVYU"))->click();
    EXPECT_TRUE(p->box(QStringLiteral("CUCT"))->isEnabled());
    EXPECT_TRUE(prac("CVYU").logical());

    // a notice without its date
    p->sleva_sp(2);
    ASSERT_EQ(answering.messages().size(), 1u);
    EXPECT_EQ(answering.messages()[0].box.text, QStringLiteral("Zadejte ukončení datum uplatnění do."));

    // replace() changes the current record, so DOD is first put on its top row. The first page
    // loaded with the earlier period, hence a second page to read 202301.
    area("DOD").goTop();
    ASSERT_TRUE(area("DOD").replace(u"DOBDZ", Value(202301)));
    auto before = page<employees::page_dane>();
    EXPECT_FALSE(before->checkBox(QStringLiteral("CPZAMSLSP"))->isEnabled());
}

TEST_F(PagesTest, TaxPagePensionInsurer)
{
    // Only insurer 41 has JDPP set. Number 42 exists in POJ but lacks it, which is what makes it
    // unacceptable in the pension box.
    put("POJ", FieldRow().with(u"JCIS", Value(41)).with(u"JNAZ", Value(QStringLiteral("Penzijní a.s."))).with(u"JDPP", Value(true)));
    put("POJ", FieldRow().with(u"JCIS", Value(42)).with(u"JNAZ", Value(QStringLiteral("Zdravotní"))));
    ASSERT_TRUE(area("PRAC").replace(u"CDPP", Value(true)));
    ASSERT_TRUE(area("PRAC").replace(u"CDPPPOJ", Value(41)));
    auto p = page<employees::page_dane>();
    EXPECT_EQ(p->dppInsurerName()->text(), QStringLiteral("Penzijní a.s."));
    QLineEdit* box = p->box(QStringLiteral("CDPPPOJ"));
    ASSERT_TRUE(box->isEnabled());

    // a health insurer's number opens the picker; the field takes the insurer chosen there
    int shown = 0;
    {
        // The picker opens inside the Tab key click, so the hook must be in place before it, and
        // accepting the dialog lets that call return. db_cl is true just while the picker is open.
        ui::ScopedModalHook hook([&](QDialog& d) {
            ++shown;
            EXPECT_TRUE(p->db_cl);
            d.accept();
        });
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("42"));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(p->db_cl);
    const int chosen = static_cast<int>(prac("CDPPPOJ").integer());
    // Which insurer the picker lands on is left open; what matters is that 42 doesn't stay, a name
    // is shown and the filter on POJ is gone.
    EXPECT_NE(chosen, 42);
    EXPECT_FALSE(p->dppInsurerName()->text().isEmpty());
    EXPECT_TRUE(area("POJ").filterText().isEmpty());

    // 0 clears the name without a picker
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(prac("CDPPPOJ").integer(), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(p->dppInsurerName()->text().isEmpty());
}

TEST_F(PagesTest, ChildrenPageAddsEditsAndSavesChildren)
{
    auto p = page<employees::page_deti>();
    EXPECT_EQ(p->creditCaption()->text(), QStringLiteral("Vypočítané daňové zvýhodnění pro období 2025/03:"));
    EXPECT_FALSE(p->childGrid()->isEnabled());
    QTest::mouseClick(p->addButton(), Qt::LeftButton);
    EXPECT_TRUE(p->childGrid()->isEnabled());
    EXPECT_EQ(p->countBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(p->creditBox()->text(), QStringLiteral("1267"));
    GridModel& model = p->childGrid()->gridModel();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 3).data(Qt::DisplayRole).toString(), QStringLiteral("202503"));
    ASSERT_TRUE(model.setData(model.index(0, 0), QStringLiteral("Anna"), Qt::EditRole));
    QTest::mouseClick(p->addButton(), Qt::LeftButton);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Bedřich"), Qt::EditRole));
    ASSERT_TRUE(model.setData(model.index(1, 6), int(Qt::Checked), Qt::CheckStateRole));
    // The first child alone gives 1267. The second, with its ZTPP column ticked, adds 3720: 1267 +
    // 3720 = 4987.
    EXPECT_EQ(p->creditBox()->text(), QStringLiteral("4987"));
    shot(*p, "FMPRACEDIT-3");

    // a cancelled card stores nothing
    p->beforeSave();
    p->afterSave(false);
    EXPECT_TRUE(detiOf(kEmployee, false).empty());
    // a saved one stores both children
    p->beforeSave();
    ASSERT_TRUE(area("PRAC").write().ok());
    p->afterSave(true);
    const auto stored = detiOf(kEmployee, false);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].at(QStringLiteral("DJME")).text().trimmed(), QStringLiteral("Bedřich"));
    EXPECT_TRUE(stored[1].at(QStringLiteral("ZTPP")).logical());
    EXPECT_EQ(prac("CDAN_ZV").integer(), 4987);
}

TEST_F(PagesTest, ChildrenPageRemovingAUsedChildWarns)
{
    child(kEmployee, "D_USED", "Použité", 1, false, 202501, 202512, false, 1);
    auto p = page<employees::page_deti>();
    EXPECT_TRUE(p->childGrid()->isEnabled());
    // The current cell is set first so that the delete button has a row to act on; the row
    // survives and one message appears.
    p->childGrid()->setCurrentIndex(p->childGrid()->gridModel().index(0, 0));
    QTest::mouseClick(p->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(answering.messages().size(), 1u);
    EXPECT_EQ(p->childGrid()->gridModel().rowCount(), 1);
    EXPECT_EQ(p->creditBox()->text(), QStringLiteral("0"));
}

TEST_F(PagesTest, ThePayslipPasswordIsStoredProtected)
{
    // The key file's folder has to exist before a password is committed.
    QDir().mkpath(QFileInfo(secretKeyPath(app)).absolutePath());
    auto p = page<employees::page_deti>();
    auto* box = p->findChild<QLineEdit*>(QStringLiteral("CHESLO_PDF"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->maxLength(), kSecretTextLength);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Heslo-7 "));
    // QTest::keyClicks() sends Latin-1 characters, and ž isn't one, so it goes in directly at the
    // cursor. The space typed before it must survive the round trip.
    box->insert(QStringLiteral("ž"));
    QTest::keyClick(box, Qt::Key_Return);
    const QString stored = prac("CHESLO_PDF").text();
    EXPECT_TRUE(isProtectedSecret(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("Heslo")));
    EXPECT_EQ(revealSecret(app, stored).value_or(QString()), QStringLiteral("Heslo-7 ž"));
    // Loading again shows that the box gets the revealed text, not the protected form held in the
    // row.
    p->load();
    EXPECT_EQ(box->text(), QStringLiteral("Heslo-7 ž"));

    // A plain one of an older program shows as it is and goes protected once retyped.
    ASSERT_TRUE(area("PRAC").replace(u"CHESLO_PDF", Value(QStringLiteral("stare"))));
    p->load();
    EXPECT_EQ(box->text(), QStringLiteral("stare"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("stare"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(isProtectedSecret(prac("CHESLO_PDF").text()));
    // The lower-case spelling checks that the field is recognised whatever the case of its name.
    EXPECT_TRUE(isSecretField(u"cheslo_pdf"));
}

}  // namespace
}  // namespace dufo::test
