#pragma once
// cursortoxml: every row of an open result set (or table) as one empty XML element.
//
// The elements follow each other without separator, declaration, root element or line break:
// "<NAME FIELD=\"value\" .../>" per record from the top in the area's order and filter, one
// attribute per field in field order with the field's name. Values: C trimmed; N, F, I, B
// rounded to the field's decimals and trimmed; D as DD.MM.YYYY; T as DD.MM.YYYY HH:MM:SS (empty
// dates give empty values); any other type, and a null, an empty value. Reserved characters
// (& < > ") are escaped, and characters that XML cannot carry are left out, so the text is an
// XML fragment that parses inside any root element.
//
// false with "Není otevřený cursor <name>" (stop icon, caption "Převod do XML") when no area of
// that name is open in the current data session; `out` is then left as it is.

#include "vq_class/export/authority/xml_document.h"

#include <QString>

namespace dufo {

struct AppState;

bool cursortoxml(AppState& app, const QString& cursor, QString& out);

// The text without what XML 1.0 cannot carry (the authority files' routine).
using authority::xmlSafe;

}  // namespace dufo
