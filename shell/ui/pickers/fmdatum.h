#pragma once
// fmdatum: "Zadání datumu", one date. " ano" answers the date in the box; " ne" or closing the
// window otherwise answers the empty date.

#include "shell/ui/forms/frmmodal.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace dufo {

class fmdatum : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmdatum(AppState& app, QWidget* parent = nullptr);

    QLabel* vyzva() const { return vyzva_; }
    QDateEdit* datum() const { return datum_; }
    QPushButton* ano() const { return ano_; }
    QPushButton* ne() const { return ne_; }

protected:
    // params: the prompt text, the default date (today when empty).
    bool Init(const QList<Value>& params) override;

private:
    QLabel* vyzva_;
    QDateEdit* datum_;
    QPushButton* ano_;
    QPushButton* ne_;
};

namespace pickers {
QDate fmdatum(AppState& app, const QString& prompt = QStringLiteral("Zadejte datum:"),
              const QDate& byDefault = QDate());
}  // namespace pickers

}  // namespace dufo
