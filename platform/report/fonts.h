#pragma once
// Fonts with fixed metrics, so that pages break the same on every machine: "Arial" is
// Liberation Sans, "Courier New" Liberation Mono, every other family DejaVu Sans. The faces
// are read from their Debian font files and registered with Qt once (a QGuiApplication must
// exist).

#include "platform/report/layout.h"

#include <QFont>
#include <QString>

namespace dufo::report {

// The installed family that stands for a layout's family.
QString mappedFamily(const QString& family);

// The font of a layout object sized for drawing in layout units (pixel size in 1/10,000 inch).
QFont unitFont(const Font& font);

// The width of `text` and the line height in layout units.
int textWidth(const Font& font, const QString& text);
int lineHeight(const Font& font);

// Breaks `text` into lines no wider than `width` units (at blanks, or inside a word longer
// than the line); line feeds in the text always break.
QStringList wrapText(const Font& font, const QString& text, int width);

}  // namespace dufo::report
