/*
 * Runs the modal entry of one sick-pay item under the earlier rules, with the layout and limits
 * taken from the form and its kind_. Init creates the item, builds the controls bound to it and
 * loads or presets it. After that, handlers change the item through the rule functions and ukaz
 * copies it back to the screen, so the item and not the boxes holds the truth. Tables are reached
 * through the data session shared by the caller, including PRUM1 with the basis of the average.
 * uloz stores the item and closes the dialog only when a record number comes back.
 */
#include "sickness/ui/fmnem08.h"

#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmvyber.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "records/slm.h"
#include "sickness/earlier_rules.h"
#include "sickness/session_tables.h"
#include "sickness/ui/fmslozkan.h"
#include "sickness/ui/fmvypprum.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dufo::sickness {

namespace {

// A property of the record object as the bound controls take it.
template <class T>
constexpr rec::Field<nemoc, T> prop(T nemoc::*member, const char* name, int width = 0)
{
    // These properties belong to no table column, so the column text stays empty. Only n_cislo
    // passes a width, 18; the others leave it at 0.
    return {member, name, u"", 0, 'C', width, 0, 0};
}

// One column of the computed block: its caption, the days counted and the daily amount (none
// for the days without benefit).
struct RateColumn {
    const char* caption;
    Decimal nemoc::*days;
    Decimal nemoc::*rate;
};

// The position in the list is also the index into dny_ and sazby_, so both must have room for the
// longest list, six columns. A form without rates gets the empty list and no columns.
const std::vector<RateColumn>& rateColumns(EntryForm form)
{
    static const std::vector<RateColumn> rules2008 = {
        {"0,-", &nemoc::n_dnu0, nullptr},          {"25%", &nemoc::n_dnu25, &nemoc::n_cas25},
        {"60%", &nemoc::n_dnu60, &nemoc::n_cas60}, {"66%", &nemoc::n_dnu66, &nemoc::n_cas66},
        {"72%", &nemoc::n_dnu72, &nemoc::n_cas72}, {"69%", &nemoc::n_dnu691, &nemoc::n_cas691},
    };
    // Two columns carry the same caption, 69%, but count in different members, n_dnu69 and
    // n_dnu691. The 69% column of the list above uses n_dnu691, so the caption does not identify
    // the member.
    static const std::vector<RateColumn> rules2004 = {
        {"25%", &nemoc::n_dnu25, &nemoc::n_cas25},
        {"69%", &nemoc::n_dnu69, &nemoc::n_cas69},
        {"69%", &nemoc::n_dnu691, &nemoc::n_cas691},
    };
    static const std::vector<RateColumn> none;
    switch (form) {
    case EntryForm::Nem08:
        return rules2008;
    case EntryForm::Slozkan:
        return rules2004;
    default:
        return none;
    }
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// Without focus the box is skipped by Tab and by the mouse; its text comes from ukaz.
QLineEdit* shown(QWidget* parent, int width)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(width);
    return box;
}

// Null is accepted because the small layout leaves some controls out, which lets applyEditable
// pass its controls without asking. A line edit turns read-only, so its text stays legible, while
// other widgets are disabled.
void setEditable(QWidget* w, bool on)
{
    if (!w)
        return;
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setReadOnly(!on);
        box->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    } else {
        w->setEnabled(on);
    }
}

// A number typed into a box (a comma or a point), whole part only.
qint64 typedNumber(const QLineEdit* box)
{
    // An empty box gives 0, the value that ukaz shows as an empty prac_ or slm_.
    return box->text().trimmed().toLongLong();
}

}  // namespace

fmnem08::fmnem08(AppState& app, QWidget* parent) : fmnem08(app, EntryForm::Nem08, parent) {}

// No control is made here, since the controls bind to item_, which exists only from Init on. The
// methods that use them therefore need Init to have run.
fmnem08::fmnem08(AppState& app, EntryForm form, QWidget* parent)
    : frmmodal(app, parent), form_(form), kind_(earlierFormKind(form))
{
    setWindowTitle(QStringLiteral("Nemocenská dávka - složka mzdy"));
}

fmnem08::~fmnem08() = default;

int fmnem08::dobdz()
{
    return settingsOf(session()).dobdz;
}

bool fmnem08::Init(const QList<Value>& params)
{
    const bool novy = params.value(0).logical();
    const qint64 pracX = params.value(1).number().toInt64();
    // The item must exist before build, which binds the controls to its members.
    item_ = makeEarlierItem(app(), session(), form_);
    build();
    // A stored item gets its editable set at once through nastav; a new one gets it when vyber has
    // taken a component. A new item with pracX 0 starts without an employee.
    if (!novy) {
        item_->nacti();
        employeeOf(session(), item_->n_prac);
        nastav();
    } else if (pracX != 0) {
        if (const std::optional<rec::PRAC> e = employeeOf(session(), pracX)) {
            item_->n_prac = pracX;
            item_->n_jmp = e->cpri.trimmed() + QLatin1Char(' ') + e->cjme.trimmed();
        }
    }
    ukaz();
    return true;
}

void fmnem08::build()
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(buildItem());
    // The small layout has no payment, benefits or recalculation buttons. Code that also serves
    // the small layout tests those pointers for null before use.
    if (!kind_.small) {
        box->addWidget(buildPayment());
        box->addWidget(buildBenefits());
    }

    auto* buttons = new QHBoxLayout;
    if (!kind_.small) {
        tprepocpru_ = new vq_commandbutton(QStringLiteral("Přepočítat průměr"), this);
        tprepocb_ = new vq_commandbutton(QStringLiteral("Přepočítat podle průměru"), this);
        otaznik_ = new vq_commandbutton(QStringLiteral("?"), this);
        otaznik_->setToolTip(QStringLiteral("Zobrazí podklady pro výpočet průměru"));
        connect(tprepocpru_, &QPushButton::clicked, this, [this] { prepocetPrumeru(); });
        // Passing false keeps the average as it stands and recalculates only what follows from it.
        connect(tprepocb_, &QPushButton::clicked, this, [this] { prepocet(false); });
        connect(otaznik_, &QPushButton::clicked, this, [this] { podklady(); });
        buttons->addWidget(tprepocpru_);
        buttons->addWidget(tprepocb_);
        buttons->addWidget(otaznik_);
    }
    buttons->addStretch(1);
    if (!kind_.banner.isEmpty()) {
        auto* banner = new QLabel(kind_.banner, this);
        banner->setObjectName(QStringLiteral("banner"));
        banner->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
        buttons->addWidget(banner);
        buttons->addStretch(1);
    }
    ulozit_ = new vq_commandbutton(QStringLiteral("Uložit"), this);
    ulozit_->setToolTip(QStringLiteral("Ctrl + Enter"));
    konec_ = new vq_commandbutton(QStringLiteral("Storno"), this);
    konec_->setToolTip(QStringLiteral("Esc"));
    connect(ulozit_, &QPushButton::clicked, this, [this] { uloz(); });
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ulozit_);
    buttons->addWidget(konec_);
    box->addLayout(buttons);
}

QWidget* fmnem08::buildItem()
{
    // The bound controls refer to members of this object, so item_ must not be replaced while they
    // live.
    nemoc& n = *item_;
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);

    prac_ = new vq_tbox(page);
    prac_->setObjectName(QStringLiteral("n_prac"));
    prac_->setFixedWidth(80);
    // The pattern also admits an empty text, so the number can be deleted. The small layout sets
    // no such limit of five digits.
    if (!kind_.small)
        prac_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), prac_));
    jmp_ = shown(page, 220);
    obd_ = shown(page, 70);
    slm_ = new vq_tbox(page);
    slm_->setObjectName(QStringLiteral("n_slm"));
    slm_->setFixedWidth(50);
    slm_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), slm_));
    sln_ = shown(page, 220);
    datod_ = controls_.date(page, n, prop(&nemoc::n_datod, "n_datod"));
    datdo_ = controls_.date(page, n, prop(&nemoc::n_datdo, "n_datdo"));
    cislo_ = controls_.text(page, n, prop(&nemoc::n_cislo, "n_cislo", 18));
    ukon_ = controls_.check(page, n, prop(&nemoc::n_ukon, "n_ukon"),
                            kind_.small ? QStringLiteral("Ukončeno v tomto období") : QStringLiteral("Ukončena"));
    ukon_->setFocusPolicy(Qt::StrongFocus);
    uraz_ = controls_.check(page, n, prop(&nemoc::pr_uraz, "pr_uraz"), QStringLiteral("Pracovní úraz"));

    // Opening a picker by double click takes the focus from the box, which then emits
    // editingFinished. picking_ stops that signal from starting a second search, and isVisible
    // stops one that comes while the dialog is hidden.
    connect(prac_, &QLineEdit::editingFinished, this, [this] {
        if (!picking_ && isVisible())
            pracovnik(false);
    });
    connect(slm_, &QLineEdit::editingFinished, this, [this] {
        if (!picking_ && isVisible())
            vyber(false);
    });
    onDoubleClick(prac_, [this] { pracovnik(true); });
    onDoubleClick(slm_, [this] { vyber(true); });
    controls_.onLeave(datod_, [this] {
        opustDatod(*item_);
        ukaz();
    });
    controls_.onLeave(datdo_, [this] {
        // True means that the rule changed the date just typed, so the user is told before ukaz
        // shows the new one.
        if (opustDatdo(kind_, *item_))
            app().vq->info(QStringLiteral("Opravil jsem datum !"));
        ukaz();
    });
    // One handler serves both boxes: d tells which date of the item to replace. The calendar's
    // answer goes into the item and reaches the box through ukaz.
    for (vq_datum* d : {datod_, datdo_})
        onDoubleClick(d, [this, d] {
            QDate& field = d == datod_ ? item_->n_datod : item_->n_datdo;
            field = kalendar(field, false);
            ukaz();
        });

    g->addWidget(caption(QStringLiteral("Pracovník:"), page), 0, 0);
    g->addWidget(prac_, 0, 1);
    g->addWidget(jmp_, 0, 2, 1, 3);
    g->addWidget(caption(QStringLiteral("Období:"), page), 0, 5);
    g->addWidget(obd_, 0, 6);
    g->addWidget(caption(QStringLiteral("Složka mzdy:"), page), 1, 0);
    g->addWidget(slm_, 1, 1);
    g->addWidget(sln_, 1, 2, 1, 3);
    g->addWidget(caption(QStringLiteral("Datum od:"), page), 2, 0);
    g->addWidget(datod_, 2, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("do:"), page), 2, 3);
    g->addWidget(datdo_, 2, 4);
    g->addWidget(caption(kind_.small ? QStringLiteral("Doklad:") : QStringLiteral("Číslo dokladu:"), page), 3, 0);
    g->addWidget(cislo_, 3, 1, 1, 4);
    g->addWidget(ukon_, 4, 1, 1, 2);
    g->addWidget(uraz_, 4, 4);
    if (!kind_.small) {
        pokrac_ = controls_.check(page, n, prop(&nemoc::n_pokrac, "n_pokrac"),
                                  QStringLiteral("Pokračování v nemoci po dnech:"));
        pokrac_->setFocusPolicy(Qt::StrongFocus);
        pokrd_ = new vq_tbox(page);
        pokrd_->setObjectName(QStringLiteral("n_pokrd"));
        pokrd_->setFixedWidth(50);
        pokrd_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), pokrd_));
        hodp_ = controls_.number(page, n, prop(&nemoc::n_hodp, "n_hodp"), QStringLiteral("99.9"));
        hodp_->setFixedWidth(50);
        // This box is not bound through controls_, so its number is stored by hand here and
        // written back by ukaz.
        connect(pokrd_, &QLineEdit::editingFinished, this, [this] { item_->n_pokrd = int(typedNumber(pokrd_)); });
        // The rule runs first, because the days box is then opened or locked by the flag as the
        // item holds it.
        controls_.onLeave(pokrac_, [this] {
            zmenPokrac(*item_);
            setEditable(pokrd_, item_->n_pokrac);
            ukaz();
        });
        controls_.onLeave(hodp_, [this] {
            // An employee who is not found counts with zero daily hours.
            const std::optional<rec::PRAC> e = employeeOf(session(), item_->n_prac);
            opustHodp(*item_, e ? e->chodd : Decimal());
            ukaz();
        });
        g->addWidget(pokrac_, 5, 1, 1, 3);
        g->addWidget(pokrd_, 5, 4);
        g->addWidget(caption(QStringLiteral("1. den odpracováno hodin:"), page), 6, 1, 1, 3);
        g->addWidget(hodp_, 6, 4);
    }
    // These boxes take part in the Enter handling of eventFilter; pokrac_ is null in the small
    // layout.
    for (QWidget* w : std::initializer_list<QWidget*>{ukon_, pokrac_})
        if (w)
            w->installEventFilter(this);
    g->setColumnStretch(7, 1);
    return page;
}

QWidget* fmnem08::buildPayment()
{
    nemoc& n = *item_;
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    zaplat_ = controls_.check(page, n, prop(&nemoc::n_zaplat, "n_zaplat"), QStringLiteral("Zaplatit v tomto měsíci"));
    zaplat_->setFocusPolicy(Qt::StrongFocus);
    zaplat_->installEventFilter(this);
    datzapl_ = controls_.date(page, n, prop(&nemoc::n_datzapl, "n_datzapl"));
    datzod_ = controls_.date(page, n, prop(&nemoc::n_datzod, "n_datzod"));
    datzdo_ = controls_.date(page, n, prop(&nemoc::n_datzdo, "n_datzdo"));
    // The calculated average is shown for comparison and stays locked, while prum_ beside it holds
    // the average in use and may differ from it.
    prump_ = controls_.number(page, n, prop(&nemoc::n_prump, "n_prump"), QStringLiteral("999999.99"));
    controls_.setReadOnly(prump_, true);
    prum_ = controls_.number(page, n, prop(&nemoc::n_prum, "n_prum"), QStringLiteral("99999.99"));
    castka_ = controls_.number(page, n, prop(&nemoc::n_castka, "n_castka"), QStringLiteral("999999.99"));
    for (QWidget* w : {static_cast<QWidget*>(prump_), static_cast<QWidget*>(prum_), static_cast<QWidget*>(castka_)})
        w->setFixedWidth(100);
    // Entering the box runs a rule on the item before the user types, so the box must be redrawn
    // at once to offer the current value.
    controls_.onEnter(datzod_, [this] {
        vstupDatzod(*item_);
        controls_.show();
    });
    controls_.onEnter(datzdo_, [this] {
        vstupDatzdo(*item_);
        controls_.show();
    });
    // The paid period can be edited only while payment this month is ticked.
    controls_.onLeave(zaplat_, [this] {
        setEditable(datzod_, item_->n_zaplat);
        setEditable(datzdo_, item_->n_zaplat);
    });
    controls_.onLeave(datzod_, [this] {
        opustDatzod(*item_);
        ukaz();
    });
    controls_.onLeave(datzdo_, [this] {
        opustDatzdo(*item_);
        ukaz();
    });
    // The date already paid up to may lie in any month, so the calendar is not limited here,
    // unlike for the two dates of the paid period below.
    onDoubleClick(datzapl_, [this] {
        item_->n_datzapl = kalendar(item_->n_datzapl, false);
        ukaz();
    });
    for (vq_datum* d : {datzod_, datzdo_})
        onDoubleClick(d, [this, d] {
            QDate& field = d == datzod_ ? item_->n_datzod : item_->n_datzdo;
            field = kalendar(field, true);
            ukaz();
        });

    g->addWidget(zaplat_, 0, 0, 1, 2);
    g->addWidget(caption(QStringLiteral("Zaplaceno již do:"), page), 0, 2);
    g->addWidget(datzapl_, 0, 3);
    g->addWidget(caption(QStringLiteral("Datum od:"), page), 1, 0);
    g->addWidget(datzod_, 1, 1);
    g->addWidget(caption(QStringLiteral("do:"), page), 1, 2);
    g->addWidget(datzdo_, 1, 3);
    g->addWidget(caption(QStringLiteral("Vypočtený průměr:"), page), 2, 0);
    g->addWidget(prump_, 2, 1);
    g->addWidget(caption(QStringLiteral("Použitý průměr:"), page), 2, 2);
    g->addWidget(prum_, 2, 3);
    g->addWidget(caption(form_ == EntryForm::Slozkan ? QStringLiteral("Částka pro dávku")
                                                     : QStringLiteral("Částka dávky:"),
                         page),
                 3, 0);
    g->addWidget(castka_, 3, 1);
    g->setColumnStretch(4, 1);
    return page;
}

QWidget* fmnem08::buildBenefits()
{
    nemoc& n = *item_;
    auto* group = new QGroupBox(QStringLiteral("NEMOCENSKÉ DÁVKY:"), this);
    auto* g = new QGridLayout(group);
    const bool rules2008 = form_ == EntryForm::Nem08;
    vz90_ = controls_.number(group, n, prop(&nemoc::n_vz90, "n_vz90"), QStringLiteral("9999.99"));
    vz100_ = controls_.number(group, n, prop(&nemoc::n_vz100, "n_vz100"), QStringLiteral("9999.99"));
    g->addWidget(caption(rules2008 ? QStringLiteral("Redukovaný DVZ 90/60:") : QStringLiteral("VZ - 90/60"), group), 0,
                 0);
    g->addWidget(vz90_, 0, 1);
    g->addWidget(caption(rules2008 ? QStringLiteral("100/60:") : QStringLiteral("VZ - 100/60"), group), 0, 2);
    g->addWidget(vz100_, 0, 3);
    g->addWidget(caption(QStringLiteral("Dny:"), group), 2, 0);
    g->addWidget(caption(QStringLiteral("Kč/den:"), group), 3, 0);
    const std::vector<RateColumn>& columns = rateColumns(form_);
    // Grid column 0 holds the row captions, so entry i goes to column i + 1. In the 2008 list, 60%
    // has index 2 and stands in column 3, with its days in row 2 and its rate in row 3.
    for (int i = 0; i < int(columns.size()); ++i) {
        const RateColumn& c = columns[size_t(i)];
        auto* head = caption(QString::fromUtf8(c.caption), group);
        head->setAlignment(Qt::AlignCenter);
        g->addWidget(head, 1, i + 1);
        dny_[size_t(i)] = controls_.number(group, n, prop(c.days, "dny"), QStringLiteral("9999.99"));
        g->addWidget(dny_[size_t(i)], 2, i + 1);
        // A column without a rate leaves its cell blank and its place in sazby_ unset.
        if (c.rate) {
            sazby_[size_t(i)] = controls_.number(group, n, prop(c.rate, "sazba"), QStringLiteral("9999.99"));
            g->addWidget(sazby_[size_t(i)], 3, i + 1);
        }
    }
    for (vq_tbox* b : {vz90_, vz100_})
        controls_.setReadOnly(b, true);
    // The loop covers the full arrays, so places beyond the form's columns, or without a rate, are
    // passed over as null.
    for (size_t i = 0; i < dny_.size(); ++i)
        for (vq_tbox* b : {dny_[i], sazby_[i]})
            if (b) {
                controls_.setReadOnly(b, true);
                b->setFixedWidth(70);
            }
    return group;
}

// Bound controls are refreshed first, then the boxes that controls_ does not know. Employee and
// component 0 appear as empty boxes, but n_pokrd 0 appears as 0. Text typed into these boxes and
// not yet stored in the item is overwritten.
void fmnem08::ukaz()
{
    controls_.show();
    const nemoc& n = *item_;
    prac_->setText(n.n_prac == 0 ? QString() : QString::number(n.n_prac));
    jmp_->setText(n.n_jmp);
    obd_->setText(Period(n.n_obd).format());
    slm_->setText(n.n_slm == 0 ? QString() : QString::number(n.n_slm));
    sln_->setText(n.n_sln);
    if (pokrd_)
        pokrd_->setText(QString::number(n.n_pokrd));
}

void fmnem08::applyEditable(const EarlierEditable& e)
{
    setEditable(prac_, e.prac);
    setEditable(slm_, e.slm);
    setEditable(datod_, e.datod);
    setEditable(datdo_, e.datdo);
    setEditable(cislo_, e.cislo);
    setEditable(ukon_, e.ukon);
    setEditable(pokrac_, e.pokrac);
    setEditable(pokrd_, e.pokrd);
    setEditable(hodp_, e.hodp);
    setEditable(zaplat_, e.zaplat);
    setEditable(datzapl_, e.datzapl);
    setEditable(datzod_, e.datzod);
    setEditable(datzdo_, e.datzdo);
    setEditable(prum_, e.prum);
    setEditable(castka_, e.castka);
    // These buttons are missing in the small layout and need a test of their own, since
    // setEditable is not used for them. ulozit_ is built in both layouts.
    for (QPushButton* b : {tprepocpru_, tprepocb_, otaznik_})
        if (b)
            b->setEnabled(e.prepocty);
    ulozit_->setEnabled(e.ulozit);
}

void fmnem08::nastav()
{
    // The qualified name is needed: inside the class, plain nastav would find this method, which
    // takes no arguments.
    applyEditable(sickness::nastav(kind_, *item_, dobdz()));
}

// A typed number that employeeOf finds is taken directly; an unknown one or a double click opens
// the picker. Either way the employee is then read from the row on which PRAC stands, so this
// relies on the search and the picker leaving it there. With PRAC at end of file the item keeps
// its employee, and ukaz puts the old number back over the typed one.
void fmnem08::pracovnik(bool doubleClick)
{
    const qint64 typed = typedNumber(prac_);
    if (doubleClick || !employeeOf(session(), typed)) {
        picking_ = doubleClick;
        pickers::fmvyprac(app(), typed, QStringLiteral("PRAC"));
        picking_ = false;
    }
    if (WorkArea* prac = session().area(QStringLiteral("PRAC")); prac && !prac->eof()) {
        rec::PRAC e;
        rec::read(e, *prac);
        item_->n_prac = e.ccis.toInt64();
        item_->n_jmp = e.cpri.trimmed() + QLatin1Char(' ') + e.cjme.trimmed();
    }
    ukaz();
}

// A typed component is taken without a picker only when it lies in the range of this form and has
// a name in the session. In the other cases the picker opens and the row on which SLM then stands
// is taken, unless it is at end of file.
void fmnem08::vyber(bool doubleClick)
{
    const int typed = int(typedNumber(slm_));
    std::optional<QString> name;
    if (!doubleClick && inComponentRange(kind_, typed))
        name = componentName(session(), typed);
    if (name) {
        item_->n_slm = typed;
        item_->n_sln = name->trimmed();
    } else {
        if (forms::frm_admin* fa = app().frm_app) {
            // first() needs an existing element, so an empty list gets a placeholder before the
            // component limit is written into it.
            if (fa->aParam.isEmpty())
                fa->aParam.append(Value(false));
            fa->aParam.first() = Value(componentLimit(kind_));
        }
        picking_ = doubleClick;
        pickers::fmvyber(app(), typed);
        picking_ = false;
        if (WorkArea* slm = session().area(QStringLiteral("SLM")); slm && !slm->eof()) {
            item_->n_slm = int(rec::get(*slm, rec::SLM::F::lcis).toInt64());
            item_->n_sln = rec::get(*slm, rec::SLM::F::lnaz).trimmed();
        }
    }
    // The editable set is judged from the item, so this has to follow the change of component.
    nastav();
    ukaz();
}

QDate fmnem08::kalendar(const QDate& date, bool onlyMonth)
{
    // For a date of the paid period, calendarMonth chooses the month to open, while the item's own
    // date is still passed as the current one.
    const QDate show = onlyMonth ? calendarMonth(date, dobdz()) : date;
    return pickers::fmkalendar(app(), show, date, true, onlyMonth);
}

void fmnem08::prepocet(bool average)
{
    // The average has to be renewed before prepocet, so that the recalculation sees the new one.
    if (average)
        item_->prumer();
    item_->prepocet();
    ukaz();
    // After a recalculation without a new average the focus goes to the amount if it can be
    // edited, otherwise to the save button.
    if (!average)
        (castka_ && !castka_->isReadOnly() ? static_cast<QWidget*>(castka_) : ulozit_)->setFocus();
}

void fmnem08::prepocetPrumeru()
{
    // Success is remembered so that podklady shows the basis of this calculation instead of
    // building another. The focus then goes to the average in use, ready to be adjusted.
    if (sickness::prepocetPrumeru(app(), *item_, dobdz()))
        ownBasis_ = true;
    ukaz();
    prum_->setFocus();
}

void fmnem08::podklady()
{
    // The basis kept in the item is used only if the average was calculated in this dialog and
    // PRUM1 is still open. Otherwise podkladyPrumeru supplies the days and the amount.
    Basis basis{item_->n_prumdny, item_->n_prumcas};
    const bool own = ownBasis_ && session().area(QStringLiteral("PRUM1"));
    if (!own)
        basis = podkladyPrumeru(app(), session(), kind_, *item_);
    if (WorkArea* prum1 = session().area(QStringLiteral("PRUM1")))
        prum1->goTop();
    // Set before fmvypprum is constructed, so that it can work in this session, where PRUM1 is
    // open.
    app().shared_datasession = dataSession();
    fmvypprum(app(), this).run({Value(basis.dny), Value(basis.castka)});
    // A basis made just for viewing is closed again; one from the user's own calculation stays
    // open for the next look, until Unload.
    if (!own)
        static_cast<void>(session().close(QStringLiteral("PRUM1")));
}

void fmnem08::uloz()
{
    // Ctrl+Enter gets here without the button, so a disabled save has to be refused again.
    if (!ulozit_->isEnabled())
        return;
    // With Ctrl+Enter the cursor may still be in a box whose text is not in the item. If 123 was
    // just typed into slm_, this signal runs vyber(false) first, and the save then works with the
    // component it took.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        emit box->editingFinished();
    const SaveResult r = ulozPolozku(app(), session(), kind_, *item_);
    ukaz();
    // The dialog stays open with the cursor on the component, so that the user can fill it in and
    // save again.
    if (r.missingComponent) {
        slm_->setFocus();
        return;
    }
    // Zero means that no row was written, so the dialog stays open with the entries kept.
    if (r.recnX == 0)
        return;
    // The number is stored twice: recnX_ is read by runEarlierForm, vysledek is the general result
    // of a modal form. Both are set before accept closes the dialog.
    recnX_ = r.recnX;
    vysledek = Value(Decimal(recnX_));
    accept();
}

void fmnem08::Unload()
{
    // The session belongs to the caller and lives on, so a basis left open by the user's
    // calculation is closed here.
    static_cast<void>(session().close(QStringLiteral("PRUM1")));
}

void fmnem08::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key and Key_Enter the one on the keypad; both save when pressed with
    // Ctrl. Other keys go to the base form.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::ControlModifier)) {
        uloz();
        return;
    }
    frmmodal::keyPressEvent(event);
}

bool fmnem08::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Plain Enter on a watched check box moves on to the next control, and returning true
        // keeps the dialog from handling the key too. With Ctrl the event passes through, so that
        // keyPressEvent can save.
        if (enter && !(key->modifiers() & Qt::ControlModifier) && qobject_cast<QCheckBox*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return frmmodal::eventFilter(watched, event);
}

qint64 runEarlierForm(AppState& app, DataSession& session, EntryForm form, bool novy, qint64 pracX, QWidget* parent)
{
    // The session must be shared before the form is made, so that the form joins the caller's
    // tables instead of starting without them.
    app.shared_datasession = session.id();
    const std::unique_ptr<fmnem08> f = makeEarlierForm(app, form, parent);
    // The order of the values is fixed by Init, which reads novy at index 0 and the employee at
    // index 1.
    f->run({Value(novy), Value(Decimal(pracX))});
    return f->recnX();
}

}  // namespace dufo::sickness
