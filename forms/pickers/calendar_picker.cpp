// The month calendar of the date picker.
#include "forms/pickers/calendar_picker.h"

namespace dufo::pickers {

CalendarPicker::CalendarPicker(const CalendarOptions& options, QDate today, HolidayTest isHoliday)
    : options_(options), today_(today), isHoliday_(std::move(isHoliday))
{
    // Without a valid month to show, the calendar opens on today's month.
    const QDate show = options_.show.isValid() ? options_.show : today_;
    fill(show.year(), show.month(), options_.preselected);
}

bool CalendarPicker::todayEnabled() const
{
    // When the view is tied to one month, today can be chosen only if it lies in that month.
    return !options_.onlyShownMonth || (year_ == today_.year() && month_ == today_.month());
}

void CalendarPicker::fill(int year, int month, const QDate& select)
{
    year_ = year;
    month_ = month;
    const QDate first(year, month, 1);
    // Qt numbers Monday as 1. For May 2024 the first is a Wednesday (3), so the grid starts two
    // days earlier, on 29 April.
    QDate d = first.addDays(-(first.dayOfWeek() - 1));
    selected_ = -1;
    for (int i = 0; i < 42; ++i, d = d.addDays(1)) {
        DayButton b;
        b.date = d;
        b.text = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char(' '));
        // Neighbouring months are handled first, so today and holidays are highlighted only inside
        // the shown month.
        if (d.month() != month || d.year() != year) {
            if (options_.onlyShownMonth)
                b.enabled = false;
            else
                b.color = kGrey;
        } else if (d == today_) {
            b.color = kToday;
            b.bold = true;
        } else if (options_.markHolidays && isHoliday_ && isHoliday_(d)) {
            b.color = kHoliday;
            b.bold = true;
        }
        if (select.isValid() && d == select)
            selected_ = i;
        days_[size_t(i)] = b;
    }
}

void CalendarPicker::setMonth(int month)
{
    // A month outside 1 to 12 is ignored. Otherwise the grid is rebuilt and a day clicked earlier
    // gives way to the preselected date.
    if (month >= 1 && month <= 12)
        fill(year_, month, options_.preselected);
}

void CalendarPicker::setYear(int year)
{
    if (year >= 1900 && year <= 2100)
        fill(year, month_, options_.preselected);
}

void CalendarPicker::showToday()
{
    fill(today_.year(), today_.month(), today_);
}

QString CalendarPicker::click(int i)
{
    if (i < 0 || i >= 42 || !days_[size_t(i)].enabled)
        return {};
    // The date is copied because fill overwrites the day buttons while it still compares against
    // it.
    const QDate d = days_[size_t(i)].date;
    if (d.month() == month_ && d.year() == year_) {
        selected_ = i;
        return {};
    }
    if (d.year() < 1900)
        return refusalBefore();
    // In December 2100 a click on 1 January 2101 ends here, and the grid and selection stay.
    if (d.year() > 2100)
        return refusalAfter();
    fill(d.year(), d.month(), d);
    return {};
}

QDate CalendarPicker::ok() const
{
    // With no day selected in the visible grid, the preselected date is returned, which may be
    // empty.
    return selected_ >= 0 ? days_[size_t(selected_)].date : options_.preselected;
}

}  // namespace dufo::pickers
