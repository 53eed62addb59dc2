#pragma once
// fmimp_doch2: "Oprava nastavení importu z docházky" of the company: the wage component of each
// attendance quantity (DOD), each box with the picker of its range on a double click.
// " uložit" answers "A", " zpět" "N".

#include "forms/ui/frmmodal.h"

#include <QMap>

class QLineEdit;
class QPushButton;

namespace dufo::attendance {

class fmimp_doch2 : public forms::frmmodal {
    Q_OBJECT
public:
    fmimp_doch2(AppState& app, const QMap<QString, int>& numbers, QWidget* parent = nullptr);

    QMap<QString, int> numbers() const;
    QLineEdit* box(const QString& field) const { return boxes_.value(field); }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* zpet() const { return zpet_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<QString, QLineEdit*> boxes_;
    QPushButton *ulozit_, *zpet_;
};

}  // namespace dufo::attendance
