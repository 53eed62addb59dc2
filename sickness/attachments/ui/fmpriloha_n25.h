#pragma once
// fmpriloha_n25 "Oznámení zaměstnavatele o žádost zaměstnance o dávku": the attachment of a
// sickness benefit (kind 1) or a compensatory allowance in pregnancy and maternity (kind 4) whose
// item starts in 2025 or later, on the frame of the attachment windows. Pages "Základní
// informace", "Vyměř. základy" (with the incomes of the first day), "Dotazník" (the employer's
// confirmation), "Banka" (enabled for every kind) and "Další sdělení". It prints priloha_n25 and
// writes the NEMPRI25 document of the kind chosen (gen_xml_n25).
//
//     bool saved = runFmpriloha_n25(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/priloha_frame.h"

namespace dufo::sickness {

class fmpriloha_n25 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_n25(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

protected:
    bool zapis() override;

private:
    QWidget* dotaznik();
};

bool runFmpriloha_n25(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
