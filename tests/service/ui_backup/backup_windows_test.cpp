// The backup and restore dialogs and the administrator's window on a small company.
#include "service/ui/backup/fmzaloha_unzip.h"
#include "service/ui/backup/fmzaloha_zip.h"
#include "service/ui/backup/folder_box.h"
#include "service/ui/renumber/fmadmin.h"

#include "platform/ui/modal.h"
#include "service/company_fixture.h"
#include "forms/ui/desktop.h"
#include "ui_application.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;

namespace {

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

struct Windows : CompanyFixture {
    void setDod(const char* soub, bool cas)
    {
        auto t = open("DOD");
        ASSERT_TRUE(t->replace(1, {{t->fieldIndex(u"DZALSOUB"), Value(QString::fromUtf8(soub))},
                                   {t->fieldIndex(u"DZALCAS"), Value(cas)}}));
    }
};

}  // namespace

TEST_F(Windows, TheBackupDialogProposesTheNameAndWritesTheArchive)
{
    setDod("FIRMA", true);
    const QDateTime at(QDate(2025, 3, 7), QTime(14, 5));
    fmzaloha_zip d(app, app.ccfcis, at);
    bool shown = false;
    ui::ScopedModalHook hook([&](QDialog&) {
        shown = true;
        EXPECT_EQ(d.slozka()->text(), QStringLiteral("ZAL"));
        EXPECT_EQ(d.soubor()->text(), QStringLiteral("FIRMA_20250307_1405"));
        EXPECT_TRUE(d.slozka()->isReadOnly());
        d.vytvorit()->click();
    });
    d.run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(dir.filePath("ZAL/FIRMA_20250307_1405.ZIP")));
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Záloha byla vytvořena.")));
}

TEST_F(Windows, TheRestoreDialogListsTheArchivesOrSaysThereIsNone)
{
    {
        fmzaloha_unzip d(app, app.ccfcis);
        ASSERT_TRUE(d.prepare());
        ASSERT_EQ(d.soubor()->count(), 1);
        EXPECT_EQ(d.soubor()->itemText(0), QStringLiteral("není žádná záloha"));
        EXPECT_FALSE(d.obnovit()->isEnabled());
    }
    ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, "ZAL", "B"));
    ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, "ZAL", "A"));
    fmzaloha_unzip d(app, app.ccfcis);
    ASSERT_TRUE(d.prepare());
    EXPECT_EQ(d.soubor()->count(), 2);
    EXPECT_TRUE(d.obnovit()->isEnabled());
    EXPECT_EQ(d.lcsoubor, d.soubor()->itemText(0));
}

TEST_F(Windows, TheAdministratorsWindowRenumbersAndPutsTheCursorOnAWrongNumber)
{
    forms::Desktop desktop(app);
    desktop.mainWindow()->show();
    auto* w = new fmadmin(desktop);
    ASSERT_TRUE(w->open());
    EXPECT_EQ(w->caption(), QStringLiteral("Administrátorské činnosti"));
    EXPECT_EQ(w->obdobi(), QDate::currentDate().year() * 100 + 1);
    EXPECT_EQ(w->z_cisla()->text(), QStringLiteral("0"));

    // a number of six digits cannot be typed
    w->z_cisla()->clear();
    QTest::keyClicks(w->z_cisla(), QStringLiteral("123456"));
    EXPECT_EQ(w->z_cisla()->text(), QStringLiteral("12345"));

    w->z_cisla()->setText(QStringLiteral("0"));
    w->na_cislo()->setText(QStringLiteral("50"));
    w->precislovat()->click();
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Vyplňte původní číslo pracovníka."));
    EXPECT_EQ(w->window()->focusWidget(), w->z_cisla());

    dialogs.clear();
    w->z_cisla()->setText(QStringLiteral("5"));
    dialogs.answerNext(ui::Answer::Yes);
    w->precislovat()->click();
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Převod čísla byl dokončen.")))
        << dialogs.lastText().toStdString();
    auto prac = open("PRAC");
    bool found = false;
    for (std::uint32_t r = 1; r <= prac->recordCount(); ++r)
        found = found || prac->value(r, prac->fieldIndex(u"CCIS")).value_or(Value()).number() == Decimal(50);
    EXPECT_TRUE(found);
    prac.reset();

    // the wage sheet of a period without a snapshot opens nothing
    dialogs.clear();
    w->mzdovy_list()->setText(QStringLiteral("50"));
    w->za_obdobi()->setText(QStringLiteral("2019/01"));
    w->upravit()->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Pracovník číslo 50 nebyl v období 2019/01 nalezen."));
    w->release_form();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
