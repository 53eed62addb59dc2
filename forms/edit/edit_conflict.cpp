// The save protocol of record edit windows: writing a table's buffer and resolving what the
// table layer refuses (another user's change, a key already held, a lock, any other failure).
#include "forms/edit/edit_save.h"

#include "platform/table/engine/session.h"
#include "platform/table/file/paths.h"
#include "forms/edit/edit_messages.h"
#include "forms/edit/edit_stamps.h"
#include "records/uzivatel.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::forms {

using UzivF = rec::UZIVATEL::F;

namespace {

const QString kProgram = QStringLiteral("frmedit_child.ulozeni_dat");

Value diskValue(WorkArea& a, const CommitResult& r, const QString& field)
{
    const int i = a.fieldIndex(field);
    return i >= 0 && std::size_t(i) < r.diskValues.size() ? r.diskValues[std::size_t(i)] : Value();
}

}  // namespace

EditSave::Outcome EditSave::commit(const EditedAlias& row, WorkArea& a)
{
    // Each resolution writes (or drops) the refused row, so the rows run out.
    const std::size_t rounds = a.changedRows().size() + 1;
    for (std::size_t round = 0; round < rounds; ++round) {
        const CommitResult r = a.write(true, false);
        Outcome outcome;
        switch (r.status) {
        case CommitStatus::Ok:
            app_.vq->wait(QStringLiteral("Změny uloženy..."));
            app_.vq->wait(QString());
            return Outcome::Written;
        case CommitStatus::UpdateConflict:
            outcome = resolveConflict(row, a, r);
            break;
        case CommitStatus::DuplicateKey:
            outcome = resolveDuplicate(row, a, r);
            break;
        default:
            return fail(row.alias, r);
        }
        if (outcome != Outcome::Written)
            return outcome;
    }
    return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."),
                    QStringLiteral("the buffer still holds rows after every conflict was resolved"), 1104);
}

EditSave::Outcome EditSave::resolveConflict(const EditedAlias& row, WorkArea& a, const CommitResult& r)
{
    if (hasUserStamp(a) && !confirmOverwrite(a, r, false))
        return decline(a);
    if (a.recno() != r.recno && !a.go(r.recno))
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    // Confirmed: the stamps go with the overwrite even where a normal save leaves them out.
    if (hasStampFields(a) && !writeStamps(a, app_.uz_cislo, now_))
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    return forcedWrite(row, a);
}

EditSave::Outcome EditSave::resolveDuplicate(const EditedAlias& row, WorkArea& a, const CommitResult& r)
{
    const bool stamped = hasUserStamp(a);
    if (r.recno < 0) {
        // A new row cannot take over the holder: the user is to choose another number.
        QString key;
        QByteArray holder;
        if (r.diskRecno > 0 && a.table().readRecord(r.diskRecno, holder))
            if (const auto v = a.table().keyValue(r.tag, r.diskRecno, holder))
                key = v->toText();
        const QString user = stamped ? userName(diskValue(a, r, QStringLiteral("UZIVAKT"))) : QString();
        const QString time = stamped ? stampTime(diskValue(a, r, QStringLiteral("DATAKT"))) : QString();
        bylo_ulozeno = false;
        failedAlias_ = row.alias;
        if (a.recno() != r.recno)
            a.go(r.recno);
        app_.vq->zprava(keyTakenMessage(row.alias, key, user, time, stamped));
        return Outcome::Failed;
    }
    if (stamped && !confirmOverwrite(a, r, true))
        return decline(a);

    // The fields edited here move to the row that holds the key; the row's own change goes.
    if (a.recno() != r.recno && !a.go(r.recno))
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    const std::optional<RowState> state = a.rowState();
    const std::optional<std::vector<Value>> values = a.values();
    if (!state || !values)
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    FieldValues edits;
    for (std::size_t i = 0; i < state->changed.size() && i < values->size(); ++i)
        if (state->changed[i])
            edits.emplace_back(int(i), (*values)[i]);
    a.revert(false);
    if (r.diskRecno == 0)
        return Outcome::Written;
    if (!a.go(r.diskRecno))
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    for (const auto& [field, v] : edits) {
        const std::optional<Value> stored = a.value(field);
        if (!stored || Value::compare(*stored, v) != 0)
            if (!a.replace(field, v))
                return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    }
    if (row.stamps && hasStampFields(a) && !writeStamps(a, app_.uz_cislo, now_))
        return failText(row.alias, QStringLiteral("Zápis do tabulky se nezdařil."), a.lastError(), 1104);
    return forcedWrite(row, a);
}

EditSave::Outcome EditSave::forcedWrite(const EditedAlias& row, WorkArea& a)
{
    const CommitResult r = a.write(false, true);
    return r.ok() ? Outcome::Written : fail(row.alias, r);
}

EditSave::Outcome EditSave::decline(WorkArea& a)
{
    bylo_ulozeno = false;
    discardAll();
    a.goTop();
    return Outcome::Declined;
}

EditSave::Outcome EditSave::fail(const QString& alias, const CommitResult& r)
{
    switch (r.status) {
    case CommitStatus::LockFailed:
        return failText(alias, QStringLiteral("Záznam je uzamčen jiným uživatelem. Zkuste to za chvíli."),
                        r.message, 109);
    case CommitStatus::DuplicateKey:
        return failText(alias, QStringLiteral("Klíč položky už má jiný záznam."), r.message, 1884);
    case CommitStatus::UpdateConflict:
        return failText(alias, QStringLiteral("Záznam byl mezitím změněn jiným uživatelem."), r.message, 1585);
    default:
        return failText(alias, QStringLiteral("Zápis do tabulky se nezdařil."), r.message, 1104);
    }
}

EditSave::Outcome EditSave::failText(const QString& alias, const QString& reason, const QString& detail,
                                     int number)
{
    bylo_ulozeno = false;
    failedAlias_ = alias;
    // The engine's own text goes to the error log; the user reads the Czech reason.
    app_.vq->chyba(number, alias + QStringLiteral(": ") + detail, kProgram, false);
    app_.vq->zprava(saveFailedMessage(alias, reason));
    return Outcome::Failed;
}

bool EditSave::confirmOverwrite(WorkArea& a, const CommitResult& r, bool duplicate)
{
    const QString user = userName(diskValue(a, r, QStringLiteral("UZIVAKT")));
    const QString time = stampTime(diskValue(a, r, QStringLiteral("DATAKT")));
    return app_.vq->zprava(overwriteQuestion(duplicate, user, time)) == ui::Answer::Yes;
}

// The name of a user number from the users table, read through an opening of its own so that
// the window's data session is left as it is. Empty when the table or the user is not found.
QString EditSave::userName(const Value& number)
{
    if (app_.cappuziv.isEmpty() || !number.isNumeric())
        return {};
    const std::optional<QString> path =
        paths::resolveExisting(app_.cappuziv, app_.startFolder, QStringLiteral("dbf"));
    if (!path)
        return {};
    TableOptions options;
    options.share = ShareMode::Shared;
    options.readOnly = true;
    options.locks = session_.settings().locks;
    const std::unique_ptr<Table> users = Table::open(*path, options);
    if (!users)
        return {};
    const int idField = users->fieldIndex(UzivF::jm_cislo);
    const int nameField = users->fieldIndex(UzivF::jm_uziv);
    if (idField < 0 || nameField < 0)
        return {};
    const Decimal wanted = number.number();
    QString name;
    users->scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        if (!record.isEmpty() && record[0] == '*')
            return true;  // a deleted user
        const std::optional<Value> id = users->value(record, idField);
        if (!id || !id->isNumeric() || id->number() != wanted)
            return true;
        if (const std::optional<Value> n = users->value(record, nameField))
            name = n->text().trimmed();
        return false;
    });
    return name;
}

}  // namespace dufo::forms
