#pragma once
// fmpriloha_n09 "Příloha k žádosti o dávku": the attachment of a sick-pay item of a period before
// 202001. fmpriloha_n20 less the payment: four pages, the fourth "PPM, podpůrčí doby" with the
// maternity questions, "Další sdělení:" and "Počet příloh"; the foreign case "Zahraniční mimo
// Slovenska"; the end of the employment read only; no "ručně zadané datum" ("Přepočítat" takes
// the twelve months before the item's month) and no probable-income warning.
//
//     bool saved = runFmpriloha_n09(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/fmpriloha_n20.h"

namespace dufo::sickness {

class fmpriloha_n09 : public fmpriloha_n20 {
    Q_OBJECT
public:
    fmpriloha_n09(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);
};

bool runFmpriloha_n09(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
