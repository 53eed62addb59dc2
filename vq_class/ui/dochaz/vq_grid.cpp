/*
 * Extends the library grid with a described set of columns, sorting with a marked header, a column
 * chooser and a layout kept in a profile file. Columns come from laDATA or are added singly, and
 * for each the model, info_ and the header sections grow together, indexed by the logical column
 * number. Init has to follow the building of the columns, because it applies the saved layout to
 * those that exist; the destructor saves it again. Sorting notes the record and its screen row,
 * changes the order and brings both back.
 */
#include "vq_class/ui/dochaz/vq_grid.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/frm_admin.h"
#include "vq_class/dochaz/profile_ini.h"
#include "vq_class/ui/dochaz/fmgrid.h"
#include "vq_class/ui/dochaz/vq_header.h"
#include "vq_class/ui/grid/grid_delegate.h"
#include "vq_class/vq_proc.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

namespace dufo::dochaz {

namespace {

const QColor kSortable{0, 0, 255};
const QColor kEditable{255, 255, 128};
const QColor kHeaderBack{212, 208, 200};
const QColor kSortedBack{192, 192, 192};
// Appended to sortable captions by applyHeader; caption() trims them off again.
const QString kBlanks = QStringLiteral("     ");

bool isNumber(QChar t)
{
    return t == u'N' || t == u'F' || t == u'Y' || t == u'B' || t == u'I';
}

// Puts the service object's data session back.
struct KeepSession {
    // Remembers the session on construction and restores it on destruction, so every way out of
    // the enclosing block puts it back.
    explicit KeepSession(vq_proc& vq) : vq(vq), id(vq.datses) {}
    ~KeepSession() { vq.nastavds(Value(id)); }
    vq_proc& vq;
    int id;
};

// Cells of a column with its background; numbers shown as the column's mask lets them show.
class ColumnDelegate : public GridDelegate {
public:
    explicit ColumnDelegate(vq_grid* grid) : GridDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        GridDelegate::initStyleOption(option, index);
        const int n = index.column();
        // The model can have a column for which no info has been recorded; such a cell keeps the
        // base look.
        if (n < 0 || n >= grid_->infoCount())
            return;
        const vq_grid::ColumnInfo& c = grid_->info(n);
        // A background supplied by the model for the single cell takes precedence over that of the
        // column.
        if (c.background.isValid() && !index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = c.background;
        if (isNumber(c.type) && !c.mask.isEmpty())
            option->text = grid_->cellText(index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = GridDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Editors that are not line edits, and a null editor, go back unchanged.
        if (!line || index.column() >= grid_->infoCount())
            return editor;
        const vq_grid::ColumnInfo& c = grid_->info(index.column());
        if (isNumber(c.type) && !c.mask.isEmpty()) {
            // The nines of the mask set the digits allowed on each side of the point: "999.99"
            // gives 3 and 2, so 123,45 can be typed but 1234 cannot. Other mask characters are not
            // counted, and both comma and point are accepted.
            const qsizetype point = c.mask.indexOf(u'.');
            const int places = point < 0 ? 0 : int(c.mask.mid(point + 1).count(u'9'));
            const int whole = int(c.mask.left(point < 0 ? c.mask.size() : point).count(u'9'));
            const QString re = places > 0 ? QStringLiteral("-?\\d{0,%1}([,.]\\d{0,%2})?").arg(whole).arg(places)
                                          : QStringLiteral("-?\\d{0,%1}").arg(whole);
            // The line edit is the validator's parent and deletes it along with itself.
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(re), line));
        } else if (c.type == u'C' && c.fieldWidth > 0) {
            line->setMaxLength(c.fieldWidth);
        }
        return editor;
    }

private:
    vq_grid* grid_;
};

}  // namespace

vq_grid::vq_grid(AppState& app, QWidget* parent)
    : dufo::vq_grid(app.vq.get(), parent), app_(app), header_(new vq_header(this))
{
    setHorizontalHeader(header_);
    setItemDelegate(new ColumnDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
}

// A grid on which Init never ran is not saved, so its default layout cannot overwrite a stored
// one.
vq_grid::~vq_grid()
{
    if (initialised_)
        save();
}

// The result is part of the key under which the layout is stored, so renaming a parent object or a
// form class loses the saved layout. An explicit name comes first, then the nearest named parent,
// then the class name of the form without its namespace: "dufo::forms::frm_x" gives "frm_x".
QString vq_grid::formName() const
{
    if (!formName_.isEmpty())
        return formName_;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            return w->objectName();
        if (w->isWindow() || w->inherits("dufo::forms::frmparent")) {
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            return cls.mid(cls.lastIndexOf(u':') + 1);
        }
    }
    return {};
}

void vq_grid::Init()
{
    // The flag keeps a repeated Init from connecting the signal twice, which would open the
    // chooser twice for one click. The layout is loaded on each call.
    if (!initialised_) {
        connect(header_, &vq_header::rightClicked, this, [this](int section) { prave_tl(section); });
        initialised_ = true;
    }
    load();
}

bool vq_grid::switchedOff() const
{
    // One switch for the three layout functions: loading, saving and the chooser on a right click.
    return xx_zakaz_sloupcu || app_.vq->xx_vyvoj_pr;
}

QString vq_grid::profilePath() const
{
    return profileFile(app_);
}

// Grows the column count, info_ and the header sections in step, since all three are read with the
// same index. setColumn counts from 1 and applyHeader from 0: the first column has n = 0 and goes
// to setColumn as 1.
void vq_grid::addColumn(const dufo::GridColumn& def, const ColumnInfo& info)
{
    const int n = columnCount();
    setColumnCount(n + 1);
    info_.append(info);
    header_->setSectionCount(int(info_.size()));
    setColumn(n + 1, def);
    applyHeader(n);
}

void vq_grid::applyHeader(int n)
{
    vq_header::Section& s = header_->section(n);
    const ColumnInfo& c = info_[n];
    s.caption = c.sortable ? c.caption + kBlanks : c.caption;
    s.foreground = c.sortable ? kSortable : QColor();
    s.bold = c.sortable;
    header_->changed();
    updateGeometries();
}

// Rebuilds all columns from laDATA in the shared data session; with laDATA empty the present
// columns stay.
void vq_grid::nastav_data(const QString& alias)
{
    if (laDATA.isEmpty())
        return;
    vq_proc& vq = *app_.vq;
    KeepSession keep(vq);
    vq.nastavds(Value(app_.shared_datasession));
    DataSession& session = vq.session();
    // The three parallel lists are emptied together, so no index refers to an old column while the
    // new ones are added.
    setColumnCount(0);
    info_.clear();
    header_->setSectionCount(0);
    // When the alias is empty or not open, the previous record source is kept.
    if (!alias.trimmed().isEmpty())
        if (WorkArea* a = session.area(alias.trimmed()))
            setRecordSource(a);
    for (const ColumnData& row : laDATA) {
        WorkArea* a = session.area(row.alias.trimmed());
        const int f = a ? a->fieldIndex(row.field.trimmed()) : -1;
        // A field that cannot be found still gets its column, as text of width 0 under its
        // upper-case name. Width 0 also means that the editor sets no length limit.
        const FieldDef field = f >= 0 ? a->fields()[f] : FieldDef{row.field.trimmed().toUpper(), 'C', 0, 0};
        // Taken from the file name, as the alias can differ: "data/dny.dbf" opened as ZAD gives
        // "DNY".
        const QString table = a ? QFileInfo(a->table().path()).completeBaseName().toUpper() : QString();
        xx_vq_header = true;
        dufo::GridColumn def;
        def.source = row.alias.trimmed() + u'.' + row.field.trimmed();
        def.width = row.width;
        def.readOnly = row.readOnly;
        def.alignment = isNumber(QChar::fromLatin1(field.type)) ? 1 : 0;
        def.mask = dataMask(row, table, field);
        def.format = QString(QChar::fromLatin1(field.type));
        ColumnInfo info;
        info.caption = dataCaption(row, table);
        info.type = QChar::fromLatin1(field.type);
        info.fieldWidth = field.width;
        info.decimals = field.decimals;
        info.mask = def.mask;
        // The test of `a` has to stand first, since a->table() must not be reached without an open
        // area.
        info.sortable = a && sortableField(row.field, a->table().tags());
        info.background = row.readOnly ? QColor() : kEditable;
        addColumn(def, info);
    }
}

// Adds one column behind the present ones and leaves those as they are. The table is looked up in
// the session of the record source, and in the current session only when there is no source.
void vq_grid::pridej_sloupec(const QString& field, const QString& table)
{
    WorkArea* source = recordSource();
    DataSession& session = source ? source->session() : app_.vq->session();
    WorkArea* a = session.area(table.trimmed());
    const int f = a ? a->fieldIndex(field.trimmed()) : -1;
    const FieldDef def = f >= 0 ? a->fields()[f] : FieldDef{field.trimmed().toUpper(), 'C', 0, 0};
    dufo::GridColumn column;
    column.source = table.trimmed() + u'.' + field.trimmed();
    column.format = QString(QChar::fromLatin1(def.type));
    column.mask = fieldMask(def);
    column.alignment = 3;
    ColumnInfo info;
    frm_admin forms(app_);
    info.caption = forms.vrat_vl_pol(table.trimmed(), field.trimmed());
    // Without a caption of its own the column is headed by the field name.
    if (info.caption.isEmpty())
        info.caption = def.name;
    info.type = QChar::fromLatin1(def.type);
    info.fieldWidth = def.width;
    info.decimals = def.decimals;
    info.mask = column.mask;
    addColumn(column, info);
}

void vq_grid::reorder(const QString& tag, int column)
{
    WorkArea* a = recordSource();
    // The earlier state is put back at the end rather than plain true, so a caller that has
    // switched updates off keeps them off.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // With fewer than two records, or without a tag, the order stays as it was, but the header
    // below is still marked.
    if (a && a->recordCount() > 1 && !tag.trimmed().isEmpty()) {
        vq_relativerow = relativeRow();
        vq_recno = a->eof() ? 0 : a->recno();
        // Has to precede the assignment of vq_order, as it compares with the old tag. The same tag
        // again flips the direction, a new one starts ascending: KOD, KOD, JMENO gives ascending,
        // descending, ascending.
        vq_order_desc = tag.trimmed().compare(vq_order, Qt::CaseInsensitive) == 0 ? !vq_order_desc : false;
        vq_order = tag.trimmed();
        rd_po();
    }
    for (int n = 0; n < header_->sections(); ++n) {
        vq_header::Section& s = header_->section(n);
        s.caption = sortHeader(s.caption, n == column, vq_order_desc);
        s.background = n == column ? kSortedBack : kHeaderBack;
        s.underline = n == column;
    }
    header_->changed();
    updateGeometries();
    viewport()->update();
    setUpdatesEnabled(updates);
}

void vq_grid::rd_pred()
{
    // Notes the screen row only; rd_po also relies on vq_recno, which reorder sets.
    vq_relativerow = relativeRow();
}

void vq_grid::rd_po()
{
    WorkArea* a = recordSource();
    if (!a)
        return;
    // The order changes only if the current row can be left; otherwise the old order stays and the
    // rest still runs.
    if (!vq_order.isEmpty() && gridModel().leaveRow())
        a->setOrder(vq_order, vq_order_desc);
    // A record number of 0, which reorder stores at the end of the table, or one beyond the last
    // record leads to the first record.
    if (vq_recno >= 1 && vq_recno <= qint64(a->recordCount()))
        a->go(vq_recno);
    else
        a->goTop();
    refresh();
    // the record back on the screen row it had
    const int off = relativeRow() - vq_relativerow;
    // A record that was on screen row 5 and is now on 9 gives 4, and scrolling down by 4 brings it
    // back to 5. Near either end of the table the scroll bar limits the move.
    if (off != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + off);
}

QString vq_grid::headerText(int n) const
{
    return n >= 0 && n < header_->sections() ? header_->section(n).caption : QString();
}

QString vq_grid::caption(int n) const
{
    return withoutSortIndicator(headerText(n)).trimmed();
}

QString vq_grid::cellText(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int n = index.column();
    // Text columns, numbers without a mask and empty cells are shown unformatted, as is text that
    // does not parse as a number.
    if (n < 0 || n >= info_.size() || !isNumber(info_[n].type) || info_[n].mask.isEmpty() || text.isEmpty())
        return text;
    const auto d = Decimal::parse(text);
    return d ? maskedNumber(info_[n].mask, *d) : text;
}

QString vq_grid::mask(int n) const
{
    return n >= 0 && n < info_.size() ? info_[n].mask : QString();
}

void vq_grid::prave_tl(int column)
{
    if (switchedOff())
        return;
    const int count = columnCount();
    if (column >= 0 && column < count) {
        const QModelIndex cur = currentIndex();
        // Moves the current cell to the clicked column but keeps its row, or takes row 0 when
        // there is no current cell.
        setCurrentIndex(gridModel().index(cur.isValid() ? cur.row() : 0, column));
        setFocus();
    }
    WorkArea* rows = chooserRows();
    if (!rows)
        return;
    // If the chooser reports false, no column is changed.
    if (!fmgrid::run(app_, *rows, this))
        return;
    bool any = false;
    for (bool ok = rows->goTop(); ok && !rows->eof(); ok = rows->skip(1))
        any = any || rows->value(0)->logical();
    // With no row ticked the first one is ticked, so that a column stays visible.
    if (!any && rows->goTop() && !rows->eof())
        rows->replace(0, Value(true));
    for (bool ok = rows->goTop(); ok && !rows->eof(); ok = rows->skip(1)) {
        // SLOUPEC counts from 1, so 3 means logical column 2. The rows stand in screen order, so
        // the number and not the row position identifies the column.
        const int n = int(rows->value(2)->number().toInt()) - 1;
        if (n >= 0 && n < count)
            setColumnHidden(n, !rows->value(0)->logical());
    }
    rows->goTop();
}

WorkArea* vq_grid::chooserRows()
{
    WorkArea* source = recordSource();
    DataSession& session = source ? source->session() : app_.vq->session();
    const QString alias = QStringLiteral("VQ_GRID");
    // Creating the cursor can change the selected area, so the slot is noted first and selected
    // again before the null test, on failure too.
    const int selected = session.currentSlot();
    // A cursor left from an earlier call is closed first; if that fails, no chooser is offered.
    if (session.area(alias) && !app_.vq->closeReported(session, alias, QStringLiteral("VQ_GRID")))
        return nullptr;
    WorkArea* rows = session.createCursor(alias, {{QStringLiteral("ZAPNUTO"), 'L', 1, 0},
                                                  {QStringLiteral("POPIS"), 'C', 50, 0},
                                                  {QStringLiteral("SLOUPEC"), 'N', 3, 0}});
    session.select(selected);
    if (!rows)
        return nullptr;
    for (int p = 0; p < columnCount(); ++p) {
        // Goes by screen position, so the chooser lists columns as the user sees them. The title
        // is cut to 50 characters, the width of POPIS.
        const int n = header_->logicalIndex(p) >= 0 ? header_->logicalIndex(p) : p;
        rows->append({{0, Value(!isColumnHidden(n))},
                      {1, Value(withoutSortIndicator(headerText(n)).left(50))},
                      {2, Value(Decimal(n + 1))}});
    }
    rows->goTop();
    return rows;
}

// A missing file or entry is no error: the columns keep the layout they were given.
void vq_grid::load()
{
    if (switchedOff())
        return;
    const QString file = profilePath();
    if (!QFileInfo::exists(file))
        return;
    const auto value = readProfileEntry(file, formName(), objectName());
    if (!value)
        return;
    QList<ColumnLayout> cols;
    // Starts from the present layout, which applyLayoutValue then changes from the saved text.
    for (int n = 0; n < columnCount(); ++n)
        cols.append({header_->visualIndex(n) + 1, columnWidth(n), !isColumnHidden(n)});
    applyLayoutValue(*value, cols);
    for (int n = 0; n < cols.size(); ++n) {
        setColumnWidth(n, cols[n].width);
        setColumnHidden(n, !cols[n].visible);
    }
    // the positions applied from the first to the last, so that each lands where it was saved
    QList<int> byOrder;
    for (int n = 0; n < cols.size(); ++n)
        byOrder << n;
    // Being stable, the sort keeps columns with equal positions in their logical order.
    std::stable_sort(byOrder.begin(), byOrder.end(), [&](int a, int b) { return cols[a].order < cols[b].order; });
    // Saved positions 3, 1, 2 of columns 0, 1, 2 give the sequence 1, 2, 0, which is placed from
    // the left. Each move shifts the columns behind it, so the visual index is read afresh every
    // time, while places already filled are not disturbed.
    for (int p = 0; p < byOrder.size(); ++p)
        header_->moveSection(header_->visualIndex(byOrder[p]), p);
}

// Returns the layout text even when writing fails, which is reported through chyba; an empty text
// means that layouts are switched off.
QString vq_grid::save()
{
    if (switchedOff())
        return {};
    QList<ColumnLayout> cols;
    for (int n = 0; n < columnCount(); ++n)
        cols.append({header_->visualIndex(n) + 1, columnWidth(n), !isColumnHidden(n)});
    const QString value = layoutValue(cols);
    if (!writeProfileEntry(profilePath(), formName(), objectName(), value))
        app_.vq->chyba(0, QStringLiteral("Nelze uložit nastavení mřížky do souboru ") + profilePath(),
                       QStringLiteral("VQ_GRID.SAVE"));
    return value;
}

QList<GridColumn> vq_grid::exportColumns() const
{
    QList<GridColumn> out;
    for (int n = 0; n < info_.size(); ++n) {
        GridColumn c;
        // `number` is the logical position and `order` the one on screen, both from 1: column 0
        // dragged to third place has number 1 and order 3.
        c.number = n + 1;
        c.order = header_->visualIndex(n) + 1;
        c.visible = !isColumnHidden(n);
        c.width = columnWidth(n);
        c.caption = caption(n);
        // The cast is needed to call gridModel() from a const method; the column is only read.
        c.source = const_cast<vq_grid*>(this)->gridModel().column(n).source;
        c.type = info_[n].type;
        c.fieldWidth = info_[n].fieldWidth;
        c.decimals = info_[n].decimals;
        out << c;
    }
    return out;
}

void vq_grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    dufo::vq_grid::currentChanged(current, previous);
    // Read after the base call, so that it is the screen row of the new current cell.
    vq_rr1 = relativeRow();
}

}  // namespace dufo::dochaz
