// Data sessions.
#include "platform/table/engine/session.h"

#include "platform/table/engine/workarea_impl.h"
#include "platform/table/file/paths.h"
#include "platform/table/index/collation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace dufo {

// Opens, finds and closes the work areas of numbered data sessions. DataSessions owns the sessions
// and one temporary folder; a session owns its areas in a map keyed by slot and reaches back to
// its owner for that folder when it makes a result set. use() and createCursor() put an area into
// the map and close() takes it out, and both steps raise a generation number by which expression
// contexts notice that their cached area pointers are out of date. Failures leave a text in the
// session's error, which the next opening clears.
SessionSettings SessionSettings::window()
{
    SessionSettings s;
    s.exact = true;
    s.deletedHidden = true;
    s.collation = SessionCollation::Czech;
    s.dateFormat = QStringLiteral("DD.MM.YYYY");
    s.locks = LockOptions{3, 300};
    s.multiLocks = true;
    s.buffering = Buffering::OptimisticRow;
    s.share = ShareMode::Shared;
    return s;
}

// ---------------------------------------------------------------- DataSession

struct DataSession::Impl {
    DataSessions* owner = nullptr;
    int id = 0;
    SessionSettings settings;
    // Ordered by slot number; lowestFreeSlot() and areas() depend on that order.
    std::map<int, std::unique_ptr<WorkArea>> areas;
    // May name a slot that holds nothing: closing an area does not move it, and current() then
    // returns null.
    int current = 1;
    std::unique_ptr<SessionContext> context;
    QString error;
    // Starts at 1 because a context's cache starts at 0, so the first lookup through the cache
    // resolves its area.
    std::uint64_t generation = 1;
};

namespace {

// Expects text already in upper case: "PRAC_2" passes, while "2PRAC", "prac" and the empty text
// fail.
bool validAlias(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    return re.match(a).hasMatch();
}

}  // namespace

DataSession::DataSession(DataSessions& owner, int id) : d_(std::make_unique<Impl>())
{
    d_->owner = &owner;
    d_->id = id;
}

DataSession::~DataSession()
{
    static_cast<void>(closeAll());  // a destructor cannot report; callers close first
}

int DataSession::id() const { return d_->id; }
SessionSettings& DataSession::settings() { return d_->settings; }
const SessionSettings& DataSession::settings() const { return d_->settings; }
void DataSession::setSettings(const SessionSettings& settings) { d_->settings = settings; }
QString DataSession::lastError() const { return d_->error; }
void DataSession::setError(const QString& text) { d_->error = text; }
std::uint64_t DataSession::generation() const { return d_->generation; }

// Walks the slots in ascending order and stops at the first gap: with 1, 2 and 4 taken the third
// step meets 4 while expecting 3, so 3 is returned. With no areas the answer is 1.
int DataSession::lowestFreeSlot() const
{
    int s = 1;
    for (const auto& [slot, a] : d_->areas) {
        if (slot != s)
            break;
        ++s;
    }
    return s;
}

bool DataSession::isOpen(const QString& resolvedPath) const
{
    const QString want = QFileInfo(resolvedPath).absoluteFilePath();
    for (const auto& [slot, a] : d_->areas)
        if (!a->isCursor() && QFileInfo(a->table().path()).absoluteFilePath() == want)
            return true;
    return false;
}

// The path, the alias and the second opening are checked before anything is closed, so a refusal
// for one of these leaves the areas as they were. Once the slot's old area is closed, a failing
// Table::open() leaves that slot empty.
WorkArea* DataSession::use(const QString& path, const UseOptions& options)
{
    Impl& d = *d_;
    d.error.clear();
    const auto resolved = paths::resolveExisting(path, options.baseDir, QStringLiteral("dbf"));
    if (!resolved || QFileInfo(*resolved).isDir()) {
        d.error = QStringLiteral("File '%1' does not exist.").arg(path);
        return nullptr;
    }
    if (!options.again && isOpen(*resolved)) {
        d.error = QStringLiteral("File '%1' is in use.").arg(path);
        return nullptr;
    }
    // "prac.dbf" gives PRAC. Only the last suffix is cut, so "prac.old.dbf" gives PRAC.OLD, which
    // validAlias() refuses because of the dot; such a file needs an explicit alias.
    const QString alias =
        (options.alias.isEmpty() ? QFileInfo(*resolved).completeBaseName() : options.alias).trimmed().toUpper();
    if (!validAlias(alias)) {
        d.error = QStringLiteral("'%1' is not a valid alias.").arg(alias);
        return nullptr;
    }
    const int slot = options.slot > 0 ? options.slot : lowestFreeSlot();
    // The alias may be held by the very slot being reused, since that area is closed a few lines
    // below.
    if (WorkArea* other = area(alias); other && other->slot() != slot) {
        d.error = QStringLiteral("Alias name '%1' is already in use.").arg(alias);
        return nullptr;
    }
    if (area(slot) && !close(slot))
        return nullptr;  // the area's error says why
    TableOptions to;
    to.share = options.share.value_or(d.settings.share);
    to.readOnly = options.readOnly;
    to.locks = d.settings.locks;
    to.tags = options.tags;
    to.alias = alias;
    QString why;
    auto table = Table::open(*resolved, to, &why);
    if (!table) {
        d.error = why;
        return nullptr;
    }
    std::unique_ptr<WorkArea> wa(new WorkArea(*this, slot, alias, std::move(table), false));
    wa->setBuffering(d.settings.buffering);
    WorkArea* raw = wa.get();
    d.areas[slot] = std::move(wa);
    ++d.generation;
    // The area is already in the map here, so a failing order is undone through close(). The error
    // text is copied first because close() destroys the area that holds it.
    if (!options.order.isEmpty() && !raw->setOrder(options.order)) {
        d.error = raw->lastError();
        static_cast<void>(close(slot));  // the order's error is the one to report
        return nullptr;
    }
    // Comes after the order is set, so that the first row is the first one in that order.
    raw->goTop();
    if (options.select)
        d.current = slot;
    return raw;
}

WorkArea* DataSession::createCursor(const QString& aliasIn, const QList<FieldDef>& fields, int slotIn)
{
    Impl& d = *d_;
    d.error.clear();
    const QString alias = aliasIn.trimmed().toUpper();
    if (!validAlias(alias)) {
        d.error = QStringLiteral("'%1' is not a valid alias.").arg(alias);
        return nullptr;
    }
    int slot = slotIn;
    // A result set of the same alias gives way to the new one, but an opened table does not.
    // Without a requested slot the new one inherits the old number; with one, both the old result
    // set and whatever occupies the requested slot are closed.
    if (WorkArea* old = area(alias)) {
        if (!old->isCursor()) {
            d.error = QStringLiteral("Alias name '%1' is already in use.").arg(alias);
            return nullptr;
        }
        if (slot <= 0)
            slot = old->slot();
        if (!close(old->slot()))
            return nullptr;
    }
    if (slot <= 0)
        slot = lowestFreeSlot();
    if (area(slot) && !close(slot))
        return nullptr;
    QString why;
    auto table = Table::createTemporary(d.owner->temporaryFolder(), fields, alias, &why);
    if (!table) {
        d.error = why;
        return nullptr;
    }
    std::unique_ptr<WorkArea> wa(new WorkArea(*this, slot, alias, std::move(table), true));
    WorkArea* raw = wa.get();
    d.areas[slot] = std::move(wa);
    ++d.generation;
    raw->goTop();
    d.current = slot;
    return raw;
}

bool DataSession::close(const QString& alias)
{
    WorkArea* a = area(alias);
    return !a || close(a->slot());
}

// The area is removed even when its close fails, so false means that something was not written,
// not that the area is still open.
bool DataSession::close(int slot)
{
    Impl& d = *d_;
    auto it = d.areas.find(slot);
    if (it == d.areas.end())
        return true;
    WorkArea* gone = it->second.get();
    // Relations hold plain pointers to their child area. The ones pointing here must go before the
    // area is destroyed, or the parents would keep dangling pointers.
    for (auto& [s, a] : d.areas) {
        auto& rels = a->impl().relations;
        rels.erase(std::remove_if(rels.begin(), rels.end(), [gone](const Relation& r) { return r.child == gone; }),
                   rels.end());
    }
    const bool ok = gone->close();
    if (!ok)
        d.error = gone->lastError();
    d.areas.erase(it);
    ++d.generation;
    return ok;
}

// All relations are dropped up front, as no parent needs to keep its children while everything
// closes.
bool DataSession::closeAll()
{
    for (auto& [s, a] : d_->areas)
        a->impl().relations.clear();
    bool ok = true;
    QString first;
    // begin() is read anew in each round because close() erases the entry.
    while (!d_->areas.empty()) {
        if (!close(d_->areas.begin()->first) && ok) {
            ok = false;
            // A later failing close overwrites the session's error, so the first text is kept
            // aside and put back at the end.
            first = d_->error;
        }
    }
    if (!ok)
        d_->error = first;
    return ok;
}

WorkArea* DataSession::area(const QString& alias) const
{
    const QString a = alias.trimmed();
    for (const auto& [slot, wa] : d_->areas)
        if (wa->alias().compare(a, Qt::CaseInsensitive) == 0)
            return wa.get();
    return nullptr;
}

WorkArea* DataSession::area(int slot) const
{
    auto it = d_->areas.find(slot);
    return it == d_->areas.end() ? nullptr : it->second.get();
}

WorkArea* DataSession::current() const { return area(d_->current); }
int DataSession::currentSlot() const { return d_->current; }

bool DataSession::select(const QString& alias)
{
    WorkArea* a = area(alias);
    if (!a) {
        d_->error = QStringLiteral("Alias '%1' is not found.").arg(alias);
        return false;
    }
    d_->current = a->slot();
    return true;
}

// Any number from 1 up is accepted without looking for an area there.
bool DataSession::select(int slot)
{
    if (slot < 1) {
        d_->error = QStringLiteral("Invalid work area %1.").arg(slot);
        return false;
    }
    d_->current = slot;
    return true;
}

std::vector<WorkArea*> DataSession::areas() const
{
    std::vector<WorkArea*> out;
    for (const auto& [slot, a] : d_->areas)
        out.push_back(a.get());
    return out;
}

// Built on first use and then shared by all callers, with no home area and no variables until
// setVariables() is called on it.
SessionContext& DataSession::context()
{
    if (!d_->context)
        d_->context = std::make_unique<SessionContext>(*this, nullptr);
    return *d_->context;
}

// The result is bound to slot numbers handed out by this context, so the context has to stay alive
// as long as the expression is evaluated. Parsing and binding failures are reported alike, as the
// text followed by the reason.
std::unique_ptr<expr::Expression> DataSession::compile(const QString& text, SessionContext& context, QString* error)
{
    expr::Error e;
    auto x = expr::Expression::compile(text, &e);
    if (!x || !x->bind(context, &e)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(text, e.toString());
        return nullptr;
    }
    return x;
}

// With exact off the comparison is one-sided: a = "NOVAK" and b = "NOV" are equal, as is anything
// against an empty b, but a = "NOV" and b = "NOVAK" are not.
int DataSession::compareText(const QString& a, const QString& b, bool exact) const
{
    if (!exact && (b.isEmpty() || a.startsWith(b)))
        return 0;
    QStringView x(a), y(b);
    // Trailing blanks are cut from both sides, so a blank-padded field "AB  " equals "AB" even
    // when exact is on.
    while (!x.isEmpty() && x.back() == QLatin1Char(' '))
        x.chop(1);
    while (!y.isEmpty() && y.back() == QLatin1Char(' '))
        y.chop(1);
    // Czech order comes from comparing the bytes of the two sort keys; otherwise the texts are
    // compared by their character codes.
    if (d_->settings.collation == SessionCollation::Czech) {
        Collation& c = Collation::czech();
        const QByteArray kx = c.sortKey(x), ky = c.sortKey(y);
        return kx < ky ? -1 : (ky < kx ? 1 : 0);
    }
    const int r = x.compare(y);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// ---------------------------------------------------------------- DataSessions

struct DataSessions::Impl {
    std::map<int, std::unique_ptr<DataSession>> sessions;
    std::unique_ptr<QTemporaryDir> temp;
};

namespace {

// Removes the result-set folders of processes that are gone.
void removeStaleFolders()
{
    const QDir tmp(QDir::tempPath());
    static const QRegularExpression re(QStringLiteral("^dufo-tmp-(\\d+)-"));
    // The process number is read back from the name: "dufo-tmp-4711-aB3xYz" gives 4711.
    for (const QString& name : tmp.entryList({QStringLiteral("dufo-tmp-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto m = re.match(name);
        if (!m.hasMatch())
            continue;
        const pid_t pid = pid_t(m.captured(1).toLongLong());
        if (pid <= 0 || pid == ::getpid())
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means that
        // it is gone; EPERM means it runs under another user, and its folder stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(tmp.filePath(name)).removeRecursively();
    }
}

}  // namespace

DataSessions::DataSessions() : d_(std::make_unique<Impl>())
{
    d_->sessions.emplace(1, std::unique_ptr<DataSession>(new DataSession(*this, 1)));
}

DataSessions::~DataSessions()
{
    // Sessions go before the folder, because closing a temporary table still unlinks its files in
    // there.
    for (auto& [id, s] : d_->sessions)
        static_cast<void>(s->closeAll());  // a destructor cannot report; callers close first
    d_->sessions.clear();
    d_->temp.reset();
}

// Session 1 is made by the constructor and refused by release(), so at(1) finds it.
DataSession& DataSessions::defaultSession() { return *d_->sessions.at(1); }

DataSession* DataSessions::session(int id) const
{
    auto it = d_->sessions.find(id);
    return it == d_->sessions.end() ? nullptr : it->second.get();
}

DataSession& DataSessions::create(const SessionSettings& settings)
{
    // Numbers of released sessions are used again: with 1 and 3 present the new session gets 2.
    int id = 1;
    while (d_->sessions.count(id))
        ++id;
    auto s = std::unique_ptr<DataSession>(new DataSession(*this, id));
    s->setSettings(settings);
    DataSession& ref = *s;
    d_->sessions.emplace(id, std::move(s));
    return ref;
}

// Pointers and references to the session and its areas are invalid afterwards. False means session
// 1 or an unknown number; a failed close is not reported here.
bool DataSessions::release(int id)
{
    if (id == 1)
        return false;
    auto it = d_->sessions.find(id);
    if (it == d_->sessions.end())
        return false;
    static_cast<void>(it->second->closeAll());  // its users close and report first (uklid)
    d_->sessions.erase(it);
    return true;
}

std::vector<int> DataSessions::ids() const
{
    std::vector<int> out;
    for (const auto& [id, s] : d_->sessions)
        out.push_back(id);
    return out;
}

// The folder is made, and those of dead processes are swept, when the first result set asks for it
// rather than at construction. After a failure the pointer is reset, so the next call tries again.
QString DataSessions::temporaryFolder()
{
    if (!d_->temp) {
        removeStaleFolders();
        d_->temp = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("dufo-tmp-%1-XXXXXX").arg(qint64(::getpid()))));
        if (!d_->temp->isValid()) {
            d_->temp.reset();
            return {};
        }
    }
    return d_->temp->path();
}

}  // namespace dufo
