/*
 * Asks the update server for its version file and shows whether a newer version exists.
 * fmakt::check downloads the text, opens aktweb on it and closes its own window when that one is
 * done. The outcome travels through zjistil_verzi in AppState: runFmakt clears it, check sets it
 * after the description was shown, and runFmakt returns it. The menu call and the start-up call
 * share this path and differ only in that the latter needs a server name first.
 */
#include "service/ui/update/fmakt.h"

#include "service/ui/update/declarations.h"

#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace dufo {

namespace {

// A width of 0 keeps the line edit's own minimum width.
QLineEdit* readOnlyField(QWidget* parent, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (width > 0)
        e->setMinimumWidth(width);
    return e;
}

}  // namespace

// Only keeps the text and builds empty fields; Init parses the text and fills them.
aktweb::aktweb(AppState& app, const QString& text, QWidget* parent) : frmmodal(app, parent), text_(text)
{
    setWindowTitle(QStringLiteral("Popis aktualizace"));
    verze_ = readOnlyField(this, 110);
    datum_ = readOnlyField(this, 110);
    cas_ = readOnlyField(this, 80);
    velikost_ = readOnlyField(this, 140);
    popis_ = new QPlainTextEdit(this);
    popis_->setReadOnly(true);
    popis_->setMinimumSize(460, 200);
    verdict_ = new QLabel(this);
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Verze:"), this));
    top->addWidget(verze_);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Ze dne:"), this));
    top->addWidget(datum_);
    top->addWidget(cas_);
    top->addStretch();
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(QStringLiteral("Velikost souboru:"), this));
    size->addWidget(velikost_);
    size->addStretch();
    auto* konec = new vq_commandbutton(QStringLiteral("konec"), this);
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(konec);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(size);
    box->addWidget(popis_, 1);
    box->addWidget(verdict_);
    box->addWidget(new QLabel(QStringLiteral("Pokud je k dispozici nová verze programu, ukončete program a stáhněte si novou verzi"), this));
    box->addWidget(new QLabel(QStringLiteral("pomocí programu AKTUALIZACE programů V.Q. software (na ploše nebo v nabídce programů)."), this));
    box->addLayout(buttons);
}

bool aktweb::Init(const QList<Value>&)
{
    // One parsed version drives both the wording and the colour of the verdict, each compared with
    // the running vq_verze. A newer version is shown in green, anything else in dark red.
    const VersionFile f = parseVersionFile(text_);
    verze_->setText(f.verze);
    datum_->setText(f.datum);
    cas_->setText(f.cas);
    velikost_->setText(f.velikost);
    popis_->setPlainText(f.popis);
    const bool newer = isNewerVersion(f.verze, app().vq_verze);
    verdict_->setText(versionVerdict(f.verze, app().vq_verze));
    verdict_->setStyleSheet(newer ? QStringLiteral("color: rgb(0, 128, 0);") : QStringLiteral("color: rgb(128, 0, 0);"));
    return true;
}

// The server is taken by value and moved into the window, so setPort changes this window's copy
// and not the caller's.
fmakt::fmakt(AppState& app, UpdateServer server, QWidget* parent) : frmmodal(app, parent), server_(std::move(server))
{
    setWindowTitle(QStringLiteral("Aktualizace programu z Internetu"));
    auto* exe = readOnlyField(this, 320);
    // A ccfexe that holds nothing but the parent folder "..\" is shown as an empty box; any other
    // value appears unchanged.
    exe->setText(app.ccfexe == QLatin1String("..\\") ? QString() : app.ccfexe);
    auto* verze = readOnlyField(this, 120);
    verze->setText(app.vq_verze);
    status_ = new QLabel(this);
    status_->setMinimumWidth(320);
    status_->setMinimumHeight(22);
    check_ = new vq_commandbutton(QStringLiteral("Zjistit dostupnou verzi"), this);
    auto* konec = new vq_commandbutton(QStringLiteral("konec"), this);
    connect(check_, &QPushButton::clicked, this, &fmakt::check);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cesta k EXE souboru:"), exe);
    form->addRow(QStringLiteral("Aktuální verze:"), verze);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addStretch();
    buttons->addWidget(konec);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(status_);
    box->addLayout(buttons);
}

// An empty text also removes the yellow background. check runs inside a click handler, so without
// processEvents the label would not be repainted until the download is over.
void fmakt::setStatus(const QString& text)
{
    status_->setText(text);
    status_->setStyleSheet(text.isEmpty() ? QString() : QStringLiteral("background: rgb(255, 255, 160);"));
    QApplication::processEvents();
}

// One click makes one check, and the window closes afterwards whether the download succeeded or
// not. The flag is cleared first, so a failed download leaves it false.
void fmakt::check()
{
    app().zjistil_verzi = false;
    // The progress texts of the download go to the status line through this callback. No text in
    // return means there is nothing to describe, and aktweb is skipped.
    const auto text = fetchVersionFile(app(), server_, [this](const QString& t) { setStatus(t); });
    if (text) {
        // The description window lives on the stack and run returns when it is closed; only then
        // does the check count as done.
        aktweb web(app(), *text, this);
        web.run();
        app().zjistil_verzi = true;
    }
    accept();
}

namespace {

// The order matters: the installation's settings are read first and the saved vqftp.cfg is laid
// over them. The other way round they would replace the saved values. Without the file they stay
// as read.
UpdateServer updateServer(AppState& app)
{
    UpdateServer server = readUpdateServer(app);
    const QString saved = QDir(app.startFolder).filePath(QStringLiteral("vqftp.cfg"));
    if (QFile::exists(saved))
        restoreFtpVariables(saved, server);
    return server;
}

// The window is a temporary that lives until run returns. Clearing the flag here covers a window
// closed without a check, which would otherwise report the result of an earlier one.
bool runFmakt(AppState& app, const UpdateServer& server)
{
    app.zjistil_verzi = false;
    fmakt(app, server).run();
    return app.zjistil_verzi;
}

}  // namespace

bool aktual(AppState& app) { return runFmakt(app, updateServer(app)); }

// A host that is empty or only spaces ends the call with false and no window. vqftp.cfg is applied
// before this test, so a host named only there counts too.
bool aktualAtStartup(AppState& app)
{
    const UpdateServer server = updateServer(app);
    return !server.host.trimmed().isEmpty() && runFmakt(app, server);
}

// Uses the installation's settings alone; vqftp.cfg is not laid over them as it is for aktual.
bool runStahniTv(AppState& app)
{
    return stahni_tv(app, readUpdateServer(app));
}

forms::WindowDeclaration fmaktWindow()
{
    // The empty UpdateServer is enough for the picture, because the server is contacted only when
    // the check button is clicked.
    return forms::pictures(QStringLiteral("fmakt"), [](forms::ScreenStage& s) {
        s.app().vq_verze = QStringLiteral("9.25.10");
        return forms::showPrepared(s.own(new fmakt(s.app(), UpdateServer{}, &s.mainWindow())));
    });
}

// The news of two versions after the installed one.
forms::WindowDeclaration aktwebWindow()
{
    return forms::pictures(QStringLiteral("aktweb"), [](forms::ScreenStage& s) {
        // Equal to the second version in the sample text below, which makes the first one,
        // 9.25.11, the newer.
        s.app().vq_verze = QStringLiteral("9.25.10");
        const QString news = QStringLiteral("<VERZE>9.25.11\n<DATUM>03.02.2026\n<CAS>14:05\n<VELIKOST>48 213 504\n"
                                            "Úprava výpočtu zálohy na daň.\nNové tiskové sestavy.\n<VERZE>9.25.10\n"
                                            "Opravy přehledů pojistného.\n");
        return forms::showPrepared(s.own(new aktweb(s.app(), news, &s.mainWindow())));
    });
}

forms::WindowDeclarations updateWindows()
{
    return {fmaktWindow(), aktwebWindow()};
}

}  // namespace dufo
