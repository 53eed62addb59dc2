// The wage-component picker.
#include "forms/ui/pickers/fmvyber.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/frm_admin.h"
#include "forms/pickers/list_pickers.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

namespace {
// Lets the user choose a row of the filtered list in the work area slmp and passes its number to
// vyberSlozku for the caller's SLM. usefiles must run before Init, because it fetches the
// condition by which Init fills the list. The button, Esc and the grid's own choice all end in
// choose, the close box in reject. Both detach the grid before they close slmp, and vysledek
// becomes true only when vyberSlozku succeeds.
const QString kSlmp = QStringLiteral("slmp");
}

fmvyber::fmvyber(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Esc is the " vyber" button's.
    forms::onEscape(*this, [this] { vyber_->click(); });
    setWindowTitle(QStringLiteral("Seznam položek mzdy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid_ = new vq_grid(app.vq.get(), this);
    header_ = new pickers::BoldHeader(grid_);
    // The header is replaced before the stretch setting below, which would otherwise be made on
    // the old header and lost with it.
    grid_->setHorizontalHeader(header_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] { choose(); };
    grid_->onSearch = gridSearch(app.vq.get(), [this] { grid_->refresh(); });
    connect(header_, &QHeaderView::sectionClicked, this, &fmvyber::orderBy);

    vyber_ = new QPushButton(QStringLiteral(" vyber"), this);
    vyber_->setAutoDefault(false);
    connect(vyber_, &QPushButton::clicked, this, &fmvyber::choose);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(vyber_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    pickers::keepFirstSize(*this, 440, 380);
    // The answer is "nothing chosen" from the start, so reject and a failed choice need not set
    // it.
    vysledek = Value(false);
}

bool fmvyber::usefiles()
{
    // Without a form manager or with no parameters, condition_ keeps its default value. Otherwise
    // the condition is taken once and overwritten with false, so that it does not act on a later
    // opening.
    if (forms::frm_admin* fa = app().frm_app) {
        if (!fa->aParam.isEmpty()) {
            condition_ = fa->aParam.first();
            fa->aParam.first() = Value(false);
        }
    }
    if (!session().area(QStringLiteral("SLM"))) {
        app().vq->oznam(QStringLiteral("Soubor SLM není otevřen."));
        return false;
    }
    return true;
}

bool fmvyber::Init(const QList<Value>& params)
{
    // A missing or non-numeric parameter becomes 0. A null list means that the fill failed, and
    // the session's last error is shown as the reason.
    const int first = params.isEmpty() || !params.first().isNumeric()
                          ? 0 : int(params.first().number().toInt64());
    WorkArea* list = pickers::naplnSlmp(session(), pickers::parseLcisCondition(condition_), first);
    if (!list) {
        app().vq->oznam(session().lastError());
        return false;
    }
    grid_->setRecordSource(list);
    grid_->setColumnCount(3);
    // The grid numbers its columns from 1, the header its sections from 0: column 1 here is
    // section 0 in setBoldSection and orderBy.
    grid_->setColumn(1, {QStringLiteral("slmp.lcis"), QStringLiteral("Číslo"), 50, 1, true, true, QStringLiteral("999"), {}});
    grid_->setColumn(2, {QStringLiteral("slmp.lnaz"), QStringLiteral("Název"), 290, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("slmp.ltyp"), QStringLiteral("Typ"), 40, 2, true, true, QStringLiteral("!"), {}});
    header_->setBoldSection(0);
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmvyber::orderBy(int column)
{
    WorkArea* list = session().area(kSlmp);
    // Only the number and the name have an order to switch to; a click on "Typ" changes nothing.
    if (!list || (column != 0 && column != 1))
        return;
    // The record number is kept so that the same record stays current at its new place in the
    // other order. At the end of the list there is no row to return to, which 0 marks.
    const qint64 at = list->eof() ? 0 : list->recno();
    list->setOrder(column == 0 ? QStringLiteral("LCIS") : QStringLiteral("LNAZ"));
    if (at > 0)
        list->go(at);
    header_->setBoldSection(column);
    grid_->refresh();
}

void fmvyber::choose()
{
    WorkArea* list = session().area(kSlmp);
    // The number is copied out first, since slmp is closed before this method ends. It stays unset
    // when the list is empty.
    std::optional<Value> n;
    if (list && !list->eof())
        n = list->value(u"LCIS");
    // The grid must let go of the list before the list is closed below.
    grid_->setRecordSource(nullptr);
    // When vyberSlozku fails, vysledek stays false, yet the list and the dialog are closed all the
    // same.
    if (n && n->isNumeric() && pickers::vyberSlozku(session(), int(n->number().toInt64())))
        vysledek = Value(true);
    app().vq->closeReported(session(), kSlmp, QStringLiteral("FMVYBER"));
    accept();
}

void fmvyber::reject()
{
    // the close box: no choice, and the list goes with the dialog
    grid_->setRecordSource(nullptr);
    app().vq->closeReported(session(), kSlmp, QStringLiteral("FMVYBER"));
    frmmodal::reject();
}

namespace pickers {

bool fmvyber(AppState& app, int first)
{
    dufo::fmvyber dialog(app);
    const auto r = dialog.run({Value(first)});
    // An absent or non-logical result counts as no choice.
    return r && r->type() == Value::Type::Logical && r->logical();
}

}  // namespace pickers

forms::WindowDeclaration fmvyberWindow()
{
    return forms::pictures(QStringLiteral("fmvyber"), [](forms::ScreenStage& s) {
        return forms::dialogOnCompany<fmvyber>(s, {Value(0)});
    });
}

}  // namespace dufo
