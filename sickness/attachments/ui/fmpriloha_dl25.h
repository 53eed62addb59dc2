#pragma once
// fmpriloha_dl25: the long-term-care attachment (kind 6) of an item that starts in 2025 or later,
// on the frame of the attachment windows. Pages "Základní informace" (with the phase of the
// claim), "Vyměř. základy", "Dávka" (the employer's questions, the cared-for person, the relation,
// the household, the claimed period), "Dávka pokrač." (the care days and the other carers),
// "Banka" (enabled for every kind but 4) and "Podklady a sdělení" (the messages, the work during
// the care, the shift schedule, the unpaid leave and the return to work). It prints priloha_dl25
// and writes the NEMPRI25 document of the kind chosen (gen_xml_dl25).
//
//     bool saved = runFmpriloha_dl25(app, pril);   // lbPRILOHA_ANO

#include "sickness/attachments/ui/priloha_frame.h"

namespace dufo::sickness {

class fmpriloha_dl25 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_dl25(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

protected:
    bool zapis() override;

private:
    QWidget* davka();
    QWidget* pokracovani();
    QWidget* podklady();
};

bool runFmpriloha_dl25(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
