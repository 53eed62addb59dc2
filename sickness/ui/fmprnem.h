#pragma once
// fmprnem "Zadání podkladů pro půměry pracovníka <n>": the stored bases of an employee's averages
// of the rules before 2009, month by month from January of the previous year to the month before
// the open period, typed or corrected in a grid (the base, the days in employment, of sickness
// benefit and of unpaid leave) and stored by "  Uložit"; "Konec" and Esc close without storing.

#include "forms/ui/frmchild.h"

#include <memory>

class QLabel;
class QPushButton;

namespace dufo {
class vq_grid;
}

namespace dufo::forms {
class ScreenStage;
}

namespace dufo::sickness {

class zadani_prumeru;

class fmprnem : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmprnem(forms::Desktop& desktop);
    ~fmprnem() override;

    QLabel* hlavicka() const { return header_; }
    vq_grid* grid() const { return grid_; }
    QPushButton* ulozitButton() const { return ulozit_; }
    QPushButton* konecButton() const { return konec_; }
    zadani_prumeru* inputs() const { return inputs_.get(); }

    void ulozit();

protected:
    bool Init(const QList<Value>& params) override;
    void Activate() override;

private:
    std::unique_ptr<zadani_prumeru> inputs_;
    QLabel* header_;
    vq_grid* grid_;
    QPushButton* ulozit_;
    QPushButton* konec_;
};

// The pictures' sample: stored months of a demo employee (number 1) in the range the window shows,
// written when he has none. False when ROKDATA could not be written.
bool averageSamples(forms::ScreenStage& s);

}  // namespace dufo::sickness
