#pragma once
// fmpriloha_n20 "Příloha k žádosti o dávku": the attachment of a sick-pay item of a period from
// 202001 whose first day lies before 2025, on the frame of the attachment windows. Pages
// "Základní informace", "Vyměř. základy" (with "ručně zadané datum"), "Dotazník" (the incomes of
// the first day with the probable-income warning, the pension, the pupil, the leave, the
// garnishment and the insolvency), "PPM, podpůrčí doby,banka" (the maternity questions and the
// payment, enabled for sickness benefit only) and "Další sdělení". It prints the layout of the
// item's year (priloha_n09 ... priloha_n20) and writes NEMPRI20 (gen_xml).
//
// Opened modally over the caller's prepared attachment in the caller's data session:
//     bool saved = runFmpriloha_n20(app, pril);   // lbPRILOHA_ANO: "Uložit" was pressed

#include "sickness/attachments/ui/priloha_frame.h"

namespace dufo::sickness {

class fmpriloha_n20 : public priloha_frame {
    Q_OBJECT
public:
    fmpriloha_n20(AppState& app, nem_pril& priloha, bool& priloha_ano, QWidget* parent = nullptr);

protected:
    // fmpriloha_n09: the items of earlier periods.
    struct Earlier {};
    fmpriloha_n20(AppState& app, nem_pril& priloha, bool& priloha_ano, Earlier, QWidget* parent);

    bool zapis() override;

private:
    void build(bool earlier);
    QWidget* dotaznik(bool earlier);
    QWidget* materstvi(bool earlier);
};

bool runFmpriloha_n20(AppState& app, nem_pril& priloha);

}  // namespace dufo::sickness
