#pragma once
// The lists of saved filters (fmfiltry) and saved views (fmpohledy): a table chooser over the
// container's tables, the grid of the chosen table's filters or views that the user sees, and
// the buttons to open, add, refresh, delete and copy one.

#include "forms/ui/frmchild.h"
#include "vq_class/filters/saved_list.h"

#include <optional>

class QComboBox;
class QTableWidget;
class QToolButton;

namespace dufo::filters {

class SavedListWindow : public forms::frmchild {
    Q_OBJECT
public:
    SavedListWindow(forms::Desktop& desktop, Kind kind);

    QComboBox* tables() const { return tables_; }
    QTableWidget* grid() const { return grid_; }
    const QList<ListRow>& rows() const { return rows_; }
    // The chosen table's name.
    QString table() const;
    // The number of the current row's filter or view; 0 on an empty list.
    qint64 currentId() const;

    // The buttons.
    void otevrit();
    void novy();
    void aktualizovat();
    void odstranit();
    void kopie();
    // Fills the list, positioned on the given number (else on the first row).
    void fill(qint64 position = 0);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;

private:
    QString shownTable() const;
    QToolButton* tool(const QString& tip, const QString& text, void (SavedListWindow::*slot)());

    Kind kind_;
    std::optional<SavedList> list_;
    QComboBox* tables_;
    QTableWidget* grid_;
    QList<ListRow> rows_;
};

class fmfiltry : public SavedListWindow {
    Q_OBJECT
public:
    explicit fmfiltry(forms::Desktop& desktop);
};

class fmpohledy : public SavedListWindow {
    Q_OBJECT
public:
    explicit fmpohledy(forms::Desktop& desktop);
};

}  // namespace dufo::filters
