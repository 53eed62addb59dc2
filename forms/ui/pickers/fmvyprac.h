#pragma once
// fmvyprac: the employee picker "Výběr pracovníka" on the caller's alias of the employee table
// (prac, prac0). The alias is left on the chosen employee, in the order by employee number.

#include "forms/ui/frmmodal.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace dufo {

class vq_grid;
class WorkArea;

class fmvyprac : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvyprac(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QPushButton* vyber() const { return vyber_; }
    QCheckBox* vcetneVyrazenych() const { return vyrazeni_; }

protected:
    // params: the employee number to show first, the alias name.
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    // A header click: ascending by the column's tag, keeping the current row.
    void sortBy(int column);

    vq_grid* grid_;
    QPushButton* vyber_;
    QCheckBox* vyrazeni_;
    WorkArea* prac_ = nullptr;
};

namespace pickers {
// Opens the picker on the caller's employee alias standing on `first`; the alias stays on the
// employee chosen. False when the dialog did not open (the alias is not open).
bool fmvyprac(AppState& app, qint64 first, const QString& alias = QStringLiteral("prac"));
// The picker of a window over its own alias: opened in the window's data session `session` (as
// shared_datasession), the picker's filter of the active employees cleared afterwards, the alias
// left on the employee chosen. The number chosen, nullopt when none was.
std::optional<qint64> vyberPracovnika(AppState& app, int session, qint64 first, const QString& alias);
}  // namespace pickers

}  // namespace dufo
