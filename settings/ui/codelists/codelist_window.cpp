/*
 * Works a code table through a list page and a detail page that share one current row: the grid
 * and the detail controls both follow the row on which area() stands. usefiles() opens the tables
 * and sets the order, and Init() must come after it because it binds the grid to that area.
 * Turning to the detail page loads the row through the subclass's nacti(), and turning back
 * reloads the grid. Saving and deleting end in showList(), adding in showDetail(). A refused write
 * goes through writeFailed(), which reports it and drops the buffered change.
 */
#include "settings/ui/codelists/codelist_window.h"

#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/buttons.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::codelists {

CodeListWindow::CodeListWindow(forms::Desktop& desktop, WindowSetup setup)
    : frmchild(desktop), setup_(std::move(setup))
{
    setWindowTitle(setup_.title);
    setHelpTopic(setup_.helpTopic);

    new_ = forms::toolButton(this, QStringLiteral("Nová"), QStringLiteral("Nová položka"));
    delete_ = forms::toolButton(this, QStringLiteral("Odstranit"), QStringLiteral("Odstranit položku ze seznamu"));
    print_ = forms::toolButton(this, QStringLiteral("Tisk"), QStringLiteral("Tisk"));
    connect(new_, &QToolButton::clicked, this, &CodeListWindow::nova);
    connect(delete_, &QToolButton::clicked, this, &CodeListWindow::odstranit);
    connect(print_, &QToolButton::clicked, this, &CodeListWindow::tisk);

    pages_ = new vq_pageframe(this);
    auto* list = new QWidget(pages_);
    grid_ = new vq_grid(app().vq.get(), list);
    header_ = new pickers::BoldHeader(grid_);
    grid_->setHorizontalHeader(header_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] {
        if (inCodeOrName())
            showDetail();
    };
    connect(header_, &QHeaderView::sectionClicked, this, &CodeListWindow::orderBy);
    auto* listBox = new QVBoxLayout(list);
    listBox->setContentsMargins(4, 4, 4, 4);
    listBox->addWidget(grid_);
    pages_->addTab(list, QStringLiteral("Seznam"));

    auto* detail = new QWidget(pages_);
    body_ = new QWidget(detail);
    back_ = forms::toolButton(detail, QStringLiteral("<"), QStringLiteral("Předchozí"));
    forward_ = forms::toolButton(detail, QStringLiteral(">"), setup_.forwardTip);
    back_->setIcon(ui::standardIcon(this, QStyle::SP_ArrowLeft));
    forward_->setIcon(ui::standardIcon(this, QStyle::SP_ArrowRight));
    save_ = new QPushButton(QStringLiteral("Uložit"), detail);
    save_->setAutoDefault(false);
    connect(back_, &QToolButton::clicked, this, &CodeListWindow::predchozi);
    connect(forward_, &QToolButton::clicked, this, &CodeListWindow::dalsi);
    connect(save_, &QPushButton::clicked, this, &CodeListWindow::ulozit);
    auto* nav = new QHBoxLayout;
    nav->addWidget(back_);
    nav->addWidget(forward_);
    nav->addStretch(1);
    nav->addWidget(save_);
    auto* detailBox = new QVBoxLayout(detail);
    detailBox->setContentsMargins(8, 8, 8, 8);
    detailBox->addWidget(body_);
    detailBox->addStretch(1);
    detailBox->addLayout(nav);
    pages_->addTab(detail, QStringLiteral("Údaje"));
    // Connected after both addTab() calls: the first tab added to an empty QTabWidget emits
    // currentChanged, and pageChanged() would then work on a grid that has no record source yet.
    connect(pages_, &QTabWidget::currentChanged, this, &CodeListWindow::pageChanged);

    auto* strip = new QHBoxLayout;
    strip->addWidget(new_);
    strip->addWidget(delete_);
    strip->addWidget(print_);
    strip->addStretch(1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(pages_, 1);

    // A filter on the application sees a key before the focused control does. It also sees the
    // events of other objects, so eventFilter() starts by asking keyTarget().
    qApp->installEventFilter(this);
    forms::onEscape(
        *this,
        [this] {
            // A window already released ignores Escape, so release_form() is not run a second time
            // from here.
            if (isReleased())
                return;
            if (onDetail())
                showList();
            else
                release_form();
        },
        forms::EscapeOrder::WindowFirst);
}

CodeListWindow::~CodeListWindow()
{
    qApp->removeEventFilter(this);
}

// Looked up by alias at each call, not kept as a pointer. The result can be null, which usefiles()
// treats as a failed opening.
WorkArea* CodeListWindow::area()
{
    return session().area(setup_.list.alias);
}

// Fails as a whole: a table that does not open, or a list alias absent after the openings, ends in
// uklid() and false. On success the area is ordered by codeTag and stands at its top.
bool CodeListWindow::usefiles()
{
    for (const QString& t : setup_.tables)
        if (!openTable(app(), t)) {
            uklid();
            return false;
        }
    WorkArea* a = area();
    if (!a) {
        uklid();
        return false;
    }
    a->setOrder(setup_.codeTag);
    a->goTop();
    return true;
}

bool CodeListWindow::Init(const QList<Value>&)
{
    grid_->setRecordSource(area());
    columns(*grid_);
    grid_->onSearch = gridSearch(app().vq.get(), [this] { grid_->refresh(); });
    // Section 0 is the code column, in step with the codeTag order that usefiles() has set.
    header_->setBoldSection(0);
    grid_->refresh();
    // The larger of the present size and the minimum hint, taken for width and height apart: 640
    // by 600 with a hint of 500 by 620 gives 640 by 620. It then serves as the minimum size too.
    design_ = size().expandedTo(minimumSizeHint());
    setMinimumSize(design_);
    return true;
}

QSize CodeListWindow::sizeHint() const
{
    return design_.isValid() ? design_ : frmchild::sizeHint();
}

bool CodeListWindow::onDetail() const
{
    return pages_->currentIndex() == 1;
}

// Columns count from 0 here, so 0 is the code and 1 the name. No current cell counts as yes, which
// leaves the check for a missing row to the action itself.
bool CodeListWindow::inCodeOrName() const
{
    const QModelIndex i = grid_->currentIndex();
    return !i.isValid() || i.column() <= 1;
}

void CodeListWindow::pageChanged(int index)
{
    if (index == 1) {
        nacti();
        return;
    }
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

// QTabWidget signals only a real change of page. When the list is already shown, as after a
// deletion made there, pageChanged() is called directly or the grid would keep its old rows.
void CodeListWindow::showList()
{
    if (onDetail())
        pages_->setCurrentIndex(0);
    else
        pageChanged(0);
}

void CodeListWindow::showDetail()
{
    // F3 can add a row while the detail page is open; no page change follows, so the new row has
    // to be loaded here.
    if (onDetail())
        nacti();
    else
        pages_->setCurrentIndex(1);
    if (QWidget* name = nameField())
        name->setFocus();
}

void CodeListWindow::nova()
{
    WorkArea* a = area();
    if (!a)
        return;
    app().shared_datasession = dataSession();
    // fmnew() takes the suggestion and hands back the typed code in the same variable, so it gets
    // a copy and setup_ keeps the suggestion for the next new row.
    Value cisX = setup_.newSuggestion;
    if (!pickers::fmnew(app(), false, setup_.newCaption, setup_.newMask, cisX))
        return;
    const auto code = typedCode(cisX);
    if (!code)
        return;
    if (novaPolozka(*app().vq, *a, setup_.list, *code) == NewOutcome::Failed) {
        writeFailed();
        return;
    }
    grid_->gridModel().reload();
    grid_->refresh();
    showDetail();
}

void CodeListWindow::odstranit()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return;
    if (!vyradit(*app().vq, *a, otazkaOdstraneni()))
        return;
    // The row after the deleted one becomes current. If there is none, skip() reaches the end of
    // the file and goBottom() takes the last row of the order.
    a->skip(1);
    if (a->eof())
        a->goBottom();
    showList();
}

// Needs an open area, which odstranit() has checked before the call; the pointer is not tested
// here. A name that cannot be read leaves an empty name in the question.
QString CodeListWindow::otazkaOdstraneni()
{
    WorkArea* a = area();
    const QString name = a->value(setup_.list.nameField).value_or(Value(QString())).text();
    return otazkaVyrazeni(setup_.deleteWord, codeText(*a, setup_.list.codeField), name);
}

void CodeListWindow::tisk()
{
    WorkArea* a = area();
    if (!a)
        return;
    const qint64 at = a->recno();
    // tiskw() is given only the layout, so the data session and the list's work area are made
    // current beforehand. The row number is noted above because printing may move the row.
    app().vq->nastavds(Value(dataSession()));
    session().select(setup_.list.alias);
    print::tiskw(app(), setup_.printLayout);
    if (setup_.printKeepsPosition && at > 0)
        a->go(at);
    grid_->gridModel().reload();
    grid_->refresh();
}

void CodeListWindow::ulozit()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return;
    if (!uloz()) {
        writeFailed();
        return;
    }
    showList();
}

// The class name comes from the actual subclass without its namespaces: in
// "dufo::codelists::fmpoj" the last colon is at 16, so the text from 17 is "fmpoj". The table's
// reason is read before revert(), while it still belongs to the refused write.
void CodeListWindow::writeFailed()
{
    WorkArea* a = area();
    QString program = QString::fromLatin1(metaObject()->className());
    program = program.mid(program.lastIndexOf(u':') + 1);
    app().vq->chyba(1, a ? a->lastError() : QString(), program, true);
    if (a && a->buffering() != Buffering::None)
        a->revert(false);
}

void CodeListWindow::dalsi()
{
    // The qualified call reaches the free function, which this method's own name hides. Nothing is
    // saved on the way: nacti() overwrites the controls with the next row's values.
    if (WorkArea* a = area()) {
        codelists::dalsi(*a);
        nacti();
    }
}

void CodeListWindow::predchozi()
{
    if (WorkArea* a = area()) {
        codelists::predchozi(*a);
        nacti();
    }
}

void CodeListWindow::orderBy(int column)
{
    WorkArea* a = area();
    // A click past the name column, or with no current row, changes neither the order nor the bold
    // header, so the two stay in step.
    if (!a || column < 0 || column > 1 || a->eof())
        return;
    grid_->reorder(column, true);
    header_->setBoldSection(column);
}

bool CodeListWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = keyTarget(watched, event);
    if (!w)
        return false;
    // The cast is unchecked and relies on keyTarget() returning a widget for key events alone.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool inGrid = w == grid_ || grid_->isAncestorOf(w);
    switch (key) {
    case Qt::Key_F3:
        nova();
        return true;
    case Qt::Key_F8:
        if (!inGrid || !inCodeOrName())
            return false;
        odstranit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning false lets the key go on to the focused control, so Enter keeps its usual
        // effect in the detail fields and the other columns.
        if (!inGrid || !inCodeOrName())
            return false;
        showDetail();
        return true;
    default:
        return false;
    }
}

QWidget* codeListScreen(forms::ScreenStage& s, const forms::WindowFactory& factory)
{
    if (!s.openCompany())
        return nullptr;
    return forms::onMainWindow(s, forms::openOnStage(s, factory), 10, 10);
}

}  // namespace dufo::codelists
