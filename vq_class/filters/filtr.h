#pragma once
// Saved row filters: the stored form of their conditions (one line each, seven tab-separated
// fields), the relation codes and their names, the bracket check of the editor, and the
// condition a filter stands for, built from the query helpers' typed conditions. A field is used
// only when it names a field of the filter's table or of a table related to it; a value is
// converted to the field's type and handed over as a value. An unknown field or a value that is
// not of the field's type refuses the whole filter with a message naming it.

#include "platform/table/query/query.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dufo {
class DataSession;
}

namespace dufo::filters {

// The relation lists of the editor: fields of number and date types, logical fields, the rest.
enum class TypeGroup { Ordered, Logical, Text };
TypeGroup typeGroup(char type);
// The seven (or two) names of a group, in code order.
QStringList relationNames(TypeGroup group);
// vrat_podminky: the name of a relation code for a field type; another combination is named by
// the type letter, a hyphen and the code.
QString vrat_podminky(int code, char type);
// A code outside 1-2 (logical) or 1-7 (others) becomes 1.
int relationInRange(int code, char type);

// One stored condition.
struct FilterLine {
    QString spojka;    // "AND", "OR", blank in the first line
    QString zavorka1;  // "(" or blank
    QString pole;      // "TABLE.FIELD"
    int relace = 1;
    QString hodnota1;
    QString hodnota2;
    QString zavorka2;  // ")" or blank
    friend bool operator==(const FilterLine&, const FilterLine&) = default;
};

// The memo text into lines (the fields read by the form manager's vrat_pole; lines of one
// character or less skipped; codes kept as stored) and
// back (each line padded as written and ended by a carriage return).
QList<FilterLine> readLines(const QString& memo);
QString writeLines(const QList<FilterLine>& lines);

// The editor's bracket check over the rows in order: at most one bracket open at a time.
struct BracketError {
    enum class Kind { ExtraOpen, ExtraClose, Unclosed };
    Kind kind;
    int row;  // the offending row (Unclosed: the last row)
    QString message() const;
};
std::optional<BracketError> checkBrackets(const QList<FilterLine>& lines);

// Asks for the value of a condition whose stored value begins with "?": the title and the
// stored value as the prompt; nullopt when the user cancelled.
using AskValue = std::function<std::optional<QString>(const QString& title, const QString& prompt)>;
inline const QString kAskTitle = QStringLiteral("Doplnění hodnoty filtru:");

// What a condition may name: the filter's table and the tables related to it.
struct Scope {
    QString table;
    QStringList related;
    bool allows(const QString& table) const;
};
Scope scopeOf(const QString& table);

// The outcome of building a condition: the condition, or the text to show (empty text: the user
// cancelled a question).
struct Built {
    std::optional<query::Cond> cond;
    QString error;
    bool ok() const { return cond.has_value(); }
};

// gen_podm: one condition on a field ("TABLE.FIELD") of the given type. `session` supplies the
// text comparison of codes 3-6.
Built gen_podm(const QString& field, char type, int code, const QString& value1, const QString& value2,
               const DataSession* session = nullptr);
// gen_filtr: the condition of the lines, AND binding tighter than OR, brackets grouping; the
// first line's connector is ignored; no lines: all rows. Question values are asked for.
Built gen_filtr(const QList<FilterLine>& lines, const Scope& scope, const AskValue& ask = {},
                const DataSession* session = nullptr);

}  // namespace dufo::filters
