#pragma once
// fmreporty: the user variants of the standard reports (the list, the notes and the buttons);
// the work is done by fmreporty_logic. "Oprava sestavy" opens the layout designer on the
// variant's file, with the report's driving table for checking expressions and the preview.

#include "forms/ui/frmchild.h"
#include "vq_class/variants/fmreporty_logic.h"

#include <optional>

class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace dufo::variants {

class UrepModel;

class fmreporty : public forms::frmchild {
    Q_OBJECT
public:
    // `catalogue`: the catalogue file (empty: reporty.json of the standard folders).
    explicit fmreporty(forms::Desktop& desktop, QString catalogue = QString());

    fmreporty_logic& logic() { return *logic_; }
    QTableView* grid() const { return grid_; }
    int currentRow() const;
    void setCurrentRow(int row);
    // Shows the list again after changes made through logic().
    void refresh();

    // The buttons' actions.
    void dalsi();
    void smazat();
    void oprava();
    void ulozitJako();
    void ulozeni();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void rowChanged();

    QString catalogue_;
    std::optional<fmreporty_logic> logic_;
    UrepModel* model_ = nullptr;
    QTableView* grid_;
    QPlainTextEdit* info_;
    QPlainTextEdit* uinfo_;
};

}  // namespace dufo::variants
