// Page 1 of the employee card.
#include "employees/ui/card/page_hlavni.h"

#include "employees/card/card_rules.h"
#include "employees/list/employee_list.h"
#include "employees/ui/leave/fmdovol.h"
#include "employees/ui/classification/fmvyzar.h"
#include "employees/classification/classification.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/poj.h"
#include "records/prac.h"
#include "routines/texts.h"
#include "forms/ui/fields/field_controls.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace dufo::employees {

using PojF = rec::POJ::F;
using PracF = rec::PRAC::F;
using DodF = rec::DOD::F;

namespace {

using Shape = FieldControls::Shape;
const QString kPrac = QStringLiteral("PRAC");
const QString kCssz = QStringLiteral("PRAC_CSSZ");

// The position of a caption is the option number of typy_, not the stored CPOM. typZMoznosti and
// moznostZTypu translate between the two, so a caption inserted or moved here needs both of them
// changed.
const QStringList kTypeCaptions = {
    QStringLiteral("Hlavní pracovní poměr"), QStringLiteral("Další pracovní poměr"),
    QStringLiteral("Dohoda o pracovní činnosti"), QStringLiteral("Dohoda o provedení práce"),
    QStringLiteral("Krátkodobé zaměstnání"), QStringLiteral("Neuvolněná funkce"),
    QStringLiteral("Student na praxi"), QStringLiteral("Smluvní, zahraniční"), QStringLiteral("Jednatel"),
    QStringLiteral("Jednatel - EU, JAP..."), QStringLiteral("Evidovaný")};

// Passed to codeChoice together with the numbers 1 to 8, so the two lists must stay equally long.
// The first entry is the prompt, not an agreement.
const QStringList kDppCodes = {
    QStringLiteral("Zadej DPP"),          QStringLiteral("T – první dohoda"), QStringLiteral("U – druhá dohoda"),
    QStringLiteral("V – třetí dohoda"),   QStringLiteral("W – čtvrtá dohoda"), QStringLiteral("X – pátá dohoda"),
    QStringLiteral("Y – šestá dohoda"),   QStringLiteral("Z – sedmá dohoda")};

// A code box and where its number is looked up.
struct CodeBox {
    // Both the PRAC column and the object name of the box; codeOf relies on the two being the
    // same.
    const char* field;
    const char* alias;
    const char* code;
    const char* name;
};
// showNames takes entries 1 to 3 by index, so the order is fixed. CSTR and CNAKL are looked up in
// the same table, STR.
const CodeBox kCodes[] = {{"CPOJ", "POJ", "JCIS", "JNAZ"},
                          {"CSTR", "STR", "SCIS", "SNAZ"},
                          {"CNAKL", "STR", "SCIS", "SNAZ"},
                          {"CLINKY", "LINKY", "CISLO", "NAZEV"}};

// Null means that the box holds no code. eventFilter uses this to tell code boxes from date boxes.
const CodeBox* codeOf(const QObject* box)
{
    for (const CodeBox& c : kCodes)
        if (box->objectName() == QLatin1String(c.field))
            return &c;
    return nullptr;
}

// POJ also holds rows flagged jdpp or duch_sp. These do not count as insurers, neither when a
// typed number is checked nor in the picker.
bool isHealthInsurer(WorkArea& poj)
{
    return !rec::get(poj, PojF::jdpp) && !rec::get(poj, PojF::duch_sp);
}

}  // namespace

// Builds the boxes and binds each to a table and field through fields_, then connects the
// behaviour. The boxes carry their field name as object name, and the rest of the class finds them
// by it, so a renamed field has to be changed in the findChild calls too. Nothing is read here;
// the values come with load().
page_hlavni::page_hlavni(CardContext& context, QWidget* parent) : CardPage(context, parent)
{
    fields_ = std::make_unique<FieldControls>(context.session, *context.app.vq);
    FieldControls& f = *fields_;
    auto tip = [](QWidget* w, const char* text) {
        w->setToolTip(QString::fromUtf8(text));
        return w;
    };
    auto row = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };
    auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    // --- left: the person
    auto* left = new QGridLayout;
    int r = 0;
    // The caption and its boxes share a grid row because the counter moves on only in the second
    // call.
    auto add = [&](QGridLayout* g, int& at, const char* caption, QLayout* boxes) {
        g->addWidget(label(caption), at, 0);
        g->addLayout(boxes, at++, 1);
    };
    QLineEdit* titl = f.text(this, kPrac, QStringLiteral("CTITL"), 15);
    QLineEdit* jme = f.text(this, kPrac, QStringLiteral("CJME"), 15);
    add(left, r, "Titul, jméno:", row({tip(titl, "Titul."), tip(jme, "Jméno.")}));
    QLineEdit* pri = f.text(this, kPrac, QStringLiteral("CPRI"), 30);
    add(left, r, "Příjmení:", row({tip(pri, "Příjmení.")}));
    add(left, r, "Rodné příjmení:", row({tip(f.text(this, kPrac, QStringLiteral("CRPRI"), 30), "Rodné příjmení.")}));
    auto* adresa = label("Adresa trvalého pobytu (v ČR):");
    QFont bold = adresa->font();
    bold.setBold(true);
    adresa->setFont(bold);
    left->addWidget(adresa, r++, 0, 1, 2);
    add(left, r, "Ulice a č.p. :", row({tip(f.text(this, kPrac, QStringLiteral("CULI"), 30), "Ulice"),
                                          tip(f.text(this, kPrac, QStringLiteral("CULIC"), 15), "Číslo popisné.")}));
    add(left, r, "Obec :", row({tip(f.text(this, kPrac, QStringLiteral("COBE"), 30), "Město nebo obec.")}));
    add(left, r, "PSČ:", row({tip(f.text(this, kPrac, QStringLiteral("CPSC"), 5, Shape::Digits), "Poštovní směrovací číslo."),
                              label("Pošta (5 míst):"),
                              tip(f.text(this, kCssz, QStringLiteral("CLF_POS"), 5), "Kontaktní adresa - zkratka pošty")}));
    add(left, r, "Telefon :", row({tip(f.text(this, kPrac, QStringLiteral("CTEL"), 20), "Číslo telefonu.")}));
    QLineEdit* nar = f.text(this, kPrac, QStringLiteral("CNAR"), 10, Shape::Date);
    add(left, r, "Datum narození:", row({tip(nar, "Datum narození.")}));
    // The place of birth takes the field's 20 characters.
    add(left, r, "Místo narození:", row({tip(f.text(this, kCssz, QStringLiteral("CNARM"), 20), "Místo narození"),
                                         label("okres:"),
                                         tip(f.text(this, kCssz, QStringLiteral("CNARO"), 20), "Okres narození.")}));
    add(left, r, "Rodné číslo:", row({tip(f.text(this, kPrac, QStringLiteral("CRODC"), 12), "Rodné číslo."), label("RČ (ZP):"),
                                      tip(f.text(this, kPrac, QStringLiteral("CRODC_ZP"), 12),
                                          "Rodné číslo přidělené zdravotní pojišťovnou cizincům.")}));
    add(left, r, "Č.pasu:", row({tip(f.text(this, kPrac, QStringLiteral("CIS_PASU"), 20), "Číslo pasu.")}));
    add(left, r, "Státní občanství:", row({tip(f.text(this, kPrac, QStringLiteral("CSTATP"), 2, Shape::Upper), "Státní občanství"),
                                           label("Pohlaví (M/Z):"), f.text(this, kPrac, QStringLiteral("IS_POHLAVI"), 1, Shape::Upper)}));
    add(left, r, "Dosažená kvalifikace:", row({tip(f.text(this, kPrac, QStringLiteral("CKVAL"), 30), "Dosažéná kvalifikace")}));
    zarLabel_ = label("Pracovní zařazení:");
    // Kept as members, as load() hides the code box and its button unless zar_ano is set in DOD.
    czisco_ = f.text(this, kPrac, QStringLiteral("IS_CZISCO"), 5);
    zar_ = new QToolButton(this);
    zar_->setText(QStringLiteral("Zař"));
    zar_->setToolTip(QStringLiteral("Vyber pracovní zařazení"));
    zar_->setFocusPolicy(Qt::NoFocus);
    left->addWidget(zarLabel_, r, 0);
    left->addLayout(row({tip(f.text(this, kPrac, QStringLiteral("CZAR"), 30), "Pracovní zařazení"), czisco_, zar_}), r++, 1);
    add(left, r, "Hodin/týden (TPD):", row({tip(f.text(this, kPrac, QStringLiteral("CHODT"), 3, Shape::Decimal, 2), "Počet hodin za týden"),
                                            label("Hodin/den:"),
                                            tip(f.text(this, kPrac, QStringLiteral("CHODD"), 2, Shape::Decimal, 2), "Počet hodin za den")}));
    add(left, r, "Zaručená mzda:", row({f.text(this, kPrac, QStringLiteral("ZARM_SK"), 1, Shape::Digits), label("(zadej skupinu 1 až 8)"),
                                        label("Kód DPP:"),
                                        f.codeChoice(this, kPrac, QStringLiteral("CKOD_DPP"), kDppCodes, {1, 2, 3, 4, 5, 6, 7, 8})}));
    left->setRowStretch(r, 1);
    // Pins each box to its minimum width so that the row layout cannot stretch it. This must come
    // after the boxes are made, since they are looked up by name.
    for (const char* narrow : {"CSTATP", "IS_POHLAVI", "CLF_POS", "ZARM_SK", "CPSC"})
        if (auto* box = findChild<QLineEdit*>(QString::fromLatin1(narrow)))
            box->setMaximumWidth(box->minimumWidth());

    // --- right: the employment
    auto* right = new QGridLayout;
    int q = 0;
    auto* typBox = new QGroupBox(QStringLiteral("Pracovní poměr:"), this);
    auto* typLayout = new QGridLayout(typBox);
    typy_ = new vq_optiongroup(Qt::Vertical, typBox);
    for (const QString& c : kTypeCaptions)
        typy_->addOption(c);
    typLayout->addWidget(typy_, 0, 0, 4, 1);
    auto* flags = new QVBoxLayout;
    flags->addWidget(tip(f.check(typBox, kPrac, QStringLiteral("M_ROZSAH"), QStringLiteral("Malý rozsah"), true), "Zaměstnání malého rozsahu"));
    flags->addWidget(tip(f.check(typBox, kPrac, QStringLiteral("CPOM_SP"), QStringLiteral("Soc.poj."), true), "Počítat sociální pojištění"));
    flags->addWidget(tip(f.check(typBox, kPrac, QStringLiteral("CPOM_ZP"), QStringLiteral("Zdrav.poj."), true), "Počítat zdravotní pojištění"));
    flags->addWidget(tip(f.check(typBox, kPrac, QStringLiteral("CPOM_SD"), QStringLiteral("Daň. nerezident - sráž. daň"), true),
                         "Počítat srážkovou daň z příjmů"));
    flags->addStretch(1);
    typLayout->addLayout(flags, 0, 1, 4, 1);
    right->addWidget(typBox, q++, 0, 1, 2);
    add(right, q, "Číslo pracovníka v hlavním PP:",
        row({tip(f.text(this, kPrac, QStringLiteral("CCISH"), 5, Shape::Digits), "Číslo pracovníka v hlavním pracovním poměru pokud existuje"),
             label("(nebo 1.DPP)")}));
    // The insurer's name is a stored field of PRAC, written whenever CPOJ changes. The names of
    // the centres and the line below are plain labels that showNames looks up each time.
    pojTx_ = f.readOnly(this, kPrac, QStringLiteral("CPOJ_TX"), 20);
    add(right, q, "Zdravotní pojišťovna:", row({tip(f.text(this, kPrac, QStringLiteral("CPOJ"), 2, Shape::Digits), "Číslo zdravotní pojišťovny"),
                                                tip(pojTx_, "Název zdravotní pojištovny")}));
    nazStr_ = label("");
    nazNakl_ = label("");
    nazLinky_ = label("");
    tip(nazStr_, "Název výplatního střediska");
    tip(nazNakl_, "Název nákladového střediska");
    add(right, q, "Výplatní středisko:", row({tip(f.text(this, kPrac, QStringLiteral("CSTR"), 3, Shape::Digits), "Číslo výplatního střediska"), nazStr_}));
    add(right, q, "Nákladové středisko:", row({tip(f.text(this, kPrac, QStringLiteral("CNAKL"), 3, Shape::Digits), "Číslo nákladového střediska"), nazNakl_}));
    add(right, q, "Výrobní linka:", row({f.text(this, kPrac, QStringLiteral("CLINKY"), 4, Shape::Digits), nazLinky_}));
    add(right, q, "Doba trvání PP:", row({tip(f.text(this, kPrac, QStringLiteral("CDATZ"), 10, Shape::Date), "Den započetí pracovního poměru"),
                                          label("-"),
                                          tip(f.text(this, kPrac, QStringLiteral("CDATK"), 10, Shape::Date), "Den ukončení pracovního poměru")}));
    right->addLayout(row({tip(f.check(this, kPrac, QStringLiteral("CDURC"), QStringLiteral("Smlouva na dobu určitou"), true),
                              "Zatrhněte, pokud se jedná o smlouvu na dobu určitou")}), q++, 1);
    // Unlike the other check boxes it is not bound through fields_, because the change has to be
    // confirmed first. load() sets it and vyrazeni() writes CVYR.
    cvyr_ = new vq_checkbox(QStringLiteral("Vyřazený pracovník"), this);
    cvyr_->setObjectName(QStringLiteral("CVYR"));
    tip(cvyr_, "Pracovník byl vyřazen ze seznamu");
    right->addLayout(row({cvyr_}), q++, 1);
    auto* prepocet = new QToolButton(this);
    prepocet->setText(QStringLiteral("< přepočítat"));
    prepocet->setFocusPolicy(Qt::NoFocus);
    add(right, q, "Dovolená, nárok (hodin):", row({tip(f.text(this, kPrac, QStringLiteral("CDOVOL"), 3, Shape::Decimal, 2), "Nárok na dovolenou"), prepocet}));
    add(right, q, "+ zůstatek z minulého roku. (hod):", row({tip(f.text(this, kPrac, QStringLiteral("CDOVOLZ"), 3, Shape::Decimal, 2), "Zůstatek z minula")}));
    agent_ = f.check(this, kPrac, QStringLiteral("AGENTURA"), QStringLiteral("Agentura:"), true);
    tip(agent_, "Zatrhněte jen pro zaměstnance agentur - nepočítá se mzda");
    right->addLayout(row({agent_, label("fakturováno Kč/hod:"), f.text(this, kPrac, QStringLiteral("AGENT_KC"), 5, Shape::Decimal, 2),
                          f.text(this, kPrac, QStringLiteral("AGENT_JM"), 15)}), q++, 0, 1, 2);
    zmeny_ = new QPlainTextEdit(this);
    zmeny_->setReadOnly(true);
    zmeny_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zmeny_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zmeny_->setMaximumHeight(zmeny_->fontMetrics().height() * 3 + 10);
    zmeny_->setFocusPolicy(Qt::NoFocus);
    right->addWidget(zmeny_, q++, 0, 1, 2);
    right->setRowStretch(q, 1);

    auto* outer = new QHBoxLayout(this);
    outer->addLayout(left, 1);
    outer->addSpacing(12);
    outer->addLayout(right, 1);

    // --- behaviour
    for (QLineEdit* name : {jme, pri})
        connect(name, &QLineEdit::editingFinished, this, [this] {
            if (ctx().refreshName)
                ctx().refreshName();
        });
    connect(nar, &QLineEdit::editingFinished, this, &page_hlavni::birthLeft);
    // The result of findChild is used unchecked: a new entry in kCodes needs its box made above.
    // The event filter adds the double-click that opens the picker.
    for (const CodeBox& c : kCodes) {
        auto* box = findChild<QLineEdit*>(QString::fromLatin1(c.field));
        connect(box, &QLineEdit::editingFinished, this, [this, box] { codeLeft(box); });
        box->installEventFilter(this);
    }
    // eventFilter treats a box that is not in kCodes as a date, so only date fields belong in this
    // list.
    for (const char* d : {"CDATZ", "CDATK"})
        findChild<QLineEdit*>(QString::fromLatin1(d))->installEventFilter(this);
    // load() and zvolTyp() set the option themselves with busy_ raised; without the test that
    // would come back here as if the user had chosen a type.
    connect(typy_, &vq_optiongroup::valueChanged, this, [this](int option) {
        if (!busy_)
            zvolTyp(option);
    });
    // `clicked` comes from the user and not from setChecked. The handlers and load() can therefore
    // set these boxes without starting the question or the agency switch again.
    connect(agent_, &QCheckBox::clicked, this, &page_hlavni::agentura);
    connect(cvyr_, &QCheckBox::clicked, this, &page_hlavni::vyrazeni);
    connect(zar_, &QToolButton::clicked, this, [this] {
        WorkArea* p = prac();
        const QString czar = p ? rec::get(*p, PracF::czar).trimmed() : QString();
        if (!p)
            return;
        // The dialog is given no session as an argument, so the card's session is handed over
        // through the application state before the call.
        ctx().app.shared_datasession = ctx().session.id();
        if (!vyberZarazeni(ctx().app, czar, QStringLiteral("ZARAZENI")))
            return;
        // The chosen row is read from the ZARAZENI area of the card's session. The text and its
        // code are written to the buffer together, and load() then brings them into the boxes.
        if (WorkArea* z = ctx().session.area(QStringLiteral("ZARAZENI"))) {
            const Zarazeni chosen = vybraneZarazeni(*z);
            p->replace(PracF::czar, Value(chosen.czar));
            p->replace(PracF::is_czisco, Value(chosen.isCzisco));
            load();
        }
    });
    connect(prepocet, &QToolButton::clicked, this, [this] {
        leave::prepocitatDovolenou(ctx().app, ctx().session.id());
        load();  // the entitlement the dialog wrote into the buffer
    });
}

page_hlavni::~page_hlavni() = default;

WorkArea* page_hlavni::prac() const
{
    return ctx().session.area(kPrac);
}

// A missing area or column gives a default Value instead of an error, so callers convert the
// result without checking.
Value page_hlavni::field(QStringView name) const
{
    WorkArea* a = prac();
    return a ? a->value(name).value_or(Value()) : Value();
}

void page_hlavni::put(const QString& name, const Value& value)
{
    fields_->put(kPrac, name, value);
}

// Brings the whole page in line with the buffer: values first, then what is visible or enabled,
// then the looked-up names. Init calls it once for the page, and the classification and leave
// dialogs call it again after they have written to the buffer. It can write as well, see the
// agency branch.
void page_hlavni::load()
{
    // Raised until the end, so that setting the boxes and options is not taken for the user's
    // input.
    busy_ = true;
    fields_->load();
    WorkArea* dod = ctx().session.area(QStringLiteral("DOD"));
    const bool zarAno = dod && rec::get(*dod, DodF::zar_ano);
    zarLabel_->setText(zarAno ? QStringLiteral("Klasifikace pr.CZ-ISCO:") : QStringLiteral("Pracovní zařazení:"));
    czisco_->setVisible(zarAno);
    zar_->setVisible(zarAno);
    const int cpom = int(field(PracF::cpom).integer());
    const PovoleniTypu p = povoleniTypu(cpom);
    findChild<QWidget*>(QStringLiteral("ZARM_SK"))->setEnabled(p.zarucena);
    findChild<QWidget*>(QStringLiteral("CKOD_DPP"))->setEnabled(p.kodDpp);
    const bool agency = field(PracF::agentura).logical();
    // An agency worker has type 9. A row with AGENTURA set and CPOM 1 is corrected in the buffer
    // to 9 with the text of dpom(9), and the correction is stored only with the card. The type
    // choice is locked below while the flag is on.
    if (agency) {
        typy_->setValue(moznostZTypu(9));
        if (cpom != 9) {
            put(QStringLiteral("CPOM"), Value(Decimal(9)));
            put(QStringLiteral("CPOM_TX"), Value(dpom(9)));
        }
    } else {
        typy_->setValue(moznostZTypu(cpom));
    }
    for (const char* a : {"AGENT_KC", "AGENT_JM"})
        findChild<QWidget*>(QString::fromLatin1(a))->setEnabled(agency);
    typy_->setEnabled(!agency);
    findChild<QWidget*>(QStringLiteral("M_ROZSAH"))->setEnabled(p.malyRozsah);
    for (const char* a : {"CPOM_SP", "CPOM_ZP", "CPOM_SD"})
        findChild<QWidget*>(QString::fromLatin1(a))->setEnabled(p.zahranici);
    findChild<QWidget*>(QStringLiteral("CCISH"))->setEnabled(cpom != 0 && !agency);
    cvyr_->setChecked(field(PracF::cvyr).logical());
    zmeny_->setPlainText(ctx().changeText);
    showNames();
    paintRetired();
    busy_ = false;
}

// Besides switching the boxes it resets two values that a type may not carry: CCISH goes to 0 and
// CPOM_SD to false, so neither stays behind in a disabled box. The other disabled boxes keep their
// values.
void page_hlavni::enableByType(int cpom, bool loading)
{
    const PovoleniTypu p = povoleniTypu(cpom);
    if (!p.hlavniPomer && field(PracF::ccish).integer() != 0)
        put(QStringLiteral("CCISH"), Value(Decimal(0)));
    findChild<QWidget*>(QStringLiteral("CCISH"))->setEnabled(p.hlavniPomer);
    findChild<QWidget*>(QStringLiteral("M_ROZSAH"))->setEnabled(p.malyRozsah);
    findChild<QWidget*>(QStringLiteral("ZARM_SK"))->setEnabled(p.zarucena);
    findChild<QWidget*>(QStringLiteral("CKOD_DPP"))->setEnabled(p.kodDpp);
    for (const char* a : {"CPOM_SP", "CPOM_ZP", "CPOM_SD"})
        findChild<QWidget*>(QString::fromLatin1(a))->setEnabled(p.zahranici);
    if (!p.zahranici && field(PracF::cpom_sd).logical())
        put(QStringLiteral("CPOM_SD"), Value(false));
    // The resets above went to the buffer, so the boxes are read again. busy_ keeps that reload
    // from being handled as typing.
    if (!loading) {
        busy_ = true;
        fields_->load();
        busy_ = false;
    }
}

// Reached from a click on an option and from agentura(). After a click the option is already set;
// agentura() comes with one that may not be, and then it is set under busy_ so that valueChanged
// does not call this a second time.
void page_hlavni::zvolTyp(int option)
{
    const int cpom = typZMoznosti(option);
    if (typy_->value() != option) {
        busy_ = true;
        typy_->setValue(option);
        busy_ = false;
    }
    // CPOM and its text must be in the buffer before enableByType, which reloads the boxes from
    // there.
    put(QStringLiteral("CPOM"), Value(Decimal(cpom)));
    put(QStringLiteral("CPOM_TX"), Value(dpom(cpom)));
    enableByType(cpom, false);
}

// Switching on forces type 9 and locks the type choice. Switching off unlocks the choice but
// leaves the type at 9 until the user picks another.
void page_hlavni::agentura(bool on)
{
    if (agent_->isChecked() != on)
        agent_->setChecked(on);  // the binding writes AGENTURA
    if (on)
        zvolTyp(moznostZTypu(9));
    for (const char* a : {"AGENT_KC", "AGENT_JM"})
        findChild<QWidget*>(QString::fromLatin1(a))->setEnabled(on);
    typy_->setEnabled(!on);
}

// By the time this runs the click has already changed the box, so each refusal sets it back. CVYR
// goes to the buffer and takes effect with the card's save.
void page_hlavni::vyrazeni(bool on)
{
    vq_proc& vq = *ctx().app.vq;
    const QString name =
        field(PracF::cjme).text().trimmed() + QStringLiteral("  ") + field(PracF::cpri).text().trimmed();
    if (on) {
        const ui::Answer a = vq.zprava({QStringLiteral("Opravdu si přejete vyřadit pracovníka\n\n") + name + QStringLiteral(" ?"),
                                        QStringLiteral("Dotaz"), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No});
        if (a != ui::Answer::Yes) {
            cvyr_->setChecked(false);
            paintRetired();
            return;
        }
        cvyr_->setChecked(true);
        put(QStringLiteral("CVYR"), Value(true));
        // The rows follow the card's save; No is the default.
        retireRows_ = vq.zprava({otazkaRadku(), ctx().app.msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}) ==
                      ui::Answer::Yes;
    } else {
        const ui::Answer a = vq.zprava({QStringLiteral("Opravdu si přejete zařadit pracovníka\n\n") + name +
                                            QStringLiteral("\n\nmezi aktivní pracovníky?"),
                                        QStringLiteral("Dotaz"), ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No});
        if (a != ui::Answer::Yes) {
            cvyr_->setChecked(true);
            paintRetired();
            return;
        }
        cvyr_->setChecked(false);
        put(QStringLiteral("CVYR"), Value(false));
        // Drops an earlier Yes about the rows, in case the worker was retired and taken back
        // before saving.
        retireRows_ = false;
    }
    paintRetired();
}

// Works only if the closing save stored the card, the user agreed to the rows and CVYR is still
// set. The flag is lowered before the work, so a further call does nothing.
void page_hlavni::afterSave(bool saved)
{
    if (!saved || !retireRows_ || !field(PracF::cvyr).logical())
        return;
    retireRows_ = false;
    WorkArea* dod = ctx().session.area(QStringLiteral("DOD"));
    // The period comes from DOD; without that table the application's current period is used,
    // which toInt turns into 0 if it is not a number.
    const int period = dod ? int(rec::get(*dod, DodF::dobdz).toInt64()) : ctx().app.obdobi.toInt();
    vyraditRadky(ctx().app, ctx().session, ctx().employee, field(PracF::cdatk).date(), period);
}

// The normal colour is taken from the page and not from the box, whose own palette may still hold
// the red.
void page_hlavni::paintRetired()
{
    QPalette look = cvyr_->palette();
    look.setColor(QPalette::WindowText, cvyr_->isChecked() ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    cvyr_->setPalette(look);
}

// Entry 0, the insurer, is left out because its name is kept in CPOJ_TX. A code of 0, an unknown
// code or a missing table gives an empty label.
void page_hlavni::showNames()
{
    DataSession& s = ctx().session;
    auto nameOf = [&](const CodeBox& c) -> QString {
        WorkArea* a = s.area(QString::fromLatin1(c.alias));
        const qint64 n = field(QString::fromLatin1(c.field)).integer();
        if (!a || n == 0)
            return {};
        // The search moves the record of an area that others in the session use as well, so the
        // position is noted here and restored after the loop.
        const qint64 at = a->recno();
        QString out;
        for (a->goTop(); !a->eof(); a->skip(1))
            if (a->value(QString::fromLatin1(c.code)).value_or(Value()).integer() == n) {
                out = a->value(QString::fromLatin1(c.name)).value_or(Value()).text().trimmed();
                break;
            }
        a->go(at);
        return out;
    };
    nazStr_->setText(nameOf(kCodes[1]));
    nazNakl_->setText(nameOf(kCodes[2]));
    nazLinky_->setText(nameOf(kCodes[3]));
}

// Checks a typed code when its box is left. Zero means no code and clears the insurer's name, a
// known number is accepted, and an unknown one opens the picker. Each way ends with the boxes
// reloaded and the names shown again.
void page_hlavni::codeLeft(QLineEdit* box)
{
    if (busy_)
        return;
    const CodeBox* c = codeOf(box);
    if (!c)
        return;
    const qint64 n = field(QString::fromLatin1(c->field)).integer();
    if (n == 0) {
        if (QString::fromLatin1(c->field) == QStringLiteral("CPOJ"))
            put(QStringLiteral("CPOJ_TX"), Value(QString()));
        busy_ = true;
        fields_->load();
        busy_ = false;
        showNames();
        return;
    }
    WorkArea* a = ctx().session.area(QString::fromLatin1(c->alias));
    bool known = false;
    if (a) {
        const qint64 at = a->recno();
        // For POJ the number must also belong to a health insurer: one found only on a row flagged
        // jdpp counts as unknown and opens the picker. The loop steps once past the match before
        // it ends, and the record is then put back, so the insurer's row is searched for again
        // below to get its name.
        for (a->goTop(); !a->eof() && !known; a->skip(1))
            known = a->value(QString::fromLatin1(c->code)).value_or(Value()).integer() == n &&
                    (QString::fromLatin1(c->alias) != QStringLiteral("POJ") || isHealthInsurer(*a));
        a->go(at);
    }
    // The typed number matches nothing, so there is no row to preselect.
    if (!known)
        pickCode(box, false);
    else if (QString::fromLatin1(c->field) == QStringLiteral("CPOJ")) {
        for (a->goTop(); !a->eof(); a->skip(1))
            if (rec::get(*a, PojF::jcis).toInt64() == n && isHealthInsurer(*a)) {
                put(QStringLiteral("CPOJ_TX"), a->value(PojF::jnaz).value_or(Value()));
                break;
            }
    }
    busy_ = true;
    fields_->load();
    busy_ = false;
    showNames();
}

// Lets the user choose a row and writes its code to the field. `preselect` passes the current code
// to the picker, as a double-click does. A box without an entry in kCodes, or a table that is not
// open, does nothing.
void page_hlavni::pickCode(QLineEdit* box, bool preselect)
{
    const CodeBox* c = codeOf(box);
    WorkArea* a = c ? ctx().session.area(QString::fromLatin1(c->alias)) : nullptr;
    if (!a)
        return;
    const bool poj = QString::fromLatin1(c->alias) == QStringLiteral("POJ");
    // Limits the list to the rows that codeLeft accepts too. The filter stays on the shared area
    // until cleared, so an early return added below would leave later searches in POJ seeing
    // insurers only.
    if (poj)
        a->setFilter([](WorkArea& w) { return isHealthInsurer(w); });
    ctx().app.shared_datasession = ctx().session.id();
    const Value current = field(QString::fromLatin1(c->field));
    a->goTop();
    pickers::fmvybstr(ctx().app, QString::fromLatin1(c->alias), QString::fromLatin1(c->code), QString::fromLatin1(c->name),
                      preselect ? current : Value());
    // The choice is read from the record the area stands on after the picker. At the end of the
    // table there is none, and the field stays as it was.
    if (!a->eof()) {
        put(QString::fromLatin1(c->field), a->value(QString::fromLatin1(c->code)).value_or(Value()));
        if (poj)
            put(QStringLiteral("CPOJ_TX"), a->value(PojF::jnaz).value_or(Value()));
    }
    if (poj)
        a->clearFilter();
    busy_ = true;
    fields_->load();
    busy_ = false;
    showNames();
}

// Offers the beginning of the birth number once the date of birth is entered, worked out from the
// date, the surname and the sex. A number already there is kept, and an empty result changes
// nothing.
void page_hlavni::birthLeft()
{
    if (!field(PracF::crodc).text().trimmed().isEmpty())
        return;
    const QString start =
        zacatekRodnehoCisla(field(PracF::cnar).date(), field(PracF::cpri).text(), field(PracF::is_pohlavi).text());
    if (start.isEmpty())
        return;
    put(QStringLiteral("CRODC"), Value(start));
    // The box is set directly, without a full reload, so that the user can go on typing the rest.
    if (auto* rc = findChild<QLineEdit*>(QStringLiteral("CRODC")))
        rc->setText(start);
}

// Handles the double-clicks of the boxes on which the constructor installed it: a code box opens
// its picker, one of the two date boxes the calendar. Returning true keeps the double-click from
// the box, which would otherwise select text.
bool page_hlavni::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return CardPage::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    if (codeOf(box)) {
        pickCode(box, true);
        return true;
    }
    // The object name is the field name, so it serves for both reading and writing.
    const QString name = box->objectName();
    const QDate d = field(name).date();
    ctx().app.shared_datasession = ctx().session.id();
    // With no valid date in the field the calendar opens on today, while the field's own date is
    // still passed along as it is.
    const QDate chosen = pickers::fmkalendar(ctx().app, d.isValid() ? d : QDate::currentDate(), d, true, false);
    put(name, Value(chosen));
    busy_ = true;
    fields_->load();
    busy_ = false;
    return true;
}

// The factory that cardPages() lists for page 1. The page belongs to `parent`, which Init sets to
// the page frame.
CardPage* makePageHlavni(CardContext& context, QWidget* parent)
{
    return new page_hlavni(context, parent);
}

}  // namespace dufo::employees
