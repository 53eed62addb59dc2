#pragma once
// Data sessions: numbered sets of work areas with their own settings.
//
//   DataSessions sessions;                    // owned by the application state (or a test)
//   DataSession& s = sessions.defaultSession(); // session 1
//   WorkArea* prac = s.use("DATA\\PRAC", {.alias = "PRAC", .order = "CPRI"});
//   WorkArea* tmp  = s.createCursor("VYBER", {{"CPRI", 'N', 6}, {"JMENO", 'C', 30}});
//
// Slots are numbered from 1; use() and createCursor() take the lowest free slot unless told
// otherwise. Aliases are case-insensitive and unique within a session; a temporary result set
// created again under its alias replaces the old one (in the same slot). Closing a session (or
// releasing it) closes its tables and result sets.
//
// Temporary result sets have no name while small (Table::createTemporary); larger ones,
// those with memo fields and their index files live in a per-process folder under the system's
// temporary folder ("dufo-tmp-<pid>-XXXXXX", removed by ~DataSessions; folders left by dead
// processes are removed when the next DataSessions starts).
//
// The session's expression context (context()) resolves a bare name as a field of the current
// work area, "ALIAS.NAME" as a field of that area, and further names as variables of the
// Variables object given to it; DELETED()/RECNO() with an alias look at that area. Its text
// comparisons follow the session's exact and collation settings.

#include "platform/expr/context.h"
#include "platform/expr/expression.h"
#include "platform/table/engine/workarea.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {

enum class SessionCollation { Machine, Czech };

struct SessionSettings {
    bool exact = false;          // text "=" and seeks: the whole text (trailing blanks ignored)
    bool deletedHidden = false;  // navigation passes over deleted rows
    bool nearSeek = false;       // a failed seek stays on the next row instead of end of file
    SessionCollation collation = SessionCollation::Machine;
    QString dateFormat = QStringLiteral("DD.MM.YYYY");
    LockOptions locks{1, 300};   // attempts and delay of record, header and table locks
    bool multiLocks = false;     // several record locks at once
    Buffering buffering = Buffering::None;  // for tables opened from now on
    ShareMode share = ShareMode::Shared;    // default opening

    // What a window's session is set to: exact on, deleted hidden, Czech collation,
    // DD.MM.YYYY, 3 attempts 300 ms apart, multi-locks on, optimistic row buffering, shared.
    static SessionSettings window();
};

struct UseOptions {
    QString alias;         // the file's stem upper-case when empty
    int slot = 0;          // 0: the lowest free slot; else that slot (what is there is closed)
    std::optional<ShareMode> share;        // the session's default when empty
    bool readOnly = false;
    bool again = false;    // allow a second opening of a table open in this session
    std::vector<TagDef> tags;  // known definitions (see TableOptions::tags)
    QString order;         // tag to set after opening
    QString baseDir;       // relative paths start here (the current folder when empty)
    bool select = true;    // make it the current work area
};

class DataSession;

// Expression context of a session. `home` fixes the area of bare names (a filter's own area);
// null means the session's current area at each evaluation.
class SessionContext : public expr::Context {
public:
    SessionContext(DataSession& session, WorkArea* home = nullptr,
                   const expr::Variables* variables = nullptr);
    ~SessionContext() override;

    void setVariables(const expr::Variables* variables) { variables_ = variables; }

    int bind(const QString& alias, const QString& name) override;
    Value get(int slot) override;
    std::optional<Value::Type> typeOf(int slot) const override;
    int bindArea(const QString& alias) override;
    bool deleted(int area) override;
    qint64 recno(int area) override;
    bool exact() const override;
    QDate today() const override;
    int compareText(const QString& a, const QString& b, bool exact) const override;
    std::optional<Value> variable(const QString& name) override;

private:
    struct Slot;
    WorkArea* areaFor(const QString& alias) const;
    DataSession& session_;
    WorkArea* home_;
    const expr::Variables* variables_;
    std::vector<Slot> slots_;
    std::vector<QString> areas_;
};

class DataSession {
public:
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    int id() const;
    SessionSettings& settings();
    const SessionSettings& settings() const;
    void setSettings(const SessionSettings& settings);

    // --- opening and closing
    WorkArea* use(const QString& path, const UseOptions& options = {});
    // A temporary result set with these fields (replacing a result set of that alias; refused
    // when a table holds the alias). Becomes the current work area.
    WorkArea* createCursor(const QString& alias, const QList<FieldDef>& fields, int slot = 0);
    // False only when the area's buffered row or its table could not be written (lastError());
    // an alias or slot that holds nothing is closed already.
    [[nodiscard]] bool close(const QString& alias);
    [[nodiscard]] bool close(int slot);
    // Closes every work area, going on past a failure; false when any close failed, with the
    // first failure in lastError().
    [[nodiscard]] bool closeAll();

    // --- work areas
    WorkArea* area(const QString& alias) const;  // case-insensitive; null when none
    WorkArea* area(int slot) const;
    WorkArea* current() const;
    int currentSlot() const;
    bool select(const QString& alias);
    bool select(int slot);  // an empty slot may be selected (current() is then null)
    std::vector<WorkArea*> areas() const;  // in slot order
    int lowestFreeSlot() const;
    // Whether a table file (by its resolved path) is open in this session.
    bool isOpen(const QString& resolvedPath) const;

    // --- expressions
    SessionContext& context();  // bare names in the current area
    // Compiles and binds text against the context (home null: the current area).
    std::unique_ptr<expr::Expression> compile(const QString& text, SessionContext& context,
                                              QString* error = nullptr);
    // Text comparison under the session's collation (<0, 0, >0); exact as SET EXACT.
    int compareText(const QString& a, const QString& b, bool exact) const;

    QString lastError() const;
    void setError(const QString& text);
    std::uint64_t generation() const;  // bumped when areas open or close

    struct Impl;
    Impl& impl() { return *d_; }

private:
    friend class DataSessions;
    DataSession(class DataSessions& owner, int id);
    std::unique_ptr<Impl> d_;
};

class DataSessions {
public:
    DataSessions();   // with session 1
    ~DataSessions();  // closes every session, removes the temporary folder
    DataSessions(const DataSessions&) = delete;
    DataSessions& operator=(const DataSessions&) = delete;

    DataSession& defaultSession();
    DataSession* session(int id) const;
    // A new session with the next free number (settings: `settings`).
    DataSession& create(const SessionSettings& settings = {});
    // Closes its work areas and removes it; session 1 cannot be released.
    bool release(int id);
    std::vector<int> ids() const;

    // The per-process folder of temporary result sets (created on first use); empty on error.
    QString temporaryFolder();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace dufo
