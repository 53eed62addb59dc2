#pragma once
// The query of a saved view with a saved filter: the columns (gen_pohl), the sort columns
// (gen_trid), the related tables the columns and the filter use (sloz_from), the condition
// (gen_filtr), run into the temporary result set XDATA of a data session. Every column, join and
// sort name is checked against the container's fields; values stay values.

#include "vq_class/container/container.h"
#include "vq_class/filters/filtr.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::filters {

struct Saved;

// The view's column lines longer than one character, trimmed, in order; empty: all columns.
QStringList gen_pohl(const Saved* view);
// The view's sort lines, likewise.
QStringList gen_trid(const Saved* view);
// The relations of `table` used by a column line or a filter line (by the table part of the
// name), in the container's order.
QList<container::Relation> sloz_from(const QString& table, const QStringList& columns,
                                     const QList<FilterLine>& filter);

// A column of the result: its field in XDATA and where it comes from.
struct ResultColumn {
    QString name;   // XDATA's field
    QString table;
    QString field;
};

struct ViewResult {
    WorkArea* xdata = nullptr;  // null: no result (see error; empty error: a question cancelled)
    QList<ResultColumn> columns;
    QString error;
    int rows = 0;
};

// Opens a table of the container in the session under its own name (true when it is open);
// it tells the user itself why it could not.
using OpenTable = std::function<bool(const QString& table)>;

// Opens the tables it needs through `open` and runs the query in `session`. `filter` may be null
// (all rows).
ViewResult runView(DataSession& session, const OpenTable& open, const Saved& view, const Saved* filter,
                   const AskValue& ask = {});

}  // namespace dufo::filters
