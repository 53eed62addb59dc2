#pragma once
// The month calendar of the date picker: 42 day buttons from the Monday on or before the first
// of the month, their colours and states, and the moves between months.

#include <QDate>
#include <QString>

#include <array>
#include <functional>

namespace dufo::pickers {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kToday{0, 0, 255};
inline constexpr Rgb kHoliday{0, 128, 64};

struct DayButton {
    QDate date;
    QString text;  // the day of the month in two characters
    bool enabled = true;
    bool bold = false;
    Rgb color = kBlack;
};

struct CalendarOptions {
    QDate show;              // the month shown first (never empty)
    QDate preselected;       // may be empty
    bool markHolidays = false;
    bool onlyShownMonth = false;
};

class CalendarPicker {
public:
    using HolidayTest = std::function<bool(const QDate&)>;

    CalendarPicker(const CalendarOptions& options, QDate today, HolidayTest isHoliday);

    int year() const { return year_; }
    int month() const { return month_; }
    const std::array<DayButton, 42>& days() const { return days_; }
    int selected() const { return selected_; }  // -1: none
    bool listsEnabled() const { return !options_.onlyShownMonth; }
    bool todayEnabled() const;

    // The month and year lists; the preselected date is selected when visible.
    void setMonth(int month);
    void setYear(int year);
    // "Dnes": the current month with today selected.
    void showToday();
    // A click on day button i: selects it, or shows a neighbouring month with that date selected.
    // A move before 1900 or after 2100 is refused: the text to show, the month unchanged.
    QString click(int i);

    // The results: OK (the selected date, else the preselected one), Storno, Prázdné.
    QDate ok() const;
    QDate storno() const { return options_.preselected; }
    static QDate prazdne() { return {}; }

    static QString refusalBefore() { return QStringLiteral("Nelze zadat rok menší jak 1900"); }
    static QString refusalAfter() { return QStringLiteral("Nelze zadat rok větší jak 2100"); }

private:
    void fill(int year, int month, const QDate& select);

    CalendarOptions options_;
    QDate today_;
    HolidayTest isHoliday_;
    int year_ = 0, month_ = 0;
    std::array<DayButton, 42> days_;
    int selected_ = -1;
};

}  // namespace dufo::pickers
