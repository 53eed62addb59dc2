/*
 * Lets the user pick one worker from an employee table that is already open in the session, and
 * returns the worker's number. Init sets order, columns and filter on that shared table; filtr()
 * replaces the filter when the box for retired workers is toggled. Unload stores the choice and
 * then undoes filter and order, so the caller gets its table back on the chosen record.
 */
#include "cssz/agreements/ui/fmvypr_dpp.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// When value() yields nothing, an empty Value takes its place, so callers can convert the result
// without a test.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

}  // namespace

fmvypr_dpp::fmvypr_dpp(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Výběr pracovníka"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The grid's own selection callback accepts the dialog just as the button does.
    grid_->vyber = [this] { accept(); };
    vyrazeni_ = new QCheckBox(QStringLiteral("Včetně vyřazených"), this);
    vyber_ = new QPushButton(QStringLiteral(" vyber"), this);
    vyber_->setAutoDefault(false);
    connect(vyber_, &QPushButton::clicked, this, &QDialog::accept);
    connect(vyrazeni_, &QCheckBox::toggled, this, [this] { filtr(); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(vyrazeni_);
    bar->addStretch(1);
    bar->addWidget(vyber_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(bar);
    resize(460, 380);
}

bool fmvypr_dpp::Init(const QList<Value>& params)
{
    // A missing second parameter is treated like a blank one, since QList::value() returns a
    // default element past the end; both give PRAC.
    const QString alias = params.value(1).text().trimmed().isEmpty() ? QStringLiteral("PRAC") : params.value(1).text().trimmed();
    prac_ = session().area(alias);
    if (!prac_)
        return false;
    // DOD is optional here: if it is not open, the list is ordered by number.
    bool byName = false;
    if (WorkArea* dod = session().area(QStringLiteral("DOD")))
        byName = field(*dod, u"A_TRIDIT").logical();
    prac_->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    grid_->setRecordSource(prac_);
    grid_->setColumnCount(4);
    grid_->setColumn(1, {QStringLiteral("CCIS"), QStringLiteral("Číslo"), 55, 1, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {QStringLiteral("CPRI"), QStringLiteral("Příjmení"), 170, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("CJME"), QStringLiteral("Jméno"), 110, 0, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("CSTR"), QStringLiteral("Stř."), 45, 1, true, true, {}, {}});
    grid_->setRowColours([](WorkArea& a) {
        return field(a, u"CVYR").logical() ? GridRowColours{QColor(255, 228, 196), {}} : GridRowColours{};
    });
    grid_->sortOnHeaderClick();
    // The filter must be in place before the seek below, whose result is tested for visibility.
    filtr();
    const qint64 preselect = params.value(0).integer();
    // The seek may find a worker whom the filter hides, such as a retired one while the box is
    // off. The list then starts at the top, as it does for number 0 or an unknown number.
    if (preselect == 0 || !seekInTag(*prac_, QStringLiteral("CCIS"), Value(Decimal(preselect))) || !prac_->isVisible())
        prac_->goTop();
    grid_->refresh();
    setMinimumSize(size());
    return true;
}

void fmvypr_dpp::filtr()
{
    if (!prac_)
        return;
    const bool all = vyrazeni_->isChecked();
    // The box's state is captured by value, so each toggle has to install a new filter.
    prac_->setFilter([all](WorkArea& a) {
        return field(a, u"CPOM").integer() == 3 && (all || !field(a, u"CVYR").logical());
    });
    // A narrower filter can hide the current record, for instance a retired worker once the box is
    // cleared.
    if (!prac_->isVisible())
        prac_->goTop();
    grid_->gridModel().reload();
    grid_->refresh();
}

void fmvypr_dpp::Unload()
{
    if (!prac_)
        return;
    // Position and number are read while filter and order still hold; go() then returns to that
    // record whatever the two resets did to the position.
    const qint64 at = prac_->recno();
    chosen_ = prac_->eof() || prac_->bof() ? 0 : field(*prac_, u"CCIS").integer();
    prac_->clearFilter();
    prac_->setOrder(QStringLiteral("CCIS"));
    prac_->go(at);
}

qint64 vyber_dohodare(AppState& app, int session, qint64 preselect, const QString& alias, QWidget* parent)
{
    app.shared_datasession = session;
    fmvypr_dpp picker(app, parent);
    // A false result gives 0 even if Unload has stored a number.
    if (!picker.run({Value(Decimal(preselect)), Value(alias)}))
        return 0;
    return picker.chosen();
}

forms::WindowDeclaration fmvypr_dppWindow()
{
    return forms::pictures(QStringLiteral("fmvypr_dpp"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        return forms::showPrepared(s.own(new fmvypr_dpp(s.app(), &s.mainWindow())), {Value(Decimal(0)), Value(QStringLiteral("PRAC"))});
    });
}

}  // namespace dufo::cssz
