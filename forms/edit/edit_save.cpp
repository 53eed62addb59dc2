// The save protocol of record edit windows: the question, the stamps, discarding and writing.
#include "forms/edit/edit_save.h"

#include "platform/table/engine/session.h"
#include "forms/edit/edit_messages.h"
#include "forms/edit/edit_stamps.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::forms {

// The clock is a replaceable function, so setClock can fix the time that ends up in the stamps.
EditSave::EditSave(AppState& app, DataSession& session)
    : app_(app), session_(session), clock_([] { return QDateTime::currentDateTime(); })
{
}

WorkArea* EditSave::area(const EditedAlias& row)
{
    return session_.area(row.alias);
}

bool EditSave::anyChange()
{
    // A listed table that is not open counts as unchanged here; only the write loop of ulozeni_dat
    // treats it as a failure.
    for (const EditedAlias& row : aliases)
        if (WorkArea* a = area(row); a && hasChangedRow(*a))
            return true;
    return false;
}

void EditSave::discardAll()
{
    for (const EditedAlias& row : aliases)
        if (WorkArea* a = area(row))
            a->revert(true);
}

void EditSave::stampChangedRows(WorkArea& a, const QDateTime& at)
{
    // The list is taken before the record pointer moves. With no changed rows the pointer is not
    // touched at all.
    const std::vector<qint64> rows = changedRowsOf(a);
    if (rows.empty())
        return;
    // Stamps go into the current row, so each changed row has to be made current first; the
    // starting position is put back at the end.
    const qint64 home = a.recno();
    for (qint64 r : rows) {
        if (a.recno() != r && !a.go(r))
            continue;
        writeStamps(a, app_.uz_cislo, at);
    }
    if (a.recno() != home)
        a.go(home);
}

void EditSave::ulozeni_dat(int kind)
{
    // The range is checked before the cast, so no value outside SaveKind reaches the switch of
    // cases below.
    if (kind >= 1 && kind <= 3)
        ulozeni_dat(static_cast<SaveKind>(kind));
}

void EditSave::ulozeni_dat(SaveKind kind)
{
    // These two describe one call only, so they are cleared first; ukoncit_form and bylo_ulozeno
    // keep their earlier values.
    released_ = false;
    failedAlias_.clear();

    // One question for all tables, asked before anything is written or discarded.
    if (anyChange()) {
        const ui::Answer answer = app_.vq->zprava(saveQuestion(kind));
        if (kind == SaveKind::Close && answer == ui::Answer::No) {
            discardAll();
            if (nova_polozka && Delete)
                Delete();
            ukoncit_form = true;
            return;
        }
        if (kind == SaveKind::Cancel && answer == ui::Answer::Yes) {
            discardAll();
            if (nova_polozka && Delete)
                Delete();
            released_ = true;
            if (Release)
                Release();
            return;
        }
        // Ends Cancel with any answer but Yes, Save without a Yes, and Close with an answer that
        // is neither Yes nor No.
        if (kind == SaveKind::Cancel || answer != ui::Answer::Yes)
            return;  // back to the window, changes kept
        bylo_ulozeno = true;
    } else if (kind == SaveKind::Cancel) {
        discardAll();  // a row deleted in the buffer, nothing else: cancelling forgets it too
        ukoncit_form = true;
        return;
    }

    // Reached after a Yes, or without a question when no row counts as changed. The clock is read
    // once, so all tables of one save share the same time.
    now_ = clock_();
    // Drops the fraction of a second: 14:05:09.730 becomes 14:05:09.
    now_.setTime(QTime(now_.time().hour(), now_.time().minute(), now_.time().second()));
    for (const EditedAlias& row : aliases) {
        WorkArea* a = area(row);
        if (!a) {
            failText(row.alias, QStringLiteral("Tabulka není otevřená."),
                     QStringLiteral("%1: the alias is not open").arg(row.alias), 0);
            return;
        }
        // Stamping comes before commit so that the stamps are in the buffer when it is written.
        if (row.stamps && hasStampFields(*a))
            stampChangedRows(*a, now_);
        const Outcome outcome = commit(row, *a);
        if (outcome == Outcome::Declined) {
            ukoncit_form = true;
            return;
        }
        if (outcome == Outcome::Failed)
            return;
    }
    ukoncit_form = true;
}

}  // namespace dufo::forms
