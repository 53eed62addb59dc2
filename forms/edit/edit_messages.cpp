// The texts of the save protocol of edit windows.
#include "forms/edit/edit_messages.h"

#include "forms/edit/edit_save.h"

namespace dufo::forms {

namespace {
const QString kSaveCaption = QStringLiteral("Uložení dat");
const QString kConflictCaption = QStringLiteral("Konflikt při ukládání");
// Used by both messages that name another user; the trailing space separates it from the time.
const QString kDoneAt = QStringLiteral("Tato aktualizace byla provedena: ");
}  // namespace

// Yes is the default for every kind, but its meaning differs: for Cancel it drops the changes, for
// Save and Close it stores them. Only Close offers a third answer. A new SaveKind needs its own
// case, or the box comes back without text.
ui::MessageBox saveQuestion(SaveKind kind)
{
    ui::MessageBox box;
    box.caption = kSaveCaption;
    box.icon = ui::Icon::Exclamation;
    box.defaultAnswer = ui::Answer::Yes;
    switch (kind) {
    case SaveKind::Save:
        box.text = QStringLiteral("Skutečně chcete uložit provedené změny ?");
        box.buttons = ui::Buttons::YesNo;
        break;
    case SaveKind::Cancel:
        box.text = QStringLiteral("Uzavírám formulář. Chcete zrušit změny?");
        box.buttons = ui::Buttons::YesNo;
        break;
    case SaveKind::Close:
        box.text = QStringLiteral("Došlo ke změně dat. Přejete si uložit změny ?");
        box.buttons = ui::Buttons::YesNoCancel;
        break;
    }
    return box;
}

// user and time may be empty when the stamp or the users table gives nothing; the sentence is then
// shown with a gap. EditSave::confirmOverwrite overwrites only on Yes.
ui::MessageBox overwriteQuestion(bool duplicate, const QString& user, const QString& time)
{
    const QString who = duplicate
        ? QStringLiteral("Uživatel: ") + user + QStringLiteral(" vložil tuto položku před Vámi.")
        : QStringLiteral("Data byla mezitím změněna uživatelem: ") + user;
    return {who + u'\n' + kDoneAt + time + QStringLiteral("\n\nUložit přesto Vaše změny ?\n"),
            kConflictCaption, ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::Yes};
}

ui::MessageBox keyTakenMessage(const QString& alias, const QString& key, const QString& user,
                               const QString& time, bool stamped)
{
    QString text;
    if (stamped)
        text = QStringLiteral("Uživatel: ") + user + QStringLiteral(" vložil tuto položku před Vámi.\n")
            + kDoneAt + time + QStringLiteral("\n\n");
    // The two-argument arg fills both places in one pass, so a "%2" inside the key is not replaced
    // by the alias.
    text += QStringLiteral("Položka s klíčem %1 už v tabulce %2 je.\nZadejte jiné číslo položky a uložte znovu.")
                .arg(key.trimmed(), alias);
    return {text, kSaveCaption, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok};
}

ui::MessageBox saveFailedMessage(const QString& alias, const QString& reason)
{
    return {QStringLiteral("Změny v tabulce %1 se nepodařilo uložit.\n%2\nZměny zůstávají ve formuláři neuložené.")
                .arg(alias, reason),
            kSaveCaption, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok};
}

QString stampTime(const Value& datakt)
{
    // A plain date carries no time of day, so anything but a DateTime gives an empty string.
    if (datakt.type() != Value::Type::DateTime)
        return {};
    const QDateTime at = datakt.dateTime();
    return at.isValid() ? at.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

}  // namespace dufo::forms
