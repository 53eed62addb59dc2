// What a picture is taken on.
#include "shell/ui/screens/stage.h"

#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "shell/demo/demo.h"
#include "shell/demo/sample_company.h"
#include "shell/installation.h"
#include "shell/ui/program/program_table.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiArea>

#include <cstdio>

namespace dufo::screens {

// Fills the application state for the demo folder with the demo administrator as the user, without
// a sign-in. The start and settings folders are set before settingsFile is given the state.
Stage::Stage(const QString& demoFolder)
{
    const Installation inst{demoFolder};
    app_.startFolder = demoFolder;
    app_.ccfnas = inst.settingsFolder() + u'/';
    app_.cappuziv = settingsFile(app_, QStringLiteral("UZIVATEL"));
    app_.ccfcis = demoFolder + u'/' + demo::companyFolderName() + u'/';
    app_.searchPath = {inst.workFolder(), app_.ccfcis};
    app_.vq_verze = QStringLiteral(DUFO_VERSION);
    app_.uz_cislo = demo::ADMIN_NUMBER;
    app_.uz_jmeno = demo::adminName();
    app_.firma = demo::companyName();
    // Calling dialogs() here also creates and shows the main window, so both exist as soon as the
    // stage is built.
    app_.dialogs = &dialogs();
}

Stage::~Stage()
{
    // The order matters. Owned windows go first, while the state, the tables and the main window
    // still exist: fmpozadi's destructor, for one, uses its host and the state. The dialogs were
    // built on the main window, so they go before it.
    owned_.clear();
    static_cast<void>(app_.vq->session().closeAll());  // a destructor cannot report
    app_.dialogs = nullptr;
    dialogs_.reset();
    main_.reset();
}

QMainWindow& Stage::mainWindow()
{
    if (!main_) {
        // As the program's main builds it.
        main_ = std::make_unique<QMainWindow>();
        main_->setWindowTitle(QStringLiteral("VQ-Dufo"));
        main_->setCentralWidget(new QMdiArea(main_.get()));
        main_->resize(1024, 700);
        main_->showMaximized();
    }
    return *main_;
}

ui::QtDialogs& Stage::dialogs()
{
    if (!dialogs_)
        dialogs_ = std::make_unique<ui::QtDialogs>(&mainWindow());
    return *dialogs_;
}

// Made on the first call and shared by later ones. desktop_ is a plain pointer, as the object
// belongs to the owned list.
forms::Desktop& Stage::desktop()
{
    if (!desktop_) {
        desktop_ = own(new forms::Desktop(app_, {}, &mainWindow()));
        registerProgramWindows(*desktop_);
    }
    return *desktop_;
}

// Takes ownership, so an object may be handed over only once; a second time would delete it twice.
void Stage::keep(QObject* object)
{
    owned_.emplace_back(object);
}

bool Stage::openCompany()
{
    QString error;
    if (!sample::openCompany(app_, &error)) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(error));
        return false;
    }
    // The DOD table replaces the period and the company name set earlier. If the area or a column
    // gives no value, the earlier one stays and the call still succeeds.
    if (WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"))) {
        if (const auto v = dod->value(u"DOBDZ"))
            app_.obdobi = Period(static_cast<int>(v->integer()));
        if (const auto v = dod->value(u"DNA1"))
            app_.firma = v->text().trimmed();
    }
    return true;
}

}  // namespace dufo::screens
