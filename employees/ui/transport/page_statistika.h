#pragma once
// The card's "Statistika" page: the yearly running totals up to the last closed month, read
// only, with the leave hours correctable under "Opravit" and the DPP start mark.

#include "employees/ui/card/card_page.h"

#include <map>

class QCheckBox;
class QPlainTextEdit;

namespace dufo {

class vq_tbox;

namespace employees {

class page_statistika : public CardPage {
public:
    page_statistika(CardContext& context, QWidget* parent = nullptr);

    void load() override;
    void beforeSave() override;

    vq_tbox* box(const QString& field) const;
    QCheckBox* opravit() const { return opravit_; }
    QCheckBox* nastupDpp() const { return cnsDpp_; }

private:
    std::map<QString, std::pair<vq_tbox*, QString>> boxes_;  // field -> box, display mask
    QCheckBox* opravit_;
    QCheckBox* cnsDpp_;
    QPlainTextEdit* txtDoch_;
};

CardPage* makeStatistikaPage(CardContext& context, QWidget* parent);

}  // namespace employees
}  // namespace dufo
