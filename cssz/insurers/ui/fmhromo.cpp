/*
 * Lets the clerk put together one insurer's notice list by hand and print it. usefiles opens the
 * tables, and Init binds the grid to an empty list. A typed or picked insurer goes through
 * takeInsurer, which calls rebuild when the number has changed, and an employee number goes
 * through takeEmployee into the current row. Both work on the areas of the window's own session
 * and move the rows of POJ and PRAC, so a row needed later has to be remembered or sought again.
 * Printing copies the list into a second cursor and leaves the edited one in place.
 */
#include "cssz/insurers/ui/fmhromo.h"

#include "cssz/insurers/ui/declarations.h"
#include "cssz/insurers/zp_notices.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/screen_stage.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// A field that cannot be read counts as an empty Value, so callers get a number and no error.
qint64 numberOf(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).number().toInt64(); }

}  // namespace

fmhromo::fmhromo(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Hromadné oznámení ZP"));
    poj_ = new vq_tbox(this);
    // At most two digits, and the empty text passes too; takeInsurer then reads it as 0.
    poj_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), poj_));
    poj_->setAlignment(Qt::AlignRight);
    poj_->setFixedWidth(poj_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    poj_->installEventFilter(this);
    nazev_ = new vq_tbox(this);
    nazev_->setEnabled(false);
    nazev_->setMinimumWidth(220);
    // Enter or leaving the field (not again while its picker runs)
    connect(poj_, &QLineEdit::editingFinished, this, [this] {
        if (!picking_)
            takeInsurer(false);
    });

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setObjectName(QStringLiteral("grdPzp"));
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->installEventFilter(this);
    // Picking works in the number column alone. The view counts columns from 0, so this is the
    // column that Init sets as 1.
    grid_->vyber = [this] {
        if (grid_->currentIndex().column() == 0)
            if (WorkArea* pzp = list())
                takeEmployee(numberOf(*pzp, u"ZPCIS"), true);
    };

    auto* tisk = new QPushButton(QStringLiteral("Tisk"), this);
    auto* konec = new QPushButton(QStringLiteral("Konec"), this);
    connect(tisk, &QPushButton::clicked, this, &fmhromo::print);
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
    forms::escapeClicks(*this, *konec);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Zdravotní pojišťovna:"), this));
    top->addWidget(poj_);
    top->addWidget(nazev_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk);
    buttons->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(640, 420);
}

// Looked up by alias at each use and not kept in a member, because rebuild has the cursor created
// anew.
WorkArea* fmhromo::list() { return session().area(kPzp); }

// DOD gives the period, POJ the insurers and PRAC the employees. The first table that does not
// open ends the attempt with false.
bool fmhromo::usefiles()
{
    for (const char* t : {"DOD", "POJ", "PRAC"})
        if (!openTable(app(), QString::fromLatin1(t)))
            return false;
    return true;
}

// Sets up the list before an insurer is chosen. It fails when the cursor cannot be created.
bool fmhromo::Init(const QList<Value>& params)
{
    Q_UNUSED(params);
    WorkArea* pzp = emptyPzp(session());
    if (!pzp)
        return false;
    // The blank row gives the clerk something to type into while no insurer is chosen.
    pzp->appendBlank();
    pzp->goTop();
    grid_->setRecordSource(pzp);
    grid_->setColumnCount(5);
    grid_->setColumn(1, {QStringLiteral("ZPCIS"), QStringLiteral("Číslo"), 60, 1, true, false, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {QStringLiteral("ZPRC"), QStringLiteral("Číslo pojištěnce ZP"), 130, 0, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("ZPJME"), QStringLiteral("Příjmení a jméno"), 220, 0, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("KOD"), QStringLiteral("Kód"), 40, 2, true, false, QStringLiteral("!"), {}});
    grid_->setColumn(5, {QStringLiteral("DATZ"), QStringLiteral("Datum změny"), 90, 0, true, false, {}, {}});
    // The writer's columns count from 0 while setColumn counts from 1: the number arrives as 0,
    // the code as 3 and the date as 4.
    grid_->gridModel().setCellWriter([this](int column, const Value& value) {
        WorkArea* a = list();
        if (!a)
            return false;
        // A typed number is not just stored: takeEmployee also fills in the name and the other
        // empty cells of the row.
        if (column == 0)
            return takeEmployee(value.number().toInt64(), false);
        if (column == 3)
            return a->replace(u"KOD", Value(value.text().toUpper()));
        return a->replace(column == 4 ? u"DATZ" : u"KOD", value);
    });
    grid_->refresh();
    return true;
}

void fmhromo::refreshGrid()
{
    grid_->gridModel().reload();
    grid_->refresh();
}

// Settles the insurer from the typed number, or from the picker when asked for or when POJ lacks
// the number. A cancelled picker leaves poj, the name and the list as they were. With old_poj 0,
// typing 5 rebuilds the list; leaving the field again with 5 still in it does not, so rows edited
// by hand survive.
void fmhromo::takeInsurer(bool picker)
{
    WorkArea* pojArea = session().area(QStringLiteral("POJ"));
    if (!pojArea)
        return;
    int chosen = poj_->text().toInt();
    // The seek is a test and a move in one: on success POJ stands on the insurer's row, from which
    // the name is read below.
    if (picker || !seekInsurer(*pojArea, chosen)) {
        db_cl = picker;
        // Opening the picker can take the focus from the field, which fires editingFinished.
        // Without this flag takeInsurer would start again inside itself.
        picking_ = true;
        app().shared_datasession = dataSession();
        const bool ok = pickers::fmvybstr(app(), QStringLiteral("POJ"), QStringLiteral("JCIS"), QStringLiteral("JNAZ"),
                                          Value(Decimal(chosen)));
        picking_ = false;
        db_cl = false;
        if (!ok || pojArea->eof())
            return;
        // The picker leaves its choice as the current row of POJ, so the number comes from there
        // and not from the typed text.
        chosen = int(numberOf(*pojArea, u"JCIS"));
    }
    poj = chosen;
    poj_->setText(QString::number(chosen));
    nazev_->setText(pojArea->value(u"JNAZ").value_or(Value()).text().trimmed());
    if (chosen != old_poj)
        rebuild(chosen);
}

// Replaces the list with the insurer's starts and ends of the period in DOD. The question appears
// only when some row already has an employee number; answering no keeps the rows under the new
// insurer.
void fmhromo::rebuild(int cpoj)
{
    WorkArea* pzp = list();
    const bool keep = pzp && pzpHasEmployee(*pzp) &&
                      !app().vq->question(QStringLiteral("Vytvořit nový seznam pracovníků"), QStringLiteral("Změna pojišťovny"));
    // Set before either way out, so that a refused rebuild is not offered again for the same
    // insurer.
    old_poj = cpoj;
    if (keep)
        return;
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    const int period = dod ? int(numberOf(*dod, u"DOBDZ")) : 0;
    WorkArea* fresh = buildPzp(session(), cpoj, period);
    if (!fresh)
        return;
    // buildPzp returns a new cursor, so the grid has to be bound to it before it is redrawn.
    grid_->setRecordSource(fresh);
    refreshGrid();
}

// Fills the current row with an employee. A known number is taken directly, an unknown one opens
// the picker, and 0 clears the row without a picker because fillPzpRow accepts it. False means
// that the picker was cancelled or the row could not be filled.
bool fmhromo::takeEmployee(qint64 ccis, bool picker)
{
    WorkArea* pzp = list();
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!pzp || !prac)
        return false;
    // Remembered before the picker runs and gone to again after it, so the employee lands in the
    // row being edited.
    const qint64 row = pzp->recno();
    bool ok = !picker && fillPzpRow(session(), *pzp, ccis, QDate::currentDate());
    if (!ok) {
        app().shared_datasession = dataSession();
        if (!pickers::fmvyprac(app(), ccis, QStringLiteral("PRAC")) || prac->eof())
            return false;
        pzp->go(row);
        ok = fillPzpRow(session(), *pzp, numberOf(*prac, u"CCIS"), QDate::currentDate());
    }
    refreshGrid();
    return ok;
}

// Prints the whole list on kZpLayout whichever insurer is chosen, unlike zpPrint, which picks the
// layout by the insurer's code.
void fmhromo::print()
{
    WorkArea* pzp = list();
    if (!pzp)
        return;
    WorkArea* sel = pzpForPrint(session(), *pzp, nazev_->text());
    if (!sel)
        return;
    session().select(sel->slot());
    // A number that POJ lacks moves it past its last row, so the print does not show some other
    // insurer's data. The local poj is the work area and hides the member with the number.
    if (WorkArea* poj = session().area(QStringLiteral("POJ")))
        if (!seekInsurer(*poj, poj_->text().toInt()))
            poj->goBottom(), poj->skip(1);
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("tdate"), Value(QDate::currentDate()));
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    const int period = dod ? int(numberOf(*dod, u"DOBDZ")) : 0;
    // The period is year times 100 plus month: 202403 gives 3 and 2024, printed as "03/2024".
    vars->set(QStringLiteral("tmesic"), Value(QStringLiteral("%1/%2").arg(period % 100, 2, 10, QLatin1Char('0')).arg(period / 100)));
    print::tiskw(app(), kZpLayout, {vars, nullptr});
    session().select(pzp->slot());
    grid_->setFocus();
}

// Handles the double-click on the insurer field and the Down key on the last grid row. Both events
// are consumed, so the controls do not act on them as well.
bool fmhromo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == poj_ && event->type() == QEvent::MouseButtonDblClick) {
        takeInsurer(true);
        return true;
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        WorkArea* pzp = list();
        if (key->key() == Qt::Key_Down && pzp && grid_->currentIndex().row() == grid_->model()->rowCount() - 1) {
            // moving below the last row adds a row
            pzp->appendBlank();
            refreshGrid();
            return true;
        }
    }
    return frmchild::eventFilter(watched, event);
}

// Declares the window under its code, with one screen that opens it and tries insurers until a
// list has an employee. If none has, the last one tried stays.
forms::WindowDeclaration fmhromoWindow()
{
    const QString code = QStringLiteral("FMHROMO");
    forms::RegistryEntry entry;
    entry.code = code;
    entry.title = QStringLiteral("Hromadné oznámení ZP");
    // the list as the clerk sees it after choosing the first insurer with notices this period
    forms::Screen filled{code, [](forms::ScreenStage& s) -> QWidget* {
                             auto* w = forms::openOnStage<fmhromo>(s);
                             if (!w)
                                 return nullptr;
                             // The numbers are gathered first because takeInsurer moves POJ, which
                             // would upset a walk still under way.
                             QList<int> insurers;
                             if (WorkArea* poj = w->session().area(QStringLiteral("POJ")))
                                 for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
                                     insurers << int(numberOf(*poj, u"JCIS"));
                             // The loop ends at the first list with an employee, so each further
                             // takeInsurer meets a list without one and rebuild does not stop at
                             // its question.
                             for (const int jcis : insurers) {
                                 w->pojistovna()->setText(QString::number(jcis));
                                 w->takeInsurer(false);
                                 if (WorkArea* pzp = w->list(); pzp && pzpHasEmployee(*pzp))
                                     break;
                             }
                             return forms::frameOrWindow(w);
                         }};
    return forms::registryWindow<fmhromo>(entry, {filled});
}

forms::WindowDeclarations insurerWindows() { return {fmpozpWindow(), fmhromoWindow()}; }

}  // namespace dufo::cssz
