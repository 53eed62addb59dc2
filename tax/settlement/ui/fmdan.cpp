/*
 * Builds the settlement dialog from the flags of a member and keeps it in step with one Settlement
 * record. The constructor lays out the lines and binds each number box to a field of r_; Init
 * later fills in the year's texts, loads the record through otevri and shows it. From then on
 * leaving an entry box, a quick choice or an "X" ends in recompute(), which runs valcas on the
 * record and redraws the boxes. Deductions pass a check before that, child months pass dzv_prepoc.
 * Printing hands the same record to the sheet and to the write-back.
 */
#include "tax/settlement/ui/fmdan.h"

#include "forms/ui/desktop.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "tax/opening.h"
#include "tax/settlement/deduction_checks.h"
#include "tax/settlement/settlement_print.h"
#include "tax/settlement/writeback.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace dufo::tax {

namespace {

const QString kAmount = QStringLiteral("9 999 999.99");
const QString kMonths = QStringLiteral("99");
constexpr int kHelpTopic = 290;
constexpr int kFullYear = 12;

// The amount lines of the record by name.
Decimal* fieldOf(Settlement& r, const QString& name)
{
    // The keys are lower case and the name is lowered before the search, so "DZV_580" finds
    // dzv_580. An unknown name gives null, which line() and credit() do not test for: a new line
    // of the sheet needs its entry here first.
    static const QHash<QString, Decimal Settlement::*> fields = {
        {QStringLiteral("prijmy0"), &Settlement::prijmy0},     {QStringLiteral("prij_celk"), &Settlement::prij_celk},
        {QStringLiteral("pojist0"), &Settlement::pojist0},     {QStringLiteral("poj_celk"), &Settlement::poj_celk},
        {QStringLiteral("caszz"), &Settlement::caszz},         {QStringLiteral("cas7"), &Settlement::cas7},
        {QStringLiteral("cas8"), &Settlement::cas8},           {QStringLiteral("cas9"), &Settlement::cas9},
        {QStringLiteral("cas10"), &Settlement::cas10},         {QStringLiteral("cas11"), &Settlement::cas11},
        {QStringLiteral("cas12"), &Settlement::cas12},         {QStringLiteral("cas13"), &Settlement::cas13},
        {QStringLiteral("cas14"), &Settlement::cas14},         {QStringLiteral("casxx"), &Settlement::casxx},
        {QStringLiteral("zaklad"), &Settlement::zaklad},       {QStringLiteral("dan"), &Settlement::dan},
        {QStringLiteral("sleva11"), &Settlement::sleva11},     {QStringLiteral("sleva1"), &Settlement::sleva1},
        {QStringLiteral("sleva2"), &Settlement::sleva2},       {QStringLiteral("sleva3"), &Settlement::sleva3},
        {QStringLiteral("sleva4"), &Settlement::sleva4},       {QStringLiteral("sleva5"), &Settlement::sleva5},
        {QStringLiteral("sleva6"), &Settlement::sleva6},       {QStringLiteral("sleva7"), &Settlement::sleva7},
        {QStringLiteral("slevy_dp"), &Settlement::slevy_dp},   {QStringLiteral("dp_sl19"), &Settlement::dp_sl19},
        {QStringLiteral("sdp"), &Settlement::sdp},             {QStringLiteral("preplatek"), &Settlement::preplatek},
        {QStringLiteral("dzv_580"), &Settlement::DZV_580},     {QStringLiteral("dzv_586"), &Settlement::DZV_586},
        {QStringLiteral("dzv_596"), &Settlement::DZV_596},     {QStringLiteral("dan_po_sl"), &Settlement::dan_po_sl},
        {QStringLiteral("rozdil_dp"), &Settlement::rozdil_dp}, {QStringLiteral("bonusy"), &Settlement::bonusy},
        {QStringLiteral("bon_rozdil"), &Settlement::bon_rozdil}, {QStringLiteral("kompenzace"), &Settlement::kompenzace},
        {QStringLiteral("prepl_dp"), &Settlement::prepl_dp},   {QStringLiteral("dopl_bon"), &Settlement::dopl_bon},
    };
    const auto it = fields.find(name.toLower());
    return it == fields.end() ? nullptr : &(r.*(*it));
}

// A label that acts as a button.
class Click : public QObject {
public:
    // The label is the parent of the Click and deletes it with itself, which is why the callers
    // create one with new and keep no pointer to it.
    Click(QLabel* label, std::function<void()> action) : QObject(label), action_(std::move(action))
    {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The action runs when the button is let go, and the event stops here; every other event
        // goes on to the label.
        if (e->type() == QEvent::MouseButtonRelease) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

QLabel* lineCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The amount a quick-choice label shows: its caption without the parentheses and the blanks.
Decimal amountOf(const QLabel* label)
{
    // "(30 840)" becomes "30840" and so 30840. A caption that is no number, such as an empty one,
    // gives zero.
    QString t = label->text();
    t.remove(u'(').remove(u')').remove(u' ');
    return Decimal::parse(t).value_or(Decimal());
}

}  // namespace

fmdan::fmdan(forms::Desktop& desktop, const DanClen& member) : frmchild(desktop), member_(member)
{
    setWindowTitle(QStringLiteral("Výpočet daně - pracovník"));
    setHelpTopic(kHelpTopic);
    // the taxpayer and the year
    auto* head = new QHBoxLayout;
    ccis_ = new vq_tbox(this);
    jmeno_ = new vq_tbox(this);
    rok_ = new vq_tbox(this);
    // These three boxes are not bound to the record: Init writes their text itself. Without focus
    // they also stay out of the tab order.
    for (vq_tbox* b : {ccis_, jmeno_, rok_}) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    ccis_->setAlignment(Qt::AlignRight);
    ccis_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999999")) + 12);
    rok_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    jmeno_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
    head->addWidget(new QLabel(QStringLiteral("Poplatník:"), this));
    head->addWidget(ccis_);
    head->addWidget(jmeno_, 1);
    head->addSpacing(20);
    head->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    head->addWidget(rok_);

    // left: the income, the non-taxable items, the base and the tax, the children
    QGridLayout* left = column();
    line(left, QStringLiteral("prijmy0"), false);
    line(left, QStringLiteral("prij_celk"), true);
    // The flags of the member decide which lines exist at all; box() returns null for a line left
    // out here.
    if (member_.pojisteni) {
        line(left, QStringLiteral("pojist0"), false);
        line(left, QStringLiteral("poj_celk"), true);
    }
    line(left, QStringLiteral("caszz"), false);
    heading(left, QStringLiteral("hlava_cas"));
    const QStringList items = member_.produkty
                                  ? QStringList{"cas7", "cas8", "cas9", "cas10", "cas11", "cas12", "cas13", "cas14"}
                                  : QStringList{"cas7", "cas8", "cas9", "cas10", "cas11", "cas12"};
    // Each line takes the next free row, so the order of the calls is the order on the screen. The
    // heading of the products has to come just before cas9.
    for (int i = 0; i < items.size(); ++i) {
        if (member_.produkty && items[i] == u"cas9")
            heading(left, QStringLiteral("hlava_prispevky"));
        const int row = line(left, items[i], true);
        // The section texts run parallel to the deductions: cas7 is item 0 and gets t8, cas12 gets
        // t13, and with the products cas14 gets t15.
        law(left, row, QStringLiteral("t%1").arg(8 + i));
        // The field name is captured by value, because the action runs long after this loop has
        // ended.
        controls_.onLeave(boxes_.value(items[i]), [this, f = items[i]] { checked(f); });
    }
    line(left, QStringLiteral("casxx"), false);
    line(left, QStringLiteral("zaklad"), false);
    line(left, QStringLiteral("dan"), false);
    heading(left, QStringLiteral("hlava_deti"));
    for (int n = 1; n <= 3; ++n)
        child(left, n);
    // The stretch goes to an empty row below the last one, so spare height does not pull the lines
    // apart.
    left->setRowStretch(left->rowCount(), 1);

    // right: the credits, the advances, the child credit and the result
    QGridLayout* right = column();
    heading(right, QStringLiteral("hlava_slevy"));
    // t16 belongs to the heading itself: rowCount() - 1 is the row that heading() has just filled.
    if (member_.produkty)
        law(right, right->rowCount() - 1, QStringLiteral("t16"));
    if (member_.exekuce)
        line(right, QStringLiteral("sleva11"), true);
    const char* const labels[] = {"t2", "t3", "t4", "t5", "t6", "t7"};
    // With the student flag this adds sleva1 to sleva6, without it sleva1 to sleva5. sleva7
    // follows separately, since its empty label makes credit() offer the minimum wage instead of
    // an amount of the year.
    for (int i = 1; i <= (member_.student ? 6 : 5); ++i)
        credit(right, QStringLiteral("sleva%1").arg(i), QString::fromLatin1(labels[i - 1]));
    if (member_.student)
        credit(right, QStringLiteral("sleva7"), QString());
    for (const char* f : {"slevy_dp", "dp_sl19"})
        line(right, QString::fromLatin1(f), false);
    line(right, QStringLiteral("sdp"), true);
    line(right, QStringLiteral("preplatek"), false);
    // The upper case matters: popisek() looks the caption up by the exact name, while fieldOf()
    // and the box map use lower case.
    line(right, QStringLiteral("DZV_580"), true);
    line(right, QStringLiteral("DZV_586"), true);
    line(right, QStringLiteral("DZV_596"), true);
    for (const char* f : {"dan_po_sl", "rozdil_dp"})
        line(right, QString::fromLatin1(f), false);
    line(right, QStringLiteral("bonusy"), true);
    for (const char* f : {"bon_rozdil", "kompenzace"})
        line(right, QString::fromLatin1(f), false);
    heading(right, QStringLiteral("hlava_doplatek"));
    line(right, QStringLiteral("prepl_dp"), false);
    line(right, QStringLiteral("dopl_bon"), false);
    right->setRowStretch(right->rowCount(), 1);

    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    tisk_->setObjectName(QStringLiteral("tisk"));
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    konec_->setObjectName(QStringLiteral("konec"));
    for (QPushButton* b : {tisk_, konec_})
        b->setAutoDefault(false);
    forms::escapeClicks(*this, *konec_);
    connect(tisk_, &QPushButton::clicked, this, &fmdan::print);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(tisk_);
    bottom->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addSpacing(6);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
}

forms::frmparent* fmdan::create(forms::Desktop& desktop, const QString& code)
{
    // An unknown code opens nothing and returns null.
    const DanClen* m = danClen(code);
    if (!m)
        return nullptr;
    auto* w = new fmdan(desktop, *m);
    // The session is joined before Init runs, because Init loads the settlement through session().
    // With no shared session, or one that no longer exists, the window keeps the session it was
    // built with.
    const int shared = desktop.app().shared_datasession;
    if (shared > 0 && desktop.app().sessions->session(shared))
        w->joinSession(shared);
    return w;
}

QGridLayout* fmdan::column()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    g->setColumnStretch(0, 1);
    return g;
}

// A line of the sheet: its caption and its box; returns its row.
int fmdan::line(QGridLayout* g, const QString& field, bool entered)
{
    // An empty QGridLayout already counts one row, so the first line lands in row 1, and each
    // later one below the last.
    const int row = g->rowCount();
    Decimal* value = fieldOf(r_, field);
    // The box is bound to the field inside r_, which lives as long as the dialog. Code that
    // changes r_ directly must call controls_.show() for the box to follow.
    vq_tbox* b = controls_.number(this, *value, kAmount);
    b->setObjectName(field);
    // A computed line takes the window's background, so it does not look like an entry box; an
    // entered one recomputes the settlement when it is left.
    if (!entered) {
        controls_.setReadOnly(b, true);
        QPalette shown = b->palette();
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        b->setPalette(shown);
    } else
        controls_.onLeave(b, [this] { recompute(); });
    boxes_.insert(field.toLower(), b);
    g->addWidget(lineCaption(popisek(member_.code, field), this), row, 0);
    g->addWidget(b, row, 1);
    return row;
}

void fmdan::heading(QGridLayout* g, const QString& key)
{
    // The heading spans the caption and box columns and uses up a row of its own, which moves the
    // next line down.
    auto* l = new QLabel(popisek(member_.code, key), this);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    g->addWidget(l, g->rowCount(), 0, 1, 2);
}

// The read-only box with the law's section beside a line.
void fmdan::law(QGridLayout* g, int row, const QString& name)
{
    auto* b = new vq_tbox(this);
    b->setObjectName(name);
    b->setEnabled(false);
    // The width is measured on a long sample text, so the boxes of all rows are equally wide
    // whatever the year puts in them.
    b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("§35/odst.4,§35ba odst.1")) + 14);
    laws_.insert(name, b);
    g->addWidget(b, row, 2, 1, 2);
}

// A credit with its quick choice (the year's amount, or for the pre-school credit the minimum
// wage) and its "X".
void fmdan::credit(QGridLayout* g, const QString& field, const QString& label)
{
    const int row = line(g, field, true);
    // The actions below keep this pointer into r_, so they write the record and not the box;
    // recompute() then brings the box up to date.
    Decimal* value = fieldOf(r_, field);
    auto* amount = new QLabel(label.isEmpty() ? QStringLiteral("max.min.mzda") : QString(), this);
    amount->setObjectName(label.isEmpty() ? QStringLiteral("min_mzda") : label);
    auto* x = new QLabel(QStringLiteral("X"), this);
    quick_.insert(field, amount);
    clear_.insert(field, x);
    // Without a label the choice is dmzdar times the number of children, but at least once: deti 0
    // or 1 gives dmzdar, deti 3 gives three times as much. With a label the amount is read from
    // the caption at the click, since Init sets that text only after the dialog is built.
    if (label.isEmpty())
        new Click(amount, [this, value] {
            *value = r_.dmzdar * Decimal(std::max(1, r_.deti));
            recompute();
        });
    else
        new Click(amount, [this, value, amount] {
            *value = amountOf(amount);
            recompute();
        });
    new Click(x, [this, value] {
        *value = 0;
        recompute();
    });
    g->addWidget(amount, row, 2);
    g->addWidget(x, row, 3);
}

// A child row: "1.", "2." or "3.", its months and its "X".
void fmdan::child(QGridLayout* g, int n)
{
    const int row = g->rowCount();
    // A reference into the record, so the box, the label and the "X" of a row all work on the same
    // count.
    int& months = n == 1 ? r_.td1 : n == 2 ? r_.td2 : r_.td3;
    const QString name = QStringLiteral("td%1").arg(n);
    vq_tbox* b = controls_.number(this, months, kMonths);
    b->setObjectName(name);
    // The third row holds months times children: two children for the whole year are 24, which has
    // to be typed, as the label beside it enters only 12.
    b->setToolTip(n == 3 ? QStringLiteral("Počet měsíců daňového zvýhodnění x počet dětí")
                         : QStringLiteral("Počet měsíců daňového zvýhodnění"));
    controls_.onLeave(b, [this] { childMonths(); });
    boxes_.insert(name, b);
    auto* label = new QLabel(QStringLiteral("%1.").arg(n), this);
    auto* x = new QLabel(QStringLiteral("X"), this);
    quick_.insert(name, label);
    clear_.insert(name, x);
    // Capturing months by reference is valid after child() returns, because it refers to the field
    // in r_ and not to a local variable.
    new Click(label, [this, &months] {
        months = kFullYear;
        childMonths();
    });
    new Click(x, [this, &months] {
        months = 0;
        childMonths();
    });
    auto* cell = new QHBoxLayout;
    cell->addWidget(label);
    cell->addWidget(b);
    cell->addWidget(x);
    cell->addStretch(1);
    g->addLayout(cell, row, 0, 1, 2);
}

bool fmdan::Init(const QList<Value>& params)
{
    // The parameters go by position, the employment number and then the year; a missing or
    // non-numeric one counts as 0.
    const qint64 ccis = params.value(0).isNumeric() ? params.value(0).number().toInt64() : 0;
    const int year = params.value(1).isNumeric() ? params.value(1).number().toInt() : 0;
    const Texty t = texty(year);
    const QString texts[] = {t.t2, t.t3, t.t4, t.t5, t.t6, t.t7};
    // Index 0 to 5 stands for sleva1 to sleva6, and a credit the member lacks is skipped. Only
    // sleva1 has a substitute for an empty text; sleva7 keeps the caption from credit().
    for (int i = 0; i < 6; ++i)
        if (QLabel* l = quick_.value(QStringLiteral("sleva%1").arg(i + 1)))
            l->setText(texts[i].isEmpty() && i == 0 ? QStringLiteral("30840") : texts[i]);
    // t8 to t16 in order; t14, t15 and t16 have a box only in members with the products and are
    // skipped elsewhere.
    const QString lawTexts[] = {t.t8, t.t9, t.t10, t.t11, t.t12, t.t13, t.t14, t.t15, t.t16};
    for (int i = 0; i < 9; ++i)
        if (vq_tbox* b = laws_.value(QStringLiteral("t%1").arg(8 + i)))
            b->setText(lawTexts[i]);

    QString title;
    // On false the boxes have not been shown from the record and the head is still empty.
    if (!otevri(app(), session(), ccis, year, r_, &title))
        return false;
    setWindowTitle(title);
    ccis_->setText(QString::number(r_.qprac));
    // The name is whatever follows the first 15 characters of the title, so the title otevri
    // builds must keep exactly this prefix.
    jmeno_->setText(title.mid(QStringLiteral("Výpočet daně - ").size()));
    // A name longer than the box shows its beginning rather than its end.
    jmeno_->setCursorPosition(0);
    rok_->setText(QString::number(r_.qrok));
    caszzShown_ = r_.caszz;
    controls_.show();
    return true;
}

void fmdan::recompute()
{
    valcas(r_);
    caszzShown_ = r_.caszz;
    controls_.show();
}

void fmdan::checked(const QString& field)
{
    const KontrolaOdpoctu k = kontrolaOdpoctu(member_.code, field, r_, caszzShown_);
    if (k.runs) {
        vq_tbox* b = boxes_.value(field);
        // A passed check clears the red, a failed one sets it and shows the message. A check that
        // did not run leaves the colour as it was. The entry itself is not changed here.
        b->setStyleSheet(k.message.isEmpty() ? QString() : QStringLiteral("background-color: #ff0000;"));
        if (!k.message.isEmpty())
            app().vq->zprava({k.message, app().msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    }
    recompute();
}

void fmdan::childMonths()
{
    // The month counts go through dzv_prepoc first, so that valcas works on its results.
    dzv_prepoc(r_);
    recompute();
}

void fmdan::print()
{
    // The sheet comes first, then the refund. The outcome of zapisVratky is not used, because it
    // tells the clerk about errors and refusals itself.
    tiskVypoctu(app(), session(), r_);
    zapisVratky(app(), session(), r_);
    tisk_->setFocus();
}

}  // namespace dufo::tax
