#pragma once
// fmzadejsl: "Zadání mzdové složky": one wage component for every employee of the open period
// in one grid over ZADEJ_SL; each cell left is written to MESDATA at once. The buttons "Sv"
// (public holiday), "PO" (union fee) and "Imp" (amounts from a worksheet) fill the whole grid.
// Opened through the registry from the payroll hub, in the hub's data session
// (shared_datasession), where MESDATA, PRAC, SLM and DOD are open.

#include "forms/ui/frmchild.h"

#include <memory>

class QLineEdit;
class QToolButton;

namespace dufo {
class vq_grid;
class vq_tbox;
}

namespace dufo::allemployees {

class ZadejSl;

class fmzadejsl : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmzadejsl(forms::Desktop& desktop);
    ~fmzadejsl() override;

    // The registry's factory: the window joins the caller's data session when the caller left
    // one in shared_datasession.
    static forms::frmparent* create(forms::Desktop& desktop);

    ZadejSl& logic() { return *logic_; }
    vq_grid* grid() const { return grid_; }
    vq_tbox* number() const { return number_; }
    QLineEdit* name() const { return name_; }
    QLineEdit* kind() const { return kind_; }
    QToolButton* printButton() const { return print_; }
    QToolButton* holidayButton() const { return sv_; }
    QToolButton* unionButton() const { return po_; }
    QToolButton* importButton() const { return imp_; }

    // The component: typed (forced false) or through the picker (forced true).
    void vyber_sl(bool forced);
    // The buttons' work.
    void svatek();
    void odbory();
    void importXls();
    void tisk();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nastav();
    void refreshGrid();

    std::unique_ptr<ZadejSl> logic_;
    vq_tbox* number_;
    QLineEdit* name_;
    QLineEdit* kind_;
    vq_grid* grid_;
    QToolButton* print_;
    QToolButton* sv_;
    QToolButton* po_;
    QToolButton* imp_;
    bool db_cl_ = false;
};

}  // namespace dufo::allemployees
