#pragma once
// Replacing a table (and its memo file) as a whole: new files are written beside it and
// committed by renames, so that a process killed at any point leaves either the old pair or the
// new pair.
//
//   1. write  T.new~ and M.new~ (T = the table, M = its memo file), sync them
//   2. rename M.new~ -> M.commit~, then T.new~ -> T.commit~     (T.commit~ existing = committed)
//   3. rename M.commit~ -> M, then T.commit~ -> T
//
// The next open of T finishes step 3 when T.commit~ is there (recoverCommit); the header of
// T.commit~ says whether a memo file belongs to it. Files of an uncommitted replacement are
// ignored and overwritten by the next one. The staged table holds a
// write lock on its open byte throughout, so that a live replacement is never "recovered".

#include <QString>

namespace dufo::dbfstage {

enum class Recovery { None, Done, Busy, Error };
// Completes a committed replacement of `target`. Busy while its writer still runs.
Recovery recoverCommit(const QString& target, QString* error);

// Removes the files of a replacement of `target` that was never committed (its writer died).
void removeStale(const QString& target);

struct Stage {
    QString target;
    QString memoTarget;  // empty without memo file
    QString dbfTmp;
    QString memoTmp;
    int fd = -1;         // the staged table, its open byte write-locked
    int targetFd = -1;   // the table being replaced, held exclusively (when asked for)
    bool committed = false;
    bool durable = true;  // the staged files synced before they are committed
    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();
};

// Prepares the staged files beside `target`. memoExtension ("fpt", "dbt") or empty for none.
// holdTarget: an existing target must not be open anywhere; it is held until commit.
// mustNotExist: fail when the target exists.
bool begin(Stage& s, const QString& target, const QString& memoExtension, bool holdTarget,
           bool mustNotExist, QString* error);
bool commit(Stage& s, QString* error);
void abort(Stage& s);
// The staged (after commit: the new) table's descriptor; the stage no longer closes it.
int takeFd(Stage& s);
// The memo file name for a table: an existing one of that extension, else the table's stem
// with the extension in the case of the table's own extension.
QString memoTargetFor(const QString& target, const QString& extension);

}  // namespace dufo::dbfstage
