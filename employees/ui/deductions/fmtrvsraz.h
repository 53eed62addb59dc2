#pragma once
// fmtrvsraz: an employee's permanent deductions "Trvalé srážky pracovníka <n>": a read-only
// grid over TRVDATAP (invalid rows marked), open, new and delete (marks the row invalid).
// Keys: Esc closes, Enter opens the row (a new one on an empty list), F3 new, Del delete.

#include "forms/ui/shapes/row_list.h"

class QLabel;
class QToolButton;

namespace dufo {
class WorkArea;
}

namespace dufo::deductions {

class fmtrvsraz : public forms::RowListWindow {
    Q_OBJECT
public:
    explicit fmtrvsraz(forms::Desktop& desktop);

    QLabel* header() const { return header_; }
    QToolButton* editButton() const { return tool(0); }
    QToolButton* newButton() const { return tool(1); }
    QToolButton* deleteButton() const { return tool(2); }
    qint64 employee() const { return ccis_; }
    WorkArea* list();

    // Opens the current row (a new one when `isNew` or the list is empty).
    void edit(bool isNew) override;
    void smazat();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    QLabel* header_;
    qint64 ccis_ = 0;
};

// The card's and the lists' entry: the list of the employee through the registry.
void otevriTrvaleSrazky(forms::Desktop& desktop, qint64 ccis);

}  // namespace dufo::deductions
