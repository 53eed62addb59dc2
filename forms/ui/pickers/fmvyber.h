#pragma once
// fmvyber: the wage-component picker "Seznam položek mzdy" over a private copy "slmp" of the
// caller's SLM, under the list condition that the caller left in aParam[1] of the form manager.

#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {

class vq_grid;
namespace pickers {
class BoldHeader;
}

class fmvyber : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvyber(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QPushButton* vyber() const { return vyber_; }
    pickers::BoldHeader* header() const { return header_; }

protected:
    // Takes the condition out of aParam[1] (resetting it) and checks that SLM is open.
    bool usefiles() override;
    // The component number to stand on first.
    bool Init(const QList<Value>& params) override;
    void reject() override;

private:
    void choose();
    void orderBy(int column);

    vq_grid* grid_;
    QPushButton* vyber_;
    pickers::BoldHeader* header_;
    Value condition_;
};

namespace pickers {
// Opens the picker standing on component `first`; true (the caller's lbOK) when a component was
// chosen, SLM then standing on it.
bool fmvyber(AppState& app, int first);
}  // namespace pickers

}  // namespace dufo
