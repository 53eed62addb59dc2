/*
 * Provides the common body of the attachment windows: the page frame, the button bar, builders for
 * the shared pages, and the printing and export steps. A window first builds its pages and adds
 * them with addPage; Init then shows the attachment, binds the grid of bases and applies the
 * payment rule. bindGrid uses grid_ without asking, so zakladyStranka must have run before Init,
 * whereas the kind choice and the bank page are optional. The pages share the attachment and one
 * RecordControls, so any step that changes the data behind the boxes ends with controls_.show().
 * The printing and export helpers are free functions, so a dialog outside this frame can call them
 * too.
 */
#include "sickness/attachments/ui/priloha_frame.h"

#include "forms/ui/escape.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/pril_zakl.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/platba_page.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/mask_delegates.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::caption;
using priloha::label;
using priloha::strip;

namespace {

const QString kZakl = QStringLiteral("PRIL_ZAKL");

// Lets a report read the attachment's properties by name. It keeps a reference and no copy, so the
// report sees the values current at the time of reading, and the attachment must live as long as
// this object.
class PrilohaObject : public print::ReportObject {
public:
    explicit PrilohaObject(const nem_pril& p) : p_(p) {}
    std::optional<Value> property(const QString& name) const override
    {
        // A null value is reported as "no such property", so a report cannot tell an unknown name
        // from a property that is null.
        Value v = p_.property(name);
        if (v.isNull())
            return std::nullopt;
        return v;
    }

private:
    const nem_pril& p_;
};

QPushButton* button(const QString& text, QWidget* parent, bool printer = false)
{
    auto* b = new vq_commandbutton(text, parent);
    // Keeps Enter in a text box from pressing a button of the dialog.
    b->setAutoDefault(false);
    if (printer)
        b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    return b;
}

// A box and the unit after it ("Kč", "hodin").
QWidget* withUnit(QWidget* parent, QWidget* box, const QString& unit)
{
    return strip(parent, {box, label(unit, parent)});
}

}  // namespace

// The shared pointer owns the adapter alone; the attachment still belongs to the caller.
std::shared_ptr<const print::ReportObject> prilohaObject(const nem_pril& priloha)
{
    return std::make_shared<PrilohaObject>(priloha);
}

// Prints `layout` over the work area named by `over`, with the attachment available to the report.
// The area positions are set before printing and PRIL_ZAKL is set again after it, so the caller
// should not count on its previous row or selected area being kept.
void tiskPrilohy(AppState& app, DataSession& session, const nem_pril& priloha, const QString& layout,
                 const QString& over)
{
    // The area is looked up by name and may be absent; when it is open, the report starts from its
    // first row.
    if (WorkArea* dod = session.area(QStringLiteral("DOD")))
        dod->goTop();
    auto vars = std::make_shared<expr::Variables>();
    // Created anew for each print, so the text and the count start empty and at zero and nothing
    // carries over from an earlier run.
    vars->set(QStringLiteral("lcDOBY"), Value(QString()));
    vars->set(QStringLiteral("lnPOC"), Value(Decimal(0)));
    if (over == kZakl)
        if (WorkArea* z = session.area(kZakl))
            z->goTop();
    // Selected after the rewinds and just before printing, so that `over` is the current area when
    // tiskw starts.
    session.select(over);
    print::tiskw(app, layout, {vars, prilohaObject(priloha)});
    // Runs for any `over`: a print over DOD also ends with PRIL_ZAKL selected and on its first
    // row, if that area is open.
    if (WorkArea* z = session.area(kZakl)) {
        session.select(kZakl);
        z->goTop();
    }
}

// Tells the user about a refusal itself, so callers only have to skip the writing when it returns
// false.
bool exportPotvrzen(AppState& app)
{
    if (app.vq->question(QStringLiteral("Vytvořit soubor XML pro odeslání do datové schránky?")))
        return true;
    app.vq->stop(QStringLiteral("Export nebyl proveden."));
    return false;
}

// Prepares only the empty page frame and the buttons; the pages come later from the window being
// built, which is why druh_, banka_ and the grid are not touched here directly.
priloha_frame::priloha_frame(AppState& app, nem_pril& p, bool& priloha_ano, PrilohaOkno okno, QWidget* parent)
    : frmmodal(app, parent), priloha(p), priloha_ano_(priloha_ano), okno_(okno)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    forms::onEscape(*this, [this] { reject(); });
    auto* root = new QVBoxLayout(this);
    pages_ = new vq_pageframe(this);
    root->addWidget(pages_, 1);
    auto* bar = new QHBoxLayout;
    storno_ = button(QStringLiteral("Storno"), this);
    uloz_ = button(QStringLiteral("Uložit"), this);
    tisk_ = button(QStringLiteral(" tisk"), this, true);
    export__ = button(QStringLiteral(" export do XML"), this, true);
    bar->addWidget(storno_);
    bar->addWidget(uloz_);
    bar->addStretch(1);
    bar->addWidget(tisk_);
    bar->addWidget(export__);
    root->addLayout(bar);
    connect(storno_, &QPushButton::clicked, this, &QDialog::reject);
    connect(uloz_, &QPushButton::clicked, this, &priloha_frame::ulozit);
    connect(tisk_, &QPushButton::clicked, this, &priloha_frame::tiskni);
    connect(export__, &QPushButton::clicked, this, &priloha_frame::exportuj);
    // the kind choice entered: the payment rule for the kind it shows
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // focusChanged reports every move of focus in the application, so the test lets through
        // only an entry into the kind choice from outside. Going from a text box to an option
        // applies the rule; going from one option to another does not. A null `old`, as when the
        // application gets the focus back, counts as coming from outside.
        if (druh_ && now && druh_->isAncestorOf(now) && !(old && druh_->isAncestorOf(old)))
            pravidloPlatby();
    });
}

priloha_frame::~priloha_frame() = default;

// The order matters: show() fills the kind choice that pravidloPlatby reads, and the date boxes
// are fitted before sizeHint() is taken, so their final widths count in the minimum size.
bool priloha_frame::Init(const QList<Value>&)
{
    controls_.show();
    bindGrid();
    pravidloPlatby();
    priloha::fitDateBoxes(this);
    setMinimumSize(sizeHint());
    return true;
}

void priloha_frame::addPage(QWidget* page, const QString& caption)
{
    pages_->addTab(page, caption);
}

// The rows may be made without a parent, since the page takes them over here. The page itself has
// no parent until it is handed to addPage. The stretch at the end keeps the rows together at the
// top.
QWidget* priloha_frame::stackedPage(const QList<QWidget*>& rows)
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    l->setSpacing(4);
    for (QWidget* r : rows) {
        r->setParent(page);
        l->addWidget(r);
    }
    l->addStretch(1);
    return page;
}

// `cdatkEditable` opens the end date of the employment for typing and `phases` adds the row of
// three phase ticks; the other employee data is locked in either case.
QWidget* priloha_frame::zakladniStranka(const QString& zahrCaption, bool cdatkEditable, bool phases)
{
    RecordControls& c = controls_;
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);

    auto* kind = new QGroupBox(QStringLiteral("Příloha k žádosti o:"), page);
    auto* kl = new QVBoxLayout(kind);
    // The captions carry no codes of their own, so their position tells the kinds apart.
    // Reordering them or inserting one in the middle would change what a stored kind means, also
    // for the payment rule and the choice of print layout.
    druh_ = c.options(kind, priloha, F::druh,
                      {QStringLiteral("nemocenské"), QStringLiteral("ošetřovné"), QStringLiteral("pen. pomoc v mateřství"),
                       QStringLiteral("vyrovnávací příspěvek"), QStringLiteral("Otcovská"),
                       QStringLiteral("Dlouhodobé ošetřovné")});
    kl->addWidget(druh_);
    kl->addStretch(1);
    l->addWidget(kind, 0, Qt::AlignTop);

    auto* data = new QWidget(page);
    auto* g = new QGridLayout(data);
    g->setContentsMargins(12, 0, 0, 0);
    int row = 0;
    // Captures the row counter by reference, so each call takes the next grid row and the widgets
    // added by hand below have to advance the same counter.
    const auto line = [&](const QString& text, QWidget* box) {
        g->addWidget(caption(text, data), row, 0);
        g->addWidget(box, row, 1);
        ++row;
    };
    const auto readOnly = [&c](QLineEdit* box) {
        c.setReadOnly(box, true);
        return box;
    };
    line(QStringLiteral("Zaměstnanec:"), readOnly(c.number(data, priloha, F::ccis, QStringLiteral("9999999999"))));
    QLineEdit* prijmeni = readOnly(c.text(data, priloha.prijmeni, 30));
    prijmeni->setMinimumWidth(220);
    line(QStringLiteral("Příjmení:"), strip(data, {prijmeni}));
    QLineEdit* jmeno = readOnly(c.text(data, priloha.jmeno, 15));
    jmeno->setMinimumWidth(160);
    line(QStringLiteral("Jméno"), strip(data, {jmeno}));
    line(QStringLiteral("Rodné číslo:"), strip(data, {readOnly(c.text(data, priloha.rod_cislo, 12))}));
    vq_datum* cdatz = c.date(data, priloha.cdatz);
    readOnly(cdatz);
    cdatk_ = c.date(data, priloha.cdatk);
    if (!cdatkEditable)
        readOnly(cdatk_);
    line(QStringLiteral("Trvání pracovního poměru:"), strip(data, {cdatz, label(QStringLiteral("-"), data), cdatk_}));
    QLineEdit* cinnost = readOnly(c.text(data, priloha.dr_cinnosti, 1));
    cinnost->setMaximumWidth(40);
    line(QStringLiteral("Druh činnosti:"), strip(data, {cinnost}));
    line(QStringLiteral("Den vyplnění přílohy:"), strip(data, {c.date(data, priloha, F::datum)}));
    zahr_ano_ = c.check(data, priloha, F::zahr_ano, zahrCaption);
    g->addWidget(zahr_ano_, row++, 1);
    if (phases) {
        g->addWidget(strip(data, {c.check(data, priloha, F::os_vznik, QStringLiteral("Vznik*)")),
                                  c.check(data, priloha, F::os_trvani, QStringLiteral("Trvani*)")),
                                  c.check(data, priloha, F::os_ukon, QStringLiteral("Ukončení*)"))}),
                     row++, 1);
    }
    // `row` is now the first unused row and takes the spare height. Seven captioned lines fill
    // rows 0 to 6 and the foreign tick row 7, so it is row 8, or row 9 with the phases.
    g->setRowStretch(row, 1);
    g->setColumnStretch(2, 1);
    l->addWidget(data, 1);
    return page;
}

// `rucne` adds the tick for a manually entered period, and `below` is an optional widget under the
// grid that may be null. The grid is only created here; its source and columns come from bindGrid.
QWidget* priloha_frame::zakladyStranka(bool rucne, QWidget* below)
{
    RecordControls& c = controls_;
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    robd_od_ = c.date(page, priloha, F::robd_od);
    robd_do_ = c.date(page, priloha, F::robd_do);
    prepocitat_ = button(QStringLiteral("Přepočítat"), page);
    QList<QWidget*> range{label(QStringLiteral("Rozhodné období od:"), page), robd_od_, label(QStringLiteral("do:"), page),
                          robd_do_};
    // Without the tick datum_r_ stays null, and prepocet then treats the period as not entered by
    // hand.
    if (rucne) {
        datum_r_ = c.check(page, priloha, F::datum_r, QStringLiteral("ručně zadané datum"));
        range << datum_r_;
    }
    range << prepocitat_;
    l->addWidget(strip(page, range));
    l->addWidget(label(QStringLiteral("Započitatelné příjmy:"), page));
    grid_ = new vq_grid(app().vq.get(), page);
    // Delegates count columns from 0, while setColumn in bindGrid counts from 1: delegate 1 with
    // its number mask therefore serves ZAKLAD, which is column 2 there.
    grid_->setItemDelegateForColumn(0, new PeriodDelegate(grid_));
    grid_->setItemDelegateForColumn(1, new NumberDelegate(QStringLiteral("99 999 999.99"), grid_));
    grid_->setItemDelegateForColumn(2, new NumberDelegate(QStringLiteral("999"), grid_));
    grid_->setMinimumHeight(12 * 17 + 24);
    // 70, 110 and 60 are the column widths set in bindGrid, which with the 4 extra makes 244. A
    // changed column width has to be changed here as well.
    grid_->setFixedWidth(70 + 110 + 60 + 4);
    l->addWidget(grid_, 1);
    if (below)
        l->addWidget(below);
    connect(prepocitat_, &QPushButton::clicked, this, &priloha_frame::prepocet);
    return page;
}

// Questions on expected and earned income, with captions that vary by window. With `warning` set,
// leaving the expected income box runs pprijemOpusten; otherwise the amount is taken without
// comment. `parent` may be null when the result is placed in a layout afterwards, as
// zakladyStranka25 does.
QWidget* priloha_frame::prijmy(QWidget* parent, const QString& pdenCaption, const QString& prijMrCaption, bool warning)
{
    RecordControls& c = controls_;
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    pprijem_ = c.number(w, priloha, F::pprijem, QStringLiteral("99 999.99"));
    g->addWidget(label(QStringLiteral("Pravděpodobná výše příjmu:"), w), 0, 0);
    g->addWidget(withUnit(w, pprijem_, QStringLiteral("Kč")), 0, 1);
    g->addWidget(c.check(w, priloha, F::pden_ano, pdenCaption), 1, 0, 1, 2);
    g->addWidget(label(QStringLiteral("a odpracoval:"), w), 2, 0);
    g->addWidget(withUnit(w, c.number(w, priloha, F::pden_hod, QStringLiteral("99.99")), QStringLiteral("hodin")), 2, 1);
    g->addWidget(label(QStringLiteral("-délka směny první den sociální události dle rozvržení:"), w), 3, 0);
    g->addWidget(withUnit(w, c.number(w, priloha, F::pden_delka, QStringLiteral("99.99")), QStringLiteral("hodin")), 3, 1);
    g->addWidget(label(prijMrCaption, w), 4, 0);
    g->addWidget(withUnit(w, c.number(w, priloha, F::prij_mr, QStringLiteral("999 999.99")), QStringLiteral("Kč")), 4, 1);
    g->setColumnStretch(2, 1);
    if (warning)
        c.onLeave(pprijem_, [this] { pprijemOpusten(); });
    return w;
}

// Passes `false` because this is an attachment and not a payment-change request. Storing banka_ is
// what makes pravidloPlatby take effect; a window without this page has no choices to enable.
QWidget* priloha_frame::bankaStranka(const QString& heading)
{
    banka_ = new platba_page(controls_, priloha, platba_page::attachment(heading), false, [this] { controls_.show(); },
                             nullptr);
    return banka_;
}

QWidget* priloha_frame::zakladyStranka25(const QString& pdenCaption)
{
    return zakladyStranka(true, prijmy(nullptr, pdenCaption,
                                       QStringLiteral("Zaměstnanec ze zaměstnání MR nebo z DPP dosáhl v měsíci započ.příjem:"),
                                       true));
}

QWidget* priloha_frame::bankaStranka25()
{
    return bankaStranka(QStringLiteral("Zaměstnanci je vylácena mzda, plat nebo odměna"));
}

// Sets the fixed order of tabs for the 2025 windows. With two pages in `own` there are six: basic
// data, bases, the two own pages, the bank, and `last`, which is passed separately so that it can
// follow the bank.
void priloha_frame::stranky25(bool phases, const QList<Page>& own, const Page& last)
{
    setWindowTitle(kOznameni25);
    addPage(zakladniStranka(QStringLiteral("Zahraniční bez čísla rozhodnutí"), true, phases), QStringLiteral("Základní informace"));
    addPage(zakladyStranka25(QStringLiteral("V den vzniku sociální udalosti zaměstnanec pracoval")),
            QStringLiteral("Vyměř. základy"));
    for (const Page& p : own)
        addPage(p.page, p.caption);
    addPage(bankaStranka25(), QStringLiteral("Banka"));
    addPage(last.page, last.caption);
}

// `duvod` adds the reason for issuing on paper as a third row; without it that field simply has no
// box here.
QWidget* priloha_frame::sdeleniGroup(QWidget* parent, bool duvod)
{
    RecordControls& c = controls_;
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    sdeleni_ = c.text(w, priloha, F::sdeleni);
    g->addWidget(label(QStringLiteral("Další sdělení:"), w), 0, 0);
    g->addWidget(sdeleni_, 0, 1);
    g->addWidget(label(QStringLiteral("Počet příloh"), w), 1, 0);
    g->addWidget(strip(w, {c.number(w, priloha, F::ppm_pocetp, QStringLiteral("99"))}), 1, 1);
    if (duvod) {
        g->addWidget(label(QStringLiteral("Důvod vystavení v písemné forme ( § 97 odst. 7 ZNP)"), w), 2, 0);
        g->addWidget(c.text(w, priloha, F::duvod), 2, 1);
    }
    g->setColumnStretch(1, 1);
    return w;
}

// Called at the start and again after each recalculation, so it asks the attachment for the work
// area every time and keeps no pointer between calls. With no area the grid still gets its three
// columns and stays empty.
void priloha_frame::bindGrid()
{
    WorkArea* z = priloha.prilZakl();
    grid_->setRecordSource(z);
    grid_->setColumnCount(3);
    const auto column = [](const QString& source, const QString& caption, int width) {
        GridColumn c;
        c.source = source;
        c.caption = caption;
        c.width = width;
        c.alignment = 1;
        return c;
    };
    grid_->setColumn(1, column(QStringLiteral("OBDOBI"), QStringLiteral("Období"), 70));
    grid_->setColumn(2, column(QStringLiteral("ZAKLAD"), QStringLiteral("Započ. příjem"), 110));
    grid_->setColumn(3, column(QStringLiteral("VYL_DOBY"), QStringLiteral("Vyl.doby"), 60));
    if (z)
        z->goTop();
    grid_->refresh();
}

// Only enables or disables the choices; ways already ticked are not changed. The kind is read from
// the option group when the window has one, so the rule follows what is on screen, and otherwise
// from the attachment.
void priloha_frame::pravidloPlatby()
{
    if (banka_)
        banka_->setChoicesEnabled(platbaPovolena(okno_, druh_ ? druh_->value() : priloha.druh.toInt()));
}

void priloha_frame::prepocet()
{
    // The grid lets go of the work area while vyp_prum recalculates the bases, and bindGrid
    // attaches whatever area the attachment offers afterwards.
    grid_->setRecordSource(nullptr);
    // The manual period counts only if the window has the tick box and it is ticked. In a window
    // without the box a set datum_r in the attachment has no effect.
    priloha.vyp_prum(datum_r_ && priloha.datum_r);
    // The recalculation works on the attachment, so the boxes are shown again before the grid is
    // bound and given the focus.
    controls_.show();
    bindGrid();
    grid_->setFocus();
}

void priloha_frame::pprijemOpusten()
{
    WorkArea* z = priloha.prilZakl();
    // Compares with the base in the row the area currently stands on, which follows the area's
    // position and is not a total. With no area, or past its last row, the comparison uses a
    // default Decimal.
    const Decimal zaklad = z && !z->eof() ? rec::get(*z, rec::PRIL_ZAKL::F::zaklad) : Decimal();
    if (varujPPrijem(priloha.pprijem, zaklad))
        app().vq->stop(kPPrijemVarovani, kPPrijemTitulek);
}

void priloha_frame::tiskni()
{
    // The layout depends on the window, the year and the kind stored in the attachment, and the
    // report runs over the rows of bases.
    tiskPrilohy(app(), session(), priloha, tiskovaSestava(okno_, priloha.rok, priloha.druh.toInt()), kZakl);
}

void priloha_frame::exportuj()
{
    if (exportPotvrzen(app()))
        zapis();
}

// The bases are written and the flag is set before accept() closes the window. Storno and Esc go
// through reject() and so do neither.
void priloha_frame::ulozit()
{
    priloha.uloz_zaklady();
    priloha_ano_ = true;
    accept();
}

}  // namespace dufo::sickness
