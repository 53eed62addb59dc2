#pragma once
// fmdavky25p: the first day of a maternity benefit. Works on the current XML_DATA row of the
// caller's data session (benefit layout): shows the decision, the delivery dates and the mother;
// "Uložit" takes a day of the current period into DATUM_OD, any other day is refused with the
// warning; closing otherwise leaves DATUM_OD as read.

#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {
class vq_datum;
}

namespace dufo::sickness {

class fmdavky25p : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmdavky25p(AppState& app, QWidget* parent = nullptr);

    vq_datum* nastup() const { return start_; }
    QPushButton* ulozit() const { return ulozit_; }
    void save();

protected:
    // params: the row's benefit kind.
    bool Init(const QList<Value>& params) override;

private:
    vq_datum* start_;
    QPushButton* ulozit_;
    int dobdz_ = 0;
};

}  // namespace dufo::sickness
