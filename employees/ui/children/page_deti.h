#pragma once
// Page 3 of the employee card: children and spouse, and further personal items.

#include "employees/ui/card/card_page.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {

class FieldControls;
class vq_grid;

namespace employees {

class ChildrenLists;

class page_deti : public CardPage {
public:
    page_deti(CardContext& context, QWidget* parent = nullptr);
    ~page_deti() override;

    void load() override;
    void activated() override;
    void beforeSave() override;
    void afterSave(bool saved) override;

    ChildrenLists* lists() const { return lists_.get(); }
    vq_grid* childGrid() const { return children_; }
    vq_grid* spouseGrid() const { return spouse_; }
    QLabel* creditCaption() const { return caption_; }
    QLineEdit* creditBox() const { return credit_; }
    QLineEdit* countBox() const { return count_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }

    // The year dialog of the confirmation " potvrz. 5558": the year chosen with "Tisk", or none.
    std::function<std::optional<int>()> fmobd_58;
    // The program's year dialog, given to every page's fmobd_58 when the page is made (the data
    // session and the parent of the dialog as arguments).
    static std::function<std::optional<int>(AppState& app, int session, QWidget* parent)>& rokDialog();
    // The printouts: 0 " potvrz. 5556", 1 " potvrz. 5558", 2 " v roce".
    void tisk(int which);
    void pridej();
    void smaz();
    // prepoc_zv with the displays refreshed when the credit changed.
    void prepoc_zv();

private:
    void refresh();

    std::unique_ptr<FieldControls> fields_;
    std::unique_ptr<ChildrenLists> lists_;
    vq_grid* children_ = nullptr;
    vq_grid* spouse_ = nullptr;
    QLabel* caption_ = nullptr;
    QLineEdit* credit_ = nullptr;
    QLineEdit* count_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    bool moving_ = false;
    int rok58_ = 0;  // _rok58
};

CardPage* makePageDeti(CardContext& context, QWidget* parent);

}  // namespace employees
}  // namespace dufo
