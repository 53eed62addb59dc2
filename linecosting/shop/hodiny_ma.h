#pragma once
// The attendance minutes of one month per shop, from the attendance program's tables of the
// folder D_CESTY.dochazka: paid minutes, opening minutes, the planned minutes of the managers'
// shifts and the preparation and cleaning that belong to those shifts. One row per shop in the
// result set DOCH_PROD1 of the session.

#include <QtGlobal>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::linecosting {

// The minutes from one time of day to another (HHMM numbers); 0 when the end is before the
// start.
int vrat_dobu(int lnCas_od, int lnCas_do);

// DOCH_PROD1 made anew for the month `lnObdobi` (YYYYMM): ID, CISLO, NAZEV, MIN_PRIPR, MIN_UKLID,
// OTEVRENO, PLAN, PLAC_DOBA, PRIPRAVA, UKLID, tags ID and CISLO. False without a new result:
// a table of the attendance program could not be opened (vq.use has said so), or the month
// (a month 13) has no days; an existing DOCH_PROD1 is then left as it was.
bool hodiny_ma(AppState& app, DataSession& session, int lnObdobi);

}  // namespace dufo::linecosting
