#pragma once
// fmpracedit: the employee card "Oprava údajů pracovníka " + number (code FMPRACEDIT). It edits
// the employee's PRAC and PRAC_CSSZ rows in table buffers on nine pages and saves them through
// the protocol of frmedit_child. A new employee's row (aParam[1] of the form manager) is stored
// as soon as the card opens, so that the number counts as taken; dropping the card removes it.
// The attendance import opens it modally (runImported) with the worker's values in its buffer.

#include "employees/import/employee_import.h"
#include "employees/ui/card/card_page.h"
#include "forms/ui/frmedit_child.h"

#include <memory>
#include <vector>

class QLineEdit;
class QToolButton;

namespace dufo {
class vq_pageframe;
}

namespace dufo::employees {

class fmpracedit : public forms::frmedit_child {
    Q_OBJECT
public:
    explicit fmpracedit(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmpracedit() override;

    void ulozeni_dat(int kind) override;

    vq_pageframe* pages() const { return pageframe_; }
    // The page of a page number (1 to 9), null when not built.
    CardPage* page(int number) const;
    QLineEdit* nameBox() const { return name_; }
    QToolButton* printButton() const { return print_; }
    const CardContext* context() const { return ctx_.get(); }
    // The card printout (r0karta over tisk_prac1).
    void tisk();

    // The card of an imported worker, modal over `parent`: a new worker's row is reserved as for
    // a new employee, the worker's values are written into the buffer and stored only when the
    // card is saved. True when it was saved (worker.storedByCard is then set).
    static bool runImported(forms::Desktop& desktop, ImportedWorker& worker, QWidget* parent = nullptr);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Delete() override;
    void Release() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showName();
    void refreshList();
    void saveByKey();

    vq_pageframe* pageframe_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* name_ = nullptr;
    QToolButton* print_ = nullptr;
    std::unique_ptr<CardContext> ctx_;
    std::vector<std::pair<int, CardPage*>> pages_;
    QList<CardValue> importValues_;  // written into the buffer by Init of a modal card
    bool* saved_ = nullptr;          // set once the card stored its rows
};

}  // namespace dufo::employees
