// The demo installation: built beside its start folder and renamed into place.
#include "shell/demo/demo.h"

#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/value/decimal.h"
#include "shell/demo/sample_company.h"
#include "shell/installation.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace dufo::demo {

QString adminName() { return QStringLiteral("Správce"); }
QString companyName() { return QStringLiteral("Demo s.r.o."); }
// Used both for the folder under the start folder and for CESTA in the company list, which keeps
// the list entry pointing at the tables that were made.
QString companyFolderName() { return QStringLiteral("DATA"); }

namespace {

void fail(QString* error, const QString& text)
{
    // Callers may pass a null pointer when they do not want the text.
    if (error)
        *error = text;
}

// Whether a folder tree holds any file (empty folders do not count).
bool holdsFiles(const QString& folder)
{
    // Hidden and system files count as well, so a folder that merely looks empty is not taken for
    // an empty one by ensureDemo().
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext();
}

// The prefix of the folders in which demos are built beside `target`.
QString buildPrefix(const QFileInfo& target) { return QStringLiteral(".") + target.fileName() + QStringLiteral(".new-"); }

// Removes the build folders of creations that were killed: those whose process is gone.
void removeStaleBuilds(const QFileInfo& target)
{
    const QDir parent = target.absoluteDir();
    const QString prefix = buildPrefix(target);
    // The build folders begin with a dot, so they are listed only with QDir::Hidden. For a target
    // named demo the process 4711 builds in .demo.new-4711.
    for (const QString& name : parent.entryList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = QStringView(name).mid(prefix.size()).toLongLong(&ok);
        // A suffix that is not a positive number was not made by ensureDemo(), and the folder of
        // this very process is dealt with there.
        if (!ok || pid <= 0 || pid == ::getpid())
            continue;
        // Signal 0 delivers nothing and only asks whether the process exists. A failure other than
        // ESRCH, such as EPERM, still means a living process, so its folder is kept.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        QDir(parent.filePath(name)).removeRecursively();
    }
}

// Opens a settings table of the freshly repaired folder exclusively.
std::unique_ptr<Table> openSettingsTable(const QString& settingsFolder, const QString& name, QString* error)
{
    const auto path = paths::resolveExisting(settingsFolder + u'/' + name, {}, QStringLiteral("dbf"));
    if (!path) {
        fail(error, QStringLiteral("Chybí tabulka %1.").arg(name));
        return nullptr;
    }
    TableOptions o;
    o.share = ShareMode::Exclusive;
    return Table::open(*path, o, error);
}

// Puts `values` (by field name) into the first row of the table, appending it when empty.
bool putFirstRow(Table& t, const std::vector<std::pair<const char*, Value>>& values, QString* error)
{
    FieldValues fv;
    for (const auto& [name, v] : values) {
        // Every name is resolved before anything is written, so one unknown field leaves the table
        // as it was.
        const int i = t.fieldIndex(QString::fromLatin1(name));
        if (i < 0) {
            fail(error, QStringLiteral("Tabulka nemá pole %1.").arg(QString::fromLatin1(name)));
            return false;
        }
        fv.emplace_back(i, v);
    }
    // Records are numbered from 1. Replacing the first one when it exists keeps these settings
    // tables from getting a second row.
    const bool ok = t.recordCount() > 0 ? t.replace(1, fv) : t.append(fv).has_value();
    if (!ok)
        fail(error, t.lastError());
    // On success the table is closed here, so the caller cannot go on using it.
    return ok && t.close();
}

Value num(qint64 n) { return Value(Decimal(n)); }

// Fills the start folder `root` (which exists and is empty) with the whole demo.
bool build(const QString& root, const DemoOptions& options, QString* error)
{
    Installation inst{root};
    if (!inst.ensureFolders(error))
        return false;

    ui::ScriptedDialogs quiet;  // the repair's notices have nobody to go to
    AppState app;
    // The dialogs are declared before app and therefore outlive the pointer stored here.
    app.dialogs = &quiet;
    app.startFolder = root;
    // The folders must be set before oprsoub(), which makes the settings tables from this state
    // alone.
    app.ccfnas = inst.settingsFolder() + u'/';
    app.cappuziv = settingsFile(app, QStringLiteral("UZIVATEL"));
    app.ccfcis = root + u'/' + companyFolderName() + u'/';
    app.searchPath = {inst.workFolder(), app.ccfcis};
    app.vq_verze = options.version;

    const RepairReport settings = oprsoub(*app.vq, SETTINGS_TABLES);
    // The session has to let go of the tables before openSettingsTable() asks for them
    // exclusively. The close comes ahead of the look at the report, so it also happens when the
    // repair failed.
    if (!app.vq->session().closeAll()) {
        fail(error, app.vq->session().lastError());
        return false;
    }
    if (!settings.failed().isEmpty()) {
        fail(error, QStringLiteral("Nepodařilo se vytvořit tabulky nastavení: %1")
                        .arg(settings.failed().join(QStringLiteral(", "))));
        return false;
    }

    auto users = openSettingsTable(inst.settingsFolder(), QStringLiteral("UZIVATEL"), error);
    if (!users || !putFirstRow(*users,
                               {{"JM_CISLO", num(ADMIN_NUMBER)},
                                {"JM_UZIV", Value(adminName())},
                                {"JM_HESLO", Value(QString())},
                                {"JM_HASH", Value(QString())},
                                {"JM_ZRUSEN", Value(false)},
                                {"ADMIN", Value(true)}},
                               error))
        return false;
    auto prg = openSettingsTable(inst.settingsFolder(), QStringLiteral("PRG_NAST"), error);
    if (!prg || !putFirstRow(*prg, {{"VERZE", Value(options.version)}}, error))
        return false;
    auto firmy = openSettingsTable(inst.settingsFolder(), QStringLiteral("FIRMY"), error);
    if (!firmy || !putFirstRow(*firmy,
                               {{"NAZEV", Value(companyName())},
                                {"CESTA", Value(companyFolderName())},
                                {"OBDOBI", num(options.period)}},
                               error))
        return false;

    sample::CompanyOptions company;
    company.employees = options.employees;
    company.period = options.period;
    company.wageRows = 0;  // the rows a clerk enters, without the one-hour rows that pad a month for load
    if (!sample::makeCompany(app, company, nullptr, error))
        return false;
    if (!app.vq->session().closeAll()) {
        fail(error, app.vq->session().lastError());
        return false;
    }
    // The company's own name in its settings row.
    const auto dodPath = paths::resolveExisting(companyFile(app, QStringLiteral("DOD")), {}, QStringLiteral("dbf"));
    // This must follow makeCompany(), whose settings row puts its own sample name into DNA1; the
    // demo's name replaces it here.
    auto dod = dodPath ? Table::open(*dodPath, TableOptions{}, error) : nullptr;
    return dod && putFirstRow(*dod, {{"DNA1", Value(companyName())}}, error);
}

}  // namespace

bool demoExists(const QString& startFolder)
{
    // The users table alone decides. That is enough because build() works in another folder, and
    // the start folder receives the result by one rename.
    return paths::resolveExisting(Installation{startFolder}.settingsFolder() + QStringLiteral("/UZIVATEL"), {},
                                  QStringLiteral("dbf"))
        .has_value();
}

bool ensureDemo(const QString& startFolder, const DemoOptions& options, QString* error)
{
    if (demoExists(startFolder))
        return true;
    // absolutePath() drops a trailing slash. Without that, fileName() would be empty for "demo/"
    // and the build folder would lose its name.
    const QFileInfo target(QDir(startFolder).absolutePath());
    // A plain file of that name is refused, and so is a folder with any file in it; a tree of
    // empty folders passes.
    if (target.exists() && (!target.isDir() || holdsFiles(target.absoluteFilePath()))) {
        fail(error, QStringLiteral("Složka %1 neobsahuje ukázkovou instalaci a není prázdná.")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
        return false;
    }
    QDir parent = target.absoluteDir();
    if (!parent.mkpath(QStringLiteral("."))) {
        fail(error, QStringLiteral("Nelze vytvořit složku %1").arg(QDir::toNativeSeparators(parent.path())));
        return false;
    }
    removeStaleBuilds(target);

    // The build folder has the same parent as the target, which normally puts both on one file
    // system, as rename() requires. The process number keeps two simultaneous starts apart.
    const QString work = parent.filePath(buildPrefix(target) + QString::number(::getpid()));
    // Process numbers are reused, so an earlier killed run may have left a folder of this name;
    // build() expects an empty one.
    QDir(work).removeRecursively();
    if (!build(work, options, error)) {
        QDir(work).removeRecursively();
        return false;
    }
    // An empty start folder (or its empty sub-folders) gives way to the finished demo.
    if (target.exists())
        QDir(target.absoluteFilePath()).removeRecursively();
    // rename() takes file names as bytes, hence encodeName().
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QDir(work).removeRecursively();
        // rename() fails when a non-empty folder stands at the target. If that folder is a demo,
        // the purpose is met and only the own build is thrown away.
        if (demoExists(startFolder))  // another process finished first
            return true;
        fail(error, QStringLiteral("Nelze vytvořit složku %1").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
        return false;
    }
    return true;
}

}  // namespace dufo::demo
