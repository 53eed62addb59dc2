// The wage calculator window.
#include "monthly/ui/calculator/fmkalkul.h"

#include "forms/ui/escape.h"
#include "monthly/ui/calculator/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dufo::monthly {

using PracF = rec::PRAC::F;

namespace {

const QString kPrac = QStringLiteral("PRAC");
const QString kPracV = QStringLiteral("PRAC_V");

// Both tips are plain UTF-8 literals because the row tables below hold const char*. They must pass
// through QString::fromUtf8; fromLatin1 would garble the accented letters.
const char* const kHrubaTip = "Vypočtená hrubá mzda - měsíční data, trvalé srážky, nemocenská";
const char* const kDanTip = "Daň z příjmů";

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// --- KalkulBox

KalkulBox::KalkulBox(int digits, int decimals, QWidget* parent) : vq_tbox(parent), decimals_(decimals)
{
    // The whole part may hold grouping spaces, so its limit grows by one character per three
    // digits: 7 digits give 7 + 7 / 3 = 9 characters, enough for "1 234 567". The limit counts
    // digits and spaces together.
    QString pattern = QStringLiteral("\\s*-?[0-9 ]{0,%1}").arg(digits + digits / 3);
    // With decimals == 0 the pattern has no separator at all, so a comma or a point cannot be
    // typed. Otherwise both are taken, whatever setValue() shows.
    if (decimals > 0)
        pattern += QStringLiteral("([.,][0-9]{0,%1})?").arg(decimals);
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern + QStringLiteral("\\s*")), this));
    setAlignment(Qt::AlignRight);
    // The width allows for the digits, the separator with its decimals, and two characters more. A
    // box of 7 digits without decimals is 7 + 0 + 2 = 9 zeros wide, plus 12 pixels.
    const int chars = digits + (decimals > 0 ? decimals + 1 : 0) + 2;
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    setValue(0);
}

Decimal KalkulBox::value() const
{
    // The validator lets an empty box and a lone minus through, and both read as zero. Text that
    // Decimal::parse rejects is zero as well, so callers get a number in each case and cannot tell
    // "nothing typed" from 0.
    const QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0;
    return Decimal::parse(t).value_or(Decimal(0));
}

void KalkulBox::setValue(const Decimal& v)
{
    // The rounding goes into the text, so a later value() returns the rounded number and not the
    // one passed in. For a bound input box that is also what its leave handler writes to the
    // record. setText() does not send left(), so filling a box starts no recomputation.
    QString t = v.round(decimals_).toString(decimals_);
    t.replace(u'.', u',');
    setText(t);
}

void KalkulBox::focusOutEvent(QFocusEvent* e)
{
    vq_tbox::focusOutEvent(e);
    // The reasons listed are those of a user moving on, and of setFocus() called from code. Window
    // activation, popups and the rest fall to default, so a message box or the employee picker
    // opening over the window does not count as leaving the box.
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        // A box that is disabled while it has the focus loses the focus too; that is no entry by
        // the user and must not reach the leave handlers.
        if (isEnabled() && !isReadOnly())
            emit left();
        break;
    default:
        break;
    }
}

bool KalkulBox::event(QEvent* e)
{
    // Esc is the window's "Konec": the box learns of it before the window takes it
    if (e->type() == QEvent::ShortcutOverride)
        escape_ = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    // The event goes on to the base class unaccepted, so Esc still works as a shortcut. tcisLeft()
    // later reads the flag through lastKeyEscape().
    return vq_tbox::event(e);
}

void KalkulBox::keyPressEvent(QKeyEvent* e)
{
    // Set again for key presses that come without a ShortcutOverride. Another key clears the flag,
    // so it tells of the last key only.
    escape_ = e->key() == Qt::Key_Escape;
    // Enter reports the value but keeps the focus in the box. Leaving the box afterwards sends
    // left() a second time with the same value, so the connected handlers have to bear being run
    // twice.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit left();
        return;
    }
    vq_tbox::keyPressEvent(e);
}

void KalkulBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    vq_tbox::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

// --- fmkalkul

fmkalkul::fmkalkul(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Mzdová kalkulačka"));
    setHelpTopic(140);

    // The handlers connected from here on use kalk_, which is null until Init() creates it.
    // Nothing in the constructor may trigger them; setValue() and setText() do not.
    auto* top = new QGridLayout;
    top->addWidget(label(QStringLiteral("Pracovník:"), this), 0, 0);
    tcis_ = new KalkulBox(10, 0, this);
    tcis_->setObjectName(QStringLiteral("tcis"));
    tcis_->setAlignment(Qt::AlignLeft);
    connect(tcis_, &KalkulBox::left, this, &fmkalkul::tcisLeft);
    connect(tcis_, &KalkulBox::doubleClicked, this, &fmkalkul::tcisPicker);
    tjmeno_ = new QLabel(this);
    tjmeno_->setObjectName(QStringLiteral("tjmeno"));
    tjmeno_->setFrameShape(QFrame::StyledPanel);
    tjmeno_->setMinimumWidth(260);
    txt_ = new QLabel(this);
    txt_->setObjectName(QStringLiteral("txt"));
    auto* who = new QHBoxLayout;
    who->addWidget(tcis_);
    who->addWidget(tjmeno_, 1);
    who->addSpacing(20);
    who->addWidget(txt_);
    top->addLayout(who, 0, 1, 1, 5);

    top->addWidget(label(QStringLiteral("Pracovní poměr:"), this), 1, 0);
    tpom_ = new vq_combobox(this);
    tpom_->setObjectName(QStringLiteral("tpom"));
    top->addWidget(tpom_, 1, 1);
    // activated() is sent for a choice made by the user, not for setCurrentIndex(), so
    // showLoaded() can set the list without starting a recomputation. The index is a position in
    // appom(), which holds only because Init() fills the list in that same order.
    connect(tpom_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < appom().size())
            kalk_->prac().cpom = appom().at(i).code;
        vypocet(false);
    });
    top->addWidget(label(QStringLiteral("Zdanění:"), this), 1, 2);
    tzdaneni_ = new vq_combobox(this);
    tzdaneni_->setObjectName(QStringLiteral("tzdaneni"));
    top->addWidget(tzdaneni_, 1, 3);
    // The same pattern as the list before it, with azdan() giving the codes. The code must be in
    // the record before vypocet() runs.
    connect(tzdaneni_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < azdan().size())
            kalk_->prac().czdan = azdan().at(i).code;
        vypocet(false);
    });
    auto* days = new QHBoxLayout;
    days->addWidget(label(QStringLiteral("Počet kal. dnů v PP:"), this));
    days->addWidget(addBox(QStringLiteral("tdny_celk"), 2, 0, QStringLiteral("dny_pp")));
    mr_ = addCheck(QStringLiteral("cmb_m_rozsah"), QStringLiteral("MR"), QStringLiteral("m_rozsah"),
                   QStringLiteral("Zaměstnání malého rozsahu"), true);
    days->addSpacing(12);
    days->addWidget(mr_);
    days->addStretch(1);
    top->addLayout(days, 1, 4, 1, 2);
    top->setColumnStretch(5, 1);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildInputs());
    left->addWidget(buildResults());
    left->addStretch(1);
    middle->addLayout(left);
    middle->addWidget(buildAllowances());

    auto* checks = new QVBoxLayout;
    checks->setSpacing(2);
    checks->addWidget(addCheck(QStringLiteral("tpstat"), QStringLiteral("Zdravotní pojištění platí stát"),
                               QStringLiteral("cpstat"), {}, false));
    checks->addWidget(addCheck(
        QStringLiteral("tpdopzpza"),
        QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel"),
        QStringLiteral("cpdopzpza"),
        QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel  - z důvodů "
                       "uvedených v § 207 až § 209 zákoníku práce."),
        false));
    checks->addWidget(addCheck(QStringLiteral("cpzamslsp"),
                               QStringLiteral("Sleva na soc. pojistném  zaměstnavatele od 1.2.2023"),
                               QStringLiteral("cpzamslsp"),
                               QStringLiteral("Uplatnění slevy SP zaměstnavatelem pro okruh osob"), false));
    checks->addWidget(addCheck(QStringLiteral("cpduchslsp"), QStringLiteral("Sleva SP 6.5 % st.důch ze mzdy od 1.1.2025"),
                               QStringLiteral("cpduchslsp"), QStringLiteral("6.5% sleva SP str.důch. ze mzdy"), false));
    const QString nbsp(QChar(0x00A0));
    checks->addWidget(addCheck(
        QStringLiteral("cpzachsp"),
        QStringLiteral("SP 28,8 % z") + nbsp + QStringLiteral("vyměř. základu - záchranáře, hasičského záchr. sboru podniku"),
        QStringLiteral("cpzachsp"), QStringLiteral("28.8% odvod soc. pojistění zaměstnavatelem"), false));
    checks->addWidget(addCheck(
        QStringLiteral("cpsp_iv"),
        QStringLiteral("SP 26,8 % z") + nbsp + QStringLiteral("vyměř. základu,  kteří vykonávají činnost v rizikovém zam."),
        QStringLiteral("cpsp_iv"),
        QStringLiteral("SP 26,8 % z") + nbsp
            + QStringLiteral("vyměř. základu,  kteří vykonávají činnost v rizikovém zaměstnání"),
        false));

    tinfo_ = new QLabel(QStringLiteral("Daň v hlavním PP č.p:"), this);
    tinfo_->setObjectName(QStringLiteral("tinfo"));
    tinfo_->setToolTip(QStringLiteral("Daň je placena u pracovníka v hlavním pracovním poměru"));
    storno_ = new QPushButton(QStringLiteral("Konec"), this);
    storno_->setObjectName(QStringLiteral("Storno"));
    // Enter belongs to the number boxes, which recompute on it. In a dialog an autoDefault button
    // could be pressed by the same key and end the window.
    storno_->setAutoDefault(false);
    forms::escapeClicks(*this, *storno_);
    connect(storno_, &QPushButton::clicked, this, [this] { release_form(); });
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(checks, 1);
    auto* end = new QVBoxLayout;
    end->addStretch(1);
    end->addWidget(tinfo_);
    end->addWidget(storno_, 0, Qt::AlignRight);
    bottom->addLayout(end);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addLayout(top);
    box->addLayout(middle);
    box->addLayout(bottom);
}

fmkalkul::~fmkalkul() = default;

// Closing takes the focus from the current box, which can send left() once more. With closing_ set
// the handlers that check it return before they compute, open the picker or ask a question.
void fmkalkul::Release()
{
    closing_ = true;
}

// Creates an input box tied to a field of the working record in both directions: refresh() fills
// it from the field through bindings_, and leaving it writes the field and recomputes.
KalkulBox* fmkalkul::addBox(const QString& name, int digits, int decimals, const QString& field, const QString& tip)
{
    auto* b = new KalkulBox(digits, decimals, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    bindings_.push_back({b, field});
    if (!field.isEmpty())
        connect(b, &KalkulBox::left, this, [this, b, field] {
            if (closing_)
                return;
            // The record has to take the typed number first. vypocet() computes from the record
            // and ends in refresh(), which overwrites the box from the same field, so without this
            // line the entry would vanish.
            kalk_->prac().set(field, Value(b->value()));
            vypocet(true);
        });
    return b;
}

// Creates a result box. Its object name serves as the record field too, so a name must be a real
// field; s400p and s600p are the exceptions, which refresh() fills from members of the calculator.
KalkulBox* fmkalkul::addOutput(const QString& name, int digits, int decimals, const QString& tip)
{
    auto* b = new KalkulBox(digits, decimals, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setEnabled(false);
    bindings_.push_back({b, name});
    return b;
}

QCheckBox* fmkalkul::addCheck(const QString& name, const QString& text, const QString& field, const QString& tip,
                              bool inTabOrder)
{
    QCheckBox* c = inTabOrder ? new QCheckBox(text, this) : new vq_checkbox(text, this);
    c->setObjectName(name);
    c->setToolTip(tip);
    if (!field.isEmpty()) {
        bindings_.push_back({c, field});
        // clicked() and not toggled(): refresh() calls setChecked() on these boxes after each
        // computation, and toggled() would start the next computation from there.
        connect(c, &QCheckBox::clicked, this, [this, c, field] {
            if (closing_)
                return;
            kalk_->prac().set(field, Value(c->isChecked()));
            vypocet(false);
        });
    }
    return c;
}

QWidget* fmkalkul::buildInputs()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(heading(QStringLiteral("Zadaná:"), w), 0, 1);
    g->addWidget(heading(QStringLiteral("Výpočet:"), w), 0, 2);
    g->addWidget(label(QStringLiteral("Hrubá mzda"), w), 1, 0);
    // Not made by addBox(), because leaving this box has to do more than store the field: it also
    // ends the backward search. The binding to S400 is therefore added by hand.
    tzaklad_ = new KalkulBox(7, 0, this);
    tzaklad_->setObjectName(QStringLiteral("tzaklad"));
    tzaklad_->setToolTip(QStringLiteral("Zadejte hrubou mzdu pro výpočet čisté"));
    bindings_.push_back({tzaklad_, QStringLiteral("S400")});
    connect(tzaklad_, &KalkulBox::left, this, [this] {
        if (closing_)
            return;
        kalk_->prac().S400 = tzaklad_->value();
        // A typed gross wage means computing forward. The flag must be cleared before vypocet(),
        // which reads it to choose the focus target and hands over to the calculator; otherwise
        // the search from the net could go on.
        kalk_->vyp_hrubou = false;
        hrubou_->setChecked(false);
        vypocet(true);
    });
    g->addWidget(tzaklad_, 1, 1);
    s400p_ = addOutput(QStringLiteral("s400p"), 7, 0, QString::fromUtf8(kHrubaTip));
    g->addWidget(s400p_, 1, 2);
    g->addWidget(label(QStringLiteral("Čistá mzda:"), w), 2, 0);
    tt600_ = new KalkulBox(6, 0, this);
    tt600_->setObjectName(QStringLiteral("tt600"));
    tt600_->setToolTip(QStringLiteral("Zadejte čistou mzdu pro výpočet hrubé"));
    bindings_.push_back({tt600_, QStringLiteral("S600")});
    // The net box has its own handler too, since a net amount may first need the user's consent to
    // a backward computation.
    connect(tt600_, &KalkulBox::left, this, &fmkalkul::netLeft);
    g->addWidget(tt600_, 2, 1);
    s600p_ = addOutput(QStringLiteral("s600p"), 6, 0, QStringLiteral("Vypočtená čistá mzda"));
    g->addWidget(s600p_, 2, 2);
    hrubou_ = new QCheckBox(QStringLiteral("Počítat hrubou"), w);
    hrubou_->setObjectName(QStringLiteral("vyp_hrubou"));
    // Only the flag changes here. The numbers follow at the next recomputation, when a box is left
    // or a list or check box is used.
    connect(hrubou_, &QCheckBox::clicked, this, [this](bool on) { kalk_->vyp_hrubou = on; });
    g->addWidget(hrubou_, 2, 3);
    g->setColumnStretch(4, 1);
    return w;
}

QWidget* fmkalkul::buildResults()
{
    auto* w = new QGroupBox(this);
    auto* g = new QGridLayout(w);
    int row = 0;
    const QString hdr[] = {QStringLiteral("Ze mzdy"), QStringLiteral("Sl. 6.5% "), QStringLiteral("Z nákladů"),
                           QStringLiteral("Sleva z nákl.")};
    for (int i = 0; i < 4; ++i)
        g->addWidget(heading(hdr[i], w), row, i + 1);
    ++row;
    g->addWidget(label(QStringLiteral("SP:"), w), row, 0);
    g->addWidget(addOutput(QStringLiteral("S550"), 6, 0, QStringLiteral("Sociální pojištění ze mzdy")), row, 1);
    g->addWidget(addOutput(QStringLiteral("slv_65_sp"), 6, 0, QStringLiteral("Sleva SP zaměstnavatel")), row, 2);
    g->addWidget(addOutput(QStringLiteral("S500"), 6, 0, QStringLiteral("Sociální pojištění z nákladů")), row, 3);
    g->addWidget(addOutput(QStringLiteral("sleva_sp"), 6, 0, QStringLiteral("Sleva SP zaměstnavatel")), row, 4);
    ++row;
    // The health insurance row fills only columns 1 and 3, so it gets its own headings for these
    // two instead of the four above.
    g->addWidget(heading(QStringLiteral("Ze mzdy"), w), row, 1);
    g->addWidget(heading(QStringLiteral("Z nákladů"), w), row, 3);
    ++row;
    g->addWidget(label(QStringLiteral("ZP:"), w), row, 0);
    g->addWidget(addOutput(QStringLiteral("S560"), 6, 0, QStringLiteral("Zdravotní pojištění ze mzdy")), row, 1);
    g->addWidget(addOutput(QStringLiteral("S510"), 6, 0, QStringLiteral("Zdravotní pojištění z nákladů")), row, 3);
    ++row;
    // One entry per result row. The field is at once the record field and the name that box()
    // searches, so renaming one here also affects texty(), which looks up S490 and S492.
    const struct {
        const char* caption;
        const char* field;
        int digits;
        const char* tip;
    } lines[] = {{"Základ pro SP:", "S495", 7, "Základ pro sociální pojištění"},
                 {"Základ pro ZP:", "S496", 7, "Základ pro zdarvotní pojištění"},
                 {"Základ pro DP:", "S490", 7, ""},
                 {"(z toho z dalších p.p.)", "S492", 7, ""},
                 {"Vypočítaná DP:", "S581", 6, kDanTip},
                 {"Daň.sleva (vlastní):", "S582", 6, kDanTip},
                 {"Daň.zvýhod.(děti):", "S586", 6, kDanTip},
                 {"Daň po slevách:", "S590", 6, kDanTip},
                 {"Daňový bonus:", "S596", 6, kDanTip}};
    for (const auto& l : lines) {
        // The caption spans columns 0 and 1, and the value stands in column 2, so that long
        // captions do not widen the narrow first column.
        g->addWidget(label(QString::fromUtf8(l.caption), w), row, 0, 1, 2);
        g->addWidget(addOutput(QString::fromLatin1(l.field), l.digits, 0, QString::fromUtf8(l.tip)), row, 2);
        ++row;
    }
    g->setColumnStretch(5, 1);
    return w;
}

QWidget* fmkalkul::buildAllowances()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* car = new QHBoxLayout;
    car->addWidget(label(QStringLiteral("1%,0,5%,0,25% poř. ceny auta:"), w), 1);
    car->addWidget(addBox(QStringLiteral("tpripoc"), 5, 0, QStringLiteral("cpripoc")));
    v->addLayout(car);

    auto* group = new QGroupBox(QStringLiteral("Výše měsíční slevy na DP:"), w);
    auto* g = new QGridLayout(group);
    // Here the control name and the record field differ: box("todpoc") finds the control, while
    // refresh() and the leave handler use codpoc.
    const struct {
        const char* caption;
        const char* name;
        const char* field;
    } credits[] = {{"- a) na poplatníka:", "todpoc", "codpoc"},
                   {"daň.zvýhodnění na děti", "tdan_zv", "cdan_zv"},
                   {"- c) inval.důch. 1. a 2. st.:", "todpocc", "codpocc"},
                   {"- d) inval.důch. 3. st.:", "todpoci", "codpoci"},
                   {"- e) držitel ZPP-P:", "todpocp", "codpocp"},
                   {"- f) příprava na povolání:", "todpocs", "codpocs"}};
    int row = 0;
    for (const auto& c : credits) {
        g->addWidget(label(QString::fromUtf8(c.caption), group), row, 0);
        KalkulBox* b = addBox(QString::fromLatin1(c.name), 5, 0, QString::fromLatin1(c.field));
        // Collected so that showLoaded() can enable or disable these boxes together. The car price
        // box above is not among them and keeps its state.
        credits_ << b;
        g->addWidget(b, row, 1);
        ++row;
    }
    v->addWidget(group);

    auto* rest = new QGridLayout;
    const struct {
        const char* caption;
        const char* field;
        int digits;
        const char* tip;
    } lines[] = {{"Živ.poj.zd.:", "s471", 7, kHrubaTip},
                 {"Živ.poj.osv.:", "s470", 7, kHrubaTip},
                 {"Penz.připoj.:", "dppcas", 7, kHrubaTip},
                 {"Připlatky po DP:", "pripl", 6, "Příplatky po zdanění"},
                 {"Srážky po DP:", "nedoplc", 6, ""},
                 {"Dní nemoci:", "dny_nem", 2, ""}};
    row = 0;
    for (const auto& l : lines) {
        rest->addWidget(label(QString::fromUtf8(l.caption), w), row, 0);
        rest->addWidget(addOutput(QString::fromLatin1(l.field), l.digits, 0, QString::fromUtf8(l.tip)), row, 1,
                        Qt::AlignRight);
        ++row;
    }
    v->addLayout(rest);
    v->addStretch(1);
    return w;
}

KalkulBox* fmkalkul::box(const QString& name) const
{
    // findChild() searches the whole tree, so boxes inside the group boxes are found as well. An
    // unknown name gives nullptr.
    return findChild<KalkulBox*>(name);
}

QCheckBox* fmkalkul::check(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

bool fmkalkul::usefiles()
{
    if (Kalkulacka::usefiles(app()))
        return true;
    uklid();
    return false;
}

bool fmkalkul::Init(const QList<Value>& params)
{
    // The texts are added without their codes. Position i in the list stands for entry i of
    // appom(), and likewise of azdan(), so nothing may be sorted or inserted here alone.
    for (const ListItem& i : appom())
        tpom_->addItem(i.text);
    for (const ListItem& i : azdan())
        tzdaneni_->addItem(i.text);
    txt_->setText(monthCaption(app().obdobi.toInt()));
    // From here on the handlers have a calculator to work with. It must exist before load(), which
    // computes from it and fills the window.
    kalk_ = std::make_unique<Kalkulacka>(app(), session());
    kalk_->cis = kalk_->employeeOf(params.isEmpty() ? Value() : params.first());
    kalk_->cisp = -1;
    tcis_->setValue(kalk_->cis);
    load();
    // At least 900 by 560, more where the layout asks for it: a hint of 700 by 600 gives 900 by
    // 600.
    resize(sizeHint().expandedTo(QSize(900, 560)));
    return true;
}

void fmkalkul::iprac(const Value& employee)
{
    // This method is public and can be called before Init() has made the calculator or after
    // Release(); in both cases there is nothing to show.
    if (!kalk_ || closing_)
        return;
    const Kalkulacka::Loaded l = kalk_->iprac(employee);
    if (!l.ran)
        return;
    tcis_->setValue(kalk_->cis);
    showLoaded(l);
}

void fmkalkul::tcisLeft()
{
    // Three cases where leaving must not load anybody: the window is closing, Esc was the last
    // key, so the user is quitting and not entering a number, or a double click has the picker
    // open.
    if (closing_ || tcis_->lastKeyEscape() || db_cl_)
        return;
    const qint64 n = tcis_->value().toInt64();
    // Zero is accepted as it stands and means no employee. Another number must belong to an
    // employee, or the picker opens starting from it. With 0 typed, cis becomes 0 directly; with
    // an unknown 9999, pickEmployee(9999) sets cis from the picked row.
    if (n != 0 && !kalk_->isEmployee(n))
        pickEmployee(n);
    else
        kalk_->cis = n;
    load();
}

void fmkalkul::tcisPicker()
{
    if (closing_)
        return;
    // The flag covers just the time the picker is up, so that a left() sent meanwhile does not
    // open a second picker or load a half-chosen number. load() runs after it is cleared.
    db_cl_ = true;
    pickEmployee(tcis_->value().toInt64());
    db_cl_ = false;
    load();
}

void fmkalkul::pickEmployee(qint64 first)
{
    // The choice comes back as the current row of PRAC in this window's session, so the picker has
    // to be given that session before it starts.
    app().shared_datasession = dataSession();
    pickers::fmvyprac(app(), first, QStringLiteral("prac"));
    WorkArea* p = session().area(kPrac);
    // Stays 0 when PRAC is not open or stands at its end, and the calculator then goes on without
    // an employee.
    qint64 n = 0;
    if (p) {
        if (!p->eof())
            n = rec::get(*p, PracF::ccis).toInt64();
        // the picker leaves its filter of the active employees behind
        const qint64 at = p->recno();
        p->clearFilter();
        // The record number was noted before the filter was cleared, so PRAC ends on the chosen
        // row whatever clearing does to the position. Without a chosen row there is nothing to
        // return to.
        if (n != 0)
            p->go(at);
    }
    kalk_->cis = n;
    tcis_->setValue(n);
}

void fmkalkul::load()
{
    showLoaded(kalk_->valprac());
}

void fmkalkul::showLoaded(const Kalkulacka::Loaded& l)
{
    // Nothing was loaded, so the lists, the name and the boxes keep what they show.
    if (!l.ran)
        return;
    // The lists are matched by code, not by position. A code missing from the list leaves -1,
    // which shows the list without a selection.
    int kind = -1;
    for (int i = 0; i < appom().size(); ++i)
        if (appom().at(i).code == l.cpom)
            kind = i;
    tpom_->setCurrentIndex(kind);
    int tax = -1;
    for (int i = 0; i < azdan().size(); ++i)
        if (azdan().at(i).code == l.czdan)
            tax = i;
    tzdaneni_->setCurrentIndex(tax);
    tjmeno_->setText(kalk_->jmeno);
    // Only switches the check box off. vypocet() decides anew, from the kind shown, whether it is
    // enabled.
    if (l.blank)
        mr_->setEnabled(false);
    tpom_->setEnabled(kalk_->kindEnabled());
    const bool credits = kalk_->creditsEnabled();
    for (KalkulBox* b : credits_)
        b->setEnabled(credits);
    refresh();
}

void fmkalkul::netLeft()
{
    if (closing_)
        return;
    PracTables& p = kalk_->prac();
    const Decimal net = tt600_->value();
    // The amount is stored even when no question follows. In that case the method ends without a
    // recomputation, and the next refresh() still shows the typed net.
    p.S600 = net;
    if (!kalk_->asksBackward(net))
        return;
    if (app().vq->zprava({QStringLiteral("Vypočítat hrubou mzdu podle zadané částky ?"), QStringLiteral("Zpětný výpočet"),
                          ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
        == ui::Answer::Yes) {
        // Only Yes turns the search on. After No the flag keeps its earlier value, so with
        // "Počítat hrubou" already ticked the computation below still runs backward.
        kalk_->vyp_hrubou = true;
        hrubou_->setChecked(true);
    }
    vypocet(true);
}

int fmkalkul::shownKind() const
{
    // Gives -1 for a list without a selection, so vypocet() passes the kind seen on the screen and
    // not one read from the record.
    const int i = tpom_->currentIndex();
    return i >= 0 && i < appom().size() ? appom().at(i).code : -1;
}

void fmkalkul::vypocet(bool fromLeave)
{
    if (closing_)
        return;
    const int kind = shownKind();
    mr_->setEnabled(Kalkulacka::mrAllowed(kind));
    // Read before the computation, so the focus below follows the way this run was started,
    // whatever the run leaves in vyp_hrubou.
    const bool backward = kalk_->vyp_hrubou;
    kalk_->vypocet(kind);
    // Both read the results of the computation just done, so they have to follow it.
    texty();
    refresh();
    // The gross box (the net box after a search) takes the focus, unless the user has just
    // moved it into another box.
    KalkulBox* target = backward ? tt600_ : tzaklad_;
    // Qt changes the focus widget before it sends the focus-out event, so in a run started by
    // leaving a box this is already the new box. Tabbing from the car price to the first credit
    // gives that credit box, and the focus stays there. After Enter it is the box itself, which
    // also keeps the focus.
    QWidget* now = QApplication::focusWidget();
    const bool movedOn = fromLeave && now && now != target && qobject_cast<QLineEdit*>(now) && isAncestorOf(now);
    if (!movedOn) {
        // If an input box loses the focus to this call, it sends left() and its handler can run
        // vypocet(true) again. That inner run finds the focus already in a number box and leaves
        // it there, so the chain ends.
        target->setFocus(Qt::OtherFocusReason);
        // With the text selected, the next amount typed replaces the old one.
        target->selectAll();
    }
}

void fmkalkul::texty()
{
    const KalkulTexty t = kalk_->texty();
    // The results of box() are used unchecked, so these three names must match the tables in
    // buildResults() and buildAllowances().
    box(QStringLiteral("S492"))->setToolTip(t.s492Tip);
    box(QStringLiteral("S490"))->setToolTip(t.s490Tip);
    box(QStringLiteral("nedoplc"))->setToolTip(t.nedoplcTip);
    tinfo_->setText(t.info);
}

void fmkalkul::refresh()
{
    const PracTables& p = kalk_->prac();
    // Rewrites the input boxes too, so text typed but not yet left is replaced by the record's
    // value. setText() and setChecked() send neither left() nor clicked(), so no handler runs from
    // here. The employee number is not bound and is set by the loading methods.
    for (const Binding& b : bindings_) {
        if (auto* box = qobject_cast<KalkulBox*>(b.control)) {
            if (box == s400p_)
                box->setValue(kalk_->s400p);
            else if (box == s600p_)
                box->setValue(kalk_->s600p);
            else
                box->setValue(p.get(b.field).number());
        } else if (auto* c = qobject_cast<QCheckBox*>(b.control)) {
            c->setChecked(p.get(b.field).logical());
        }
    }
    hrubou_->setChecked(kalk_->vyp_hrubou);
}

// The calculator on the first demo employee.
forms::WindowDeclaration fmkalkulWindow()
{
    const QString code = QStringLiteral("FMKALKUL");
    // The code is captured by copy because the lambda lives on in the returned declaration, after
    // the local variable is gone.
    const auto first = [code](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        WorkArea* prac = s.app().vq->session().area(QStringLiteral("PRAC"));
        if (!prac || !prac->goTop() || prac->eof())
            return nullptr;
        // The employee number travels as the first window parameter, which Init() passes to
        // employeeOf().
        return forms::frameOf(forms::openRegistered(s, code, prac->value(u"CCIS").value_or(Value())));
    };
    return forms::registryWindow<fmkalkul>(
        {code, QStringLiteral("Mzdová kalkulačka"), forms::TitleRule::Fixed, forms::PassedOn::First},
        {{code, first}});
}

forms::WindowDeclarations calculatorWindows()
{
    return {fmkalkulWindow()};
}

}  // namespace dufo::monthly
