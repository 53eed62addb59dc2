/*
 * Lets the user type the monthly bases behind one employee's averages and store them together.
 * Init creates the zadani_prumeru object, which loads the months into its work area, and the grid
 * edits that area directly. ulozit has the object check and store the rows, and its result decides
 * whether the window closes. averageSamples prepares ROKDATA for the sample screen and is handed
 * to the window's registration together with the same employee number.
 */
#include "sickness/ui/fmprnem.h"

#include "sickness/ui/declarations.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "sickness/average_inputs.h"
#include "sickness/session_tables.h"
#include "vq_class/vq_proc.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/grid_delegate.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo::sickness {

namespace {

const QString kCode = QStringLiteral("FMPRNEM");
const QString kTitle = QStringLiteral("Zadání podkladů pro půměry pracovníka ");
// Used both for writing the sample months and for opening the sample window; the two must agree or
// the screen would show an employee without them.
constexpr qint64 kSampleEmployee = 1;

}  // namespace

fmprnem::fmprnem(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(kTitle);
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("hlavicka"));
    grid_ = new vq_grid(app().vq.get(), this);
    ulozit_ = new vq_commandbutton(QStringLiteral("  Uložit"), this);
    ulozit_->setToolTip(QStringLiteral("Uložit zadané údaje"));
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    connect(ulozit_, &QPushButton::clicked, this, [this] { ulozit(); });
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    // Esc acts as a click on "Konec", so both ways out run the same release_form and neither calls
    // uloz.
    forms::escapeClicks(*this, *konec_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    buttons->addWidget(konec_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(header_);
    box->addWidget(grid_, 1);
    box->addLayout(buttons);
    resize(560, 520);
    setMinimumSize(480, 320);
}

// Defined here rather than in the header because destroying the unique_ptr needs the full type of
// zadani_prumeru, which the header only declares.
fmprnem::~fmprnem() = default;

bool fmprnem::Init(const QList<Value>& params)
{
    const qint64 cislo = params.isEmpty() ? 0 : params.first().number().toInt64();
    inputs_ = std::make_unique<zadani_prumeru>(app(), session(), cislo);
    // The tables must be open before the months can be loaded, and the short circuit keeps that
    // order. Failure of either returns false before the heading and the grid are touched.
    if (!inputs_->usefiles() || !inputs_->nacti())
        return false;
    header_->setText(inputs_->hlavicka());
    WorkArea* rows = inputs_->area();
    grid_->setRecordSource(rows);
    // The month and its number of days are fixed; only the other four columns can be typed in. The
    // period is cut from a yyyymm number, so 200801 shows as "2008/01".
    const struct {
        const char* source;
        const char* caption;
        int width;
        bool readOnly;
    } columns[] = {
        {"LEFT(STR(zad_prum.obdobi, 6), 4) + \"/\" + RIGHT(STR(zad_prum.obdobi, 6), 2)", "Období", 70, true},
        {"zad_prum.dny_obd", "Poč.dnů", 60, true},
        {"zad_prum.zaklad", "Základ v Kč", 100, false},
        {"zad_prum.dny_celk", "Celk.dny", 80, false},
        {"zad_prum.dny_nem", "Dny nemoci", 80, false},
        {"zad_prum.dny_neplac", "Dny neplac.", 80, false},
    };
    grid_->setColumnCount(int(std::size(columns)));
    for (int i = 0; i < int(std::size(columns)); ++i) {
        const auto& c = columns[i];
        // Columns are numbered from 1 in setColumn but from 0 in Qt's setItemDelegateForColumn,
        // hence i + 1 here and plain i below.
        grid_->setColumn(i + 1, {QString::fromUtf8(c.source), QString::fromUtf8(c.caption), c.width, i < 2 ? 2 : 1,
                                 true, c.readOnly, {}, {}});
        // The delegate gets the grid as its parent and is deleted with it, as a view does not take
        // ownership of its delegates.
        if (c.readOnly)
            grid_->setItemDelegateForColumn(i, new GreyedColumn(grid_));
    }
    rows->goTop();
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmprnem::Activate()
{
    grid_->setFocus();
}

void fmprnem::ulozit()
{
    // The cell still being edited has to pass its check first; otherwise the store could run
    // without the value just typed.
    if (!validateActiveControl())
        return;
    // Declined closes the window just like Saved, without storing. Only Invalid keeps it open,
    // with the focus back in the grid so that the entries can be corrected.
    switch (inputs_->uloz()) {
    case zadani_prumeru::Result::Saved:
    case zadani_prumeru::Result::Declined:
        release_form();
        break;
    case zadani_prumeru::Result::Invalid:
        grid_->setFocus();
        break;
    }
}

bool averageSamples(forms::ScreenStage& s)
{
    AppState& app = s.app();
    if (!openTable(app, QStringLiteral("ROKDATA")))
        return false;
    DataSession& d = app.vq->session();
    Table& rok = d.area(QStringLiteral("ROKDATA"))->table();
    const int dobd = rok.fieldIndex(u"DOBD"), dprac = rok.fieldIndex(u"DPRAC"), dslm = rok.fieldIndex(u"DSLM");
    const int ddnu = rok.fieldIndex(u"DDNU"), dcastka = rok.fieldIndex(u"DCASTKA");
    const AverageMonths months = averageMonths(app.obdobi.toInt());
    bool written = true;
    // Months are written only when the employee has none in the range, so repeated runs neither
    // duplicate rows nor overwrite existing ones.
    if (storedBases(d, kSampleEmployee, months.obd1, months.obd2, false).empty()) {
        int i = 0;
        // Both ends of the range are included; i counts the months from 0.
        for (Period p(months.obd1); p <= Period(months.obd2); p = p.next(), ++i) {
            // Appends one ROKDATA row for month p; field decides whether the value goes into the
            // days or the amount. append stands before && written, so a failed row does not stop
            // the later ones but still makes the final result false.
            const auto row = [&](int component, int field, const Decimal& value) {
                written = rok.append({{dobd, Value(Decimal(p.toInt()))},
                                      {dprac, Value(Decimal(kSampleEmployee))},
                                      {dslm, Value(Decimal(component))},
                                      {field, Value(value)}})
                          && written;
            };
            row(kDaysEmployed, ddnu, Decimal(p.daysIn()));
            // The amount grows by 250 a month to make the rows distinguishable: 36000 in the first
            // month, 37250 in the sixth, 38250 in the tenth.
            row(kBase, dcastka, Decimal(36000 + 250 * i));
            // Only the sixth month gets sickness days and only the tenth unpaid days, so the other
            // months show the case without such rows.
            if (i == 5)
                row(kDaysSickness, ddnu, Decimal(6));
            if (i == 9)
                row(kDaysUnpaid, ddnu, Decimal(2));
        }
    }
    // close comes first so that ROKDATA is closed even when a row failed to be written.
    return d.close(QStringLiteral("ROKDATA")) && written;
}

// The bases of a demo employee with stored months.
forms::WindowDeclaration fmprnemWindow()
{
    return forms::registryWindow<fmprnem>(
        {kCode, kTitle, forms::TitleRule::First, forms::PassedOn::First, {}, std::nullopt},
        {forms::mainWindowScreen(kCode, 10, 10, averageSamples, {Value(Decimal(kSampleEmployee))})});
}

}  // namespace dufo::sickness
