#pragma once
// The texts of the save protocol of edit windows.

#include "platform/ui/dialogs.h"
#include "platform/value/value.h"

#include <QString>

namespace dufo::forms {

enum class SaveKind;

// The question of a save (1), cancel (2) or close (3), caption "Uložení dat".
ui::MessageBox saveQuestion(SaveKind kind);
// Whether to overwrite another user's row: an update conflict, or a key that user stored first.
ui::MessageBox overwriteQuestion(bool duplicate, const QString& user, const QString& time);
// A new row whose key another row holds; the user is to choose another number.
ui::MessageBox keyTakenMessage(const QString& alias, const QString& key, const QString& user,
                               const QString& time, bool stamped);
// A table whose changes could not be written.
ui::MessageBox saveFailedMessage(const QString& alias, const QString& reason);

// The time of day of a DATAKT value, "HH:MM:SS" on the 24-hour clock; empty when it has none.
QString stampTime(const Value& datakt);

}  // namespace dufo::forms
