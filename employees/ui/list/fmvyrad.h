#pragma once
// fmvyrad: "Vyřazení pracovníka ze seznamu aktivních", the retirement of the current PRAC row of
// the caller's data session with its end date.

#include "forms/ui/frmmodal.h"

class QLabel;
class QPushButton;

namespace dufo {
class vq_datum;
}

namespace dufo::employees {

class fmvyrad : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvyrad(AppState& app, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    QPushButton* vyradit() const { return vyradit_; }
    QPushButton* storno() const { return storno_; }

protected:
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vyrad();
    void kalendar();

    QLabel* jmeno_ = nullptr;
    vq_datum* datum_ = nullptr;
    QPushButton* vyradit_ = nullptr;
    QPushButton* storno_ = nullptr;
};

}  // namespace dufo::employees
