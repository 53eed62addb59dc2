/*
 * Shows one sick-pay item in a modal window and keeps screen, record and plan grid in step. Init
 * creates the item, builds controls tied to its record fields, opens it and runs the first
 * recompute. From then on the leave handlers, the pickers and moves in the plan grid mostly lead
 * back to prepoc, which lets the item recompute, shows the values again and sets which inputs are
 * enabled. The arithmetic and the storing belong to Nem09Item; the form keeps only the controls,
 * the inputs_ of the last recompute and the windows its buttons open. The item must exist before
 * the controls are built, because they and their handlers refer to its record.
 */
#include "sickness/ui/fmnem09.h"

#include "sickness/attachments/ui/fmpriloha_z20.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "sickness/ui/declarations.h"
#include "sickness/ui/fmizolacka.h"
#include "sickness/ui/fmpriloha_h20.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEMDATA::F;

namespace {

// The background tells the kind of item apart: colourPanels picks this light cyan when the last
// recompute reported sickness, and the grey below otherwise.
const QColor kSicknessPanel(224, 255, 255);
const QColor kOtherPanel(212, 212, 212);

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QFrame* makePanel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its own background, and the Window colour that
    // colourPanels sets would not show.
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new vq_commandbutton(text, parent);
    // An auto-default button would take Enter as a click. With both settings off, Enter passes on
    // to keyPressEvent, which moves the focus or, with Ctrl, saves.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// A strip of controls in one cell of a grid layout.
QWidget* strip(QWidget* parent, std::initializer_list<QWidget*> items, bool stretch = true)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : items) {
        // The callers create the controls as children of the panel; from here on the strip owns
        // them, so they move, show and go away with it.
        i->setParent(w);
        l->addWidget(i);
    }
    if (stretch)
        l->addStretch(1);
    return w;
}

}  // namespace

fmnem09::fmnem09(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Nemocenská dávka - složka mzdy"));
}

// The members, item_ among them, are destroyed before the base class deletes the child widgets. A
// current-cell change sent by the grid in that gap would call prepoc on an item that is gone, so
// the connection is cut here first. grid_ is still null when Init stopped before build.
fmnem09::~fmnem09()
{
    // The plan grid may still move its current cell while the window is taken down.
    if (grid_)
        disconnect(grid_->selectionModel(), nullptr, this, nullptr);
}

// Needs item_, since the controls are tied to its record. The order counts: escapeClicks uses the
// Storno button made by buildButtons, and connectEvents uses controls from all three parts, so it
// comes last.
void fmnem09::build()
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(buildTop(this));
    l->addWidget(buildCompensation(this));
    l->addWidget(buildButtons(this));
    forms::escapeClicks(*this, *konec_);
    connectEvents();
}

// The identity of the item: employee, period, component, dates, document number and circumstances.
// Controls made read-only here stay so, as nastav only switches inputs between enabled and
// disabled.
QWidget* fmnem09::buildTop(QWidget* parent)
{
    nemoc2009& n = item_->nemoc();
    QFrame* p = panels_[0] = makePanel(parent);
    auto* g = new QGridLayout(p);
    RecordControls& c = controls_;

    dprac_ = c.number(p, n, F::dprac, QStringLiteral("9999999999"));
    djmp_ = c.text(p, n, F::djmp);
    c.setReadOnly(djmp_, true);
    djmp_->setMinimumWidth(djmp_->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('M'))));
    dobd_ = c.number(p, n, F::dobd, QStringLiteral("9999/99"));
    c.setReadOnly(dobd_, true);
    g->addWidget(caption(QStringLiteral("Pracovník:"), p), 0, 0);
    g->addWidget(strip(p, {dprac_, djmp_}), 0, 1, 1, 3);
    g->addWidget(caption(QStringLiteral("Období:"), p), 0, 4);
    g->addWidget(dobd_, 0, 5);

    dslm_ = c.codes(p, n, F::dslm, slozky().names, slozky().codes);
    ukon_ = c.check(p, n, F::ukon, QStringLiteral("Ukončena"));
    g->addWidget(caption(QStringLiteral("Složka mzdy:"), p), 1, 0);
    g->addWidget(strip(p, {dslm_}), 1, 1, 1, 3);
    g->addWidget(ukon_, 1, 5);

    datod_ = c.date(p, n, F::datod);
    datdo_ = c.date(p, n, F::datdo);
    g->addWidget(caption(QStringLiteral("Datum od:"), p), 2, 0);
    g->addWidget(strip(p, {datod_, caption(QStringLiteral("do:"), p), datdo_}), 2, 1, 1, 3);

    dcislo_ = c.text(p, n, F::dcislo, true);
    g->addWidget(caption(QStringLiteral("Číslo dokladu:"), p), 3, 0);
    g->addWidget(strip(p, {dcislo_, new QLabel(QStringLiteral("(elekt. neschopenky zdávat bez pomlčky)"), p)}),
                 3, 1, 1, 5);

    pozn_cssz_ = c.text(p, n, F::pozn_cssz);
    g->addWidget(caption(QStringLiteral("Pozn-ČSSZ:"), p), 4, 0);
    g->addWidget(pozn_cssz_, 4, 1, 1, 5);

    notifikace_ = c.text(p, n, F::notifikace);
    poznamka_ = c.text(p, n, F::poznamka);
    c.setReadOnly(notifikace_, true);
    c.setReadOnly(poznamka_, true);
    g->addWidget(caption(QStringLiteral("Informace:"), p), 5, 0);
    g->addWidget(notifikace_, 5, 1, 1, 2);
    g->addWidget(poznamka_, 5, 3, 1, 3);

    pr_uraz_ = c.check(p, n, F::pr_uraz, QStringLiteral("Pracovní úraz"));
    pr_uraz_jo_ = c.check(p, n, F::pr_uraz_jo, QStringLiteral("Úraz jiná osoba"));
    pr_uraz_al_ = c.check(p, n, F::pr_uraz_al, QStringLiteral("Alkohol,omamné látky"));
    karantena_ = c.check(p, n, F::karantena, QStringLiteral("Karanténa"));
    g->addWidget(strip(p, {pr_uraz_, pr_uraz_jo_, pr_uraz_al_, karantena_}), 6, 1, 1, 5);
    g->setColumnStretch(3, 1);
    return p;
}

// The left half holds what the user enters and the day plan, the right half the resulting hours,
// averages and amounts. Everything is tied to the same record, so a recompute started on the left
// appears on the right at the next refresh.
QWidget* fmnem09::buildCompensation(QWidget* parent)
{
    nemoc2009& n = item_->nemoc();
    QFrame* p = panels_[1] = makePanel(parent);
    auto* outer = new QHBoxLayout(p);
    RecordControls& c = controls_;

    auto* left = new QWidget(p);
    auto* g = new QGridLayout(left);
    g->setContentsMargins(0, 0, 0, 0);
    dpokrac_ = c.check(left, n, F::dpokrac, QStringLiteral("Pokračování v nemoci po kalend. dnech:"));
    // Right-to-left layout puts the box after its text, next to the fields it governs in the
    // second column.
    dpokrac_->setLayoutDirection(Qt::RightToLeft);
    dpokrd_ = c.number(left, n, F::dpokrd, QStringLiteral("999"));
    dpokrpd_ = c.number(left, n, F::dpokrpd, QStringLiteral("999"));
    g->addWidget(dpokrac_, 0, 0, Qt::AlignRight);
    g->addWidget(strip(left, {dpokrd_, new QLabel(QStringLiteral("uplatněné prac. dny náhrady:"), left), dpokrpd_}),
                 0, 1);

    dhodp_ = c.number(left, n, F::dhodp, QStringLiteral("99.99"));
    g->addWidget(caption(QStringLiteral("1. den odpracováno hodin:"), left), 1, 0);
    g->addWidget(strip(left, {dhodp_}), 1, 1);

    dzaplat_ = c.check(left, n, F::dzaplat, QStringLiteral("Zaplatit v tomto měsíci:"));
    dzaplat_->setLayoutDirection(Qt::RightToLeft);
    datzod_ = c.date(left, n, F::datzod);
    datzdo_ = c.date(left, n, F::datzdo);
    g->addWidget(dzaplat_, 2, 0, Qt::AlignRight);
    g->addWidget(strip(left, {datzod_, new QLabel(QStringLiteral("-"), left), datzdo_}), 2, 1);

    datzapl_ = c.date(left, n, F::datzapl);
    g->addWidget(caption(QStringLiteral("Zaplaceno již do:"), left), 3, 0);
    g->addWidget(strip(left, {datzapl_}), 3, 1);

    g->addWidget(new QLabel(QStringLiteral("Plán pracovní doby:"), left), 4, 0, 1, 2);
    grid_ = new vq_grid(app().vq.get(), left);
    grid_->setMinimumSize(470, 200);
    setupPlan();
    g->addWidget(grid_, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
    outer->addWidget(left, 1);

    auto* right = new QWidget(p);
    auto* r = new QGridLayout(right);
    r->setContentsMargins(0, 0, 0, 0);
    hod_celkem_ = c.number(right, n, F::hod_celkem, QStringLiteral("999.99"));
    dprum_ = c.number(right, n, F::dprum, QStringLiteral("999999.999"));
    dprum_red_ = c.number(right, n, F::dprum_red, QStringLiteral("99 999.999"));
    dcastkav_ = c.number(right, n, F::dcastkav, QStringLiteral("99 999.99"));
    rucne_ = c.check(right, n, F::rucne, QStringLiteral("Opraveno ručně:"));
    rucne_->setLayoutDirection(Qt::RightToLeft);
    dcastka_ = c.number(right, n, F::dcastka, QStringLiteral("99 999.99"));
    // These four are results and cannot be typed over. dcastka_ is left out because it may be
    // corrected by hand; nastav decides when it is enabled.
    for (vq_tbox* b : {hod_celkem_, dprum_, dprum_red_, dcastkav_})
        c.setReadOnly(b, true);
    int row = 0;
    // Puts a caption and its control in one grid row, then advances. row is captured by reference,
    // so the rows added directly further down continue from the right place.
    const auto add = [&](const QString& text, QWidget* w) {
        r->addWidget(caption(text, right), row, 0);
        r->addWidget(w, row++, 1);
    };
    add(QStringLiteral("Počet proplacených hodin:"), hod_celkem_);
    add(QStringLiteral("Hodinový průměr:"), dprum_);
    add(QStringLiteral("Redukovaný průměr:"), dprum_red_);
    add(QStringLiteral("Částka náhrady:"), dcastkav_);
    r->addWidget(rucne_, row++, 0, 1, 2, Qt::AlignRight);
    auto* nahrada = caption(QStringLiteral("NÁHRADA MZDY:"), right);
    QFont bold = nahrada->font();
    bold.setBold(true);
    nahrada->setFont(bold);
    r->addWidget(nahrada, row, 0);
    r->addWidget(dcastka_, row++, 1);
    r->setRowMinimumHeight(row++, 12);

    priloha_ = c.check(right, n, F::pril_ano, QStringLiteral("Příloha"));
    hlaseni_ = c.check(right, n, F::hla_ano, QStringLiteral("Hlášení"));
    izol_ = c.check(right, n, F::izolacka, QStringLiteral("Komp. bonus - IZOLAČKA"));
    // These three only display what the record says: they take neither clicks nor focus, and
    // nastav does not enable them again.
    for (QCheckBox* b : {priloha_, hlaseni_, izol_}) {
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    dcastka_iz_ = c.number(right, n, F::dcastka_iz, QStringLiteral("99 999.99"));
    vypocet_iz_ = button(QStringLiteral("Výpočet"), right);
    r->addWidget(strip(right, {priloha_, hlaseni_}), row++, 0, 1, 2);
    r->addWidget(izol_, row++, 0, 1, 2);
    r->addWidget(strip(right, {dcastka_iz_, vypocet_iz_}), row++, 0, 1, 2, Qt::AlignRight);
    r->setRowStretch(row, 1);
    outer->addWidget(right);
    return p;
}

QWidget* fmnem09::buildButtons(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    zadost_ = button(QStringLiteral("Tisk žádosti o dávku"), w);
    ukonceni_ = button(QStringLiteral("Hlášení  při ukončení PN"), w);
    zmena_ = button(QStringLiteral("Změna způsobu výplaty DPN"), w);
    ulozit_ = button(QStringLiteral("Uložit"), w);
    konec_ = button(QStringLiteral("Storno"), w);
    for (QPushButton* b : {zadost_, ukonceni_, zmena_})
        l->addWidget(b);
    l->addStretch(1);
    l->addWidget(new QLabel(QStringLiteral("Ctrl + Enter"), w));
    l->addWidget(ulozit_);
    l->addSpacing(12);
    l->addWidget(new QLabel(QStringLiteral("Esc"), w));
    l->addWidget(konec_);
    // Storno rejects the dialog, which still passes through done, so the item learns of the
    // closing. The result stays at the 0 set in Init.
    connect(konec_, &QPushButton::clicked, this, &fmnem09::reject);
    return w;
}

// Ties the grid to the work area of the item's plan. Three columns matter beyond display:
// PROPLATIT, HODINY and PROPL_HOD show the paid side of each day, and leaving a cell triggers the
// recompute wired in connectEvents.
void fmnem09::setupPlan()
{
    grid_->setRecordSource(item_->plan().area());
    grid_->setColumnCount(7);
    const QList<GridColumn> columns{
        {QStringLiteral("PORADI"), QStringLiteral("Poř."), 40, 1, true, true, QStringLiteral("999"), {}},
        {QStringLiteral("DATUM"), QStringLiteral("Datum"), 80, 3, true, true, {}, {}},
        {QStringLiteral("upper(DEN)"), QStringLiteral("Den"), 40, 2, true, true, {}, {}},
        {QStringLiteral("PLACENO"), QStringLiteral("Dříve"), 50, 2, true, true, {}, {}},
        {QStringLiteral("PROPLATIT"), QStringLiteral("Propl."), 50, 2, true, true, {}, {}},
        {QStringLiteral("HODINY"), QStringLiteral("Hodiny"), 60, 1, true, false, QStringLiteral("99.99"), {}},
        {QStringLiteral("PROPL_HOD"), QStringLiteral("Propl.hod."), 70, 1, true, true, QStringLiteral("99.99"), {}},
    };
    // Grid columns count from 1 and the list from 0, so list entry 5, HODINY, becomes column 6.
    for (int i = 0; i < columns.size(); ++i)
        grid_->setColumn(i + 1, columns.at(i));
    // Evaluated per plan row: a day whose TYPDNE is above 0 gets a pink background, while a day
    // with 0 keeps the grid's default colours.
    grid_->setRowColours([](WorkArea& day) {
        GridRowColours colours;
        if (day.value(u"TYPDNE").value_or(Value()).number() > Decimal(0))
            colours.background = QColor(255, 200, 220);
        return colours;
    });
}

// Changes only the Window role in a copy of each panel's palette, so the other colours stay as
// they were.
void fmnem09::colourPanels(bool sickness)
{
    for (QFrame* f : panels_) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, sickness ? kSicknessPanel : kOtherPanel);
        f->setPalette(pal);
    }
}

// The parameters are read by position and may be left off at the end; what is missing becomes
// false, 0 or an empty text. A list holding just true therefore asks for a new item with no
// employee preset, no notification and no benefit kind.
bool fmnem09::Init(const QList<Value>& params)
{
    Nem09Call call;
    call.novy = !params.isEmpty() && params.at(0).logical();
    call.prac = params.size() > 1 ? params.at(1).number().toInt64() : 0;
    call.fromImport = params.size() > 2 && params.at(2).logical();
    call.druh = params.size() > 3 ? params.at(3).text() : QString();
    // Set before anything can fail or be cancelled, so every way out except a successful save
    // leaves 0 as the result.
    vysledek = Value(Decimal(0));
    item_ = Nem09Item::create(app(), session());
    // Without an item there is nothing to tie controls to, so the opening is refused before build;
    // grid_ stays null and recnX() gives 0.
    if (!item_)
        return false;
    // Windows supplied through setWindows before the form is run are kept. Otherwise the form
    // makes the program's own and owns them through ownWindows_, with windows_ as the plain
    // pointer used in both cases.
    if (!windows_) {
        ownWindows_ = programWindows(app());
        windows_ = ownWindows_.get();
    }
    // build comes after create because it binds to the record, and prepoc comes last because it
    // shows the opened item's values in controls that must already exist.
    build();
    item_->open(call);
    prepoc();
    return true;
}

// Shows the record and the plan as they stand, without computing anything.
void fmnem09::refresh()
{
    controls_.show();
    grid_->refresh();
}

// The single path for recomputing. `changed` names the field that was left, such as DATOD, or GRID
// for the plan; it is empty when no particular field needs to be told apart. The result goes to
// inputs_ before nastav reads it.
void fmnem09::prepoc(QStringView changed)
{
    // A recompute can set off the handlers that call this method, for instance when the grid's
    // current cell moves. Such a nested call returns at once, and the outer one does the refresh
    // and the enabling.
    if (recomputing_)
        return;
    recomputing_ = true;
    inputs_ = item_->recompute(changed);
    recomputing_ = false;
    refresh();
    nastav();
}

// Combines two sources: `e`, worked out afresh from the record and the open period, and `in`, kept
// from the last recompute. It can therefore run on its own after a change that needs no new
// computation.
void fmnem09::nastav()
{
    const nemoc2009& n = item_->nemoc();
    const Editable e = editable(n, n.openPeriod());
    const PlanInputs& in = inputs_;
    dprac_->setEnabled(e.dprac);
    dslm_->setEnabled(e.dslm);
    datod_->setEnabled(e.datod);
    datdo_->setEnabled(e.datdo);
    dcislo_->setEnabled(e.dcislo);
    ukon_->setEnabled(e.ukon);
    // This also governs Ctrl+Enter, since uloz tests the button's state before saving.
    ulozit_->setEnabled(e.ulozit);
    for (QWidget* w : std::initializer_list<QWidget*>{pr_uraz_, pr_uraz_jo_, pr_uraz_al_, karantena_})
        w->setEnabled(in.circumstances);
    dpokrac_->setEnabled(in.continuation);
    dpokrd_->setEnabled(in.continuationCounts);
    dpokrpd_->setEnabled(in.continuationCounts);
    dhodp_->setEnabled(in.firstDayHours);
    dzaplat_->setEnabled(in.payment);
    datzapl_->setEnabled(in.payment);
    datzod_->setEnabled(in.payRange);
    datzdo_->setEnabled(in.payRange);
    // Both conditions must hold: an item that allows a manual amount but may not be saved keeps
    // the box disabled.
    rucne_->setEnabled(in.byHand && e.ulozit);
    dcastka_->setEnabled(e.dcastka);
    dcastka_iz_->setEnabled(e.dcastka_iz);
    vypocet_iz_->setEnabled(e.vypocet_iz);
    colourPanels(in.sickness);
}

// The handlers read and write the record directly, so they rely on the control's value having
// reached it by the time they run. `n` is captured by reference, which holds because item_ is set
// once, in Init, and lives as long as the form's handlers.
void fmnem09::connectEvents()
{
    RecordControls& c = controls_;
    nemoc2009& n = item_->nemoc();
    onDoubleClick(dprac_, [this] { pickEmployee(); });
    c.onLeave(dprac_, [this] { leaveEmployee(); });
    c.onLeave(dslm_, [this] { prepoc(); });
    c.onLeave(datod_, [this] { prepoc(u"DATOD"); });
    c.onLeave(datdo_, [this] { prepoc(u"DATDO"); });
    onDoubleClick(datod_, [this] { pickDate(datod_, QStringLiteral("DATOD"), false); });
    onDoubleClick(datdo_, [this] { pickDate(datdo_, QStringLiteral("DATDO"), false); });
    c.onLeave(karantena_, [this] { prepoc(); });
    // Ticking the continuation clears the first-day hours; unticking it clears both day counts.
    // With 14 and 10 entered, for example, unticking leaves 0 and 0, so values from the other
    // setting do not enter the recompute.
    c.onLeave(dpokrac_, [this, &n] {
        if (n.dpokrac) {
            n.dhodp = Decimal(0);
        } else {
            n.dpokrd = Decimal(0);
            n.dpokrpd = Decimal(0);
        }
        prepoc();
    });
    c.onLeave(dpokrd_, [this] { prepoc(); });
    c.onLeave(dpokrpd_, [this] { prepoc(); });
    // Caps the first-day hours at the item's daily hours: with 8 hours a day, an entry of 9.50
    // becomes 8, while 3.50 stays.
    c.onLeave(dhodp_, [this, &n] {
        const Decimal chodd = item_->dailyHours();
        if (n.dhodp > chodd)
            n.dhodp = chodd;
        prepoc();
    });
    c.onLeave(dzaplat_, [this] { prepoc(u"DZAPLAT"); });
    c.onLeave(datzapl_, [this] { prepoc(u"DATZAPL"); });
    onDoubleClick(datzapl_, [this] { pickDate(datzapl_, QStringLiteral("DATZAPL"), false); });
    // Entering an empty limit of the pay range presets it from the item's own dates; a limit
    // already set is kept. The recompute waits until the field is left.
    c.onEnter(datzod_, [&n] {
        if (n.datzod.isNull())
            n.datzod = n.datod;
    });
    c.onEnter(datzdo_, [&n] {
        if (n.datzdo.isNull())
            n.datzdo = n.datdo;
    });
    c.onLeave(datzod_, [this] { prepoc(u"DATZOD"); });
    c.onLeave(datzdo_, [this] { prepoc(u"DATZDO"); });
    onDoubleClick(datzod_, [this] { pickDate(datzod_, QStringLiteral("DATZOD"), true); });
    onDoubleClick(datzdo_, [this] { pickDate(datzdo_, QStringLiteral("DATZDO"), true); });
    // Unticking drops the manual amount: if 1 300.00 was typed over a computed 1 250.00, dcastka
    // returns to 1 250.00. Ticking leaves the amount alone. The computed figure itself does not
    // change, so showing the values and setting the enabling is enough.
    c.onLeave(rucne_, [this, &n] {
        if (!n.rucne)
            n.dcastka = n.dcastkav;
        refresh();
        nastav();
    });
    // The first cell to become current has no valid predecessor and is skipped. Comparing whole
    // indexes means a move to another column of the same day recomputes too, not only a change of
    // row.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (before.isValid() && now != before)
                    prepoc(u"GRID");
            });
    connect(ulozit_, &QPushButton::clicked, this, &fmnem09::uloz);
    connect(zadost_, &QPushButton::clicked, this, [this] { action(tisk_prilohy); });
    connect(ukonceni_, &QPushButton::clicked, this, [this] { action(tisk_ukonceni); });
    connect(zmena_, &QPushButton::clicked, this, [this] { action(tisk_zmeny); });
    connect(vypocet_iz_, &QPushButton::clicked, this, [this] { action(izolacka_vyp); });
}

// db_cl covers the time the picker is up: opening it takes the focus from the number field, and
// the leave handler would otherwise look up the unfinished number and open a second picker.
// Cancelling changes nothing and recomputes nothing.
void fmnem09::pickEmployee()
{
    db_cl = true;
    const qint64 typed = item_->nemoc().dprac.toInt64();
    const bool chosen = pickers::fmvyprac(app(), typed, QStringLiteral("PRAC"));
    db_cl = false;
    if (!chosen)
        return;
    // takeEmployee is given no number, so it depends on the state left by the picker, or by
    // findEmployee in leaveEmployee. It must follow directly, before the recompute.
    item_->takeEmployee();
    prepoc();
}

// A known number is taken over at once; an unknown one opens the picker. The return after the
// picker avoids a second takeover, as pickEmployee has already done it if someone was chosen.
void fmnem09::leaveEmployee()
{
    if (db_cl)
        return;
    if (!item_->findEmployee(item_->nemoc().dprac.toInt64())) {
        pickEmployee();
        return;
    }
    item_->takeEmployee();
    prepoc();
}

// The calendar opens at the field's date. For an empty field it opens at the first day of the open
// period when limited to one month, otherwise at today; with the open period 2024/03, an empty
// pay-range date starts at 1 March 2024.
void fmnem09::pickDate(vq_datum* box, const QString& field, bool oneMonth)
{
    QDate show = box->date();
    if (show.isNull())
        show = oneMonth ? Period(item_->nemoc().openPeriod()).firstDay() : QDate::currentDate();
    const QDate picked = pickers::fmkalendar(app(), show, box->date(), true, oneMonth);
    // An unchanged date, including empty for empty, ends here without a needless recompute.
    if (picked == box->date())
        return;
    box->setDate(picked);  // hands the date to the item and recomputes
    Q_UNUSED(field);
}

// The called function may write to the item, for example through a window it opens, so the record
// is shown again and the enabling redone afterwards. There is no recompute. windows_ is never null
// here, because Init fills it before the buttons exist.
void fmnem09::action(void (*run)(Nem09Item&, Nem09Windows&))
{
    run(*item_, *windows_);
    refresh();
    nastav();
}

// Reached from the button and from Ctrl+Enter; the test of the button's state stops the shortcut
// when saving is locked. Only a stored item closes the window, with its record number as the
// result. A missing component moves the focus to that field, and a refusal leaves the form open as
// it is.
void fmnem09::uloz()
{
    if (!ulozit_->isEnabled())
        return;
    switch (item_->save()) {
    case Nem09Item::Saved::Yes:
        vysledek = Value(Decimal(item_->recnX()));
        accept();
        break;
    case Nem09Item::Saved::NoComponent:
        dslm_->setFocus();
        break;
    case Nem09Item::Saved::Refused:
        break;
    }
}

// Both accept and reject end here, so the item hears of the closing after a save as well as after
// Storno, before the base class finishes the dialog. item_ is null when Init could not create one.
void fmnem09::done(int r)
{
    if (item_)
        item_->closing();
    frmmodal::done(r);
}

// Ctrl+Enter saves and plain Enter moves to the next control, on the main keys and the keypad
// alike. Enter is never handed to the base class; all other keys are.
void fmnem09::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        uloz();
        return;
    }
    if (enter) {
        focusNextChild();
        return;
    }
    frmmodal::keyPressEvent(event);
}

namespace {

// Passes each request to the function that opens the window, adding the application state. The
// true or false of attachment and endReport goes back unchanged to the action that asked. app_ is
// a reference, so the state must outlive this object.
class ProgramWindows : public Nem09Windows {
public:
    explicit ProgramWindows(AppState& app) : app_(app) {}
    bool attachment(const QString& code, nem_pril& priloha) override { return runPriloha(app_, code, priloha); }
    bool endReport(nemoc2009& item, bool zahr_ano) override { return runFmpriloha_h20(app_, item, zahr_ano); }
    void paymentChange(nem_pril& priloha) override { runFmpriloha_z20(app_, priloha); }
    void isolation(nemoc2009& item) override { runFmizolacka(app_, item); }

private:
    AppState& app_;
};

}  // namespace

std::unique_ptr<Nem09Windows> programWindows(AppState& app)
{
    return std::make_unique<ProgramWindows>(app);
}

qint64 runFmnem09(AppState& app, DataSession& session, const Nem09Call& call)
{
    // Has to be set before the form is constructed, so that the form joins the caller's session
    // and works on its open tables and their current rows.
    app.shared_datasession = session.id();
    fmnem09 form(app);
    // The order must match the positions Init reads: new item, employee, notification, benefit
    // kind.
    form.run({Value(call.novy), Value(Decimal(call.prac)), Value(call.fromImport), Value(call.druh)});
    return form.recnX();
}

namespace {

// A picture opens no window from its buttons.
struct NoWindows : Nem09Windows {
    bool attachment(const QString&, nem_pril&) override { return false; }
    bool endReport(nemoc2009&, bool) override { return false; }
    void paymentChange(nem_pril&) override {}
    void isolation(nemoc2009&) override {}
};

// The demo company's first quarantined item of the open period, in the form.
QWidget* itemScreen(forms::ScreenStage& s)
{
    // Looks for a row with izolacka set; a null area means there is nothing to show, and no form
    // is made.
    WorkArea* nem = pictureItem(s, [](WorkArea& row) { return row.value(F::izolacka).value_or(Value()).logical(); });
    if (!nem)
        return nullptr;
    auto* form = s.own(new fmnem09(s.app(), &s.mainWindow()));
    // The form stores only the pointer, so the object is static to outlive it. It has to be set
    // before the form is shown, as Init otherwise makes the program's windows.
    static NoWindows none;
    form->setWindows(&none);
    // eof() serves as the new-item flag: standing on a found row it is false and that row is
    // opened, while past the end of the table it is true and the form shows a new item.
    return forms::showPrepared(form, {Value(nem->eof()), Value(Decimal(0)), Value(false), Value(QString())});
}

}  // namespace

forms::WindowDeclaration fmnem09Window()
{
    return forms::pictures(QStringLiteral("fmnem09"), itemScreen);
}

}  // namespace dufo::sickness
