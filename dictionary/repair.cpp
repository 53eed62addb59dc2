// The structure repair and the reindex of the tables of the data dictionary.
#include "dictionary/repair.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include "dictionary/repair_data.h"
#include "dictionary/repair_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/filelock.h"
#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {
namespace {

// Run-time error numbers under which file failures are logged.
constexpr int kCannotCreate = 1102;
constexpr int kCannotWrite = 1105;

// Where the log says a failure happened.
const QString kProgram = QStringLiteral("OPRSTRU");

std::function<void(const QString&)>& replaceHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// A write lock on the lock bytes of every row and of the header of a table, on a descriptor of
// its own: while it is held no other open can write, add or delete a row (another open may
// still read). It does not conflict with this process's exclusive open or with the replacement
// of the table, which lock the open byte.
class RowFence {
public:
    explicit RowFence(const QString& tableFile)
    {
        fd_ = ::open(QFile::encodeName(tableFile).constData(), O_RDWR | O_CLOEXEC);
        if (fd_ >= 0 && !ofdLock(fd_, dbflock::kTableStart, dbflock::kTableLength, LockKind::Write, LockOptions{1, 0}))
            release();
    }
    ~RowFence() { release(); }
    RowFence(const RowFence&) = delete;
    RowFence& operator=(const RowFence&) = delete;
    bool held() const { return fd_ >= 0; }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// The held table takes the new structure itself when it is in the visual format and every
// value converts as it is (what appendByName's whole-row copy does too). False leaves the table
// as it was.
bool alterHeld(Table& t, const QList<FieldDef>& fields)
{
    const std::uint8_t v = t.file().version();
    if (v != 0x30 && v != 0x31 && v != 0x32)
        return false;
    if (replaceHook())
        replaceHook()(t.path());
    if (t.alterStructure(fields))
        return true;
    // The file may have changed and only the tags failed to follow: the reindex makes them anew.
    return t.fields() == fields;
}

FolderSet foldersOf(const AppState& app)
{
    return {app.ccfnas, app.cappuziv, app.ccfcis};
}

// The table file of a path (folder and name without extension), found as use finds it.
std::optional<QString> existingTable(const AppState& app, const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return paths::resolveExisting(path, app.startFolder, QStringLiteral("dbf"));
}

std::optional<QString> tableForCreate(const AppState& app, const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return paths::resolveForCreate(path, app.startFolder, QStringLiteral("dbf"));
}


// Whether a table's fields differ from the dictionary's: count, or at some position the
// name, the type, the width or (type N) the decimals.
bool differs(const QList<FieldDef>& table, const QList<FieldSpec>& dictionary)
{
    if (table.size() != dictionary.size())
        return true;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const FieldDef& t = table[i];
        const FieldSpec& d = dictionary[i];
        if (normalizeFieldName(t.name) != d.name || t.type != d.type || t.width != d.width)
            return true;
        if (d.type == 'N' && t.decimals != d.decimals)
            return true;
    }
    return false;
}

// The tags the dictionary gives the entry looked up last (the f_ properties).
std::vector<TagDef> dictionaryTags(const vq_proc& vq)
{
    std::vector<TagDef> out;
    for (int slot = 1; slot <= 10; ++slot) {
        const QString text = vq.f_index[slot];
        if (text.isEmpty())
            break;
        if (const std::optional<IndexSpec> spec = parseIndexSpec(text))
            out.push_back({spec->tag, spec->expression, QString(), spec->candidate, false});
    }
    return out;
}

// Whether the table has exactly the dictionary's tags: names, key expressions and uniqueness,
// in any order.
bool tagsAgree(Table& t, const std::vector<TagDef>& dictionary)
{
    const std::vector<TagDef> have = t.tags();
    if (have.size() != dictionary.size())
        return false;
    for (const TagDef& want : dictionary) {
        const auto same = [&](const TagDef& h) {
            return h.name.compare(want.name, Qt::CaseInsensitive) == 0
                && h.keyExpr.trimmed().compare(want.keyExpr.trimmed(), Qt::CaseInsensitive) == 0
                && h.unique == want.unique && h.forExpr.trimmed().isEmpty();
        };
        if (std::none_of(have.begin(), have.end(), same))
            return false;
    }
    return true;
}

WorkArea* openExclusive(vq_proc& vq, const QString& alias, const QString& path)
{
    DataSession& s = vq.session();
    if (WorkArea* a = s.area(alias))
        return a;
    if (!vq.use(alias, path, false, true))
        return nullptr;
    return s.area(alias);
}

void closeArea(vq_proc& vq, const QString& alias)
{
    if (!vq.session().close(alias))
        vq.chyba(kCannotWrite, vq.session().lastError(), kProgram + QStringLiteral("/") + alias);
}

void removeScratch(const QString& scratchPath)
{
    const QFileInfo fi(scratchPath);
    const QDir dir = fi.dir();
    const QString stem = fi.completeBaseName();
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (QFileInfo(name).completeBaseName().compare(stem, Qt::CaseInsensitive) == 0)
            QFile::remove(dir.filePath(name));
    }
    QFile::remove(scratchPath + QStringLiteral(".jnl"));
}

// Removes a memo file that a re-created table without memo fields no longer uses.
void removeStaleMemo(const QString& tableFile)
{
    for (const char* ext : {"fpt", "dbt"}) {
        if (auto memo = paths::sibling(tableFile, QString::fromLatin1(ext)))
            QFile::remove(*memo);
    }
}

// The reindex of the entry looked up last (the f_ properties). `failed` is set when the pack or
// a tag could not be written (not for a tag that names a missing field).
bool reindexLookedUp(vq_proc& vq, bool* failed)
{
    AppState& app = vq.app();
    const QString alias = vq.f_alias;
    WorkArea* area = vq.session().area(alias);
    if (!area) {
        if (!existingTable(app, vq.f_path))
            return true;
        area = openExclusive(vq, alias, vq.f_path);
        if (!area) {
            if (failed)
                *failed = true;
            return false;
        }
    }
    Table& t = area->table();
    auto fail = [&](const QString& text) {
        if (failed)
            *failed = true;
        vq.chyba(kCannotWrite, text, kProgram + QStringLiteral("/") + alias);
    };

    vq.wait(QStringLiteral("Čistím soubor ") + alias);
    // The old tags go before the pack, so that the pack does not rebuild what is dropped next.
    for (const TagDef& tag : t.tags())
        t.dropTag(tag.name);
    if (!t.pack())
        fail(t.lastError());

    // No entry names a single-index expression (f_index0); the stand-alone index of the old
    // runtime has no place in this engine.
    vq.wait(QStringLiteral("Ruším staré indexy"));
    for (int slot = 1; slot <= 10; ++slot) {
        const QString text = vq.f_index[slot];
        if (text.isEmpty())
            break;
        const std::optional<IndexSpec> spec = parseIndexSpec(text);
        if (!spec)
            continue;
        TagDef def;
        def.name = spec->tag;
        def.keyExpr = spec->expression;
        def.unique = spec->candidate;
        if (!t.createTag(def)) {
            if (t.errorKind() == TableError::BadExpression || t.errorKind() == TableError::BadField) {
                vq.wait(QStringLiteral("Soubor ") + alias + QStringLiteral(" - neexistující složka indexu ")
                        + spec->expression);
                continue;
            }
            fail(t.lastError());
            continue;
        }
        vq.wait(QStringLiteral("Indexuji ") + alias + QStringLiteral(" podle ") + spec->expression
                + QStringLiteral(" do souboru ") + vq.f_path);
    }
    vq.wait(QString());
    return true;
}

// Copies the rows of the open table into a new scratch table in the work folder; the scratch
// path, or empty when no copy could be made.
// A name for a scratch table in the work folder, unique to this process; empty without a work folder.
QString scratchPath(AppState& app)
{
    const QString work = repairWorkFolder(app);
    if (work.isEmpty())
        return {};
    return QDir(work).filePath(QString::fromLatin1(SCRATCH_TABLE_BASE) + rt::uniqueName() + QStringLiteral(".dbf"));
}

QString makeScratchCopy(AppState& app, Table& t)
{
    const QString scratch = scratchPath(app);
    if (scratch.isEmpty())
        return {};
    CopyOptions o;
    o.format = DbfFormat::Visual;
    o.replace = true;
    if (!t.file().copyTo(scratch, o)) {
        removeScratch(scratch);
        return {};
    }
    return scratch;
}

}  // namespace

QList<FieldDef> fieldDefs(const QList<FieldSpec>& specs)
{
    QList<FieldDef> out;
    out.reserve(specs.size());
    for (const FieldSpec& f : specs) {
        FieldDef d;
        d.name = f.name;
        d.type = f.type;
        d.width = f.width;
        d.decimals = f.type == 'N' ? f.decimals : 0;
        out << d;
    }
    return out;
}

QList<FieldDef> tableFields(QStringView key)
{
    const TableEntry* e = soubory(key);
    return e ? fieldDefs(e->fields) : QList<FieldDef>();
}

void setRepairReplaceHook(std::function<void(const QString& tableFile)> hook)
{
    replaceHook() = std::move(hook);
}

bool isFailure(RepairResult r)
{
    return r == RepairResult::Skipped || r == RepairResult::NotRepaired || r == RepairResult::Failed;
}

QStringList RepairReport::failed() const
{
    QStringList out;
    for (const Item& i : tables) {
        if (isFailure(i.result) && !out.contains(i.key))
            out << i.key;
    }
    return out;
}

RepairResult RepairReport::resultOf(const QString& key) const
{
    for (const Item& i : tables) {
        if (i.key.compare(key, Qt::CaseInsensitive) == 0)
            return i.result;
    }
    return RepairResult::Unknown;
}

void RepairReport::merge(const RepairReport& other)
{
    tables << other.tables;
}

void removeStaleScratch(const AppState& app, std::chrono::seconds minimumAge)
{
    const QString work = repairWorkFolder(app);
    if (work.isEmpty())
        return;
    const QDir dir(work);
    const QString prefix = QString::fromLatin1(SCRATCH_TABLE_BASE);
    // the files of one scratch table (its table, memo, index, staged and journal files) by stem
    QMap<QString, QStringList> groups;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            groups[name.section(QLatin1Char('.'), 0, 0).toUpper()] << name;
    }
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-qint64(minimumAge.count()));
    for (const QStringList& files : std::as_const(groups)) {
        bool inUse = false;
        for (const QString& name : files) {
            const QString file = dir.filePath(name);
            if (QFileInfo(file).lastModified().toUTC() > before) {
                inUse = true;  // maybe being written by a repair that runs now
                break;
            }
            if (!name.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive))
                continue;
            // an open table holds its open byte; a repair running elsewhere keeps its copy open
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                continue;
            inUse = !ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0});
            ::close(fd);
            if (inUse)
                break;
        }
        if (inUse)
            continue;
        for (const QString& name : files)
            QFile::remove(dir.filePath(name));
    }
}

QString repairWorkFolder(const AppState& app)
{
    const QString base = app.startFolder.isEmpty() ? QDir::currentPath() : app.startFolder;
    if (auto found = paths::resolveExisting(QStringLiteral("PRAC"), base); found && QFileInfo(*found).isDir())
        return *found;
    const QString made = QDir(base).filePath(QStringLiteral("PRAC"));
    if (QDir().mkpath(made))
        return made;
    return {};
}

TableEntry souboryVq(vq_proc& vq, const QString& key)
{
    TableEntry e = souboryEntry(key.trimmed());
    vq.f_alias = e.alias;
    vq.f_path = e.layout.isEmpty() ? QString() : tablePath(e, foldersOf(vq.app()));
    vq.f_index[0].clear();
    for (int slot = 1; slot <= 10; ++slot)
        vq.f_index[slot] = e.rawIndexTexts.value(slot - 1);
    vq.f_pocpol = int(e.fields.size());
    return e;
}

bool reindex(vq_proc& vq, const QString& key)
{
    if (!key.trimmed().isEmpty())
        souboryVq(vq, key);
    return reindexLookedUp(vq, nullptr);
}

bool oprstru(vq_proc& vq, const QString& key)
{
    return oprstruResult(vq, key) != RepairResult::Skipped;
}

RepairResult oprstruResult(vq_proc& vq, const QString& key)
{
    AppState& app = vq.app();
    const TableEntry entry = souboryVq(vq, key);
    if (entry.fields.isEmpty())
        return RepairResult::Unknown;
    const QString alias = vq.f_alias;
    const QString path = vq.f_path;

    if (vq.opravtyp == 1) {
        const bool exists = existingTable(app, path).has_value();
        bool failed = false;
        const bool opened = reindexLookedUp(vq, &failed);
        closeArea(vq, alias);
        if (!exists)
            return RepairResult::Missing;
        if (!opened)
            return RepairResult::Skipped;
        return failed ? RepairResult::Failed : RepairResult::Reindexed;
    }

    vq.wait(QStringLiteral("Provádím kontrolu struktury tabulky ") + entry.key);
    const QList<FieldDef> newFields = fieldDefs(entry.fields);
    const std::optional<QString> file = existingTable(app, path);
    RepairResult result = RepairResult::Created;

    if (file) {
        WorkArea* area = openExclusive(vq, alias, path);
        if (!area) {
            vq.wait(QString());
            return RepairResult::Skipped;
        }
        if (!differs(area->table().fields(), entry.fields)) {
            if (tagsAgree(area->table(), dictionaryTags(vq))) {
                closeArea(vq, alias);
                vq.wait(QString());
                return RepairResult::Unchanged;
            }
            // The structure is right but the tags are not (a repair stopped between dropping
            // and creating them): they are made again.
            bool failed = false;
            if (!reindexLookedUp(vq, &failed))
                failed = true;
            closeArea(vq, alias);
            vq.wait(QString());
            return failed ? RepairResult::Failed : RepairResult::Reindexed;
        }

        // The rows go to the scratch copy packed; the old tags go first, since the re-created
        // table drops them anyway.
        Table& t = area->table();
        vq.wait(QStringLiteral("Čistím soubor ") + alias);
        for (const TagDef& tag : t.tags())
            t.dropTag(tag.name);
        bool packFailed = !t.pack();
        if (packFailed)
            vq.chyba(kCannotWrite, t.lastError(), kProgram + QStringLiteral("/") + alias);

        vq.wait(QStringLiteral(" Opravuji soubor ") + path);
        // The original stays whole until the re-created table is complete, and held until it
        // is in place: no other workstation writes into it meanwhile. The scratch copy keeps the
        // rows aside first. Where the engine can carry every value over (fields widened, added or
        // dropped), the held table changes its structure itself, in one staged step. Otherwise
        // the rows go from the scratch copy into a second scratch table of the new structure,
        // value by value, and that one replaces the original in one staged step; between the
        // close of the exclusive open and that step a lock on the rows keeps writers out.
        const QString scratch = packFailed ? QString() : makeScratchCopy(app, t);
        const QString tableFile = t.path();

        std::unique_ptr<DbfFile> copy;
        if (!scratch.isEmpty()) {
            OpenMode mode;
            mode.share = ShareMode::Exclusive;
            mode.readOnly = true;
            copy = DbfFile::open(scratch, mode);
        }
        if (copy && alterHeld(t, newFields)) {
            closeArea(vq, alias);
            result = RepairResult::Repaired;
        } else if (copy) {
            QString why;
            const QString rebuilt = scratchPath(app);
            CreateOptions co;
            co.format = DbfFormat::Visual;
            co.replace = true;
            std::unique_ptr<DbfFile> fresh = rebuilt.isEmpty() ? nullptr : DbfFile::create(rebuilt, newFields, co, &why);
            std::optional<std::uint32_t> moved;
            if (fresh) {
                moved = appendByName(*fresh, *copy, &why);
                if (moved && !fresh->flush()) {
                    moved.reset();
                    why = fresh->lastError();
                }
            }
            RowFence fence(tableFile);
            closeArea(vq, alias);
            bool replaced = false;
            if (fresh && moved && fence.held()) {
                if (replaceHook())
                    replaceHook()(tableFile);
                CopyOptions over;
                over.replace = true;
                replaced = fresh->copyTo(tableFile, over);
                if (!replaced)
                    why = fresh->lastError();
            } else if (fresh && moved) {
                why = QStringLiteral("%1: the rows cannot be held").arg(tableFile);
            }
            fence.release();
            fresh.reset();
            if (!rebuilt.isEmpty())
                removeScratch(rebuilt);
            if (replaced) {
                bool hasMemo = false;
                for (const FieldDef& f : newFields)
                    hasMemo = hasMemo || f.type == 'M';
                if (!hasMemo)
                    removeStaleMemo(tableFile);
                result = RepairResult::Repaired;
            } else {
                vq.chyba(kCannotCreate, why, kProgram + QStringLiteral("/") + alias);
                vq.oznam(QStringLiteral("Nenašel jsem popis struktury souboru ") + path);
                result = RepairResult::NotRepaired;
            }
        } else {
            closeArea(vq, alias);
            vq.oznam(QStringLiteral("Nemohu opravit strukturu souboru ") + path);
            result = RepairResult::NotRepaired;
        }
        copy.reset();
        if (!scratch.isEmpty())
            removeScratch(scratch);
    } else {
        vq.wait(QStringLiteral(" Vytvářím soubor ") + path);
        const std::optional<QString> target = tableForCreate(app, path);
        QString why = QStringLiteral("%1: the folder does not exist").arg(path);
        std::unique_ptr<Table> fresh;
        if (target) {
            TableCreateOptions co;
            co.share = ShareMode::Exclusive;
            co.alias = alias;
            fresh = Table::create(*target, newFields, co, &why);
        }
        if (!fresh) {
            vq.chyba(kCannotCreate, why, kProgram + QStringLiteral("/") + alias);
            vq.wait(QString());
            return RepairResult::Failed;
        }
        if (!fresh->close()) {
            vq.chyba(kCannotWrite, fresh->lastError(), kProgram + QStringLiteral("/") + alias);
            vq.wait(QString());
            return RepairResult::Failed;
        }
    }

    bool failed = false;
    if (!reindexLookedUp(vq, &failed))
        failed = true;
    closeArea(vq, alias);
    vq.wait(QString());
    if (failed && result != RepairResult::NotRepaired)
        result = RepairResult::Failed;
    return result;
}

}  // namespace dufo
