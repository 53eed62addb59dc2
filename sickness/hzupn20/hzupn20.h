#pragma once
// The employer's report at the end of an incapacity for work, HZUPN20, for the social-security
// administration's data box: the XML text of one report and its file.
//
// The report is made from the sick-pay item (its report columns ZAM_ANO, ZAHR_ANO, DCISLO,
// PRACE_ANO, PRACE_OD, PRACE_DUV, POSL_DEN, SMENA and the six intervals PRACE_OD0..PRACE_DO5),
// the insured person as the item's record object holds them after `pracovnik`, the company
// settings DOD and the date the report is made on (the user's working date uz_datum).
//
// The file: windows-1250, as its declaration says; every line, the last included, ends with a
// lone carriage return; five blanks a level. An empty value is still written, as an empty
// element; dates as YYYY-MM-DD; whole numbers without separators; hours with two decimals and a
// decimal point ("8.00"); texts trimmed and escaped. The group praceVeDnech holds an interval for
// each k whose two dates are both filled, and is written when at least one is.
//
// No schema of the report is at hand: the document is written without a schema check.
//
// The record object's gen_xml forwards to gen_xml_hzupn20; the caller has made sure the item has
// ended and belongs to a period from 202001 on, and saves the item afterwards.

#include "records/nemdata.h"
#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::sickness {

// The report's namespace and the version its root carries.
inline const QString kHzupnNamespace = QStringLiteral("http://schemas.cssz.cz/nem/HZUPN20");
inline const QString kHzupnVersion = QStringLiteral("1.1");

// The insured person: the properties JMENO, PRIJMENI, TITUL, ROD_CISLO and DAT_NAR of the
// record object (a birth number may hold a slash).
struct HzupnPojistenec {
    QString jmeno, prijmeni, titul, rod_cislo;
    QDate dat_nar;
};

// The file's bytes.
QByteArray hzupn20Xml(const rec::NEMDATA& item, const HzupnPojistenec& pojistenec, const CompanySettings& dod,
                      const QDate& datumVystaveni);

// The proposed file name: "HZUPN20_", the short name ZKR_FM and "_" when it is not empty, the date
// `today` as YYYY-MM-DD, "_", the surname and ".xml"; the short name and the surname keep only
// letters without their diacritics, digits, "_" and "-" (Šťastná gives "Stastna").
QString hzupn20FileName(const CompanySettings& dod, const QString& prijmeni, const QDate& today);

// gen_xml: builds the report, asks for the file ("Exportní soubor", proposed in the folder for
// files for the authorities DCESTA_PL, else CSSZ of the start folder, made when missing), writes
// it whole, replacing a file of that name, and says "Příloha byla uložena do souboru:" with the
// path. False when the user cancelled (nothing written, nothing shown) or the write failed (shown).
bool gen_xml_hzupn20(AppState& app, const rec::NEMDATA& item, const HzupnPojistenec& pojistenec,
                     const CompanySettings& dod);

}  // namespace dufo::sickness
