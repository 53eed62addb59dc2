#pragma once
// fmpracedit: the employee card "Oprava údajů pracovníka " + number (code FMPRACEDIT). It edits
// the employee's PRAC and PRAC_CSSZ rows in table buffers on nine pages and saves them through
// the protocol of frmedit_child. A new employee's row (aParam[1] of the form manager) is stored
// as soon as the card opens, so that the number counts as taken; dropping the card removes it.

#include "employees/ui/card/card_page.h"
#include "shell/ui/forms/frmedit_child.h"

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
};

}  // namespace dufo::employees
