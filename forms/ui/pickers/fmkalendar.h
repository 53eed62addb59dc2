#pragma once
// fmkalendar: the month calendar " Kalednář". 42 day buttons of the month shown, the month and
// year lists, "Dnes", "OK", "Storno" and "Prázdné"; the chosen date is the dialog's value.

#include "forms/pickers/calendar_picker.h"
#include "forms/ui/frmmodal.h"

#include <array>
#include <memory>

class QComboBox;
class QPushButton;

namespace dufo {

class fmkalendar : public forms::frmmodal {
    Q_OBJECT
public:
    // today: the current date (tests set it).
    explicit fmkalendar(AppState& app, QDate today = QDate::currentDate(), QWidget* parent = nullptr);
    ~fmkalendar() override;

    QComboBox* mesic() const { return mesic_; }
    QComboBox* rok() const { return rok_; }
    QPushButton* den(int i) const { return days_.at(size_t(i)); }
    QPushButton* dnes() const { return dnes_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* storno() const { return storno_; }
    QPushButton* prazdne() const { return prazdne_; }
    const pickers::CalendarPicker* picker() const { return picker_.get(); }

protected:
    // params: the date whose month is shown, the preselected date, mark holidays, only the
    // shown month.
    bool Init(const QList<Value>& params) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void show_();
    void clickDay(int i);
    void finish(const QDate& d);

    QDate today_;
    std::unique_ptr<pickers::CalendarPicker> picker_;
    QComboBox* mesic_;
    QComboBox* rok_;
    std::array<QPushButton*, 42> days_{};
    QPushButton* dnes_;
    QPushButton* ok_;
    QPushButton* storno_;
    QPushButton* prazdne_;
    bool filling_ = false;
};

namespace pickers {
// The calendar on the month of `show` (today when empty) with `preselected` selected; the date
// chosen, the preselected one for Storno, Esc or the close box, the empty date for "Prázdné".
QDate fmkalendar(AppState& app, const QDate& show, const QDate& preselected = QDate(),
                 bool holidays = true, bool onlyMonth = false);
}  // namespace pickers

}  // namespace dufo
