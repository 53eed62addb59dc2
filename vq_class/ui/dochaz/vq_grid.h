#pragma once
// The attendance library's grid: the main grid with columns built from a description (laDATA)
// or added one by one, sorting by a tag with an indicator on the sorted header, a column
// chooser on a header's right click, and the column layout kept per user and company in the
// user's profile file (section: the window's name, key: the grid's objectName).
//
//   dochaz::vq_grid grid(app, this);
//   grid.setObjectName("grid1");
//   grid.laDATA = {{"OSCIS", "BEN"}, {"NAZEV", "BEN", 200}};
//   grid.nastav_data("BEN");
//   grid.Init();                // header right-click -> prave_tl, then load()
//   ...                         // the window's Release: grid.save()

#include "vq_class/dochaz/grid_columns.h"
#include "vq_class/dochaz/grid_layout.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QColor>
#include <QList>
#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::dochaz {

class vq_header;

class vq_grid : public dufo::vq_grid {
    Q_OBJECT
public:
    explicit vq_grid(AppState& app, QWidget* parent = nullptr);
    ~vq_grid() override;

    QString vq_order;
    bool vq_order_desc = false;
    int vq_relativerow = 0;
    qint64 vq_recno = 0;
    int vq_rr1 = 0;
    bool xx_vq_header = false;
    bool xx_zakaz_sloupcu = false;
    QList<GridSubstitution> nahrada;
    QList<ColumnData> laDATA;

    // The profile section: set explicitly, else the objectName of the window (the nearest
    // ancestor with one, the grid itself excluded).
    void setFormName(const QString& name) { formName_ = name; }
    QString formName() const;

    // Header right-clicks open the chooser; the saved layout is applied.
    void Init();
    // Builds the columns from laDATA (in shared_datasession); alias: the record source.
    void nastav_data(const QString& alias = {});
    // One more column for table.field (the table's alias in the record source's session).
    void pridej_sloupec(const QString& field, const QString& table);
    // Sorts by a tag (again: the other direction) and marks the column's header (from 0).
    void reorder(const QString& tag, int column);
    void rd_pred();
    void rd_po();
    // The column chooser; column (from 0) gets the focus first when given.
    void prave_tl(int column = -1);
    // VQ_GRID made afresh in the record source's session: a row per column in display order.
    WorkArea* chooserRows();
    // The layout read from / written to the user's profile file; save returns the value.
    void load();
    QString save();

    // Columns as the export reads them, in collection order.
    QList<GridColumn> exportColumns() const;
    // The header text of column n (from 0) as shown, with its sort indicator.
    QString headerText(int n) const;
    // The plain caption of column n (from 0): the header text without its indicator.
    QString caption(int n) const;
    // The text a cell shows: the model's text, numbers as the column's mask lets them show.
    QString cellText(const QModelIndex& index) const;
    // The input mask of column n (from 0).
    QString mask(int n) const;
    vq_header& header() const { return *header_; }

    // What the grid knows of a column beside the main grid's description.
    struct ColumnInfo {
        QString caption;     // the header's own caption, without indicator or sort blanks
        QChar type;
        int fieldWidth = 0;
        int decimals = 0;
        QString mask;
        bool sortable = false;
        QColor background;   // of the cells; invalid: the grid's own
    };
    const ColumnInfo& info(int n) const { return info_.at(n); }
    int infoCount() const { return int(info_.size()); }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool switchedOff() const;
    QString profilePath() const;
    void addColumn(const dufo::GridColumn& def, const ColumnInfo& info);
    void applyHeader(int n);

    AppState& app_;
    vq_header* header_;
    QString formName_;
    bool initialised_ = false;
    QList<ColumnInfo> info_;
};

}  // namespace dufo::dochaz
