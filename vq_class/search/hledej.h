#pragma once
// The search of a list by one of its columns: the service object's hledej. It asks for a value
// (through the dialog set on vq.hledejDialog) and moves the table to the next record whose field
// holds it, from the top, forwards or backwards. The typed value is compared in C++; it is never
// made part of an expression.

#include "platform/value/value.h"

#include <QString>

#include <optional>

namespace dufo {
class vq_proc;
struct AppState;
}

namespace dufo::search {

enum class Direction { FromTop, Next, Back };

// What the dialog is given.
struct Request {
    QString label;      // the value label's text
    QString mask;       // the entry box's input mask (runtime codes: "!" capital, "9" digit ...)
    QString format;     // its format; "K" selects the whole content on entry
    Value start;        // the starting value, of the field's kind
};

// What the dialog gives back: the button (none: cancelled) and the value standing in the box.
struct Answer {
    std::optional<Direction> direction;
    Value value;
};

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual Answer ask(AppState& app, const Request& request) = 0;
};

// The accent table of the search without diacritics: Czech accented letters to plain ones,
// except ď, Ď, ť, ó and Ó, which stay.
QString stripAccents(const QString& text);

// The test of a text field: value trimmed, both sides in capitals; contains, or with fromStart
// the field's first characters trimmed equal the value; with blind both sides first lose their
// accents.
bool textMatches(const QString& field, const QString& value, bool fromStart, bool blind);

// The value standing in the entry box, read as the kind of `like` (a number, a date, a logical;
// text as typed).
Value entryValue(const QString& text, const Value& like);
// A value as the entry box shows it.
QString entryText(const Value& value);

}  // namespace dufo::search

namespace dufo {

// hledej(type, field, label, mask, format, sixth, alias) of the service object: the outcome is
// the table's current record and vq.hledani_nasel. `sixth` is not used.
void hledej(vq_proc& vq, const QString& type, const QString& field, const QString& label, const QString& mask,
            const QString& format, const Value& sixth = Value(), const QString& alias = QString());

// The search from a grid text box (vq_gtbox, vq_gtboxv): its own control source, mask and format,
// else those of its grid column. False when nothing was searched (no service object, no field).
struct GridBoxSearch {
    QString fieldtype = QStringLiteral("C");
    QString fieldseek;
    QString fieldalias;
    QString controlSource;
    QString inputMask;
    QString format;
    bool inColumn = false;
    QString columnSource;
    QString columnMask;
    QString columnFormat;
};
bool hledejZGridu(vq_proc* vq, const GridBoxSearch& box);

}  // namespace dufo
