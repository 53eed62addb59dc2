/*
 * Connects the attendance time boxes to table fields through three helpers: one resolves a source
 * name to an open area and field, the other two read and write an integer there. Typed text is
 * parsed on Enter or on loss of focus, corrected by the time rules, put back into the box and then
 * passed on to fields, signals or a callback. In casy both boxes share one state of values,
 * minutes and the next-day mark, which is built before each rule call and taken over afterwards.
 * Its sources have to be set before Init, which loads from them.
 */
#include "vq_class/ui/dochaz/time_controls.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QLabel>

namespace dufo::dochaz {

// A dot after the first character splits the source, and `alias` is then ignored: "DNY.OD" with
// alias "X" gives the area DNY and the field OD. Without such a dot the whole text is the field
// name.
SourceField sourceField(AppState& app, const QString& alias, const QString& source)
{
    DataSession& s = app.vq->session();
    const QString src = source.trimmed();
    const qsizetype dot = src.indexOf(QLatin1Char('.'));
    SourceField f;
    if (dot > 0) {
        f.area = s.area(src.left(dot));
        f.field = src.mid(dot + 1);
    } else {
        f.area = alias.trimmed().isEmpty() ? s.current() : s.area(alias.trimmed());
        f.field = src;
    }
    // A null area is the one sign of failure, so callers test only that: it covers an alias that
    // is not open, an empty field name and a field the table does not have.
    if (f.area && (f.field.isEmpty() || f.area->fieldIndex(f.field) < 0))
        f.area = nullptr;
    return f;
}

// An empty result means no field, no current record or no number. It differs from a stored 0, so
// casy can fall back to its own value only in the first case.
std::optional<int> readSource(AppState& app, const QString& alias, const QString& source)
{
    const SourceField f = sourceField(app, alias, source);
    if (!f.area || f.area->eof())
        return std::nullopt;
    const auto v = f.area->value(f.field);
    if (!v || !v->isNumeric())
        return std::nullopt;
    return v->number().toInt();
}

void writeSource(AppState& app, const QString& alias, const QString& source, int value)
{
    const SourceField f = sourceField(app, alias, source);
    if (!f.area || f.area->eof())
        return;
    // An equal number is not written again. The boxes call this each time they are left, so
    // without the test merely passing through would replace the field.
    const auto v = f.area->value(f.field);
    if (v && v->isNumeric() && v->number() == Decimal(value))
        return;
    f.area->replace(f.field, Value(Decimal(value)));
}

namespace {

// The hours of a masked text "HH:MM" / "HHHH:MM" and its minutes.
int maskedValue(const QString& text)
{
    // Digits before the colon are hours, those after it minutes, and blanks left by the mask are
    // skipped: "12:30" gives 1230. Without a colon all digits count as hours.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QString h, m;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            continue;
        (colon >= 0 && i > colon ? m : h) += text.at(i);
    }
    // A single minute digit stands for tens: "8:3" becomes 830, not 803.
    if (m.size() == 1)
        m += QLatin1Char('0');
    // An empty part converts to 0, so an empty box gives 0. The range of the minutes is not
    // checked here: "12:75" gives 1275.
    return h.toInt() * 100 + m.toInt();
}

}  // namespace

// ------------------------------------------------------------------ tx_cas

tx_cas::tx_cas(AppState& app, QWidget* parent) : QLineEdit(parent), app_(app)
{
    setInputMask(QStringLiteral("00:00"));
    setText(timeText(0));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
    // The mask character 0 allows a blank, so Enter is reported for a half-filled box too.
    connect(this, &QLineEdit::returnPressed, this, &tx_cas::leave);
}

int tx_cas::value() const { return maskedValue(text()); }

void tx_cas::setValue(int hhmm) { setText(timeText(hhmm)); }

// The rules return two times that may differ: `shown` goes back into the box, `stored` goes to the
// field and the signal. After Enter the loss of focus runs this once more on the corrected text,
// so receivers of the signal must bear a repeat.
void tx_cas::leave()
{
    const TxCasResult r = leaveTxCas(parseTypedTime(text()), xpocatek);
    setValue(r.shown);
    if (!xsource.trimmed().isEmpty())
        writeSource(app_, QString(), xsource, r.stored);
    emit stored(r.stored);
}

void tx_cas::focusOutEvent(QFocusEvent* e)
{
    // Corrected before the base handler, which may emit editingFinished; its receivers then read
    // the corrected text.
    leave();
    QLineEdit::focusOutEvent(e);
}

// ------------------------------------------------------------------ tx_hhmm

tx_hhmm::tx_hhmm(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("0000:00"));
    setText(durationText(0));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000:00")) + 16);
    connect(this, &QLineEdit::returnPressed, this, &tx_hhmm::leave);
}

int tx_hhmm::value() const { return maskedValue(text()); }

void tx_hhmm::setValue(int hhhhmm) { setText(durationText(hhhhmm)); }

// Only the box is corrected. There is no source and no signal, so the placing window fetches the
// result with value().
void tx_hhmm::leave() { setValue(leaveTxHhmm(value())); }

void tx_hhmm::focusOutEvent(QFocusEvent* e)
{
    leave();
    QLineEdit::focusOutEvent(e);
}

// ------------------------------------------------------------------ casy

CasBox::CasBox(QWidget* parent) : vq_tbox(parent)
{
    setInputMask(QStringLiteral("00:00"));
    setText(timeText(0));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
    connect(this, &QLineEdit::returnPressed, this, &CasBox::left);
}

int CasBox::value() const
{
    // a bare hour typed is whole hours, as in tx_cas
    const TypedTime t = parseTypedTime(text());
    // A bare 8 becomes 800, while 8:30 is already 830 and passes unchanged.
    return t.bareHours ? t.value * 100 : t.value;
}

void CasBox::setValue(int hhmm) { setText(timeText(hhmm)); }

// The box does not correct its own text. casy does that in the slot of `left`, which runs before
// the base handler.
void CasBox::focusOutEvent(QFocusEvent* e)
{
    emit left();
    vq_tbox::focusOutEvent(e);
}

casy::casy(AppState& app, QWidget* parent) : QWidget(parent), app_(app)
{
    cas_od = new CasBox(this);
    cas_od->setObjectName(QStringLiteral("cas_od"));
    cas_do = new CasBox(this);
    cas_do->setObjectName(QStringLiteral("cas_do"));
    auto* dash = new QLabel(QStringLiteral("-"), this);
    nd = new QLabel(QStringLiteral("ND"), this);
    nd->setObjectName(QStringLiteral("nd"));
    nd->setToolTip(QStringLiteral("Následující den"));
    // the label keeps its place while hidden, so the pair does not move
    QSizePolicy keep = nd->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    nd->setSizePolicy(keep);
    nd->hide();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(cas_od);
    l->addWidget(dash);
    l->addWidget(cas_do);
    l->addWidget(nd);
    l->addStretch(1);
    connect(cas_od, &CasBox::left, this, &casy::leaveOd);
    connect(cas_do, &CasBox::left, this, &casy::leaveDo);
}

CasySettings casy::settings() const { return {xpocatek, ppulnoc_h, nechat_nulu}; }

CasyState casy::state() const
{
    CasyState s;
    s.od = cas_od->value();
    s.do_ = cas_do->value();
    s.value1 = value1;
    s.value2 = value2;
    s.minuty = minuty;
    // isVisibleTo ignores whether the window itself is on screen. With isVisible the mark would
    // read as unset while the window is hidden.
    s.nd = nd->isVisibleTo(this);
    return s;
}

// Changes the widgets only; value1, value2 and minuty are left to the caller.
void casy::apply(const CasyState& s)
{
    cas_od->setValue(s.od);
    cas_do->setValue(s.do_);
    nd->setVisible(s.nd);
}

std::optional<int> casy::stored(const QString& source) const
{
    if (source.trimmed().isEmpty())
        return std::nullopt;
    return readSource(app_, xalias, source);
}

void casy::write(const QString& source, int value)
{
    if (!source.trimmed().isEmpty())
        writeSource(app_, xalias, source, value);
}

void casy::Init()
{
    // A readable field wins even when it holds 0; value1 and value2 are used only where nothing
    // can be read.
    const CasyState s = showCasy(stored(xsource1).value_or(value1), stored(xsource2).value_or(value2));
    value1 = s.value1;
    value2 = s.value2;
    apply(s);
}

void casy::Refresh()
{
    // value1 and value2 keep their content here, so they can differ from the boxes until Init or
    // the leaving of a box.
    apply(showCasy(stored(xsource1).value_or(value1), stored(xsource2).value_or(value2)));
}

// Both times are taken from the result and both fields written, as the rule works on the pair. The
// recomputation comes last, so it finds boxes, members and fields already in step.
void casy::leaveOd()
{
    const CasyState s = leaveCasOd(state(), settings());
    apply(s);
    value1 = s.value1;
    value2 = s.value2;
    minuty = s.minuty;
    write(xsource1, value1);
    write(xsource2, value2);
    // Calling an empty std::function throws, so a window that sets no recomputation needs this
    // test.
    if (prepocet)
        prepocet();
}

void casy::leaveDo()
{
    const CasyState s = leaveCasDo(state(), settings());
    apply(s);
    value1 = s.value1;
    value2 = s.value2;
    minuty = s.minuty;
    // Unlike leaveOd, this writes the end field alone; the field of xsource1 stays untouched.
    write(xsource2, value2);
    if (prepocet)
        prepocet();
}

}  // namespace dufo::dochaz
