#pragma once
// FMANTIVIR "Program Antivirus": the six wage components of the 2020 wage-compensation claims,
// kept in the company row DOD as they are typed or picked, and the claim list of each regime for
// one closed period printed by its frame's "Tisk sestavy".

#include "cssz/antivirus/antivir.h"
#include "forms/ui/frmparent.h"
#include "vq_class/ui/controls/period_controls.h"

#include <array>

class QPushButton;

namespace dufo {
class vq_tbox;
}

namespace dufo::cssz {

// The period spinner of the window: typed from 202002, by its arrows from 202003, up to the
// month before the open period; the arrows step through the months.
class AntivirObdobi : public obdobi {
    Q_OBJECT
public:
    explicit AntivirObdobi(QWidget* parent = nullptr);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

class fmantivir : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmantivir(forms::Desktop& desktop);

    // The boxes in the order A_ANT60, A_ANT100, B_ANT100, B_ANT80, B_ANT60, A_ANT100P.
    static const std::array<const char*, 6>& pole();
    vq_tbox* box(int i) const { return boxes_[std::size_t(i)]; }
    AntivirObdobi* period() const { return obd_; }
    QPushButton* tisk(AntivirRezim r) const { return tisk_[std::size_t(r)]; }
    QPushButton* konec() const { return konec_; }

    int obdobiOkna() const { return obd_->value(); }
    // The box's value into its DOD field.
    void uloz(int i);
    // The wage-component picker of the box's range standing on its number.
    void vyber(int i);
    void tiskni(AntivirRezim r);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    AntivirObdobi* obd_;
    std::array<vq_tbox*, 6> boxes_{};
    std::array<QPushButton*, 3> tisk_{};
    QPushButton* konec_;
};

}  // namespace dufo::cssz
