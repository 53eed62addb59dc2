#pragma once
// The save protocol of record edit windows (frmedit_child.ulozeni_dat), without the window.
//
//   forms::EditSave save(app, session);          // the window's data session
//   save.aliases = {{"PRAC", true}, {"PRAC_CSSZ", false}};
//   save.Delete = [&] { ... };                   // when the window appends its row
//   save.Release = [&] { ... };
//   save.ulozeni_dat(forms::SaveKind::Close);
//   if (save.ukoncit_form) ...; if (save.bylo_ulozeno) ...;
//
// The tables of `aliases` are buffered work areas of the session. One call asks at most one
// question about the changes (caption "Uložení dat"), then saves or discards every listed table
// in order. A row counts as changed when it is new (and not deleted again) or has an edited
// field; every buffered row of a table is looked at, not only the current one.
//
// Saving (kinds 1 and 3, answer Yes): the changed rows of a table listed with the stamp flag get
// UZIVAKT = app.uz_cislo and DATAKT = the clock; then the table's buffer is written. Conflicts:
//   update conflict: asked (caption "Konflikt při ukládání") when the table has a numeric
//     UZIVAKT, naming the user and time of the stored row; Yes writes the stamps (when the table
//     has both stamp fields) and writes the row with force: only the fields edited here reach
//     the stored row, the other user's other fields stay. No (declined) discards the buffers of
//     every listed table, moves that table to its first row and closes with bylo_ulozeno false.
//   duplicate key of a stored row: asked the same way; Yes discards the row's own change and
//     writes the fields edited here into the row that holds the key (found by the unique tag
//     that refused it), stamps when listed with the flag; No as above.
//   duplicate key of a new row: the number is taken; the user is told, and the window stays
//     open with its buffer so that another number can be typed.
// Any failure to write (a lock held by another workstation, a forced write refused) shows a stop
// message naming the table, logs the engine's text, and leaves ukoncit_form and bylo_ulozeno
// false with the unwritten buffers kept. Tables written before it stay written.
//
// Cancel (kind 2) never writes: Yes (or nothing changed) discards every listed buffer.

#include "platform/value/value.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;
struct CommitResult;

namespace forms {

// One row of `aliases`: an edited table and its stamp flag.
struct EditedAlias {
    QString alias;
    bool stamps = false;
};

enum class SaveKind { Save = 1, Cancel = 2, Close = 3 };

class EditSave {
public:
    EditSave(AppState& app, DataSession& session);

    std::vector<EditedAlias> aliases;
    bool bylo_ulozeno = false;
    bool ukoncit_form = false;  // set true when the window may close; never set back by the protocol
    bool nova_polozka = false;
    // The window's steps: Delete removes the row it appended; Release closes the window.
    std::function<void()> Delete;
    std::function<void()> Release;

    // The time written into DATAKT (the system clock unless set).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    void ulozeni_dat(SaveKind kind);
    void ulozeni_dat(int kind);  // 1, 2, 3 as the buttons and closing call it; others do nothing

    // Of the last call: whether it released the window (cancel confirmed) and which table
    // failed to save (empty when none).
    bool released() const { return released_; }
    QString failedAlias() const { return failedAlias_; }

private:
    enum class Outcome { Written, Declined, Failed };

    WorkArea* area(const EditedAlias& row);
    bool anyChange();
    void discardAll();
    void stampChangedRows(WorkArea& a, const QDateTime& at);
    Outcome commit(const EditedAlias& row, WorkArea& a);
    Outcome resolveConflict(const EditedAlias& row, WorkArea& a, const CommitResult& r);
    Outcome resolveDuplicate(const EditedAlias& row, WorkArea& a, const CommitResult& r);
    Outcome forcedWrite(const EditedAlias& row, WorkArea& a);
    Outcome decline(WorkArea& a);
    Outcome fail(const QString& alias, const CommitResult& r);
    Outcome failText(const QString& alias, const QString& reason, const QString& detail, int number);
    bool confirmOverwrite(WorkArea& a, const CommitResult& r, bool duplicate);
    QString userName(const Value& number);

    AppState& app_;
    DataSession& session_;
    std::function<QDateTime()> clock_;
    QDateTime now_;
    bool released_ = false;
    QString failedAlias_;
};

}  // namespace forms
}  // namespace dufo
