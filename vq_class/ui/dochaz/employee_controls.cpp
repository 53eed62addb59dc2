/*
 * Lets the user choose an employee by number or from a list, and a reason for a change from a
 * combo box. Leaving the number box looks the number up in PRAC; a number that is not accepted
 * opens the modal picker. The picker filters and orders the same PRAC work area the box uses and
 * leaves its record on the chosen employee, from which the box then takes number, name and id. Box
 * and picker thus share the record position, and the box restores the session numbers and selected
 * area around the dialog.
 */
#include "vq_class/ui/dochaz/employee_controls.h"

#include "forms/ui/escape.h"
#include "vq_class/ui/dochaz/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/employee_box.h"
#include "vq_class/dochaz/reasons.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::dochaz {

// ------------------------------------------------------------------ cmbduvodyzmen

cmbduvodyzmen::cmbduvodyzmen(AppState& app, QWidget* parent) : vq_combobox(parent), app_(app) {}

void cmbduvodyzmen::Init()
{
    laDuvody = duvodyEntries(app_);
    clear();
    for (const QString& entry : laDuvody) {
        // A separator takes up an index of its own, so combo positions stay in step with laDuvody:
        // with a separator as the third entry, the entry after it has value() 4 and is
        // laDuvody.at(3).
        if (entry == kSeparator)
            insertSeparator(count());
        else
            addItem(entry);
    }
    setCurrentIndex(0);
}

// ------------------------------------------------------------------ cprac

cprac::cprac(AppState& app, QWidget* parent) : vq_tbox(parent), app_(app)
{
    setValidator(new QIntValidator(0, 99999, this));
    setMaxLength(5);
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    setText(QStringLiteral("0"));
    // Enter is signalled only for text the validator accepts, so it does nothing in an empty box.
    // Losing the focus has no such condition, and number() then reads the empty text as 0.
    connect(this, &QLineEdit::returnPressed, this, &cprac::leave);
}

void cprac::focusOutEvent(QFocusEvent* e)
{
    vq_tbox::focusOutEvent(e);
    // a dialog or menu taking the focus is not leaving the box
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        leave();
}

void cprac::mouseDoubleClickEvent(QMouseEvent* e)
{
    vq_tbox::mouseDoubleClickEvent(e);
    vyberPrac();
}

// Settles the typed number. If PRAC is open and cpracLeave accepts the number, id and name are
// taken and prepocet runs. If PRAC is not open, only 0 with povol_nulu set is accepted, as all
// employees. Anything else goes to the picker: number 12 with PRAC closed ends in its message,
// with id_prac and jmeno unchanged.
void cprac::leave()
{
    // The dialog takes the focus from the box while it is open; the flag keeps that from starting
    // a second lookup or picker.
    if (picking_)
        return;
    DataSession* s = app_.sessions->session(datasession ? datasession : app_.vq->vratds());
    WorkArea* prac = s ? s->area(QStringLiteral("PRAC")) : nullptr;
    if (prac) {
        if (const auto e = cpracLeave(*prac, number(), povol_nulu)) {
            id_prac = e->id;
            jmeno = e->jmeno;
            if (prepocet)
                prepocet();
            return;
        }
    } else if (number() == 0 && povol_nulu) {
        id_prac = 0;
        jmeno = kVsichni;
        if (prepocet)
            prepocet();
        return;
    }
    vyberPrac();
}

// Runs the picker over PRAC and copies the chosen employee into the box. It works in datasession,
// or in vq's current session when that is 0, and needs PRAC open there.
void cprac::vyberPrac()
{
    if (picking_)
        return;
    const int session = datasession ? datasession : app_.vq->vratds();
    DataSession* s = app_.sessions->session(session);
    WorkArea* prac = s ? s->area(QStringLiteral("PRAC")) : nullptr;
    if (!prac) {
        app_.vq->oznam(QStringLiteral("Soubor PRAC není otevřen."));
        return;
    }
    picking_ = true;
    // what the picker borrows is handed back: the caller's session number, its selected area
    const int savedShared = app_.shared_datasession;
    const int savedVq = app_.vq->vratds();
    const int selected = s->currentSlot();
    // Set before the dialog is constructed, so that it opens in the session where PRAC was found;
    // the value is put back as soon as the dialog has returned.
    app_.shared_datasession = session;
    s->select(prac->slot());
    cpracPosition(*prac, number(), aTridit(app_, *s));
    fmvybprac dialog(app_, window());
    const std::optional<Value> answer = dialog.run({Value(lcfiltrlinky)});
    // A missing or non-numeric answer counts as 0, meaning nobody was chosen.
    const qint64 qid_prac = answer && answer->isNumeric() ? answer->number().toInt64() : 0;
    app_.shared_datasession = savedShared;
    app_.vq->nastavds(Value(savedVq));
    s->select(selected);
    picking_ = false;
    // The answer only tells that there was a choice; the values are read from PRAC's current
    // record, so nothing may move that record between the dialog's end and this point.
    if (qid_prac != 0)
        if (const auto e = currentEmployee(*prac)) {
            setNumber(e->ccis);
            jmeno = e->jmeno;
            id_prac = e->id;
        }
    if (prepocet)
        prepocet();
}

// ------------------------------------------------------------------ fmvybprac

fmvybprac::fmvybprac(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Esc is the " Konec" button's
    forms::onEscape(*this, [this] { konec_->click(); });
    setWindowTitle(QStringLiteral("Výběr pracovníka"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setFont(QFont(QStringLiteral("Tahoma"), 8));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->sortOnHeaderClick();
    grid_->vyber = [this] { vyber(); };
    grid_->onSearch = gridSearch(app.vq.get(), [this] { grid_->refresh(); });
    grid_->setRowColours([](WorkArea& a) {
        return GridRowColours{vyrazen(a) ? QColor(255, 212, 212) : QColor(Qt::white), {}};
    });

    vyrazeni_ = new QCheckBox(QStringLiteral("Zobrazit včetně vyřazených"), this);
    connect(vyrazeni_, &QCheckBox::toggled, this, [this](bool on) {
        // prac_ stays null until Init has found the table, and there is nothing to filter before
        // that.
        if (!prac_)
            return;
        vybpracFilter(*prac_, on);
        grid_->refresh();
        grid_->setFocus();
    });
    vyber_ = new QPushButton(ui::standardIcon(this, QStyle::SP_DialogSaveButton), QStringLiteral(" Vyber"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them while the grid has the focus.
    vyber_->setAutoDefault(false);
    connect(vyber_, &QPushButton::clicked, this, &fmvybprac::vyber);
    konec_ = new QPushButton(ui::standardIcon(this, QStyle::SP_DialogCancelButton), QStringLiteral(" Konec"), this);
    konec_->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, &fmvybprac::vyber);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(vyrazeni_);
    bottom->addStretch(1);
    bottom->addWidget(vyber_);
    bottom->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    resize(380, 400);
    // 0 stands for no employee, until vyber() puts an id here.
    vysledek = Value(0);
}

// Binds the dialog to PRAC of its session and fills the grid; false, after a message, when PRAC is
// not open. A first parameter that is missing or not text means no further condition.
bool fmvybprac::Init(const QList<Value>& params)
{
    const QString condition = !params.isEmpty() && params.at(0).type() == Value::Type::Text
                                  ? params.at(0).text().trimmed() : QString();
    prac_ = session().area(QStringLiteral("PRAC"));
    if (!prac_) {
        app().vq->oznam(QStringLiteral("Soubor PRAC není otevřen."));
        return false;
    }
    vyrazeni_->setChecked(false);
    // A filter that cannot be set is reported, and the dialog still opens.
    if (!vybpracFilter(*prac_, false, condition))
        app().vq->chyba(0, prac_->lastError(), QStringLiteral("FMVYBPRAC"));
    vybpracOrder(*prac_, aTridit(app(), session()));
    session().select(prac_->slot());
    grid_->setRecordSource(prac_);
    // Column sources carry the alias in lower case: alias PRAC gives prac.ccis.
    const QString a = prac_->alias().toLower() + QLatin1Char('.');
    grid_->setColumnCount(3);
    grid_->setColumn(1, {a + QStringLiteral("ccis"), QStringLiteral("Číslo"), 40, 1, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {a + QStringLiteral("cpri"), QStringLiteral("Příjmení"), 120, 0, true, true, {}, {}});
    grid_->setColumn(3, {a + QStringLiteral("cjme"), QStringLiteral("Jméno"), 100, 0, true, true, {}, {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

// Selects PRAC again whenever the dialog becomes active, in case another area was selected
// meanwhile.
void fmvybprac::Activate()
{
    if (prac_)
        session().select(prac_->slot());
}

void fmvybprac::vyber()
{
    const auto e = prac_ ? currentEmployee(*prac_) : std::nullopt;
    vysledek = Value(e ? e->id : qint64(0));
    // The grid lets go of PRAC before the dialog closes, as the work area belongs to the caller's
    // session and outlives the grid. The id has been read already, and the record stays in place
    // for vyberPrac.
    grid_->setRecordSource(nullptr);
    accept();
}

forms::WindowDeclaration fmvybpracWindow()
{
    return forms::pictures(QStringLiteral("fmvybprac"), [](forms::ScreenStage& s) {
        return forms::dialogOnCompany<fmvybprac>(s, {Value(QString())});
    });
}

}  // namespace dufo::dochaz
