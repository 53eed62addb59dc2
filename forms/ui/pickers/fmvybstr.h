#pragma once
// fmvybstr: the picker "Výběr" over a two-column code list of the caller's alias, in the alias's
// present order and under its present filter. The alias is left on the chosen row.

#include "forms/ui/frmmodal.h"

namespace dufo {

class vq_grid;
class WorkArea;

class fmvybstr : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvybstr(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }

protected:
    // params: alias, code expression, name expression, the code to show first (optional).
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    vq_grid* grid_;
};

namespace pickers {
// Opens the picker on `alias`; the alias stays on the row chosen. False when the dialog did not
// open (the alias is not open).
bool fmvybstr(AppState& app, const QString& alias, const QString& codeExpr, const QString& nameExpr,
              const Value& first = Value());
}  // namespace pickers

}  // namespace dufo
