/*
 * Implements the small controls that attendance windows place: a switchable condition with one or
 * two bounds, the display of a record's stamps, a colour editor, a guarded check box, a read-only
 * box, a repeating timer and a two-page frame. They are configured through public fields or
 * setters, and a change to a plain field shows only after the matching call, such as Init of the
 * condition or nacti of the stamps. The comparing, colour and stamp rules come from control_rules;
 * the code here connects them to widgets and signals.
 */
#include "vq_class/ui/dochaz/small_controls.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/control_rules.h"
#include "vq_class/vq_proc.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace dufo::dochaz {

// ------------------------------------------------------------------ vq_podm

vq_podm::vq_podm(QWidget* parent) : QWidget(parent)
{
    check1 = new QToolButton(this);
    check1->setObjectName(QStringLiteral("check1"));
    check1->setCheckable(true);
    check1->setText(QStringLiteral("✓"));
    check1->setToolTip(QStringLiteral("Podmínka je aktivní, pokud je stisknuté tlačítko"));
    // The filter lets this widget see the toggle's key presses before the toggle does.
    check1->installEventFilter(this);
    text1 = new vq_tbox(this);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setToolTip(QStringLiteral("Dolní mez intervalu"));
    label1 = new QLabel(QStringLiteral("-"), this);
    text2 = new vq_tbox(this);
    text2->setObjectName(QStringLiteral("text2"));
    text2->setToolTip(QStringLiteral("Horní mez intervalu"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(check1);
    shift_ = new QSpacerItem(0, 0);
    l->addItem(shift_);
    l->addWidget(text1);
    l->addWidget(label1);
    l->addWidget(text2);
    l->addStretch(1);
    connect(check1, &QToolButton::toggled, this, &vq_podm::enableBoxes);
    connect(text1, &QLineEdit::editingFinished, this, [this] {
        // With fewer than two boxes there is no upper bound to adjust.
        if (tx_pocet < 2)
            return;
        QString upper = text2->text();
        // upper is passed as a variable that the rule may change; the other box is written only if
        // it did. Setting text from code does not emit editingFinished, so the two handlers cannot
        // set each other off.
        lowerLeft(text1->text(), upper);
        if (upper != text2->text())
            text2->setText(upper);
    });
    connect(text2, &QLineEdit::editingFinished, this, [this] {
        if (tx_pocet < 2)
            return;
        QString lower = text1->text();
        upperLeft(lower, text2->text());
        if (lower != text1->text())
            text1->setText(lower);
    });
    Init();
}

// Applies tx_pocet, tx_width and tx_imask to the boxes. The constructor calls it for the defaults,
// so call it again after changing any of them.
void vq_podm::Init()
{
    const bool one = tx_pocet >= 1, two = tx_pocet >= 2;
    text1->setVisible(one);
    label1->setVisible(two);
    text2->setVisible(two);
    // Two boxes are capped at 100 pixels each, a single one is not: tx_width 150 gives 100 for a
    // pair and 150 alone. With a pair at tx_width 60, the boxes stay 60 wide and the spacer below
    // becomes 40.
    const int width = two ? qMin(tx_width, 100) : tx_width;
    for (vq_tbox* b : {text1, text2}) {
        b->setInputMask(tx_imask);
        b->setFixedWidth(width);
    }
    // narrow boxes are moved right by what they lack of the usual width
    shift_->changeSize(two && tx_width < 100 ? 100 - tx_width : 0, 0);
    // A layout does not notice that a spacer item has changed its size until it is invalidated.
    layout()->invalidate();
    enableBoxes();
}

// Brings the parts in line with the whole control. Children disabled by their own
// setEnabled(false) do not come back when their parent is enabled, so this has to do it;
// changeEvent calls it on each change of the enabled state.
void vq_podm::Refresh()
{
    check1->setEnabled(isEnabled());
    enableBoxes();
}

void vq_podm::enableBoxes()
{
    // The bounds can be edited only while the control is enabled and its toggle is pressed.
    const bool on = isEnabled() && check1->isChecked();
    text1->setEnabled(on);
    text2->setEnabled(on);
}

void vq_podm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        Refresh();
}

bool vq_podm::eventFilter(QObject* watched, QEvent* e)
{
    // Enter on the toggle moves on instead of toggling
    if (watched == check1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Reports the key as handled, so the toggle never receives it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ------------------------------------------------------------------ aktualizace

namespace {

vq_tbox* stampBox(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new vq_tbox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setReadOnly(true);
    // Without focus the stamps are skipped by Tab and by clicks.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

aktualizace::aktualizace(AppState& app, QWidget* parent) : QWidget(parent), app_(app)
{
    uzivzal = stampBox(this, "uzivzal", QStringLiteral("Uživatel, která záznam založil."));
    datzal = stampBox(this, "datzal", QStringLiteral("Datum a čas založení položky."));
    uzivakt = stampBox(this, "uzivakt", QStringLiteral("Uživatel, který záznam naposledy aktualizoval."));
    datakt = stampBox(this, "datakt", QStringLiteral("Datum a čas poslední aktualizace."));
    // Measured on a full date and time in the current font, plus 12 pixels of room.
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 12;
    datzal->setFixedWidth(dateWidth);
    datakt->setFixedWidth(dateWidth);
    uzivzal->setMinimumWidth(160);
    uzivakt->setMinimumWidth(160);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Založeno"), this), 0, 0);
    g->addWidget(uzivzal, 0, 1);
    g->addWidget(datzal, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Posl.aktualizace"), this), 1, 0);
    g->addWidget(uzivakt, 1, 1);
    g->addWidget(datakt, 1, 2);
    g->setColumnStretch(1, 1);
}

// Fetches the stamps of the record in the alias work area once; call it again after that record
// changes or another becomes current.
void aktualizace::nacti()
{
    const StampTexts t = nactiStamps(app_, alias);
    uzivzal->setText(t.uzivzal);
    datzal->setText(t.datzal);
    uzivakt->setText(t.uzivakt);
    datakt->setText(t.datakt);
}

// ------------------------------------------------------------------ barva

vq_shape::vq_shape(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    // The frame must fill its own background, or the colour that setColor puts in the palette
    // would not be painted.
    setAutoFillBackground(true);
    setMinimumSize(40, 22);
}

void vq_shape::setColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

barva::barva(QWidget* parent) : QWidget(parent)
{
    shape = new vq_shape(this);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(shape, 1);
    const auto spinner = [&](const char* name) {
        auto* s = new vq_spinner(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 255);
        s->setSingleStep(16);
        l->addWidget(s);
        // Connected after the range is set and the value is still 0, so nastav cannot run while
        // some of the three spinners do not exist yet.
        connect(s, &QSpinBox::valueChanged, this, &barva::nastav);
        return s;
    };
    red = spinner("red");
    green = spinner("green");
    blue = spinner("blue");
    nastav();
}

// Recomputes hodnota from the three spinners, shows it in the shape and emits changed. The shape's
// colour is decoded from hodnota again, so it shows the stored value rather than the spinners.
void barva::nastav()
{
    hodnota = barvaHodnota(red->value(), green->value(), blue->value());
    const Rgb c = barvaRgb(hodnota);
    shape->setColor(QColor(c.red, c.green, c.blue));
    emit changed(hodnota);
}

void barva::setHodnota(qint64 value)
{
    const Rgb c = barvaRgb(value);
    // Without the blockers each setValue could run nastav, emitting changed for mixtures of old
    // and new parts. The single call at the end emits it once, even when the value is the same as
    // before.
    const QSignalBlocker b1(red), b2(green), b3(blue);
    red->setValue(c.red);
    green->setValue(c.green);
    blue->setValue(c.blue);
    nastav();
}

// ------------------------------------------------------------------ chk_grid, tx_dis, auto_timer, vq_pgfm

chk_grid::chk_grid(AppState& app, QWidget* parent) : QCheckBox(QStringLiteral(" "), parent), app_(app)
{
    setFocusPolicy(Qt::ClickFocus);
}

// Qt calls this on a click to advance the mark. When the rule refuses, the base is not called and
// the mark stays; setting the state from code does not pass through here.
void chk_grid::nextCheckState()
{
    if (chkGridEditable(app_.vq->session().area(QStringLiteral("ZAD_DNY"))))
        QCheckBox::nextCheckState();
}

tx_dis::tx_dis(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
}

auto_timer::auto_timer(AppState& app, QObject* parent) : QObject(parent), app_(app)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &auto_timer::tick);
}

// Zero or a negative number stops the timer; a positive one starts a full new period, dropping
// what had run of the old one.
void auto_timer::setInterval(int ms)
{
    if (ms <= 0) {
        timer_.stop();
        return;
    }
    timer_.start(ms);
}

void auto_timer::tick()
{
    const int ms = timer_.interval();
    app_.vq->oznam(QStringLiteral("Timer."));
    // The timer is single-shot and is started by hand here, so the next period counts from the
    // return of the message and ticks cannot pile up behind it.
    timer_.start(ms);
}

vq_pgfm::vq_pgfm(QWidget* parent) : vq_pageframe(parent)
{
    addTab(new QWidget(this), QStringLiteral("Stránka 1"));
    addTab(new QWidget(this), QStringLiteral("Stránka 2"));
}

}  // namespace dufo::dochaz
