#pragma once
// FMADMIN "Administrátorské činnosti": an employee's new number in every table (history
// included), and the wage-sheet editor of one employee and one closed period.

#include "forms/ui/frmparent.h"

class QLineEdit;
class QPushButton;

namespace dufo {

class fmadmin : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmadmin(forms::Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* z_cisla() const { return from_; }
    QLineEdit* na_cislo() const { return to_; }
    QLineEdit* mzdovy_list() const { return sheet_; }
    QLineEdit* za_obdobi() const { return period_; }
    QPushButton* precislovat() const { return renumber_; }
    QPushButton* upravit() const { return edit_; }

    // The period of "za období:" as YYYYMM (0 when incomplete).
    int obdobi() const;

private:
    void prevod();
    void uprava();

    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* sheet_;
    QLineEdit* period_;
    QPushButton* renumber_;
    QPushButton* edit_;
};

}  // namespace dufo
