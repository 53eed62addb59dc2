#pragma once
// fmtrvsraz: an employee's permanent deductions "Trvalé srážky pracovníka <n>": a read-only
// grid over TRVDATAP (invalid rows marked), open, new and delete (marks the row invalid).
// Keys: Esc closes, Enter opens the row (a new one on an empty list), F3 new, Del delete.

#include "forms/ui/frmchild.h"

class QLabel;
class QToolButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::deductions {

class fmtrvsraz : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmtrvsraz(forms::Desktop& desktop);
    ~fmtrvsraz() override;

    vq_grid* grid() const { return grid_; }
    QLabel* header() const { return header_; }
    QToolButton* editButton() const { return edit_; }
    QToolButton* newButton() const { return new_; }
    QToolButton* deleteButton() const { return delete_; }
    qint64 employee() const { return ccis_; }
    WorkArea* list();

    // Opens the current row (a new one when `isNew` or the list is empty).
    void edit(bool isNew);
    void smazat();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    vq_grid* grid_;
    QLabel* header_;
    QToolButton* edit_;
    QToolButton* new_;
    QToolButton* delete_;
    qint64 ccis_ = 0;
};

// The card's and the lists' entry: the list of the employee through the registry.
void otevriTrvaleSrazky(forms::Desktop& desktop, qint64 ccis);

}  // namespace dufo::deductions
