#pragma once
// fmpriloha_os25: the care-allowance attachment (kind 2) of an item that starts in 2025 or later,
// on the frame of the attachment windows, captioned as the other 2025 windows. Pages "Základní
// informace" (with the phase of the claim "Vznik*)", "Trvani*)", "Ukončení*)"), "Vyměř.
// základy", "Dávka" (the employer's questions, the reason of care, the closed facility, the
// cared-for person and the household), "Dávka pokrač." (the claimed period, the care days, the
// other persons), "Banka" (enabled for kinds 1 and 2) and "Podklady a sdělení" (the messages and
// the work during the care). The reason of care is one at a time: ticking one unticks the others.
// It prints priloha_o25 and writes the NEMPRI25 document of the kind chosen (gen_xml_o25).
//
//     bool saved = runFmpriloha_os25(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/priloha_frame.h"

#include <array>

namespace dufo::sickness {

class fmpriloha_os25 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_os25(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

    // The reasons of care: OS_OSOBA, OS_KAR, OS_ZAR, OS_NEM.
    QCheckBox* duvod(int i) const { return duvody_.at(size_t(i)); }

protected:
    bool zapis() override;

private:
    QWidget* davka();
    QWidget* pokracovani();
    QWidget* podklady();

    std::array<QCheckBox*, 4> duvody_{};
};

bool runFmpriloha_os25(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
