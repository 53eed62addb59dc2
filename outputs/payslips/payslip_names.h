#pragma once
// The small rules of the mailed payslips: names without diacritics, the PDF file name, the one
// address a payslip goes to and the subject's placeholders. The layout of a period is chosen
// by monthly/mesdata/payslip.h for every payslip.

#include <QString>

#include <optional>

namespace dufo::outputs {


// "P_" + number + "_" + surname + "_" + period, without folder and extension: the surname
// without diacritics, with only letters A-Z, digits, blanks and "-" kept, trimmed and cut to 20
// characters ("P_7_Hruba Skalicka Novot_202503").
QString payslipBaseName(qint64 ccis, const QString& surname, int period);

// The one address of an employee's EMAIL: trimmed, a single plain address. nullopt with the
// reason in *why for a list, a line break or other control character, a display name, a leading
// "-" or no address at all.
std::optional<QString> singleAddress(const QString& email, QString* why = nullptr);

// One row of the mail list pom_eml.
struct PomEml {
    qint64 dprac = 0;
    QString email;
    bool pasky_eml = false;
    QString prij;  // surname without diacritics, at most 20 characters
    QString jme;   // first name the same way
    int obdobi = 0;
    QString cheslo_pdf;
};

// The template with {dprac}, {email}, {prij}, {jme} and {obdobi} (any case) filled from the row
// in one pass; other names and an unclosed "{" stay as written.
QString text_m(const QString& templ, const PomEml& row);

}  // namespace dufo::outputs
