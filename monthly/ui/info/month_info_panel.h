#pragma once
// The month information beside one employee's monthly rows: the guaranteed wage, the hourly
// average, the fund against the entered days and hours with the fill button, the remaining
// leave, the calendar of sick days and the agreement hours of the year. Display only.

#include "monthly/info/month_info.h"

#include <QWidget>
#include <array>

class QLabel;
class QToolButton;

namespace dufo::info {

class MonthInfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit MonthInfoPanel(QWidget* parent = nullptr);

    void display(const MonthInfo& m);

    QToolButton* fillButton() const { return fill_; }  // " doplnit"
    QLabel* zarucena() const { return zarucena_; }
    QLabel* hodpru() const { return hodpru_; }
    QLabel* tpocdnu() const { return tpocdnu_; }
    QLabel* tpochod() const { return tpochod_; }
    QLabel* tdovzbyt() const { return tdovzbyt_; }
    QLabel* dnunem() const { return dnunem_; }
    QLabel* lab_dpp() const { return lab_dpp_; }
    QLabel* day(int d) const { return days_[static_cast<std::size_t>(d - 1)]; }

private:
    QLabel* zarucena_;
    QLabel* hodpru_;
    QLabel* tpocdnu_;
    QLabel* tpochod_;
    QLabel* tdovzbyt_;
    QLabel* dnunem_;
    QLabel* lab_dpp_;
    QToolButton* fill_;
    std::array<QLabel*, 31> days_{};
};

}  // namespace dufo::info
