#pragma once
// The work of the two sheet editors that needs no window: the dates moved into the sheet year,
// the small-extent flag, the checks and the answer of "Uložit" of the editor from 2009, and the
// corrections "Oprava ELDP" that load the list's current sheet, let an editor change it and write
// it back only when the editor said so. The counted days of a row are eldp09::valdat, the sums
// under the rows eldp09::radky (cssz/eldp/eldp09.h).
//
//     oprav_09(app, session, [&](eldp09& sheet) { return fmeldp09(app, sheet).okX(); });

#include <QDate>
#include <QString>

#include <functional>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::rec {
struct ELDP;
}

namespace dufo::cssz {
class eldp09;
}

namespace dufo::cssz::eldp {

// valrok: a date of another year moved into the sheet year (day and month kept); an empty date
// stays empty, 29 February into a year without it gives an empty date.
QDate valrok(const QDate& date, int rok);

// val_mr: "A" and "N" stay, anything else becomes one blank.
QString val_mr(const QString& mr);

// kontrola of the editor from 2009: k_org and k_prac of the sheet (the rows counted afresh), the
// findings under "Organizace:" and "Pracovník" shown as hlaseni shows them. True when nothing
// was found.
bool kontrola(eldp09& sheet);
// "Uložit" of the editor from 2009: true (okX) when the checks pass or the user answers Yes to
// "Chyba. Uložit ?"; false keeps the editor open with its edits.
bool ulozit(eldp09& sheet);

// NEEDIT of a sheet up to 2008 after its correction: a month of row 1 ticked, a code in row 2 or
// 3, or the kind of a further period.
bool needit08(const rec::ELDP& sheet);

// The editor: it edits the sheet in place and answers okX (true to save).
using SheetEditor = std::function<bool(eldp09& sheet)>;

// "Oprava ELDP" of a year from 2009 on the current ELDP row of `session`: the sheet loaded with
// its defaults (nacti), PRAC and PRAC_CSSZ on its employee ("Pracovník nebyl nalezen v souboru
// PRAC." / "... PRAC_CSSZ." and nothing opened when he is missing), the editor, and the whole
// record written back when it answered okX. True when the sheet was written.
bool oprav_09(AppState& app, DataSession& session, const SheetEditor& editor);
// "Oprava ELDP" of a year up to 2008: the row's values as they are stored ("CZ" for an empty
// state) as the editor's working values, PRAC, PRAC_CSSZ and PSC on the employee and his postcode
// (a missing one refuses nothing); with okX the values written back and NEEDIT set by needit08.
bool oprav_08(AppState& app, DataSession& session, const SheetEditor& editor);

}  // namespace dufo::cssz::eldp
