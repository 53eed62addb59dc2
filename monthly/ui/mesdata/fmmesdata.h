#pragma once
// fmmesdata "Měsíční data pracovníka <n>": one employee's wage rows of the open period, each
// change written to MESDATA at once and the month recomputed; the month information and its
// checks; the row dialogs fmslozka and fmslozky over MESDATAP; the employee's other windows
// through the registry; previous and next employee through the hub found by its title.

#include "platform/value/decimal.h"
#include "forms/ui/frmchild.h"

#include <memory>

class QLabel;
class QToolButton;

namespace dufo {
class vq_grid;
}

namespace dufo::info {
class MonthInfoPanel;
}

namespace dufo::mesdata {

class MonthlyData;

class fmmesdata : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmmesdata(forms::Desktop& desktop);
    ~fmmesdata() override;

    MonthlyData& data() { return *data_; }
    vq_grid* grid() const { return grid_; }
    info::MonthInfoPanel* info() const { return info_; }
    QLabel* grossBox() const { return s400_; }
    QLabel* netBox() const { return s600_; }
    QLabel* payBox() const { return k_vyplate_; }
    QLabel* nameBox() const { return name_; }

    // The operations of the window.
    void edit(bool isNew);
    void vyplnovacka();
    void smazat();
    void presun(int action);
    void skok(int direction);
    void doplnit();
    void doStSlozek();
    void payslip();
    // Opens a window of the employee through the registry.
    void open(const char* code);
    // Shows the employee, the amounts, the information and the rows.
    void refreshView();
    // Reloads the employee's rows (the standing components window calls it after a copy).
    void iprac(const Value& employee) override;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    std::unique_ptr<MonthlyData> data_;
    vq_grid* grid_;
    info::MonthInfoPanel* info_;
    QLabel* name_;
    QLabel* dnaz_;
    QLabel* s400_;
    QLabel* s600_;
    QLabel* k_vyplate_;
};

// "9 999 999": a whole amount with blank thousands.
QString amountBox(const Decimal& d);

}  // namespace dufo::mesdata
