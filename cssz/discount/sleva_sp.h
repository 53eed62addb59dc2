#pragma once
// The notice to the social-security administration that the employer applies the employee
// discount to an employee, ends applying it, or cancels a notice (OZUSPOJ23): the texts of the
// discount groups, the document, its file name, the export that marks the employee, and the
// printed sample.

#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::cssz {

inline const QString kOzuspoj23Namespace = QStringLiteral("http://schemas.cssz.cz/POJ/OZUSPOJ23");
inline const QString kOzuspoj23Schema = QStringLiteral("OZUSPOJ23.xsd");

// The text of a discount group "A" to "G"; "není zadáno-zadej!" for any other.
QString dpom_sl(const QString& code);

// What the notice reads of the employee's PRAC row.
struct SlevaZamestnanec {
    qint64 ccis = 0;
    QString ctitl, cjme, cpri, crodc, crodc_zp;
    QDate cnar, cdatslod, cdatsldo;
    static SlevaZamestnanec read(WorkArea& prac);
};

// The document of notice type `typ` (1 applying, 2 ending, 3 cancelling): one element a line,
// the indents of the form, every line ended by a carriage return alone, texts trimmed and
// escaped; type 2 carries datumDo, types 1 and 3 datumOd. Windows-1250 bytes.
QByteArray generuj_ozuspoj(int typ, const SlevaZamestnanec& zam, const CompanySettings& dod);

// "OZUSPOJ_", the employee number, "_", the type, "_", the short name and "_" when it is not
// empty, the date as YYYY-MM-DD and ".xml": only [A-Za-z0-9_-] from the data, so the three
// notice types of one employee never overwrite each other and no data reaches the path.
QString ozuspojFileName(qint64 ccis, int typ, const CompanySettings& dod, const QDate& today);

// The field of PRAC that records the exported notice of `typ`: CPUP_SL, CPSK_SL, CPST_SL.
QString priznak_sl(int typ);

// "Export do XML, pro ČSSZ": the document of the employee on the current row of `prac`, checked
// against OZUSPOJ23.xsd (a refusal names the element and the reason and nothing is offered),
// the save question in the company's folder for authority files, the checked write, "Byl uložen
// soubor:" with the name, and the notice's flag set in the PRAC row (stored with the card's own
// save). A cancelled question or a failed write shows no success and sets no flag: false.
bool export_ozuspoj(AppState& app, WorkArea& prac, int typ, const CompanySettings& dod);

// "Ukázka formuláře": the warning that a printed notice is not accepted, then TYP_P with the
// type in `session`, DOD selected and rsleva_sp printed. Sets no flag.
bool ukazka_ozuspoj(AppState& app, DataSession& session, int typ);

}  // namespace dufo::cssz
