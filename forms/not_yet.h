#pragma once
// A program or button of the menus that is not available yet: its notice.

#include <QString>

namespace dufo {

struct AppState;

// "Funkce „name“ zatím není k dispozici."
QString notYetText(const QString& name);
// Shows the notice as information.
void notYet(AppState& app, const QString& name);

}  // namespace dufo
