// The employee picker.
#include "forms/ui/pickers/fmvyprac.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/pickers/list_pickers.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "records/dod.h"
#include "vq_class/grid/grid_sort.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QCheckBox>
#include <algorithm>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

using DodF = rec::DOD::F;

namespace {

// Lists the employees of an open work area and answers with the row on which that area is left.
// Init keeps the area in prac_, prepares it with otevriVyberPrac and binds the grid; the check box
// and the header clicks then work on that same area. done unbinds the grid, hands the area to
// zavriVyberPrac and clears prac_. vyberPracovnika wraps the dialog for callers that want the
// employee number, and removes the filter left behind.
const QColor kDischarged{255, 192, 192};

// A_TRIDIT of the company settings: the list ordered by surname.
bool bySurname(DataSession& s)
{
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    // A missing, null or non-logical setting counts as false, as does a DOD that is not open.
    const auto v = dod->value(DodF::a_tridit);
    return v && v->type() == Value::Type::Logical && v->logical();
}

}  // namespace

fmvyprac::fmvyprac(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Esc is the " vyber" button's: it closes on the current row as the button does.
    forms::onEscape(*this, [this] { vyber_->click(); });
    setWindowTitle(QStringLiteral("Výběr pracovníka"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fmvyprac::sortBy);
    grid_->vyber = [this] { accept(); };
    grid_->setRowColours([](WorkArea& a) {
        return GridRowColours{pickers::jeVyrazen(a) ? kDischarged : QColor(Qt::white), {}};
    });

    vyrazeni_ = new QCheckBox(QStringLiteral("Včetně vyřazených"), this);
    connect(vyrazeni_, &QCheckBox::toggled, this, [this](bool on) {
        // prac_ is null when Init did not find the area and again after done, so a toggle then has
        // nothing to work on.
        if (!prac_)
            return;
        pickers::vcetneVyrazenych(*prac_, on);
        grid_->refresh();
    });
    vyber_ = new QPushButton(QStringLiteral(" vyber"), this);
    vyber_->setAutoDefault(false);
    // Connected straight to accept, because the current row is the answer and there is nothing to
    // store first.
    connect(vyber_, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(vyrazeni_);
    bottom->addStretch(1);
    bottom->addWidget(vyber_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    pickers::keepFirstSize(*this, 460, 400);
}

bool fmvyprac::Init(const QList<Value>& params)
{
    const qint64 first = !params.isEmpty() && params.at(0).isNumeric() ? params.at(0).number().toInt64() : 0;
    // "prac" stands in only for a missing or non-text alias; an empty text is not replaced.
    const QString alias = params.size() > 1 && params.at(1).type() == Value::Type::Text
                              ? params.at(1).text().trimmed() : QStringLiteral("prac");
    prac_ = session().area(alias);
    if (!prac_) {
        app().vq->oznam(QStringLiteral("Soubor ") + alias.toUpper() + QStringLiteral(" není otevřen."));
        return false;
    }
    // The order and the starting row are settled before the grid is bound, so its first refresh
    // shows them.
    pickers::otevriVyberPrac(*prac_, bySurname(session()), first);
    grid_->setRecordSource(prac_);
    // The columns are tied to the alias of the area in use: for an area PRAC2 the first source is
    // "prac2.ccis".
    const QString a = prac_->alias().toLower() + QLatin1Char('.');
    grid_->setColumnCount(4);
    grid_->setColumn(1, {a + QStringLiteral("ccis"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {a + QStringLiteral("cpri"), QStringLiteral("Příjmení"), 170, 0, true, true, {}, {}});
    grid_->setColumn(3, {a + QStringLiteral("cjme"), QStringLiteral("Jméno"), 120, 0, true, true, {}, {}});
    grid_->setColumn(4, {a + QStringLiteral("cstr"), QStringLiteral("Stř."), 50, 1, true, true, QStringLiteral("99999"), {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmvyprac::sortBy(int column)
{
    if (!prac_)
        return;
    const QString field = gridSourceField(grid_->gridModel().column(column).source).toUpper();
    const auto& tags = prac_->table().tags();
    // Looks for a tag that bears the field's own name, whatever its case.
    const bool named = std::any_of(tags.begin(), tags.end(), [&](const TagDef& t) {
        return t.name.compare(field, Qt::CaseInsensitive) == 0;
    });
    // The grid sorts by itself when gridSortTag finds a tag for the field or when no tag is named
    // after it. It also does so at the end of the file, since the path below needs a current
    // record to return to. What remains is a tag that matches by name only.
    if (gridSortTag(tags, field) || !named || prac_->eof()) {
        grid_->reorder(column, true);
        return;
    }
    // the surname's tag keys the first name too: it goes by its name
    const qint64 at = prac_->recno();
    prac_->setOrder(field, false);
    // Goes back to the record that was current, so a change of order does not change the answer.
    prac_->go(at);
    grid_->refresh();
    // The order was set on the area directly, past the grid's reorder, so the model has to be told
    // which column is now the sorted one.
    grid_->gridModel().setSortedColumn(column);
}

void fmvyprac::done(int r)
{
    // every way out answers with the current row, in the order by employee number
    if (prac_) {
        // The grid is detached before the area is changed. Clearing prac_ afterwards makes a
        // second call skip this block and turns the check box and sort handlers into no-ops.
        grid_->setRecordSource(nullptr);
        pickers::zavriVyberPrac(*prac_);
        prac_ = nullptr;
    }
    frmmodal::done(r);
}

namespace pickers {

bool fmvyprac(AppState& app, qint64 first, const QString& alias)
{
    dufo::fmvyprac dialog(app);
    // True says only that the dialog gave a result, not that there is a current row;
    // vyberPracovnika tests eof() for that.
    return dialog.run({Value(first), Value(alias)}).has_value();
}

std::optional<qint64> vyberPracovnika(AppState& app, int session, qint64 first, const QString& alias)
{
    app.shared_datasession = session;
    // The result can be ignored: if the alias was not open, the lookup below finds no area and
    // returns nothing.
    fmvyprac(app, first, alias);
    DataSession* s = app.sessions->session(session);
    WorkArea* p = s ? s->area(alias) : nullptr;
    if (!p)
        return std::nullopt;
    // The position, the end-of-file state and the number are all read before the filter is
    // cleared, as clearing it may affect the current row. With the area on record 12 and CCIS 305,
    // at is 12 and n is 305; the area is put back on record 12 and 305 is returned.
    const qint64 at = p->recno();
    const bool chosen = !p->eof();
    const qint64 n = chosen ? p->value(u"CCIS").value_or(Value()).integer() : 0;
    // the picker leaves its filter of the active employees behind
    p->clearFilter();
    // Tested after the filter is cleared, so the filter goes even when nothing was chosen. There
    // is then no row to go back to.
    if (!chosen)
        return std::nullopt;
    p->go(at);
    return n;
}

}  // namespace pickers

forms::WindowDeclaration fmvypracWindow()
{
    return forms::pictures(QStringLiteral("fmvyprac"), [](forms::ScreenStage& s) {
        // 0 is also what Init uses when no starting employee is given.
        return forms::dialogOnCompany<fmvyprac>(s, {Value(0), Value(QStringLiteral("prac"))});
    });
}

}  // namespace dufo
