#pragma once
// The start-up of the program as one sequence, from the single-instance test to the end after
// the event loop. Everything that shows a window or belongs to another part of the shell comes
// through StartupUi, so that the program and the tests wire it.

#include <QDate>
#include <QString>

namespace dufo {

struct AppState;

class StartupUi {
public:
    virtual ~StartupUi() = default;
    // The folder dialog; returns volba (1 " ano" or its title bar, 2 " ne").
    virtual int folderDialog(AppState& app) = 0;
    // The sign-in; true when a user signed in (uz_cislo, uz_jmeno, uz_datum set).
    virtual bool signIn(AppState& app) = 0;
    // The user's rights restored from the users table (the rights object).
    virtual void restoreRights(AppState& app) = 0;
    // The user's parameters restored: aktiv_f and aktiv_p. The users table may be closed then.
    virtual void restoreParameters(AppState& app) = 0;
    // The update window; true when it found out the newest version (zjistil_verzi).
    virtual bool updateWindow(AppState& app) = 0;
    // The companies list at start-up: leaves FIRMY on the chosen row or sets ikonec.
    virtual void chooseCompany(AppState& app) = 0;
    // The form manager with the main toolbar and the main menu.
    virtual void createDesktop(AppState& app) = 0;
    // The background window; it sets app.showCompanyOnBackground while it exists.
    virtual void showBackground(AppState& app) = 0;
    // Runs until konec ends it.
    virtual void runEventLoop(AppState& app) = 0;
    // After the loop: aktiv_f and aktiv_p stored in the user's parameters.
    virtual void saveParameters(AppState& app) = 0;
};

struct StartupOptions {
    QString argument;            // the first command-line argument
    QString lockFolder;          // of the single-instance lock ("" the runtime folder)
    QString workstationFile;     // of icfmul ("" the user's configuration file)
    QDate today;                 // null: the current date
};

enum class StartupEnd {
    SecondCopy,       // another copy runs
    SignInFailed,
    OlderVersion,     // the user declined to run an older version
    EndedAtChoice,    // ended from the companies list
    CompanyDeclined,  // the user declined the company's period
    ErrorWindow,      // the user ended the program from the error window
    Regular,          // konec ended the event loop
};

class Startup {
public:
    Startup(AppState& app, StartupUi& ui, StartupOptions options = {});
    StartupEnd run();

    // Steps of run(), public for the program's own use.
    bool firstInstanceCheck();
    void setUpFolders();

private:
    AppState& app_;
    StartupUi& ui_;
    StartupOptions opt_;
};

// The text of the second-copy message.
QString secondCopyText();

}  // namespace dufo
