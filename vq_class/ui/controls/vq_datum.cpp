// The date box.
#include "vq_class/ui/controls/vq_datum.h"

#include "platform/value/dates.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace dufo {

namespace {

// A masked line edit that holds a date, with a drawn calendar icon and a drop-down calendar. Typed
// text becomes a date in takeTyped(), which runs on Enter, on loss of focus and before the
// calendar opens. Typed and picked dates both end in setDate(), the one place that writes date_
// and emits dateChanged.
QIcon calendarIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(180, 40, 40));
    p.setPen(QColor(90, 90, 90));
    // Rows y = 8, 10, 12 and columns x = 3, 6, 9, 12 give twelve day dots below the red bar.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p.drawPoint(x, y);
    return QIcon(pm);
}

// "  .  .    " and partial texts read as the empty date or an invalid one.
bool blank(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace

vq_datum::vq_datum(QWidget* parent) : vq_tbox(parent)
{
    setSelectOnEntry(false);
    // In a Qt mask "0" is an optional digit. With the required "9", an empty or partial box would
    // not emit returnPressed, and Enter would not reach takeTyped().
    setInputMask(QStringLiteral("00.00.0000"));
    QAction* open = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Kalendář"));
    connect(open, &QAction::triggered, this, &vq_datum::showCalendar);
    connect(this, &QLineEdit::returnPressed, this, &vq_datum::takeTyped);
    setDate(QDate());
}

void vq_datum::setDate(const QDate& date)
{
    const QDate d = date.isValid() ? date : QDate();
    // The text is rewritten even when the date stays the same: after a rejected 31.02. the box
    // must show date_ again, though no signal follows.
    setText(d.isNull() ? QString() : formatDate(d));
    if (d != date_) {
        date_ = d;
        emit dateChanged(date_);
    }
}

void vq_datum::takeTyped()
{
    const QString t = displayText();
    // Clearing the box is a valid entry, so it is handled before parsing, where a text without a
    // valid date brings the last date back.
    if (blank(t)) {
        setDate(QDate());
        return;
    }
    QString compact = t;
    // The mask shows unfilled places as spaces: "1 .2 .2024" becomes "1.2.2024".
    compact.remove(QLatin1Char(' '));
    const QDate d = parseDate(compact);
    // An impossible date (31.02.) gives the box its last date back.
    setDate(d.isValid() ? d : date_);
}

void vq_datum::focusOutEvent(QFocusEvent* e)
{
    // Runs before the base class, which emits editingFinished, so its receivers already see the
    // new date().
    takeTyped();
    vq_tbox::focusOutEvent(e);
}

void vq_datum::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) {
        showCalendar();
        return;
    }
    vq_tbox::keyPressEvent(e);
}

void vq_datum::showCalendar()
{
    takeTyped();
    // Built on first use and kept, so the signals are connected once; as a child of the box it is
    // deleted with it.
    if (!popup_) {
        popup_ = new QWidget(this, Qt::Popup);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        auto* cal = new QCalendarWidget(popup_);
        cal->setFirstDayOfWeek(Qt::Monday);
        cal->setGridVisible(true);
        cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        cal->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        layout->addWidget(cal);
        auto pick = [this](const QDate& d) {
            popup_->hide();
            setDate(d);
            setFocus();
        };
        connect(cal, &QCalendarWidget::clicked, this, pick);
        // A double click can reach pick twice; the second setDate() finds the same date and emits
        // nothing.
        connect(cal, &QCalendarWidget::activated, this, pick);
    }
    calendar()->setSelectedDate(date_.isValid() ? date_ : QDate::currentDate());
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar()->setFocus();
}

QCalendarWidget* vq_datum::calendar() const
{
    return popup_ ? popup_->findChild<QCalendarWidget*>() : nullptr;
}

}  // namespace dufo
