#pragma once
// fmvypr: "Výběr položek pro tisk hromadného příkazu", the payment items POMSS1 of a period (in the
// print panel's data session) chosen and printed as the collective order, written as the bank's
// payment file or as the accounting payment table. The logic is bank::PaymentOrder; this window
// shows it. "+", "-", "*" and "/" choose, un-choose, choose all and clear, except while a text is
// typed into a field or a cell.

#include "forms/ui/frmmodal.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dufo {
class vq_datum;
class vq_grid;
}

namespace dufo::bank {

class PaymentOrder;

class fmvypr : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvypr(AppState& app, QWidget* parent = nullptr);
    ~fmvypr() override;

    PaymentOrder& order() { return *order_; }
    vq_grid* grid() const { return grid_; }
    QPushButton* exportButton() const { return export_; }
    QLineEdit* fileField() const { return soubor_; }
    // After a step of the logic: the fields and the list shown again, the focus in the list.
    void obnov();

protected:
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the editable fields into the logic before an output.
    void take();

    std::unique_ptr<PaymentOrder> order_;
    vq_grid* grid_ = nullptr;
    vq_datum* datum_ = nullptr;
    QLineEdit* celkem_ = nullptr;
    QSpinBox* cislo_ = nullptr;
    QLineEdit* soubor_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace dufo::bank
