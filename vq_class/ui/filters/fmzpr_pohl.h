#pragma once
// fmzpr_pohl: the query window: a saved view and a saved filter of its table chosen, the query
// run into XDATA and shown in a grid, and the result exported as the grids export (a spreadsheet,
// CSV, HTML, XML or tab-separated text).

#include "platform/ui/dialogs.h"
#include "forms/ui/frmchild.h"
#include "vq_class/dochaz/grid_export.h"
#include "vq_class/filters/saved_list.h"
#include "vq_class/filters/view_query.h"

#include <optional>

class QComboBox;
class QToolButton;

namespace dufo {
class vq_grid;
}

namespace dufo::filters {

class fmzpr_pohl : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmzpr_pohl(forms::Desktop& desktop);

    QComboBox* views() const { return apohled_; }
    QComboBox* filters() const { return afiltr_; }
    vq_grid* grid() const { return grid_; }
    QToolButton* exportButton() const { return export1_; }
    QToolButton* exportButton2() const { return export2_; }
    const ViewResult& result() const { return result_; }
    // The chosen view's table.
    QString tabulka() const { return tabulka_; }

    // Takes the chosen view's table and refills the filter list.
    void vyber_tab();
    // "Provést výběr".
    void provest();
    // The export buttons.
    void exportovat(bool second);

    // Asks for the value of a question in a filter (an input box unless a test sets one).
    AskValue ask;
    // Asks for the export file (the save dialog unless a test sets one).
    dochaz::ChooseExportFile chooseFile;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:

    std::optional<SavedList> views_;
    std::optional<SavedList> filters_;
    QComboBox* apohled_;
    QComboBox* afiltr_;
    vq_grid* grid_;
    QToolButton* export1_;
    QToolButton* export2_;
    QString tabulka_;
    ViewResult result_;
};

}  // namespace dufo::filters
