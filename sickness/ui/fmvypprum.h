#pragma once
// fmvypprum "Podklady pro výpočet průměru": the months behind an average of the rules before 2009
// (the caller's PRUM1, open in its data session and standing on its first row), with the days and
// the amount behind the average, which the caller hands over, and the average they give. "Zpět"
// and Esc close it; it changes nothing.

#include "forms/ui/frmmodal.h"

class QLineEdit;

namespace dufo {
class vq_grid;
}

namespace dufo::sickness {

class fmvypprum : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvypprum(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QLineEdit* dny() const { return dny_; }
    QLineEdit* castka() const { return castka_; }
    QLineEdit* prumer() const { return prumer_; }

protected:
    // The days (_dny) and the amount (_cas) behind the average.
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_;
    QLineEdit* dny_;
    QLineEdit* castka_;
    QLineEdit* prumer_;
};

}  // namespace dufo::sickness
