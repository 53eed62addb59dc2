// The program settings window saving PRG_NAST, and the environment information window.
#include "service/environment.h"
#include "service/ui/fm_prostrw.h"
#include "service/ui/fmprg_nast.h"

#include "dictionary/soubory.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "ui_application.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Registered during static initialisation, so the application is set up before the first test
// runs. GoogleTest owns and deletes the object; the pointer exists only to make the call happen at
// namespace scope.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

QList<FieldDef> layout(const char* key)
{
    return tableFields(QString::fromLatin1(key));
}

// A scratch installation with one user and one settings row, and a desktop to open the window on.
struct ProgramSettings : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;

    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("DATA_NAST"));
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        app.ccfnas = QStringLiteral("DATA_NAST\\");
        // The path has a backslash, capitals and no extension, while the file is created below as
        // uzivatel.dbf. The code under test has to bring the two together.
        app.cappuziv = QStringLiteral("DATA_NAST\\UZIVATEL");
        // Matches JM_CISLO of the row below, so that row's ADMIN flag decides what this user may
        // change.
        app.uz_cislo = 1;
        auto users = Table::create(path(QStringLiteral("DATA_NAST/uzivatel.dbf")), layout("UZIVATEL"));
        ASSERT_TRUE(users);
        users->append({{users->fieldIndex(u"JM_CISLO"), Value(Decimal(1))}, {users->fieldIndex(u"ADMIN"), Value(admin)}});
        // Both tables are closed before the desktop is built, so the window reads finished files.
        EXPECT_TRUE(users->close());
        auto t = Table::create(path(QStringLiteral("DATA_NAST/prg_nast.dbf")), layout("PRG_NAST"));
        ASSERT_TRUE(t);
        t->append({{t->fieldIndex(u"VERZE"), Value(QStringLiteral("9.25.10"))},
                   {t->fieldIndex(u"K_VERZI"), Value(true)},
                   {t->fieldIndex(u"AKTUAL"), Value(Decimal(2))},
                   {t->fieldIndex(u"POSL_AKT"), Value(QDate(2025, 11, 3))},
                   {t->fieldIndex(u"EML_PRG"), Value(QStringLiteral("podpora@example.cz"))},
                   {t->fieldIndex(u"EML_CHYBY"), Value(false)},
                   {t->fieldIndex(u"STRU_NAST"), Value(Decimal(1))}});
        EXPECT_TRUE(t->close());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->mainWindow()->resize(900, 600);
        desktop->mainWindow()->show();
    }
    // The desktop was built on app, so it is taken down while the fixture's members are still
    // whole.
    void TearDown() override { desktop.reset(); }
    // Opens the table anew at each call, so it shows what is on disk and not what the window
    // holds. If the table cannot be opened, the result is an empty value.
    Value stored(const char* field)
    {
        auto t = Table::open(path(QStringLiteral("DATA_NAST/prg_nast.dbf")));
        return t ? t->value(1, t->fieldIndex(QString::fromLatin1(field))).value_or(Value()) : Value();
    }
    // Written into the user row by SetUp, so it has to be set before that runs.
    bool admin = true;
};

TEST_F(ProgramSettings, TheWindowShowsAndSavesTheRow)
{
    auto* w = new fmprg_nast(*desktop);
    ASSERT_TRUE(w->open());
    EXPECT_EQ(w->verze()->text(), QStringLiteral("9.25.10"));
    EXPECT_TRUE(w->verze()->isReadOnly());
    EXPECT_EQ(w->poslAkt()->text(), QStringLiteral("03.11.2025"));
    EXPECT_TRUE(w->kVerzi()->isChecked());
    EXPECT_EQ(w->aktual()->value(), 2);
    EXPECT_TRUE(w->emlPrg()->isEnabled());

    // The box starts checked, so one click turns it off.
    QTest::mouseClick(w->kVerzi(), Qt::LeftButton);
    QList<QRadioButton*> options = w->aktual()->findChildren<QRadioButton*>();
    ASSERT_EQ(options.size(), 4);
    EXPECT_EQ(options[3]->text(), QStringLiteral("Nikdy"));
    // The buttons are counted from 0 but the stored value from 1: options[3] is saved as 4.
    options[3]->click();
    w->emlPrg()->setFocus();
    // Selecting the whole text first makes the typing replace the old address instead of adding to
    // it.
    w->emlPrg()->selectAll();
    QTest::keyClicks(w->emlPrg(), QStringLiteral("chyby@example.cz"));
    QTest::keyClick(w->emlPrg(), Qt::Key_Return);
    // nothing on disk before the save
    EXPECT_TRUE(stored("K_VERZI").logical());

    // Queued before the click, because the click runs the question and the save before it returns.
    dialogs.answerNext(ui::Answer::Yes);
    w->Buttons1->Cmdbutton1->click();
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Skutečně chcete uložit provedené změny ?"));
    EXPECT_FALSE(stored("K_VERZI").logical());
    EXPECT_EQ(stored("AKTUAL").number(), Decimal(4));
    EXPECT_EQ(stored("EML_PRG").text().trimmed(), QStringLiteral("chyby@example.cz"));
    // From here on the fields that were not edited: saving must write them back as they were.
    EXPECT_EQ(stored("VERZE").text().trimmed(), QStringLiteral("9.25.10"));
    EXPECT_EQ(stored("POSL_AKT").date(), QDate(2025, 11, 3));
    EXPECT_FALSE(stored("EML_CHYBY").logical());
    // No event loop runs in the test, so objects waiting for deferred deletion are destroyed here,
    // before TearDown takes the desktop away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ProgramSettingsOfAUser : ProgramSettings {
    // The flag is cleared in the constructor because GoogleTest calls SetUp before the test body,
    // and by then the user row is already written.
    ProgramSettingsOfAUser() { admin = false; }
};

TEST_F(ProgramSettingsOfAUser, WithoutTheRightEveryControlIsReadOnly)
{
    auto* w = new fmprg_nast(*desktop);
    ASSERT_TRUE(w->open());
    EXPECT_FALSE(w->kVerzi()->isEnabled());
    EXPECT_FALSE(w->aktual()->isEnabled());
    EXPECT_FALSE(w->emlPrg()->isEnabled());
    EXPECT_FALSE(w->emlChyby()->isEnabled());
    // Closes the window without going through the save button and its question.
    w->release_form();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(EnvironmentWindow, ShowsTheValuesReadOnly)
{
    // This test has no fixture, so it asks for the application itself; a widget cannot be created
    // without one.
    test::application();
    AppState app;
    app.searchPath = {QStringLiteral("/mzdy/PRAC"), QStringLiteral("/mzdy/FIRMA1")};
    fm_prostrw w(app);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informace o prostředí"));
    const QList<QLineEdit*> boxes = w.boxes();
    ASSERT_EQ(boxes.size(), 7);
    for (QLineEdit* b : boxes) {
        EXPECT_TRUE(b->isReadOnly());
        // Without a focus policy the boxes are also skipped by Tab and by a click.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(boxes[5]->text(), QStringLiteral("/mzdy/PRAC,/mzdy/FIRMA1"));
    // Only the width is checked, because the free space differs between machines: 15 characters
    // hold up to twelve digits with their spaces.
    EXPECT_EQ(boxes[2]->text().size(), 15);
}

}  // namespace
