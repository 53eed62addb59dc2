#pragma once
// The tables of the company folder that tie the bakery program's data to the payroll's lines:
// ZIR_CEN (products to lines), ZIR_LINKY (bakery lines to payroll lines) and ZIR_AGENT (agency
// hours, laid out by the agency library). The costing window creates them when they are missing
// and brings ZIR_LINKY up to date from the bakery program's VYR_LINKY.

#include "platform/table/file/dbf.h"
#include "platform/table/index/index_file.h"

#include <QList>
#include <QString>

#include <vector>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::linecosting {

// ZIR_CEN: ccis N(10), cnaz C(20), cjme C(10), linka N(3), linka1 N(3), linka2 N(4); tags on
// ccis, cnaz, linka, linka1 and linka2.
QList<FieldDef> zirCenFields();
std::vector<TagDef> zirCenTags();
// ZIR_LINKY: ID C(10), cislo N(4), popis C(50), linka N(10); tags ID and CISLO.
QList<FieldDef> zirLinkyFields();
std::vector<TagDef> zirLinkyTags();

// ZIR_CEN, ZIR_AGENT and ZIR_LINKY of the company folder (app.ccfcis) open under their aliases
// in the service object's session: a missing one is created first. False (the tables of this
// call closed again) when one could not be created or opened; vq.use has said why.
bool otevriZirTabulky(AppState& app);

// ZIR_CEN or ZIR_AGENT of `folder` open under its name in the service object's session,
// created there first when missing. False when it could not be created or opened.
bool otevriZir(AppState& app, const QString& folder, const QString& alias);

// ZIR_LINKY (open in `session`) from VYR_LINKY of the bakery folder p_data of D_CESTY: a line
// known by its ID takes the bakery's number and name, an unknown one is appended with linka 0.
// Without the folder set: "Nastavte cestu k datům pekárny v nabídce SPRÁVA." (stop); with the
// folder but no VYR_LINKY nothing is said. "Doplňte linky do převodní tabulky." follows when a
// line was appended. The count of appended lines (-1 when nothing was read).
int obnovZirLinky(AppState& app, DataSession& session);

}  // namespace dufo::linecosting
