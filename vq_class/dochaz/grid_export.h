#pragma once
// The export of the attendance grid: the rows it shows, with its visible columns in display
// order, to a file of the user's choice.
//
//   GridExport g{area, grid.exportColumns(), grid.nahrada, windowTitle()};
//   exportGrid(app, g, chooser);   // asks for the file, writes it and reports
//
// Column list (exportFields): display positions 1..n, each the column whose `order` is p (none:
// skipped), hidden columns skipped; a `nahrada` row whose first element is the column's number
// puts its second element in place of the source (not a text: the column is dropped); a column
// without a source is dropped. Names: uprav_head of the caption, "x" when that is empty, made
// unique without regard to letter case by "_2", "_3" ...
//
// The rows (selectExport): those of the source area that pass its filter and deleted setting,
// walked in its order; the record pointer is put back. They go into the result set expX of the
// area's session (the alias EXPX), which stays open. Its field names are short forms of the
// column names (a dBase field name holds ten plain letters); the column names ride beside it.

#include "vq_class/dochaz/grid_columns.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace dufo {
struct AppState;
class WorkArea;
}  // namespace dufo

namespace dufo::dochaz {

// A header caption as a column name: trimmed; digits, A-Z, a-z and the accented letters of the
// Central European code page kept, a blank "_", everything else dropped; "_" in front when the
// result begins with digits that are not all zero.
QString uprav_head(const QString& caption);

struct ExportField {
    QString name;        // the column name
    QString expression;  // a field of the source, ALIAS.FIELD or an expression
};

QList<ExportField> exportFields(const QList<GridColumn>& columns, const QList<GridSubstitution>& nahrada = {});

// expX with the names of its columns (one per field, in field order).
struct ExportSet {
    WorkArea* area = nullptr;  // null: the selection failed (see error)
    QStringList names;
    int rows = 0;
    QString error;             // for the error handler, not the user
    explicit operator bool() const { return area != nullptr; }
};

inline const QString kExportAlias = QStringLiteral("EXPX");

ExportSet selectExport(WorkArea& source, const QList<ExportField>& fields);

// Asks for the file to write: prompt, proposed name, the types offered in order; empty: none.
using ChooseExportFile =
    std::function<QString(const QString& prompt, const QString& proposed, const QStringList& types)>;

struct GridExport {
    WorkArea* source = nullptr;  // the grid's record source
    QList<GridColumn> columns;
    QList<GridSubstitution> nahrada;
    QString title;               // the caption of the grid's window
};

struct ExportOutcome {
    bool written = false;
    QString file;  // the file written (or the one that failed)
    int rows = 0;
};

// The types the file dialog offers, in order (the spreadsheet as .xlsx in place of .xls).
QStringList exportTypes();

// export(): the file asked for through `choose`, the rows selected into expX, the file written
// by its extension and the outcome reported to the user through app.vq.
ExportOutcome exportGrid(AppState& app, const GridExport& grid, const ChooseExportFile& choose);

}  // namespace dufo::dochaz
