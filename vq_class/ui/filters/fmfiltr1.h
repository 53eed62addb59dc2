#pragma once
// fmfiltr1: the editor of one saved filter: the field list of the filter's table and its related
// tables, the grid of conditions (connector, brackets, field, type, relation, values, moves), the
// name and the kind; "Uložit výběr." checks the brackets and writes the filter.

#include "forms/ui/frmchild.h"
#include "vq_class/filters/editors.h"
#include "vq_class/filters/saved_list.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace dufo::filters {

class fmfiltr1 : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmfiltr1(forms::Desktop& desktop);

    // Grid columns.
    enum Column { Podm, Zav1, Nazev, Typ, Relace, Hodnota1, Hodnota2, Zav2, Nahoru, Dolu, ColumnCount };

    FilterRows& work() { return rows_; }
    QTableWidget* grid() const { return grid_; }
    QListWidget* fieldList() const { return fieldList_; }
    QLineEdit* nameBox() const { return name_; }
    QComboBox* kindBox() const { return kind_; }
    qint64 filterId() const { return saved_ ? saved_->id : 0; }

    void pridat();
    void odstranit();
    // False when the brackets are wrong (the window stays open).
    bool ulozit();
    // Shows the work list again.
    void showRows(int current = 0);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void cellClicked(int row, int column);

    std::optional<SavedList> list_;
    std::optional<Saved> saved_;
    QList<FieldChoice> fields_;
    FilterRows rows_;
    QLineEdit* name_;
    QComboBox* kind_;
    QListWidget* fieldList_;
    QTableWidget* grid_;
    bool filling_ = false;
};

}  // namespace dufo::filters
