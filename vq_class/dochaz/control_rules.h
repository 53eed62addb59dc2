#pragma once
// The rules of the library's smaller controls: the bounds of the condition control, the colour
// chooser's value, the grid check box over the attendance days, the record stamps panel and the
// attendance toolbar's buttons.

#include "platform/value/value.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace dufo {
struct AppState;
class WorkArea;
class security;
}  // namespace dufo

namespace dufo::dochaz {

// vq_podm: the two bounds as typed. Numbers and dates compare by value, anything else as text.
int compareBounds(const QString& a, const QString& b);
// Leaving the lower box: an upper bound below it is raised to it; leaving the upper box: a lower
// bound above it is lowered to it.
void lowerLeft(const QString& lower, QString& upper);
void upperLeft(QString& lower, const QString& upper);

// barva: the colour value red + 256 * green + 65536 * blue, each part kept within 0..255.
qint64 barvaHodnota(int red, int green, int blue);
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb barvaRgb(qint64 hodnota);

// chk_grid: the current row of ZAD_DNY may be changed (not closed, changes allowed).
bool chkGridEditable(WorkArea* zadDny);

// aktualizace: a user box: empty for 0, "N name" for a known user, "N ?????" for an unknown one.
QString stampUserText(qint64 number, const std::optional<QString>& name);
// The date-time box: "DD.MM.YYYY HH:MM:SS", empty for an empty stamp.
QString stampTimeText(const Value& v);
struct StampTexts {
    QString uzivzal, datzal, uzivakt, datakt;
};
// nacti: the stamps of the current row of `alias` (empty: the selected area) in vq's current data
// session; the users are looked up in UZIVATEL, opened for the lookup when it is not open.
StampTexts nactiStamps(AppState& app, const QString& alias);

// The five buttons of the attendance toolbar.
struct ToolbarButton {
    const char* name;
    const char* caption;
    const char* tooltip;
    int pravo;  // the row of the user's rights
    const char* code;  // the registry code
};
const QList<ToolbarButton>& attendanceButtons();
// A button is enabled when the level of its rights row is above 1 (no rights object: none).
bool buttonAllowed(const security* rights, int row);

}  // namespace dufo::dochaz
