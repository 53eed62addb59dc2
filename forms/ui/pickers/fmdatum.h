#pragma once
// fmdatum: "Zadání datumu", one date. " ano" answers the date in the box; " ne" or closing the
// window otherwise answers the empty date.

#include "forms/ui/frmmodal.h"

class QLabel;
class QPushButton;

namespace dufo {

class ano_ne;
class vq_datum;

class fmdatum : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmdatum(AppState& app, QWidget* parent = nullptr);

    QLabel* vyzva() const { return vyzva_; }
    vq_datum* datum() const { return datum_; }
    QPushButton* ano() const;
    QPushButton* ne() const;

protected:
    // params: the prompt text, the default date (today when empty).
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    QLabel* vyzva_;
    vq_datum* datum_;
    ano_ne* tlacitka_;
    int volba_ = 0;
};

namespace pickers {
QDate fmdatum(AppState& app, const QString& prompt = QStringLiteral("Zadejte datum:"),
              const QDate& byDefault = QDate());
}  // namespace pickers

}  // namespace dufo
