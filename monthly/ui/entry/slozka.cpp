/*
 * Keeps one wage row in `row` and mirrors it in ten boxes. Leaving a number box or a date box
 * copies the typed text into `row`, lets the rule functions change it, and writes the boxes again
 * from `row`. Because that rewrite covers all the boxes, typed numbers must be read first or they
 * are lost. An event filter on the boxes adds what the signals do not give: component choice, date
 * picking and arrow keys between rows. The owner fills `row`, `ctx`, `obdobi` and `dat1` before it
 * calls nastav and refresh.
 */
#include "monthly/ui/entry/slozka.h"

#include "forms/ui/pickers/fmkalendar.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace dufo::entry {

namespace {

// A number box with the entry mask of `digits` whole places and `decimals` decimals.
vq_tbox* numberBox(QWidget* parent, int digits, int decimals)
{
    auto* e = new vq_tbox(parent);
    // With 3 digits and 2 decimals the pattern is -?\d{0,3}([,.]\d{0,2})?, so "-12,5" and an empty
    // box pass and "1234" does not.
    QString pattern = QStringLiteral("-?\\d{0,%1}").arg(digits);
    if (decimals > 0)
        pattern += QStringLiteral("([,.]\\d{0,%1})?").arg(decimals);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    e->setAlignment(Qt::AlignRight);
    // One character each for the separator and the sign: 3 digits and 2 decimals give 3 + 3 + 1 =
    // 7 nines.
    const int chars = digits + (decimals > 0 ? decimals + 1 : 0) + 1;
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, u'9')) + 12);
    return e;
}

// Text that does not parse counts as zero, so a half-typed number never stops the calculation.
Decimal numberOf(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(u',', u'.');
    return Decimal::parse(t).value_or(Decimal(0));
}

// A date box's text without a digit.
bool blankDate(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

void showNumber(QLineEdit* e, const Decimal& v, int decimals)
{
    e->setText(v.toString(decimals).replace(u'.', u','));  // a decimal comma; both are read
}

}  // namespace

slozka::slozka(AppState& app, QWidget* parent) : QWidget(parent), app_(app)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    tslm_ = numberBox(this, 3, 0);
    tnazev_ = new QLineEdit(this);
    tnazev_->setReadOnly(true);
    tnazev_->setFixedWidth(tnazev_->fontMetrics().horizontalAdvance(QString(22, u'n')) + 12);
    ttyp_ = new QLineEdit(this);
    ttyp_->setReadOnly(true);
    ttyp_->setAlignment(Qt::AlignCenter);
    ttyp_->setFixedWidth(ttyp_->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
    tdatod_ = new vq_datum(this);
    tdatdo_ = new vq_datum(this);
    for (vq_datum* d : {tdatod_, tdatdo_})
        d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 34);
    tdnu_ = numberBox(this, 2, 1);
    thod_ = numberBox(this, 3, 2);
    tcena_ = numberBox(this, 6, 2);
    tcastka_ = numberBox(this, 9, 2);
    tproc_ = numberBox(this, 3, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{tslm_, tnazev_, ttyp_, tdatod_, tdatdo_, tdnu_, thod_, tcena_,
                                                      tcastka_, tproc_}) {
        l->addWidget(w);
        // eventFilter works only for boxes registered here.
        w->installEventFilter(this);
    }
    l->addStretch(1);
    tnazev_->setFocusPolicy(Qt::NoFocus);
    ttyp_->setFocusPolicy(Qt::NoFocus);

    connect(tdatod_, &QLineEdit::editingFinished, this, [this] { dateLeft(true); });
    connect(tdatdo_, &QLineEdit::editingFinished, this, [this] { dateLeft(false); });
    for (vq_tbox* b : {tdnu_, thod_, tcena_, tproc_})
        connect(b, &QLineEdit::editingFinished, this, [this, b] { numberLeft(b); });
    // Leaving the amount only stores it. No calculation follows, so a typed amount is not replaced
    // at this point.
    connect(tcastka_, &QLineEdit::editingFinished, this, [this] { row.castka = numberOf(tcastka_); });
    setComponentOpen(false);
    Init();
}

// Empties the values and the boxes but leaves the links to neighbouring rows, the holidays, the
// callback and the enabled state alone. Call nastav again after filling the new row.
void slozka::Init()
{
    row = RowValues{};
    ctx = RowContext{};
    obdobi = 0;
    dat1 = QDate();
    old = Decimal(0);
    refresh();
}

void slozka::setComponentOpen(bool open)
{
    tslm_->setEnabled(open);
}

// The open boxes follow from `row`, so fill it first. The component box is not touched here;
// setComponentOpen governs it.
void slozka::nastav(bool standing)
{
    standing_ = standing;
    const OpenBoxes b = openBoxes(row, standing);
    tdatod_->setEnabled(b.dates);
    tdatdo_->setEnabled(b.dates);
    tdnu_->setEnabled(b.days);
    thod_->setEnabled(b.hours);
    tcena_->setEnabled(b.rate);
    tproc_->setEnabled(b.percent);
    tcastka_->setEnabled(b.amount);
}

// setText does not emit editingFinished, so filling the number boxes starts no new calculation.
// Component 0 is shown as an empty box.
void slozka::refresh()
{
    tslm_->setText(row.slm == 0 ? QString() : QString::number(row.slm));
    tnazev_->setText(row.sln);
    ttyp_->setText(row.typ);
    tdatod_->setDate(row.datod);
    tdatdo_->setDate(row.datdo);
    showNumber(tdnu_, row.dnu, 1);
    showNumber(thod_, row.hod, 2);
    showNumber(tcena_, row.cena, 2);
    showNumber(tcastka_, row.castka, 2);
    showNumber(tproc_, row.proc, 2);
}

// Reads the five number boxes only. Dates enter `row` through dateLeft, after the period check.
void slozka::takeBoxes()
{
    row.dnu = numberOf(tdnu_);
    row.hod = numberOf(thod_);
    row.cena = numberOf(tcena_);
    row.castka = numberOf(tcastka_);
    row.proc = numberOf(tproc_);
}

// Calculates from `row`, not from the boxes. Text typed since the last takeBoxes is overwritten by
// the refresh.
void slozka::vypoc()
{
    entry::vypoc(row, ctx);
    refresh();
}

void slozka::val_dat()
{
    entry::val_dat(row, ctx, holidays ? &*holidays : nullptr);
    refresh();
}

QDate slozka::db_clk(const QDate& d)
{
    // An empty box opens the calendar at dat1, while the empty date itself is still passed on as
    // the current value.
    const QDate shown = d.isValid() ? d : dat1;
    return pickers::fmkalendar(app_, shown, d, true, true);
}

void slozka::numberLeft(QObject* box)
{
    takeBoxes();
    if (box == tdnu_) {
        if (daysLeft(row, ctx, old))
            refresh();
        // editingFinished can come on Enter and again when the focus goes. Moving `old` up to the
        // new days lets the second call see no change: after 3 to 5, it compares 5 with 5.
        old = row.dnu;
        return;
    }
    vypoc();
}

void slozka::dateLeft(bool from)
{
    // The message can take the focus from the box and make it signal again; the flag stops a
    // second message.
    if (refusing_)
        return;
    vq_datum* box = from ? tdatod_ : tdatdo_;
    const QDate d = box->date();
    if (!dateInPeriod(d, obdobi)) {
        refusing_ = true;
        app_.vq->oznam(dateOutsidePeriodText());
        refusing_ = false;
        // The focus change is still under way here, so the return to the box waits for the event
        // loop. `row` keeps its former date meanwhile.
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
        return;
    }
    // Both val_dat and refresh rewrite the number boxes, so their text is saved first.
    takeBoxes();
    if (from) {
        row.datod = d;
        if (dateFromLeft(row)) {
            val_dat();
            return;
        }
    } else {
        row.datdo = d;
        if (dateToLeft(row)) {
            val_dat();
            return;
        }
    }
    refresh();
}

void slozka::pickDate(vq_datum* box)
{
    const QDate d = db_clk(box->date());
    box->setDate(d);
    box->setFocus();
    // Called directly so that a picked date passes the same period check and day count as a typed
    // one.
    dateLeft(box == tdatod_);
}

// Gives null for the component, name and kind boxes and when there is no neighbouring row; the
// arrow key then gets its normal handling.
QWidget* slozka::sameBox(slozka* other, QObject* box) const
{
    if (!other)
        return nullptr;
    if (box == tdatod_) return other->tdatod_;
    if (box == tdatdo_) return other->tdatdo_;
    if (box == tdnu_) return other->tdnu_;
    if (box == thod_) return other->thod_;
    if (box == tcena_) return other->tcena_;
    if (box == tcastka_) return other->tcastka_;
    if (box == tproc_) return other->tproc_;
    return nullptr;
}

QList<int> slozka::boxWidths() const
{
    QList<int> w;
    for (QWidget* b : std::initializer_list<QWidget*>{tslm_, tnazev_, ttyp_, tdatod_, tdatdo_, tdnu_, thod_, tcena_,
                                                      tcastka_, tproc_})
        w << b->width();
    return w;
}

int slozka::boxSpacing() const
{
    return layout()->spacing();
}

bool slozka::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == tdnu_)
        old = numberOf(tdnu_);
    if (watched == tslm_) {
        if (event->type() == QEvent::MouseButtonDblClick && tslm_->isEnabled()) {
            if (onComponent)
                onComponent(true);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Esc is not among these keys, so a user can cancel without choosing a component. The
            // event still goes on to the box, which moves the focus itself.
            if ((key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backtab)
                && onComponent)
                onComponent(false);
        }
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Only a mouse click counts here. Leaving by Tab was already reported on the key press
            // and would otherwise call onComponent twice.
            if (reason == Qt::MouseFocusReason && onComponent)
                onComponent(false);
        }
        return false;
    }
    auto* date = qobject_cast<vq_datum*>(watched);
    if (date && event->type() == QEvent::MouseButtonDblClick && date->isEnabled()) {
        pickDate(date);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (date && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            pickDate(date);
            return true;
        }
        // In a blank date box Right jumps on: from the first date to the second, then to the days.
        // Once a digit is typed, it moves the cursor as usual.
        if (date && k->key() == Qt::Key_Right && !date->date().isValid()
            && blankDate(date->displayText())) {
            (date == tdatod_ ? static_cast<QWidget*>(tdatdo_) : tdnu_)->setFocus(Qt::TabFocusReason);
            return true;
        }
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier) {
            if (QWidget* to = sameBox(k->key() == Qt::Key_Up ? obj_up : obj_do, watched)) {
                to->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dufo::entry
