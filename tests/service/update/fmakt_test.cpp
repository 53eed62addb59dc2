// The update check's windows: the check of FMAKT against a local server opens AKTWEB with the
// verdict, and the menu program takes the account from vqftp.cfg.

#include "service/ui/update/fmakt.h"

#include "service/update/update.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "platform/value/savedvars.h"
#include "tests/platform/ftp/ftp_test_support.h"
#include "ui_application.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);
}

TEST(UpdateWindows, TheCheckShowsTheOfferedVersionsVerdict)
{
    test::LocalFtpServer server(QStringLiteral("dufo"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    app.dialogs = &dialogs;
    app.startFolder = dir.path();
    app.vq_verze = QStringLiteral("9.25.10");
    // the account comes from the saved FTP variables of the start folder
    SavedVars v;
    v.set(QStringLiteral("XX_NAZEV_FTP"), Value(QStringLiteral("127.0.0.1")));
    v.set(QStringLiteral("XX_JMENO_FTP"), Value(QStringLiteral("dufo")));
    v.set(QStringLiteral("XX_HESLO_FTP"), Value(QStringLiteral("tajne")));
    ASSERT_TRUE(v.write(QDir(dir.path()).filePath(QStringLiteral("vqftp.cfg"))));
    // the local server speaks plain FTP: the installation allows it
    SavedVars installation;
    installation.set(QStringLiteral("NESIFROVANE"), Value(true));
    QDir().mkpath(QFileInfo(updateConfigPath(app)).absolutePath());
    ASSERT_TRUE(installation.write(updateConfigPath(app)));

    for (const auto& [offered, verdict] : {std::pair{"9.25.11", "Je k dispozici nová verze programu!"},
                                           std::pair{"9.25.10", "Není k dispozici nová verze programu!"}}) {
        server.put(QStringLiteral("dufo.id"), QByteArray("<VERZE>") + offered + "\n<DATUM>03.02.2026\nPopis\n");
        QStringList titles, verdicts;
        ui::ScopedModalHook hook([&](QDialog& d) {
            titles << d.windowTitle();
            if (auto* check = d.findChild<vq_commandbutton*>(); check && check->text() == QStringLiteral("Zjistit dostupnou verzi")) {
                // the port of the local server is not a saved variable
                static_cast<fmakt&>(d).setPort(server.port());
                check->click();
                return;
            }
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->text().contains(QStringLiteral("verze programu!")))
                    verdicts << l->text();
            d.accept();
        });
        EXPECT_TRUE(aktual(app));
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Aktualizace programu z Internetu"), QStringLiteral("Popis aktualizace")}));
        EXPECT_EQ(verdicts, QStringList{QString::fromUtf8(verdict)});
    }
}

TEST(UpdateWindows, StartUpSkipsTheCheckWithoutAnUpdateServer)
{
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    app.dialogs = &dialogs;
    app.startFolder = dir.path();
    app.ccfnas = dir.path() + QStringLiteral("/DATA_NAST/");
    int shown = 0;
    ui::ScopedModalHook hook([&](QDialog& d) {
        ++shown;
        d.reject();
    });
    EXPECT_FALSE(aktualAtStartup(app));
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(aktual(app));  // the menu command opens the window all the same
    EXPECT_EQ(shown, 1);
}
