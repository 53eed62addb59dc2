#pragma once
// The runner: walks the driving work area (in its order and filter; related areas follow by
// their relations) through a layout and produces the page list.
//
//   RunInput in{.session = &s, .driving = s.area("VYPL"), .scope = &vars, .in = &obj};
//   ReportError err;
//   auto pages = runReport(layout, in, &err);   // nullopt: err says what and where
//
// Every expression is compiled and bound once before the run; an expression in error stops
// the run before anything is produced, with its message and position.
//
// Bands: the title and the page header open the first page (the page header every page); the
// page footer is placed at the foot of every page; group headers print when a group's value
// changes (a group with newPage starts on a new page, or with perPage n at the next of n equal
// parts of the page body), group footers after the group's last
// row with the pointer on that row; the summary after the last row. A group with repeatHeader
// prints its header again below the page header of each page its rows or footer continue on. A band that does not fit
// above the page footer moves to the next page (a band taller than a page is placed anyway).
// Variables take each detail row's value before the detail band prints; those reset by page
// start afresh on each page, those reset by a group at each start of that group.

#include "platform/expr/context.h"
#include "platform/report/context.h"
#include "platform/report/layout.h"
#include "platform/report/pagelist.h"

#include <QString>
#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::report {

struct RunInput {
    DataSession* session = nullptr;   // the areas that ALIAS.FIELD reaches
    WorkArea* driving = nullptr;      // null: the detail band prints once
    const expr::Variables* scope = nullptr;  // the caller's variables
    const PropertySource* in = nullptr;      // IN.NAME
    QString inName = QStringLiteral("IN");
    const expr::FunctionRegistry* functions = nullptr;  // reportFunctions() when null
    QString imageFolder;  // relative image file names start here
};

struct ReportError {
    QString message;
    QString expression;  // the expression in error (empty for other failures)
    int position = -1;   // 0-based in the expression
    bool isSet() const { return !message.isEmpty(); }
    // "Chyba ve výrazu "X+" na pozici 3: message" or the plain message.
    QString toString() const;
};

// Compiles every expression of the layout against the input; false with the first error.
bool checkLayout(const Layout& layout, const RunInput& input, ReportError* error = nullptr);

// Compiles one expression as the layout's objects see it (its variables and page numbers
// included): the designer refuses an expression in error with its message and position.
bool checkExpression(const QString& text, const Layout& layout, const RunInput& input, ReportError* error = nullptr);

std::optional<PageList> runReport(const Layout& layout, const RunInput& input, ReportError* error = nullptr);

// The text a field shows: through its picture (TRANSFORM, Czech decimal comma), or without one
// numbers with a decimal comma, dates DD.MM.YYYY, texts without trailing blanks.
QString formatValue(const Value& value, const QString& picture);

}  // namespace dufo::report
