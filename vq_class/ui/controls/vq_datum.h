#pragma once
// The date box: DD.MM.YYYY through the mask "99.99.9999", the empty date allowed, a calendar
// that drops down from the button at its right end. It does not select its content on entry.

#include "vq_class/ui/controls/base_controls.h"

#include <QDate>

class QCalendarWidget;

namespace dufo {

class vq_datum : public vq_tbox {
    Q_OBJECT
public:
    explicit vq_datum(QWidget* parent = nullptr);

    // The date; a null date is the empty box.
    QDate date() const { return date_; }
    void setDate(const QDate& date);

    // Opens the calendar below the box; the calendar (null before it was first opened).
    void showCalendar();
    QCalendarWidget* calendar() const;

signals:
    void dateChanged(const QDate& date);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void takeTyped();
    QDate date_;
    QWidget* popup_ = nullptr;
};

}  // namespace dufo
