// The company settings window on a small company: its pages, the checks of the list boxes,
// the read-only period, the folder pickers, the secrets, and a save while another workstation
// changes the row.
#include "settings/ui/company_window/fminfo.h"

#include "settings/company_window/company_fixture.h"
#include "settings/secrets.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "settings/ui/company_window/declarations.h"

#include "ui_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

using namespace dufo;
using dufo::company::fminfo;

namespace {

// The desktop works on the application state inside `company`, and that state points to `dialogs`,
// so the desktop is the last member and the first to go.
struct Fminfo : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    test::CompanyFolder company{dialogs};
    AppState& app = company.app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        // Qt widgets cannot be created without an application object, so this precedes the
        // desktop.
        test::application();
        QDir(app.startFolder).mkpath(QStringLiteral("DATA_NAST"));  // the installation key's folder
        // January's correct counts, 23 and 1, are stored here. The recount made on saving thus
        // finds nothing to change unless a test alters the period or the holiday list.
        company.append("DOD", {{"DNA1", "Stavby Novák"}, {"DOBDZ", 202501}, {"DNUM", 23}, {"DNUS", 1},
                               {"DSVAT", test::kHolidays2025}, {"DPRES", "305,307"}, {"DBSOUB", "/srv/banka"},
                               {"HESLO_PDF", "tajne"}});
        company.append("DODM", {{"DMINC01", 5000}, {"DMINC02", 2000}});
        desktop = std::make_unique<forms::Desktop>(app);
        // `open` asks for the window by the name FMINFO, so its declaration has to be registered
        // first.
        desktop->declare(company::fminfoWindow());
        desktop->mainWindow()->resize(1100, 800);
        desktop->mainWindow()->show();
        // Keyboard focus takes effect only in an active window. Without this, leaving a box in
        // `type` would not trigger its check, and the `hasFocus` expectation would fail.
        QApplication::setActiveWindow(desktop->mainWindow());
    }
    void TearDown() override { desktop.reset(); }

    // A missing form or one of another type gives null here. The failed expectation does not stop
    // the test, which is why callers assert the pointer before using it.
    fminfo* open()
    {
        auto* w = dynamic_cast<fminfo*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMINFO"))));
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return w;
    }
    // Boxes are found by object name, which equals the field name. The type has to match too: a
    // check box or combo box asked for as the default QLineEdit comes back as null.
    template <class T = QLineEdit>
    T* box(fminfo* w, const char* field)
    {
        T* b = w->findChild<T*>(QString::fromLatin1(field));
        EXPECT_NE(b, nullptr) << field;
        return b;
    }
    // Shows the page of a box, types a text over it and leaves it.
    void type(fminfo* w, QLineEdit* b, const QString& text)
    {
        // A widget on a page that is not in front cannot take the focus, so the page holding the
        // box is brought forward first.
        for (int i = 0; i < w->pages()->count(); ++i)
            if (w->pages()->widget(i)->isAncestorOf(b))
                w->pages()->setCurrentIndex(i);
        QApplication::processEvents();
        b->setFocus();
        b->selectAll();
        // The key press removes the selected text, so a box can also be emptied by passing an
        // empty text.
        QTest::keyClick(b, Qt::Key_Delete);
        b->insert(text);  // as typed (QTest types ASCII only)
        // Moving the focus to the buttons is what leaves the box. The list check and the transfer
        // of the text to the field buffer depend on it.
        w->Buttons1->setFocus();
        QApplication::processEvents();
    }
    void save(fminfo* w)
    {
        // The question is asked while the click is being handled, so its answer has to be queued
        // beforehand.
        dialogs.answerNext(ui::Answer::Yes);
        w->Buttons1->Cmdbutton1->click();
        QApplication::processEvents();
    }
};

// Page 1 and page 5 changed, the street typed and cleared again; meanwhile another workstation
// stores DNUM and a street. The save writes the two fields and keeps the other workstation's
// values.
TEST_F(Fminfo, SavingKeepsWhatAnotherWorkstationStoredMeanwhile)
{
    fminfo* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pages()->count(), 8);
    // The period is stored as the number 202501 and shown as year and month with a slash.
    EXPECT_EQ(box(w, "DOBDZ")->text(), QStringLiteral("2025/01"));
    type(w, box(w, "DNA2"), QStringLiteral("s.r.o."));
    type(w, box(w, "DMINC03"), QStringLiteral("1000"));
    type(w, box(w, "DULI"), QStringLiteral("Jiná"));
    type(w, box(w, "DULI"), QString());

    // This comes after the edits and before the save, so the window still holds 23 for DNUM and no
    // street.
    company.writeElsewhere("DOD", {{"DNUM", 22}, {"DULI", "Nová 5"}});
    save(w);
    QApplication::processEvents();

    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Skutečně chcete uložit provedené změny ?"));
    EXPECT_EQ(company.stored("DOD", "DNA2").text().trimmed(), QStringLiteral("s.r.o."));
    EXPECT_EQ(company.stored("DODM", "DMINC03").number(), Decimal(1000));
    EXPECT_EQ(company.stored("DODM", "DMINC01").number(), Decimal(5000));
    // The recount on saving gives 23, the same as at the opening, so DNUM is not a changed field
    // and the 22 stays. The street typed and cleared again likewise equals its opening value.
    EXPECT_EQ(company.stored("DOD", "DNUM").integer(), 22);
    EXPECT_EQ(company.stored("DOD", "DNUS").integer(), 1);
    EXPECT_EQ(company.stored("DOD", "DULI").text().trimmed(), QStringLiteral("Nová 5"));
    EXPECT_EQ(company.stored("DOD", "DOBDZ").integer(), 202501);
    // Closed, and the globals taken from the row.
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
    // The globals are refreshed as part of closing with the save, so other windows see the stored
    // period and name.
    EXPECT_EQ(app.obdobi.toInt(), 202501);
    EXPECT_EQ(app.firma, QStringLiteral("Stavby Novák"));
}

TEST_F(Fminfo, ThePeriodIsReadOnlyAndListBoxesRefuseOtherForms)
{
    fminfo* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(box(w, "DOBDZ")->isReadOnly());

    // A refused text does three things: it shows the message, brings the focus back to the box and
    // leaves the buffer at the last accepted value. The wrong text cannot reach the row by way of
    // a later save.
    type(w, box(w, "DPRES"), QStringLiteral("305;307"));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadávejte pouze čísla oddělená čárkou"));
    // The focus had already moved to the buttons, so pending events are run before checking that
    // it is back.
    QApplication::processEvents();
    EXPECT_TRUE(box(w, "DPRES")->hasFocus());
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("DPRES"))->text().trimmed(), QStringLiteral("305,307"));

    dialogs.clear();
    type(w, box(w, "DPRES"), QStringLiteral("305, 307, 351"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // An accepted list is kept as typed, blanks included; it is not rewritten into a uniform form.
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("DPRES"))->text().trimmed(), QStringLiteral("305, 307, 351"));

    // The blank after the comma, just accepted for DPRES, is refused for DSVAT, although the
    // message is the same.
    type(w, box(w, "DSVAT"), QStringLiteral("0101, 1804"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Zadávejte pouze čísla oddělená čárkou"));
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("DSVAT"))->text().trimmed(), test::kHolidays2025);
}

TEST_F(Fminfo, ACancelledFolderDialogKeepsTheFolder)
{
    fminfo* w = open();
    ASSERT_TRUE(w);
    QString title;
    std::optional<QString> answer;
    // The replacement for the folder dialog reads `answer` by reference at each call. It is empty
    // for the first double click, which means cancelled, and holds a path for the second.
    w->folderDialog = [&](const QString& t, const QString&, const QString&) {
        title = t;
        return answer;
    };
    QLineEdit* bank = box(w, "DBSOUB");
    QTest::mouseDClick(bank, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Exportní adresář do banky"));
    EXPECT_EQ(bank->text(), QStringLiteral("/srv/banka"));
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("DBSOUB"))->text().trimmed(), QStringLiteral("/srv/banka"));

    answer = QStringLiteral("/srv/nova");
    QTest::mouseDClick(bank, Qt::LeftButton);
    EXPECT_EQ(bank->text(), QStringLiteral("/srv/nova"));
    // The chosen folder reaches the buffer at once, without the box being left first.
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("DBSOUB"))->text().trimmed(), QStringLiteral("/srv/nova"));
}

TEST_F(Fminfo, TheSwitchesAndThePasswords)
{
    fminfo* w = open();
    ASSERT_TRUE(w);
    // No KERU.CFG in the start folder.
    EXPECT_FALSE(w->keruBox()->isVisibleTo(w));
    // The FTP boxes follow DFTP_TOLBE.
    QLineEdit* server = box(w, "DFTP_S");
    // The server box starts disabled because DFTP_TOLBE is not set in the row; ticking it enables
    // the boxes at once, before any save.
    EXPECT_FALSE(server->isEnabled());
    box<QCheckBox>(w, "DFTP_TOLBE")->click();
    EXPECT_TRUE(server->isEnabled());
    EXPECT_TRUE(box(w, "DFTP_H")->isEnabled());
    // Plain FTP is off until its box, marked unsafe, is ticked; a warning shows with it.
    auto* plain = box<QCheckBox>(w, "DFTP_NESIF");
    auto* warning = w->findChild<QLabel*>(QStringLiteral("varovani_ftp"));
    ASSERT_TRUE(plain && warning);
    EXPECT_EQ(plain->text(), QStringLiteral("Povolit nešifrované spojení (nebezpečné)"));
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(plain->isChecked());
    // `isHidden` reads only the label's own state, so the answer is the same whichever page is in
    // front.
    EXPECT_TRUE(warning->isHidden());
    plain->click();
    EXPECT_FALSE(warning->isHidden());

    // The stored plain password is shown masked; a new one is stored protected.
    QLineEdit* pdf = box(w, "HESLO_PDF");
    EXPECT_EQ(pdf->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pdf->text(), QStringLiteral("tajne"));
    type(w, pdf, QStringLiteral("nove"));
    save(w);
    // The padding of the character field has to be trimmed off before the text is tested and
    // revealed.
    const QString stored = company.stored("DOD", "HESLO_PDF").text().trimmed();
    EXPECT_TRUE(isProtectedSecret(stored));
    EXPECT_EQ(revealSecret(app, stored), QStringLiteral("nove"));
    EXPECT_TRUE(company.stored("DOD", "DFTP_TOLBE").logical());
    EXPECT_TRUE(company.stored("DOD", "DFTP_NESIF").logical());
}

TEST_F(Fminfo, KeruSwitchShownWithItsFile)
{
    // The file is left empty, so its presence alone decides. It must exist before the window is
    // opened.
    QFile keru(QDir(app.startFolder).filePath(QStringLiteral("KERU.CFG")));
    ASSERT_TRUE(keru.open(QIODevice::WriteOnly));
    keru.close();
    fminfo* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->keruBox()->isVisibleTo(w));
}

// The 2025 preset and the tax office go to the buffer; Esc cancels them after the question.
TEST_F(Fminfo, PresetAndTaxOfficeAreDiscardedByCancel)
{
    fminfo* w = open();
    ASSERT_TRUE(w);
    w->findChild<QPushButton*>(QStringLiteral("cmd2025"))->click();
    EXPECT_EQ(box(w, "DMZAR1")->text(), QStringLiteral("20800"));
    EXPECT_EQ(box(w, "DMZARH4")->text(), QStringLiteral("199,10"));

    QComboBox* office = box<QComboBox>(w, "XC_UFO");
    // The stored code is 0, which selects the prompt in row 0.
    EXPECT_EQ(office->currentIndex(), 0);
    w->pages()->setCurrentIndex(7);
    office->setCurrentIndex(14);
    // Setting the index from code does not make a combo box emit `activated`; only a user's choice
    // does. The signal is therefore sent by hand, or the field would keep its old value.
    emit office->activated(14);
    // The buffer receives the office code 464, not the row number 14.
    EXPECT_EQ(w->fields().valueOf(QStringLiteral("DOD"), QStringLiteral("XC_UFO"))->integer(), 464);
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Číslo územního pracoviště: 330x")));

    dialogs.answerNext(ui::Answer::Yes);
    QTest::keyClick(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Uzavírám formulář. Chcete zrušit změny?"));
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(company.stored("DOD", "DMZAR1").number().isZero());
    EXPECT_EQ(company.stored("DOD", "XC_UFO").integer(), 0);
}

// Nothing changed: the recount finds the stored days, the window closes without a question.
// A month-13 period keeps its 20 and 0.
TEST_F(Fminfo, NothingChangedClosesWithoutAQuestion)
{
    // The row is altered before the window opens, so these values are its starting point and not a
    // change made meanwhile.
    company.writeElsewhere("DOD", {{"DOBDZ", 202513}, {"DNUM", 20}, {"DNUS", 0}});
    fminfo* w = open();
    ASSERT_TRUE(w);
    w->Buttons1->Cmdbutton1->click();
    QApplication::processEvents();
    // No answer was queued and no message was recorded, yet the window closes and the globals
    // still take the period from the row.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(company.stored("DOD", "DNUM").integer(), 20);
    EXPECT_EQ(app.obdobi.toInt(), 202513);
}

}  // namespace
