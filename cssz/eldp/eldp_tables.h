#pragma once
// What the record sheets read of the tables of their data session: the settings row DOD, an
// employee of PRAC and of PRAC_CSSZ found by the tag CCIS, and the post office of a postcode.

#include "records/prac.h"
#include "records/prac_cssz.h"
#include "settings/company_settings.h"

#include <QString>
#include <optional>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::cssz {

// The settings row DOD of the session (empty settings without DOD or without its row).
CompanySettings companyOf(DataSession& session);
// The employee of PRAC, PRAC left on his row; nullopt when PRAC is not open or he is not there.
std::optional<rec::PRAC> employee(DataSession& session, qint64 ccis);
// The same in PRAC_CSSZ.
std::optional<rec::PRAC_CSSZ> employeeCssz(DataSession& session, qint64 ccis);
// The post office of a postcode for the forms (posta5); a postcode 0 is an empty one, and without
// PSC open in the session there is no list: both give "" without a word.
QString postaOf(AppState& app, DataSession& session, qint64 psc);

}  // namespace dufo::cssz
