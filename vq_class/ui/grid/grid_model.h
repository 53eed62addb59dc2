#pragma once
// The item model of a grid: its columns over the grid's work area (the record source). Rows are
// found lazily (GridRows); the values of the rows on screen are read once into a small cache.

#include "vq_class/grid/grid_rows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {

class SessionContext;
namespace expr {
class Expression;
}

// One column as icolumn sets it up. alignment: 0 left, 1 right, 2 centre, 3 automatic.
struct GridColumn {
    QString source;  // "prac.cstr", "cstr" or an expression
    QString caption;
    int width = 75;
    int alignment = 3;
    bool enabled = true;
    bool readOnly = false;
    QString mask, format;  // handed to the search on a right click
};

// The colours of one row; an invalid colour keeps the grid's own.
struct GridRowColours {
    QColor background;
    QColor foreground;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Called with the area on the row being drawn.
    using RowColours = std::function<GridRowColours(WorkArea&)>;
    // Writes an edited cell (column from 0) in place of the area's replace, the area on the
    // cell's row; false refuses the value (the writer tells the user why). The rows are read
    // again afterwards, as after a write at once.
    using CellWriter = std::function<bool(int column, const Value& value)>;

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    void setArea(WorkArea* area);
    WorkArea* area() const { return area_; }
    GridRows* rows() { return rows_.get(); }

    void setColumnCount(int n);
    // Sets up column n (from 0); unknown fields become expressions of the area's session.
    void setColumn(int n, const GridColumn& column);
    const GridColumn& column(int n) const;
    // The area's field a column shows (-1: an expression or another area's field).
    int fieldOf(int column) const;
    void setRowColours(RowColours colours);
    // The text colour of a column's header (from 0); an invalid colour gives the grid's own.
    void setHeaderColour(int column, const QColor& colour) { headerColours_[column] = colour; }
    void setCellWriter(CellWriter writer) { writer_ = std::move(writer); }

    // Header shading after a sort: every header light grey, the sorted one darker.
    void setSortedColumn(int column);
    std::optional<int> sortedColumn() const { return sorted_; }

    // The rows found again from the area (order, filter or rows changed).
    void reload();
    // The values re-read, the rows kept.
    void invalidateValues();
    // The current record's values re-read (the rows and the other rows' values kept).
    void invalidateCurrent();
    // The record of a view row / the view row of a record (the record pointer is put back).
    std::optional<qint64> recnoAt(int row);
    std::optional<int> rowOf(qint64 recno);
    // Before the pointer moves to another row: a row buffer with changes is written first (as
    // the move would write it). False when that write failed.
    bool leaveRow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    static inline const QColor kHeader{224, 223, 227};
    static inline const QColor kSortedHeader{192, 192, 192};

private:
    struct Col;
    struct Snap {
        qint64 recno = 0;
        std::vector<QVariant> text;
        std::vector<int> check;  // -1: no check box, else 0 / 1
        GridRowColours colours;
    };
    const Snap* snap(int row) const;
    Snap read(qint64 recno) const;
    void syncCount();
    bool toRow(int row);

    WorkArea* area_ = nullptr;
    std::unique_ptr<GridRows> rows_;
    std::unique_ptr<SessionContext> context_;
    std::vector<std::unique_ptr<Col>> cols_;
    RowColours colours_;
    QHash<int, QColor> headerColours_;
    CellWriter writer_;
    std::optional<int> sorted_;
    mutable int count_ = 0;
    mutable QHash<int, Snap> snaps_;
    mutable bool syncQueued_ = false;
};

}  // namespace dufo
