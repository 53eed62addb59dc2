#pragma once
// fmkonpru "Kontrola hodinových průměrů": the range, the quarter and its year, and the buttons of
// the check (print, spreadsheet, repair) on the caller's data session.

#include "outputs/averages/konpru.h"
#include "forms/ui/frmmodal.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dufo::pickers {
class MaskBox;
}

namespace dufo::outputs {

class fmkonpru : public forms::frmmodal {
    Q_OBJECT
public:
    // The overview's choice of all employees (true) or the active ones, and the starting values.
    fmkonpru(AppState& app, bool vsichni, qint64 prac1, qint64 prac2, int qart, int rok, QWidget* parent = nullptr);

    // The check with the values of the controls.
    konpru& logic();

    pickers::MaskBox* prac1() const { return prac1_; }
    pickers::MaskBox* prac2() const { return prac2_; }
    QSpinBox* qart() const { return qart_; }
    QLineEdit* rok() const { return rok_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* exportXls() const { return exportXls_; }
    QPushButton* opravit() const { return opravit_; }
    QPushButton* konec() const { return konec_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    QString chooseFile(const QString& prompt, const QString& button, const QString& type);

    bool vsichni_;
    std::unique_ptr<konpru> logic_;
    pickers::MaskBox* prac1_;
    pickers::MaskBox* prac2_;
    QSpinBox* qart_;
    QLineEdit* rok_;
    QPushButton* tisk_;
    QPushButton* exportXls_;
    QPushButton* opravit_;
    QPushButton* konec_;
};

}  // namespace dufo::outputs
