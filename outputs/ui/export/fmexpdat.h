#pragma once
// fmexpdat "Export dat do XLS": the span of closed periods, the target file, and the export per
// employee and month ("Export") or per employee over the span ("Celkem").

#include "forms/ui/frmchild.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace dufo {
class obdobi;
}

namespace dufo::outputs {

class fmexpdat : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmexpdat(forms::Desktop& desktop, QWidget* parent = nullptr);

    obdobi* od() const { return od_; }
    obdobi* do_() const { return do__; }
    QLineEdit* cil() const { return cil_; }
    QPushButton* zmenit() const { return zmenit_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* celkem() const { return celkem_; }
    QPushButton* konec() const { return konec_; }

    // The export with the controls' values: per month, or totals.
    bool exportuj(bool totals);
    // "Změnít cíl": the folder question (title); empty: given up. A test may replace it.
    std::function<QString(const QString& title)> chooseFolder;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void zmenitCil();

    obdobi* od_;
    obdobi* do__;
    QLineEdit* cil_;
    QPushButton* zmenit_;
    QPushButton* export_;
    QPushButton* celkem_;
    QPushButton* konec_;
};

}  // namespace dufo::outputs
