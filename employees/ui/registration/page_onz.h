#pragma once
// The card's page "Ost. údaje (ONZ)": what the registration notices need beyond the personal
// data, and the four buttons that put a notice about the employee into the batch being
// prepared. A notice built while the card held unsaved edits is removed when the card drops
// them.

#include "employees/registration/notice.h"
#include "employees/ui/card/card_page.h"
#include "forms/ui/fields/field_controls.h"

#include <QDate>

#include <memory>
#include <vector>

class QToolButton;

namespace dufo::employees {

class page_onz : public CardPage {
public:
    page_onz(CardContext& context, QWidget* parent = nullptr);

    void load() override;
    void beforeSave() override;
    void afterSave(bool saved) override;

    // hl_cssz of the card: action 1, 2, 3 or 5.
    void hl_cssz(int action);

    QToolButton* button(int action) const;
    // The notice's rules (the card's own unless a test or the registrations subsystem sets them).
    void setRules(std::unique_ptr<NoticeRules> rules) { rules_ = std::move(rules); }
    // The date dialog; inputdat unless set.
    std::function<QDate(const QString&, const QDate&)> inputdat;

private:
    FieldControls fields_;
    std::unique_ptr<NoticeRules> rules_;
    std::vector<std::uint32_t> unsavedNotices_;
    QToolButton* buttons_[4] = {};
};

CardPage* makeOnzPage(CardContext& context, QWidget* parent);

}  // namespace dufo::employees
