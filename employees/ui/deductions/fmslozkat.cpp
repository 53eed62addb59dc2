/*
 * Edits one permanent deduction in a two-page modal window, moving its data between the record
 * zaznam and the input fields. Init looks up the employee and, for an existing row, reads
 * whichever TRVDATA row is current, so the caller has to position that table first; nacti then
 * fills the fields. In the other direction doZaznamu copies the fields back before a component is
 * chosen, the row is saved or the history is printed. The component number travels separately:
 * chosen_ holds the last accepted number while the field may still show something merely typed,
 * and uloz stores chosen_.
 */
#include "employees/ui/deductions/fmslozkat.h"

#include "employees/ui/deductions/declarations.h"

#include "employees/deductions/deductions.h"
#include "forms/ui/escape.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/slm.h"
#include "settings/company_settings.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmvyber.h"
#include "vq_class/app_state.h"
#include "vq_class/print/report_output.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dufo::deductions {

using SlmF = rec::SLM::F;

namespace {

// The width is half that of a row of capital M's, counted for at most 30 characters, plus 16
// pixels. A length of 23 therefore gets 23 M's halved plus 16; the input limit itself is the full
// length in either case.
QLineEdit* textBox(QWidget* parent, int length)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(length);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::min(length, 30), u'M')) / 2 + 16);
    return e;
}

// The validator accepts an optional minus, up to `digits` digits and, if decimals are wanted, a
// comma or a dot with up to `decimals` more. With 9 and 2 the pattern is -?\d{0,9}([,.]\d{0,2})?
// and the width is reckoned for 9 + 3 + 2 = 14 characters. Each part may be empty, so a blank
// field is valid input and numberOf has to cope with it.
QLineEdit* numberBox(QWidget* parent, int digits, int decimals)
{
    auto* e = new QLineEdit(parent);
    QString pattern = QStringLiteral("-?\\d{0,%1}").arg(digits);
    if (decimals > 0)
        pattern += QStringLiteral("([,.]\\d{0,%1})?").arg(decimals);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    e->setAlignment(Qt::AlignRight);
    const int chars = digits + (decimals > 0 ? decimals + 1 : 0) + 2;
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, u'9')) + 14);
    return e;
}

// Both separators the validator lets through end up as a dot, so "1250,50" is parsed as 1250.50.
// Text that does not parse counts as 0, without any message.
Decimal numberOf(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(u',', u'.');
    return Decimal::parse(t).value_or(Decimal(0));
}

void setNumber(QLineEdit* e, const Decimal& v, int decimals)
{
    e->setText(v.toString(decimals));
}

QLabel* valueLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The editor's record as the layout's `in`.
class ZaznamObject : public print::ReportObject {
public:
    // The record is copied, so the print works with the values as they were when this object was
    // made, even if zaznam changes later.
    explicit ZaznamObject(const rec::TRVDATA& r) : r_(r) {}
    std::optional<Value> property(const QString& name) const override
    {
        // A null field is reported as no property at all, not as a property with a null value.
        const Value v = rec::get(r_, name);
        if (v.isNull())
            return std::nullopt;
        return v;
    }

private:
    rec::TRVDATA r_;
};

}  // namespace

fmslozkat::fmslozkat(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    forms::onEscape(*this, [this] { reject(); });
    setWindowTitle(QStringLiteral("Trvalé srážky - složka mzdy"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The result stays false on every way out except a successful uloz, so Esc and Storno tell the
    // caller that nothing was saved.
    vysledek = Value(false);

    pracovnik_ = new QLabel(this);
    pracovnik_->setFrameShape(QFrame::StyledPanel);
    pages_ = new vq_pageframe(this);

    // Page 1.
    auto* p1 = new QWidget(pages_);
    popis_ = textBox(p1, 30);
    dslm_ = numberBox(p1, 3, 0);
    // The number field is watched by eventFilter, which decides when a typed number is taken over
    // or the picker is opened.
    dslm_->installEventFilter(this);
    nslm_ = new QLabel(p1);
    ltyp_ = new QLabel(p1);
    dsru_ = textBox(p1, 23);
    dsrs_ = numberBox(p1, 10, 0);
    dsrv_ = numberBox(p1, 10, 0);
    dsrk_ = numberBox(p1, 4, 0);
    dproc_ = numberBox(p1, 3, 2);
    dcastka_ = numberBox(p1, 9, 2);
    pocitat_ = new QCheckBox(
        QStringLiteral("Vypočítat z čisté mzdy a nezabavitelných částek (vyplňte údaje na 2. záložce)"), p1);
    neplat_ = new QCheckBox(QStringLiteral("Neplatná srážka"), p1);
    exekuce_ = new QCheckBox(QStringLiteral("Srážka ze mzdy jako výkon rozhodnutí - uvádět na zápočtové listy a "
                                            "přílohy k žádosti o dávky"), p1);
    rucne_ = new QCheckBox(QStringLiteral("V tomto měsíci strhnout zadanou částku"), p1);
    auto* component = new QHBoxLayout;
    component->addWidget(dslm_);
    component->addWidget(nslm_, 1);
    component->addWidget(ltyp_);
    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Popis srážky:"), popis_);
    f1->addRow(QStringLiteral("Číslo mzdové složky:"), component);
    f1->addRow(QStringLiteral("Bankovní účet / kód:"), dsru_);
    f1->addRow(QStringLiteral("Specifický symbol:"), dsrs_);
    f1->addRow(QStringLiteral("Variabilní symbol:"), dsrv_);
    f1->addRow(QStringLiteral("Konstantní symbol"), dsrk_);
    f1->addRow(QStringLiteral("Procenta:"), dproc_);
    f1->addRow(QStringLiteral("Částka:"), dcastka_);
    auto* b1 = new QVBoxLayout(p1);
    b1->addLayout(f1);
    for (QCheckBox* c : {pocitat_, neplat_, exekuce_, rucne_})
        b1->addWidget(c);
    b1->addStretch(1);
    pages_->addTab(p1, QStringLiteral("Základní informace"));

    // Page 2.
    auto* p2 = new QWidget(pages_);
    // The button ids run from 1 to 4 while trv_typ is stored as 0 to 3: the third button has id 3
    // and is stored as 2. zobraz_form expects the id, not the stored value.
    auto* types = new QButtonGroup(p2);
    const char* captions[] = {"Výživné - běžné", "Výžívné - jen nedoplatek", "Přednostní - ostatní", "Nepřednostní"};
    auto* typeBox = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        typ_[i] = new QRadioButton(QString::fromUtf8(captions[i]), p2);
        types->addButton(typ_[i], i + 1);
        typeBox->addWidget(typ_[i]);
    }
    // idClicked comes from a click of the user and not from setChecked, which is why nacti calls
    // zobraz_form itself after checking the loaded type.
    connect(types, &QButtonGroup::idClicked, this, [this](int option) {
        zaznam.trv_typ = option - 1;
        zobraz_form(option);
    });
    datDor_ = new vq_datum(p2);
    titul_ = textBox(p2, 30);
    veritel_ = textBox(p2, 30);
    cisloJ_ = textBox(p2, 30);
    vydal_ = textBox(p2, 30);
    vyzBezne_ = numberBox(p2, 8, 2);
    vyzNedopl_ = numberBox(p2, 8, 2);
    pohlCelk_ = numberBox(p2, 9, 2);
    pohlPocr_ = numberBox(p2, 9, 2);
    pohlZbyt_ = numberBox(p2, 9, 2);
    // The amount deducted this year is derived from these two fields, so it is worked out again
    // when either has been edited; for type 0 it is left as it is.
    for (QLineEdit* e : {pohlPocr_, pohlZbyt_})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (zaznam.trv_typ.toInt() != 0)
                letosSrazeno();
        });
    nedoplPozn_ = new QLabel(QStringLiteral("(nedoplatek běžného výživného za předchozí měsíce)"), p2);
    srazeno_ = valueLabel(p2);
    srazeno_->setMaximumWidth(120);
    trvId_ = valueLabel(p2);
    pocOsob_ = valueLabel(p2);
    pocOsob_->setToolTip(QStringLiteral("Nastaví se na kartě pracovníka"));
    // This box only mirrors the employee's own setting from PRAC. It is disabled, and doZaznamu
    // does not read it back.
    zaklnez_ = new QCheckBox(QStringLiteral("Nezapočítávat zákl.nezabav. částku"), p2);
    zaklnez_->setEnabled(false);
    nezab_ = valueLabel(p2);

    auto* typeRow = new QHBoxLayout;
    typeRow->addLayout(typeBox);
    auto* current = new QHBoxLayout;
    current->addWidget(vyzBezne_);
    current->addWidget(new QLabel(QStringLiteral("Kč"), p2));
    current->addStretch(1);
    typeRow->addLayout(current);
    auto* arrears = new QHBoxLayout;
    arrears->addWidget(vyzNedopl_);
    arrears->addWidget(nedoplPozn_, 1);
    auto* start = new QHBoxLayout;
    start->addWidget(pohlPocr_);
    start->addWidget(new QLabel(QStringLiteral("(za uzavřené měsíce):"), p2), 1);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Typ strážky:"), typeRow);
    f2->addRow(QStringLiteral("Datum doručení:"), datDor_);
    f2->addRow(QStringLiteral("Titul, popis:"), titul_);
    f2->addRow(QStringLiteral("Věřitel:"), veritel_);
    f2->addRow(QStringLiteral("č.j.:"), cisloJ_);
    f2->addRow(QStringLiteral("Vydal:"), vydal_);
    f2->addRow(QStringLiteral("Nedoplatek:"), arrears);
    f2->addRow(QStringLiteral("Původní částka pohledávky:"), pohlCelk_);
    f2->addRow(QStringLiteral("Částka pohledávky na začátku roku:"), start);
    f2->addRow(QStringLiteral("Z pohledávky zbývá"), pohlZbyt_);
    f2->addRow(QStringLiteral("Letos sraženo (za uzavřené měsíce):"), srazeno_);
    auto* facts = new QHBoxLayout;
    facts->addWidget(new QLabel(QStringLiteral("ID:"), p2));
    facts->addWidget(trvId_);
    facts->addSpacing(12);
    facts->addWidget(new QLabel(QStringLiteral("Vyživ.os:"), p2));
    facts->addWidget(pocOsob_);
    facts->addSpacing(12);
    facts->addWidget(zaklnez_);
    facts->addSpacing(12);
    facts->addWidget(new QLabel(QStringLiteral("Nezabav. částka:"), p2));
    facts->addWidget(nezab_);
    facts->addStretch(1);
    auto* b2 = new QVBoxLayout(p2);
    b2->addLayout(f2);
    b2->addLayout(facts);
    b2->addStretch(1);
    pages_->addTab(p2, QStringLiteral("Výživné, exekuce,..."));

    uloz_ = new QPushButton(QStringLiteral("Uložit"), this);
    storno_ = new QPushButton(QStringLiteral("Storno"), this);
    opis_ = new QPushButton(QStringLiteral(" opis"), this);
    opis_->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView));
    // Clicking this button leaves the focus in the field being edited, so the click sends that
    // field no focus-out event.
    opis_->setFocusPolicy(Qt::NoFocus);
    // Without this, a plain Enter in a field would press one of the buttons, since QDialog
    // triggers auto-default buttons; the save is bound to Ctrl+Enter in keyPressEvent.
    for (QPushButton* b : {uloz_, storno_, opis_})
        b->setAutoDefault(false);
    connect(uloz_, &QPushButton::clicked, this, [this] { uloz(); });
    connect(storno_, &QPushButton::clicked, this, [this] { reject(); });
    connect(opis_, &QPushButton::clicked, this, &fmslozkat::opis);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Pracovník:"), this));
    head->addWidget(pracovnik_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(opis_);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Ctrl + Enter"), this));
    buttons->addWidget(uloz_);
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(QStringLiteral("Esc"), this));
    buttons->addWidget(storno_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(head);
    box->addWidget(pages_, 1);
    box->addLayout(buttons);
}

// Works from the settings in DOD, the current period and the employee's zaklnezNe_, so Init has to
// have read the employee before. If DOD is not open, default-constructed settings are used.
Decimal fmslozkat::vypoc_castku(int dependants)
{
    CompanySettings dod;
    if (WorkArea* a = session().area(QStringLiteral("DOD")))
        dod = CompanySettings::read(*a);
    return deductions::vypoc_castku(dod, app().obdobi.toInt(), dependants, zaklnezNe_);
}

// Expects the employee number and the new-row mark, in that order. The employee's facts are read
// before nacti, because nacti shows the dependants and computes the non-seizable amount from them.
bool fmslozkat::Init(const QList<Value>& params)
{
    ccis_ = params.value(0).number().toInt64();
    isNew_ = params.value(1).logical();

    rec::PRAC employee;
    if (WorkArea* prac = session().area(QStringLiteral("PRAC"))) {
        // The seek by employee number needs the order CCIS. The previous order is put back
        // afterwards, as the list window works in the same session; the record pointer stays where
        // the seek left it.
        const QString order = prac->order();
        // If the employee is not found, the record keeps its initial values and the window still
        // opens.
        if (prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(Decimal(ccis_))) && prac->found())
            rec::read(employee, *prac);
        prac->setOrder(order);
    }
    jmeno_ = employee.cpri.trimmed() + u' ' + employee.cjme.trimmed();
    pocOsobN_ = employee.poc_osob.toInt();
    zaklnezNe_ = employee.zaklnez_ne;
    pracovnik_->setText(QString::number(ccis_) + QStringLiteral("  ") + jmeno_);

    // Clearing comes first, so a new row starts from an empty record with just today's delivery
    // date filled in, and an existing row overwrites it completely from TRVDATA.
    rec::nuluj(zaznam);
    if (isNew_) {
        zaznam.dat_dor = QDate::currentDate();
    } else if (WorkArea* trv = session().area(QStringLiteral("TRVDATA"))) {
        rec::read(zaznam, *trv);
    }
    nacti();
    popis_->setFocus();
    return true;
}

// Fills the fields from zaznam and then everything derived from them. chosen_ is set here too, so
// that leaving the number field unchanged is not taken for a new choice.
void fmslozkat::nacti()
{
    popis_->setText(zaznam.popis.trimmed());
    // Number 0 means that no component is chosen and is shown as a blank field; uloz refuses to
    // save in that state.
    dslm_->setText(zaznam.dslm.isZero() ? QString() : zaznam.dslm.toString(0));
    chosen_ = zaznam.dslm.toInt();
    dsru_->setText(zaznam.dsru.trimmed());
    setNumber(dsrs_, zaznam.dsrs, 0);
    setNumber(dsrv_, zaznam.dsrv, 0);
    setNumber(dsrk_, zaznam.dsrk, 0);
    setNumber(dproc_, zaznam.dproc, 2);
    setNumber(dcastka_, zaznam.dcastka, 2);
    pocitat_->setChecked(zaznam.pocitat);
    neplat_->setChecked(zaznam.neplat);
    exekuce_->setChecked(zaznam.exekuce);
    rucne_->setChecked(zaznam.rucne);
    datDor_->setDate(zaznam.dat_dor);
    titul_->setText(zaznam.titul.trimmed());
    veritel_->setText(zaznam.veritel.trimmed());
    cisloJ_->setText(zaznam.cislo_j.trimmed());
    vydal_->setText(zaznam.vydal.trimmed());
    setNumber(vyzBezne_, zaznam.vyz_bezne, 2);
    setNumber(vyzNedopl_, zaznam.vyz_nedopl, 2);
    setNumber(pohlCelk_, zaznam.pohl_celk, 2);
    setNumber(pohlPocr_, zaznam.pohl_pocr, 2);
    setNumber(pohlZbyt_, zaznam.pohl_zbyt, 2);
    trvId_->setText(zaznam.trv_id.trimmed());
    pocOsob_->setText(QString::number(pocOsobN_));
    zaklnez_->setChecked(zaklnezNe_);

    const std::optional<Component> c = findComponent(session(), chosen_);
    ukazSlozku(c ? c->lnaz : QStringLiteral("???"), c ? c->ltyp : QStringLiteral("S"));
    // The clamp keeps the index into typ_ valid: a stored 7 becomes 3, so option 4 and typ_[3].
    // zaznam.trv_typ itself is not changed unless a type button is clicked.
    const int option = std::clamp(zaznam.trv_typ.toInt(), 0, 3) + 1;
    typ_[option - 1]->setChecked(true);
    // Reads the texts of pohlPocr_ and pohlZbyt_, so it has to run after both have been filled
    // above.
    letosSrazeno();
    nezab_->setText(vypoc_castku(pocOsobN_).toString(2));
    zobraz_form(option);
}

// Kind P is entered as a percentage, any other kind as an amount, and just one of the two fields
// is open at a time. The name is also kept in nazev_ for the heading values of the print.
void fmslozkat::ukazSlozku(const QString& name, const QString& kind)
{
    nazev_ = name;
    nslm_->setText(name);
    ltyp_->setText(kind);
    const bool percent = kind == QLatin1String("P");
    dproc_->setEnabled(percent);
    dcastka_->setEnabled(!percent);
}

// Options 1 and 2 open the maintenance amounts, 3 and 4 the claim amounts. Closed fields are
// disabled but not cleared, so doZaznamu still copies what they contain.
void fmslozkat::zobraz_form(int option)
{
    const bool maintenance = option <= 2;
    vyzBezne_->setEnabled(maintenance);
    vyzNedopl_->setEnabled(maintenance);
    nedoplPozn_->setVisible(maintenance);
    for (QLineEdit* e : {pohlCelk_, pohlPocr_, pohlZbyt_})
        e->setEnabled(!maintenance);
}

// The start-of-year claim less what remains of it: 12000.00 and 9500.00 give 2500.00. The result
// is for display and is not written to zaznam.
void fmslozkat::letosSrazeno()
{
    srazeno_->setText((numberOf(pohlPocr_) - numberOf(pohlZbyt_)).toString(2));
}

void fmslozkat::vyber(bool doubleClick)
{
    // applyChoice works on zaznam, and the percent and amount fields are refilled from it below.
    // Without this copy, values typed but not yet taken over would be replaced by the older ones.
    doZaznamu();
    // Blank or unreadable text gives 0 here.
    const int typed = dslm_->text().trimmed().toInt();
    std::optional<Component> chosen;
    // An allowed number that exists is accepted without asking. A double click, a number outside
    // the allowed ones or one without a component leads to the picker.
    if (!doubleClick && isAllowedComponent(typed))
        chosen = findComponent(session(), typed);
    if (!chosen) {
        if (forms::frm_admin* fa = app().frm_app) {
            // An element is put in first because first() must not be called on an empty list. The
            // text then set limits the choice to components 470-474 and 701-899.
            if (fa->aParam.isEmpty())
                fa->aParam.append(Value(false));
            fa->aParam.first() = Value(QStringLiteral("470-474,701-899"));
        }
        // After a confirmed pick, the current SLM row is the chosen component and its number is
        // read from there. After a cancelled one `chosen` stays empty, and applyChoice settles
        // what remains in force.
        if (pickers::fmvyber(app(), typed)) {
            if (WorkArea* slm = session().area(QStringLiteral("SLM")))
                chosen = findComponent(session(), rec::get(*slm, SlmF::lcis).toInt());
        }
    }
    // The result is applied as a whole: chosen_, the number field, the percent, the amount and the
    // name with its kind have to agree, because uloz and opis rely on chosen_ and nazev_.
    const ChoiceResult r = applyChoice(zaznam, typed, chosen_, chosen, findComponent(session(), chosen_));
    chosen_ = r.dslm;
    dslm_->setText(r.dslm == 0 ? QString() : QString::number(r.dslm));
    setNumber(dproc_, zaznam.dproc, 2);
    setNumber(dcastka_, zaznam.dcastka, 2);
    ukazSlozku(r.name, r.kind);
}

// Leaves out two edited values on purpose of the flow: trv_typ is already set by the click on its
// button, and dslm is taken from chosen_ in uloz.
void fmslozkat::doZaznamu()
{
    zaznam.popis = popis_->text();
    zaznam.dsru = dsru_->text();
    zaznam.dsrs = numberOf(dsrs_);
    zaznam.dsrv = numberOf(dsrv_);
    zaznam.dsrk = numberOf(dsrk_);
    zaznam.dproc = numberOf(dproc_);
    zaznam.dcastka = numberOf(dcastka_);
    zaznam.pocitat = pocitat_->isChecked();
    zaznam.neplat = neplat_->isChecked();
    zaznam.exekuce = exekuce_->isChecked();
    zaznam.rucne = rucne_->isChecked();
    zaznam.dat_dor = datDor_->date();
    zaznam.titul = titul_->text();
    zaznam.veritel = veritel_->text();
    zaznam.cislo_j = cisloJ_->text();
    zaznam.vydal = vydal_->text();
    zaznam.vyz_bezne = numberOf(vyzBezne_);
    zaznam.vyz_nedopl = numberOf(vyzNedopl_);
    zaznam.pohl_celk = numberOf(pohlCelk_);
    zaznam.pohl_pocr = numberOf(pohlPocr_);
    zaznam.pohl_zbyt = numberOf(pohlZbyt_);
}

// Returns true only after the row was written. On a missing component or a failed write the window
// stays open with the input intact.
bool fmslozkat::uloz()
{
    doZaznamu();
    // The accepted number is stored, not the text in the field, which may not have gone through
    // vyber yet.
    zaznam.dslm = chosen_;
    if (chosen_ == 0) {
        app().vq->zprava({QStringLiteral("Nemáte vyplněné číslo položky !"), QStringLiteral("Informace"),
                          ui::Icon::Exclamation});
        // The number field is on the first page, so that page has to be in front before the field
        // can take the focus.
        pages_->setCurrentIndex(0);
        dslm_->setFocus();
        return false;
    }
    QString error;
    if (!ulozRadek(session(), zaznam, isNew_, ccis_, &error)) {
        app().vq->chyba(1, error, QStringLiteral("fmslozkat"), true);
        return false;
    }
    vysledek = Value(true);
    accept();
    return true;
}

void fmslozkat::opis()
{
    // A row without a TRV_ID has nothing to look its history up by, so the print is skipped
    // silently.
    if (zaznam.trv_id.trimmed().isEmpty())
        return;
    // Puts the values now in the fields on the print, even if they have not been saved.
    doZaznamu();
    QString error;
    if (!naplnOpisTrv(session(), zaznam.trv_id, &error)) {
        app().vq->oznam(error);
        return;
    }
    // The layout gets the employee and the component as variables. The number comes from chosen_,
    // since doZaznamu does not update dslm.
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("tx_ccis"), Value(Decimal(ccis_)));
    vars->set(QStringLiteral("tx_jmeno"), Value(jmeno_));
    vars->set(QStringLiteral("tx_cslm"), Value(Decimal(chosen_)));
    vars->set(QStringLiteral("tx_nslm"), Value(nazev_));
    // The print has to run in this window's session with the history as the selected work area, so
    // both are set before tiskw.
    app().vq->nastavds(Value(dataSession()));
    session().select(kHistory);
    print::tiskw(app(), QStringLiteral("r0opis_trv"), {vars, std::make_shared<ZaznamObject>(zaznam)});
}

bool fmslozkat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dslm_) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            vyber(true);
            // The double click ends here and does not reach the field, which would otherwise
            // select the text.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backtab) {
                // The choice is made before the key is processed, and false lets the key go on to
                // move the focus. With Ctrl+Enter in this field the number is thus settled before
                // keyPressEvent saves.
                vyber(false);
                return false;
            }
        }
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving by mouse sends no key, so it is caught here. With chosen_ 471 an unchanged
            // "471" does nothing, while "472" goes through vyber; other focus reasons are ignored.
            if (reason == Qt::MouseFocusReason && dslm_->text().trimmed().toInt() != chosen_)
                vyber(false);
        }
    }
    return frmmodal::eventFilter(watched, event);
}

void fmslozkat::keyPressEvent(QKeyEvent* event)
{
    // Covers the main and the keypad Enter, also when further modifiers are held with Ctrl. Enter
    // without Ctrl goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ControlModifier)) {
        uloz();
        return;
    }
    frmmodal::keyPressEvent(event);
}

// The editor of the first demo employee's deductions.
forms::WindowDeclaration fmslozkatWindow()
{
    return forms::pictures(QStringLiteral("fmslozkat"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        AppState& app = s.app();
        const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("TRVDATA"));
        // The editor reads these tables in the shared session but does not open them itself, so
        // one that cannot be opened ends the preparation.
        for (const char* t : {"DOD", "PRAC", "TRVDATA", "SLM", "ROKDATA"})
            if (!openTable(app, QString::fromLatin1(t)))
                return nullptr;
        forms::shareServiceSession(s);
        // The editor is started for an existing row and takes the current one, so TRVDATA is set
        // to its first row beforehand.
        app.vq->session().area(QStringLiteral("TRVDATA"))->goTop();
        return forms::showPrepared(s.own(new fmslozkat(app, &s.mainWindow())), {Value(Decimal(ccis)), Value(false)});
    });
}

}  // namespace dufo::deductions
