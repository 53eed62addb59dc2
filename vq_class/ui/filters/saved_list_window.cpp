/*
 * Shows the saved filters or views of one chosen table and lets the user open, add, refresh,
 * delete or copy them; the kind given to the constructor decides which. fill is the centre: it
 * reads the records into rows_ and mirrors them row for row in the grid, so a grid row number is
 * also an index into rows_. The buttons take the current row, act through list_ and call fill
 * again to show the change. usefiles has to create list_ before a button can use it. The rest
 * prepares sample records and declares the pictures of both windows.
 */
#include "vq_class/ui/filters/saved_list_window.h"

#include "vq_class/ui/filters/declarations.h"

#include "forms/ui/desktop.h"
#include "forms/ui/escape.h"
#include "vq_class/app_state.h"
#include "vq_class/container/container.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/filters/filtr.h"
#include "vq_class/filters/saved_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::filters {

SavedListWindow::SavedListWindow(forms::Desktop& desktop, Kind kind) : frmchild(desktop), kind_(kind)
{
    forms::onEscape(*this, [this] { release_form(); });
    const bool filter = kind == Kind::Filter;
    setWindowTitle(filter ? QStringLiteral("Filtry") : QStringLiteral("Pohledy"));
    setHelpTopic(filter ? 285 : 284);

    tables_ = new QComboBox(this);
    tables_->setMinimumWidth(320);
    grid_ = new QTableWidget(0, 3, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Typ"), QStringLiteral("Vlastník"),
                                      filter ? QStringLiteral("Název filtru") : QStringLiteral("Název pohledu")});
    // Cells cannot be edited and only one whole row can be selected, so the current row alone says
    // which record a button acts on.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setColumnWidth(0, 80);
    grid_->setColumnWidth(1, 110);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { otevrit(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tabulka:"), this));
    top->addWidget(tables_, 1);

    auto* strip = new QHBoxLayout;
    strip->addWidget(tool(filter ? QStringLiteral("Otevřít filtr.") : QStringLiteral("Otevřít výběr."),
                          QStringLiteral("Otevřít"), &SavedListWindow::otevrit));
    strip->addWidget(tool(filter ? QStringLiteral("Nový filtr.") : QStringLiteral("Nový výběr."),
                          QStringLiteral("Nový"), &SavedListWindow::novy));
    strip->addWidget(tool(filter ? QStringLiteral("Aktualizovat filtry.") : QStringLiteral("Aktualizovat pohledy."),
                          QStringLiteral("Aktualizovat"), &SavedListWindow::aktualizovat));
    strip->addWidget(tool(filter ? QStringLiteral("Odstranit filtr.") : QStringLiteral("Odstranit výběr."),
                          QStringLiteral("Odstranit"), &SavedListWindow::odstranit));
    strip->addWidget(tool(filter ? QStringLiteral("Uložit filtr jako kopii.") : QStringLiteral("Uložit výběr jako kopii."),
                          QStringLiteral("Kopie"), &SavedListWindow::kopie));
    strip->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(strip);
    resize(560, 380);
}

// The tip also becomes the object name, so a changed tip changes the name by which the button can
// be found.
QToolButton* SavedListWindow::tool(const QString& tip, const QString& text, void (SavedListWindow::*slot)())
{
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(tip);
    b->setObjectName(tip);
    connect(b, &QToolButton::clicked, this, slot);
    return b;
}

bool SavedListWindow::usefiles()
{
    list_.emplace(app(), kind_);
    return list_->usefiles();
}

bool SavedListWindow::Init(const QList<Value>&)
{
    for (const container::TableInfo& t : container::tables())
        tables_->addItem(t.comment + QStringLiteral("  (") + t.name + u')', t.name);
    tables_->setCurrentIndex(0);
    // Connected after the chooser is filled, so that adding items does not read the lists; the
    // call below does the first read.
    connect(tables_, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    fill();
    return true;
}

void SavedListWindow::Activate()
{
    // Re-reads the list on activation and stays on the same record. The two tests cover an
    // activation that comes before usefiles and Init have done their work.
    if (list_ && tables_->count() > 0)
        fill(currentId());
}

QString SavedListWindow::table() const { return tables_->currentData().toString(); }

// The table as it is passed to list_ when adding, deleting or copying: the plain name for views,
// the container's description for filters, or the name again if the container has no such table.
QString SavedListWindow::shownTable() const
{
    if (kind_ == Kind::View)
        return table();
    const TableEntry* e = container::table(table());
    return e ? e->description : table();
}

qint64 SavedListWindow::currentId() const
{
    const int r = grid_->currentRow();
    // The grid reports row -1 when nothing is current, which gives 0 here, as does a row beyond
    // rows_.
    return r >= 0 && r < rows_.size() ? rows_[r].id : 0;
}

void SavedListWindow::fill(qint64 position)
{
    rows_ = list_ ? list_->rows(table()) : QList<ListRow>();
    // The row count comes before the items, since a cell outside the count cannot take one. The
    // grid owns the items and deletes those they replace.
    grid_->setRowCount(int(rows_.size()));
    // Starts at the first row, which therefore stays chosen when the number is not found. With
    // records 11, 14 and 17, position 14 gives row 1 and position 99 gives row 0.
    int at = 0;
    for (int i = 0; i < rows_.size(); ++i) {
        const ListRow& r = rows_[i];
        grid_->setItem(i, 0, new QTableWidgetItem(r.typ));
        grid_->setItem(i, 1, new QTableWidgetItem(r.owner));
        grid_->setItem(i, 2, new QTableWidgetItem(r.nazev));
        if (r.id == position)
            at = i;
    }
    if (!rows_.isEmpty())
        grid_->setCurrentCell(at, 2);
    grid_->setFocus();
}

void SavedListWindow::otevrit()
{
    const int r = grid_->currentRow();
    if (r < 0 || r >= rows_.size()) {
        grid_->setFocus();
        return;
    }
    // The editor is opened by its registered name and receives the record's name and number; the
    // number travels as a Decimal.
    forms::frm_reg(desktop(), Value(kind_ == Kind::Filter ? QStringLiteral("FMFILTR1") : QStringLiteral("FMPOHL1")),
                   Value(rows_[r].nazev), Value(Decimal(rows_[r].id)));
}

void SavedListWindow::novy()
{
    // Without a number nothing was added and the list stays as it is; otherwise it is read again
    // and placed on the new record.
    if (const std::optional<qint64> id = list_->addNew(table(), shownTable()))
        fill(*id);
    grid_->setFocus();
}

// currentId is evaluated before fill replaces rows_, so the refreshed list returns to the same
// record.
void SavedListWindow::aktualizovat() { fill(currentId()); }

void SavedListWindow::odstranit()
{
    const int r = grid_->currentRow();
    if (r < 0 || r >= rows_.size()) {
        grid_->setFocus();
        return;
    }
    // The neighbour is noted before the removal, while rows_ still holds it. With records 11, 14
    // and 17, deleting 14 moves to 17; deleting 17 gives 0, so the first row is chosen.
    const qint64 next = r + 1 < rows_.size() ? rows_[r + 1].id : 0;
    if (list_->remove(rows_[r].id, shownTable()))
        fill(next);
    grid_->setFocus();
}

void SavedListWindow::kopie()
{
    if (currentId() == 0) {
        grid_->setFocus();
        return;
    }
    if (const std::optional<qint64> id = list_->addCopy(currentId(), table(), shownTable()))
        fill(*id);
    grid_->setFocus();
}

fmfiltry::fmfiltry(forms::Desktop& desktop) : SavedListWindow(desktop, Kind::Filter) {}

fmpohledy::fmpohledy(forms::Desktop& desktop) : SavedListWindow(desktop, Kind::View) {}

namespace {

// A sample of the signed-in user's over the employees.
Saved sample(forms::ScreenStage& s, const QString& typ, const QString& nazev)
{
    Saved x;
    x.vlastnik = s.app().uz_cislo;
    x.tabulka = QStringLiteral("PRAC");
    x.typ = typ;
    x.nazev = nazev;
    return x;
}

}  // namespace

// Returns the numbers of a filter and a view over PRAC, adding samples only where the list is
// empty, so repeated calls add no duplicates. nullopt means the company did not open; a 0 in the
// pair means that record could not be had.
std::optional<std::pair<qint64, qint64>> filterSamples(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return std::nullopt;
    SavedList filters(s.app(), Kind::Filter);
    SavedList views(s.app(), Kind::View);
    if (!filters.usefiles() || !views.usefiles())
        return std::pair<qint64, qint64>{0, 0};
    qint64 filter = filters.rows(QStringLiteral("PRAC")).value(0).id;
    if (filter == 0) {
        Saved f = sample(s, QStringLiteral("V"), QStringLiteral("Zaměstnanci střediska 1 a 2"));
        // The bracket opened on the first line closes on the second, so the two CSTR conditions
        // are joined by OR before the CPRI condition is applied with AND.
        f.filtr = writeLines(
            {{QString(), QStringLiteral("("), QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("1"), {}, {}},
             {QStringLiteral("OR"), {}, QStringLiteral("PRAC.CSTR"), 1, QStringLiteral("2"), {}, QStringLiteral(")")},
             {QStringLiteral("AND"), {}, QStringLiteral("PRAC.CPRI"), 7, QStringLiteral("ov"), {}, {}}});
        filter = filters.insert(f).value_or(0);
        Saved other = sample(s, QStringLiteral("S"), QStringLiteral("Narození po roce 1990"));
        other.filtr = writeLines({{QString(), {}, QStringLiteral("PRAC.CNAR"), 6, QStringLiteral("31.12.1990"), {}, {}}});
        // The second filter only fills out the list; its number is not returned.
        filters.insert(other);
    }
    qint64 view = views.rows(QStringLiteral("PRAC")).value(0).id;
    if (view == 0) {
        Saved v = sample(s, QStringLiteral("V"), QStringLiteral("Seznam se středisky"));
        // Each field name ends with a carriage return, the last one too. The list also takes
        // fields from STR and POJ, while the sort list below uses PRAC alone.
        v.vyber = QStringLiteral("PRAC.CCIS\rPRAC.CPRI\rPRAC.CJME\rPRAC.CNAR\rSTR.SNAZ\rPOJ.JNAZ\r");
        v.tridit = QStringLiteral("PRAC.CPRI\rPRAC.CJME\r");
        view = views.insert(v).value_or(0);
    }
    return std::pair{filter, view};
}

namespace {

// The list of the saved filters or views of the demo company's employees.
template <class W>
QWidget* savedListScreen(forms::ScreenStage& s)
{
    // Must run before the window opens, because Init reads the list while opening. Only a company
    // that fails to open stops the picture; a pair of zeros does not.
    if (!filterSamples(s))
        return nullptr;
    auto* w = forms::openOnStage<W>(s);
    if (!w)
        return nullptr;
    // Chosen by the item's data, the bare name, since the visible text also holds the comment.
    w->tables()->setCurrentIndex(w->tables()->findData(QStringLiteral("PRAC")));
    return forms::frameOf(w);
}

}  // namespace

forms::WindowDeclaration fmfiltryWindow()
{
    return forms::pictures(QStringLiteral("FMFILTRY"), savedListScreen<fmfiltry>);
}

forms::WindowDeclaration fmpohledyWindow()
{
    return forms::pictures(QStringLiteral("FMPOHLEDY"), savedListScreen<fmpohledy>);
}

}  // namespace dufo::filters
