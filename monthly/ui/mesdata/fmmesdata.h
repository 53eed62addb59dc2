#pragma once
// fmmesdata "Měsíční data pracovníka <n>": one employee's wage rows of the open period, each
// change written to MESDATA at once and the month recomputed; the month information and its
// checks; the employee's other windows through the registry; previous and next employee through
// the hub found by its title.

#include "platform/value/decimal.h"
#include "shell/ui/forms/frmchild.h"

#include <QDate>
#include <functional>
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

// What the row dialogs get from the window (its private values) and give back.
struct RowDialogContext {
    Decimal pruh;       // the quarter's hourly average
    QDate dat1, dat2;   // the period's first and last day
    bool konecX = false;  // set by the row dialog when the user cancels
};

// The row dialogs over MESDATAP in the caller's data session (app.shared_datasession): fmslozka
// (one row, new or the current one) and fmslozky (the quick fill); each returns whether it saved.
// The program puts them in; without them the window says the dialog is not available yet.
struct RowDialogs {
    std::function<bool(AppState& app, bool isNew, RowDialogContext& context)> fmslozka;
    std::function<bool(AppState& app, RowDialogContext& context)> fmslozky;
};
RowDialogs& rowDialogs();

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

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RowDialogContext context();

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
