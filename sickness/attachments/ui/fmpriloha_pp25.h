#pragma once
// fmpriloha_pp25: the maternity attachment (kind 3) of an item that starts in 2025 or later, on
// the frame of the attachment windows. Pages "Základní informace", "Vyměř. základy", "Žádost,
// podklady" (the reason of care when the claimant is not the mother, two children, the first day
// of the benefit, the pension, an earlier maternity benefit, the garnishment, the insolvency and
// the transfer to other work), "Banka" (disabled for kind 4) and "Sdělení". It prints
// priloha_pp25 and writes the NEMPRI25 document of the kind chosen (gen_xml_pp25).
//
//     bool saved = runFmpriloha_pp25(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/priloha_frame.h"

namespace dufo::sickness {

class fmpriloha_pp25 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_pp25(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

protected:
    bool zapis() override;

private:
    QWidget* zadost();
};

bool runFmpriloha_pp25(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
