#pragma once
// The print panel's social-insurance overview (group "Sociální pojištění"): the dispatch t0sousp
// by the year of the panel's period, and the members of 2023, 2024 and 2025, which compute the
// overview (sp_overview.h), confirm it in their dialog, and print the form ("prehl_sp25",
// "prehl_sp23") or write the PVPOJ file; with `sestava` they print the per-employee list
// (sp_souhrn.h) instead.
//
// The file: prehled_YYYYMM_[ZKR_]YYYY-MM-DD.xml proposed in the company's folder for authority
// files (DCESTA_PL, else CSSZ, both under the start folder; without a folder when it does not
// exist); the figures checked and the document validated (PVPOJ25.xsd in 2025) before the user
// is asked for the file, a refusal named; the write checked, and "Byl uložen soubor:" only after
// it succeeded.
//
// A period of a year without a member here: from 2026 a refusal (the program has no rules of
// those years, and the rules of 2016 to 2022 would report a wrong premium); 2008 to 2022 the
// notice of a function not available yet.

#include "cssz/overviews/sp_overview.h"

#include <functional>

namespace dufo::outputs {
class tiskv;
}

namespace dufo::cssz {

// The confirmation dialog (fmprehlsp25 for 2025, fmprehlsp23 before): it shows the values and
// may change sp23_datum. Without one the member goes on as if confirmed.
using SpPotvrzeni = std::function<void(SpHodnoty&)>;

void t0sousp(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0soupsp23(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0soupsp24(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0soupsp25(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});

// The proposed file name: prehled_202503_ABC_2025-04-08.xml.
QString nazevPrehledu(int obdobi, const QString& zkr_fm, const QDate& dnes);

// The refusal of a period without a member.
QString bezPravidelText(int obdobi);

}  // namespace dufo::cssz
