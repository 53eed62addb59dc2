#pragma once
// fmpriloha_ot25: the paternity attachment (kind 5) of an item that starts in 2025 or later, on
// the frame of the attachment windows. Pages "Základní informace", "Vyměř. základy", "Žádost,
// podklady" (the reason, the child, the first day of the benefit, the work during the support
// period and the return to work), "Banka" (disabled for kinds 3, 4 and 6) and "Sdělení". It
// prints priloha_ot25 and writes the NEMPRI25 document of the kind chosen (gen_xml_ot25).
//
//     bool saved = runFmpriloha_ot25(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/priloha_frame.h"

namespace dufo::sickness {

class fmpriloha_ot25 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_ot25(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

protected:
    bool zapis() override;

private:
    QWidget* zadost();
};

bool runFmpriloha_ot25(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
