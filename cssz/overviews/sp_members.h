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
// The members of the years up to 2022 (t0soupsp16 for 2016 to 2022, t0soupsp13 for 2013 to 2015,
// t0soupsp12, t0soupsp11, and without a file t0soupsp10, t0soupsp09 and t0soupsp08) compute the
// overview by their year's rules (sp_stare.h), complete it in their dialog and print the form or
// write the PVPOJ file of their year: prehled_YYYYMM_[ZKR_]YYYY-MM-DD.xml from 2013 (as above),
// prehlYYYYMMDD.xml in DCESTA_PL for 2011 and 2012 ("Vytvořit soubor"). The figures are checked
// before the question as the schema of the year would check them, the write is checked.
//
// A period from 2026 is refused: the program has no rules of those years, and the rules of 2016
// to 2022 would report a wrong premium.

#include "cssz/overviews/sp_overview.h"
#include "cssz/overviews/sp_stare.h"

#include <functional>

namespace dufo {
struct CompanySettings;
}
namespace dufo::outputs {
class tiskv;
}

namespace dufo::cssz {

// The confirmation dialog (fmprehlsp25 for 2025, fmprehlsp23 before): it shows the values and
// may change sp23_datum. Without one the member goes on as if confirmed.
using SpPotvrzeni = std::function<void(SpHodnoty&)>;

// The dialogs of the members up to 2022, each modal in the panel's data session; without one the
// member goes on with the values as computed.
enum class SpDoplneni { fmprehlsp10, fmprehlsp11, fmprehlsp21, fmprehlsp09 };
struct SpDialogy {
    SpPotvrzeni potvrzeni;  // 2023 to 2025
    // The completion dialog; `zmeny`: the period is the company's current one (the reduction of
    // 2020 and the extraordinary discount of 2009 may be changed only then).
    std::function<void(SpDoplneni, SpStare&, bool zmeny)> doplneni;
    // The payment date of January to July 2009 ("Datum platby"); empty when refused.
    std::function<QDate()> datumPlatby;
    // fmpvz over POMM (up to 2008, a small organisation).
    std::function<void(WorkArea& pomm)> pvz;
};

void t0sousp(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0sousp(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& dialogy);
void t0soupsp16(outputs::tiskv& panel, bool sestava, bool xml = false, const SpDialogy& dialogy = {});
void t0soupsp13(outputs::tiskv& panel, bool sestava, bool xml = false, const SpDialogy& dialogy = {});
void t0soupsp12(outputs::tiskv& panel, bool sestava, bool xml = false, const SpDialogy& dialogy = {});
void t0soupsp11(outputs::tiskv& panel, bool sestava, bool xml = false, const SpDialogy& dialogy = {});
void t0soupsp10(outputs::tiskv& panel, bool sestava, const SpDialogy& dialogy = {});
void t0soupsp09(outputs::tiskv& panel, bool sestava, const SpDialogy& dialogy = {});
void t0soupsp08(outputs::tiskv& panel, bool sestava, const SpDialogy& dialogy = {});

// The dialog of a period of 2016 to 2022: fmprehlsp21 from 202103, fmprehlsp11 for 202006 to
// 202008, fmprehlsp10 otherwise.
SpDoplneni doplneni16(int obdobi);
// The proposed file name of 2011 and 2012: prehl20110315.xml.
QString nazevPrehledu11(const QDate& dnes);
// The refusal of a file before 2016 by the member of 2016 to 2022.
inline const QString kJen2016 = QStringLiteral("Soubor se generuje jen pro rok 2016 a další.");
void t0soupsp23(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0soupsp24(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});
void t0soupsp25(outputs::tiskv& panel, bool sestava, bool xml = false, const SpPotvrzeni& dialog = {});

// The proposed file name: prehled_202503_ABC_2025-04-08.xml.
QString nazevPrehledu(int obdobi, const QString& zkr_fm, const QDate& dnes);

// The refusal of a period without a member.
QString bezPravidelText(int obdobi);

}  // namespace dufo::cssz
