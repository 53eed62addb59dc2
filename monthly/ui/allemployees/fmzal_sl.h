#pragma once
// fmzal_sl: "Založit svátek všem zaměstnancům": the dates and the days of a public holiday for
// every main employment. " zadej" confirms (vysledek "A"), " konec" ends without change.

#include "platform/value/decimal.h"
#include "forms/ui/frmmodal.h"

#include <QDate>

class QPushButton;
class QSpinBox;

namespace dufo {
class vq_datum;
}

namespace dufo::allemployees {

class fmzal_sl : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmzal_sl(AppState& app, QWidget* parent = nullptr);

    vq_datum* from() const { return from_; }
    vq_datum* to() const { return to_; }
    QSpinBox* days() const { return days_; }
    QPushButton* zadej() const { return zadej_; }
    QPushButton* konec() const { return konec_; }

    QDate dateFrom() const;
    QDate dateTo() const;
    Decimal dayCount() const;

private:
    vq_datum* from_;
    vq_datum* to_;
    QSpinBox* days_;
    QPushButton* zadej_;
    QPushButton* konec_;
};

}  // namespace dufo::allemployees
