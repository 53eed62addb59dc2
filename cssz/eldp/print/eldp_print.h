#pragma once
// What the year list of the pension record sheets does with its marked sheets: "Tisk" prints
// them on plain paper (eldp08 up to 2008, eldp09 after) or onto the pre-printed form (the
// overlay made from eldp10), and the mail button sends each employee his sheet as a PDF
// protected by his own password (eldp09_eml).
//
// The sheets are marked only by what happened: a print with a date stores DAT_VYHOT on the
// marked sheets once the print went out (a cancelled print changes nothing); EXPD is left to the
// verified export. The mail makes each PDF afresh (the old file goes first); a sheet whose PDF
// was not written is not mailed, an employee without a PDF password gets no unprotected sheet,
// and the run ends with a list of who did not get one.

#include "cssz/eldp/print/eldpt.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace dufo {
struct AppState;
class WorkArea;
}  // namespace dufo

namespace dufo::report {
struct Layout;
}

namespace dufo::cssz::eldp {

// The date asked before a print ("Doplnit datum tisku ?", today by default): an invalid date
// when the user answered " ne".
using AskDate = std::function<QDate(const QString& prompt, const QDate& byDefault)>;

// The layout a print of that year uses: "eldp08", "eldp09" or, onto the form, "eldp10".
QString printLayout(int rok, bool el_tp);

// The overlay of the form: eldp10 (the user's REP folder first) with the company's shifts.
// nullopt when eldp10 cannot be read.
std::optional<report::Layout> overlayOfForm(AppState& app);

// "Tisk". True when the print went out.
bool tiskEldp(AppState& app, const SheetRange& range, const AskDate& askDate);

// The file name without folder and extension: "ELDP_" + number + "_" + surname + "_" + year,
// where the surname keeps only letters, digits, blanks, "_" and "-".
QString eldpFileName(qint64 ccis, const QString& cpri, int rok);
QString fileNamePart(const QString& text);

// The subject template filled from the current row of ELDPT in one pass: {column} by the
// column's value (a number whole without blanks, a text trimmed, a date DD.MM.YYYY); a logical
// column, an unknown name, a secret and an unclosed "{" stay as written.
QString text_m(const QString& templ, WorkArea& eldpt);

// What became of one employee's sheet in the mail.
struct SheetMail {
    qint64 ccis = 0;
    QString jmeno;
    QString file;  // the PDF, when written
    bool sent = false;
    QString reason;  // why not, in Czech
};

// The mail button. The results in the order of ELDPT (empty when the user answered No or
// nothing was marked); the run ends with mailSummary() shown.
QList<SheetMail> mailEldp(AppState& app, const SheetRange& range);

// "ELDP e-mailem: odesláno n, neodesláno m." and a line for each employee who did not get his.
QString mailSummary(const QList<SheetMail>& results);

}  // namespace dufo::cssz::eldp
