#pragma once
// fmcssz1: "Hlášení na ČSSZ - dávka: N", the notices of one batch (POM1, ascending employee
// number). Employees are added through the picker and filled from their records, notices are
// edited in the dialog of the batch's layout, removed, listed in print, and the batch is saved
// (numbered) and exported as one file. The batch row stays locked while the window is open.

#include "cssz/batch/onz_batch.h"
#include "forms/ui/frmchild.h"

#include <functional>
#include <memory>

class QLineEdit;
class QToolButton;

namespace dufo {
class PracTables;
class vq_grid;
class vq_tbox;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

class fmcssz1 : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmcssz1(forms::Desktop& desktop);
    ~fmcssz1() override;

    vq_grid* grid() const { return grid_; }
    const Batch& batch() const { return batch_; }
    bool zmeny() const { return zmeny_; }
    onz::cssz& zaznam() { return *zaznam_; }

    void pridat();
    void opravit();
    void opravitPracovnika();
    void smazat();
    void tiskSeznamu();
    bool ulozit();
    void ulozitAKonec();
    bool exportovat();

    // The notice dialog of the batch's layout; true when the user saved (dotaz "A"). Tests
    // put their own here.
    std::function<bool(int verze, onz::cssz&, PracTables*)> editor;
    // The employee picker: true with PRAC on the employee chosen.
    std::function<bool()> picker;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool canClose() override;
    void Release() override;

private:
    WorkArea* area(const char* alias);
    void edit(bool isNew);
    void refreshGrid();

    Batch batch_;
    bool zmeny_ = false;
    std::uint32_t locked_ = 0;  // the batch row held
    std::unique_ptr<onz::cssz> zaznam_;
    std::unique_ptr<PracTables> prac_;
    vq_grid* grid_;
    vq_tbox* poznamka_;
    QLineEdit* verze_;
};

}  // namespace dufo::cssz
