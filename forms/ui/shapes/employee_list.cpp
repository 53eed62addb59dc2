// The shape of a window over the list of employees.
#include "forms/ui/shapes/employee_list.h"

#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>

namespace dufo::forms {

namespace {

// Builds a window over employees from a setup and drives its filter, row state and openings. The
// constructor of a derived class calls build, which keeps the setup, because the later steps read
// their tables, columns and tips from it. usefiles then opens the tables and Init binds the grid
// to the list area. After that, each filter change or refresh reloads the rows and ends in nastav,
// which matches the buttons to the current row. The record position of the list area is the shared
// state: registry and Release take the employee from it.
qint64 ccisOf(WorkArea& a)
{
    return a.value(u"CCIS").value_or(Value()).integer();
}

}  // namespace

EmployeeListWindow::EmployeeListWindow(Desktop& desktop, QWidget* parent) : ListWindow(desktop, parent) {}

void EmployeeListWindow::build(EmployeeListSetup setup)
{
    setup_ = std::move(setup);
    setWindowTitle(setup_.title);
    setHelpTopic(setup_.helpTopic);
    for (const ListTool& t : setup_.tools) {
        QAbstractButton* b = nullptr;
        if (t.make) {
            b = t.make(this);
            b->setToolTip(t.tip);
            // The tip doubles as the key by which button() and the retiredOff list find this
            // button, so two tools with one tip would leave the second unreachable there.
            b->setObjectName(t.tip);
            b->setFocusPolicy(Qt::NoFocus);
        } else {
            b = toolButton(this, t.text, t.tip);
            if (t.text.isEmpty())
                b->setIcon(ui::standardIcon(this, t.icon));
        }
        connect(b, &QAbstractButton::clicked, this, t.action);
        strip()->addWidget(b);
        buttons_ << b;
    }
    strip()->addStretch(1);
    filtr_ = new QComboBox(this);
    filtr_->addItems({QStringLiteral("Aktivní"), QStringLiteral("Všichni")});
    filtr_->setObjectName(QStringLiteral("filtr"));
    if (!setup_.filterTakesFocus)
        filtr_->setFocusPolicy(Qt::NoFocus);
    strip()->addWidget(filtr_);
    // Connected after the items are added, because filling an empty combo box moves its index from
    // -1 to 0 and would call setFilter before layOut has made the grid.
    connect(filtr_, &QComboBox::currentIndexChanged, this, &EmployeeListWindow::setFilter);
    layOut(setup_.keysLine);
    grid()->setObjectName(QStringLiteral("grid"));
    setKeys(setup_.keys);
}

QAbstractButton* EmployeeListWindow::button(const QString& tip) const
{
    for (QAbstractButton* b : buttons_)
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

WorkArea* EmployeeListWindow::list()
{
    return session().area(setup_.listAlias);
}

bool EmployeeListWindow::usefiles()
{
    for (const auto& [alias, file] : setup_.tables)
        if (!openTable(app(), file, {.alias = alias, .again = true})) {
            // One table that fails undoes the whole opening, so the tables opened before it in the
            // loop do not stay behind.
            uklid();
            return false;
        }
    if (!tablesOpened()) {
        uklid();
        return false;
    }
    // Selected last, so that the list is the current area whatever tablesOpened() did.
    session().select(setup_.listAlias);
    return true;
}

bool EmployeeListWindow::Init(const QList<Value>& params)
{
    if (!prepare(params))
        return false;
    vq_grid* g = grid();
    g->setRecordSource(list());
    g->setColumnCount(int(setup_.columns.size()));
    // Grid columns are numbered from 1 while the setup's list starts at 0, so entry 0 becomes
    // column 1.
    for (int i = 0; i < setup_.columns.size(); ++i)
        g->setColumn(i + 1, setup_.columns.at(i));
    g->setRowColours([](WorkArea& a) {
        GridRowColours c;
        // A row without a readable CVYR counts as not retired and keeps the default colours.
        if (a.value(u"CVYR").value_or(Value(false)).logical())
            c.background = QColor(255, 210, 210);
        return c;
    });
    g->vyber = [this] { choose(); };
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, &EmployeeListWindow::headerClicked);
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { nastav(); });
    gridReady();
    filtr_->setCurrentIndex(0);
    // Called directly, since setCurrentIndex(0) emits nothing when the box already stands at 0,
    // and the list would then stay unfiltered.
    setFilter(0);
    setWindowSize(setup_.size);
    return true;
}

void EmployeeListWindow::setFilter(int index)
{
    WorkArea* p = list();
    if (!p)
        return;
    applyFilter(*p, index == 1);
    // A new filter may exclude the row the list stood on, so the list starts from its top before
    // the grid reloads.
    p->goTop();
    obnov();
    grid()->setFocus();
}

void EmployeeListWindow::obnov()
{
    // Other windows may ask for a refresh after this one was released or its list closed; then
    // nothing is touched.
    if (isReleased() || !list())
        return;
    grid()->gridModel().reload();
    grid()->refresh();
    nastav();
}

void EmployeeListWindow::Activate()
{
    obnov();
    grid()->setFocus();
}

void EmployeeListWindow::Release()
{
    // At the end of the list there is no employee to remember, so aktiv_p keeps its earlier value.
    if (WorkArea* p = list(); p && !p->eof())
        app().aktiv_p = ccisOf(*p);
}

bool EmployeeListWindow::refusedForRetired()
{
    // Returns true when the action must stop, so a caller leaves at once; the message has been
    // shown by then.
    if (!currentRetired())
        return false;
    app().vq->zprava({QStringLiteral("Vyřazený pracovník !"), app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

void EmployeeListWindow::nastav()
{
    const bool retired = currentRetired();
    for (const QString& tip : setup_.retiredOff)
        if (QAbstractButton* b = button(tip))
            b->setEnabled(!retired);
}

void EmployeeListWindow::registry(const QString& code, bool needsRow)
{
    WorkArea* p = list();
    const bool row = p && !p->eof();
    if (needsRow && !row)
        return;
    // With an empty list and needsRow false, the window still opens and gets noEmployee in place
    // of a number.
    frm_reg(desktop(), Value(code), row ? Value(Decimal(ccisOf(*p))) : setup_.noEmployee);
}

}  // namespace dufo::forms
