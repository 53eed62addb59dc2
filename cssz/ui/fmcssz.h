#pragma once
// fmcssz: "ONZ - Přihlášky a odhlášky na ČSSZ", the batches of registration notices (CSSZ in
// table order; "Aktuální" those created or sent, "Vše" every batch). A batch opens in its editor
// FMCSSZ1; "potvrdit" records the authority's confirmation and marks the notified starts of
// employment in PRAC_CSSZ, "vymazat" marks the batch deleted. Both ask the date through inputdat.

#include "forms/ui/frmchild.h"

#include <functional>

class QComboBox;
class QToolButton;

namespace dufo {
class vq_grid;
}

namespace dufo::cssz {

class fmcssz : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmcssz(forms::Desktop& desktop);

    vq_grid* grid() const { return grid_; }
    QComboBox* filter() const { return filter_; }
    QToolButton* otevritButton() const { return otevrit_; }
    QToolButton* noveButton() const { return nove_; }
    QToolButton* potvrditButton() const { return potvrdit_; }
    QToolButton* vymazatButton() const { return vymazat_; }

    void otevrit();
    void nove();
    void potvrdit();
    void vymazat();
    // The enabling of confirm and delete by the current batch's state.
    void zobraz();

    // The date question (inputdat unless a test sets another).
    std::function<QDate(const QString&, const QDate&)> inputdat;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;

private:
    void applyFilter();
    QDate ask(const QString& question);

    vq_grid* grid_;
    QComboBox* filter_;
    QToolButton* otevrit_;
    QToolButton* nove_;
    QToolButton* potvrdit_;
    QToolButton* vymazat_;
};

}  // namespace dufo::cssz
