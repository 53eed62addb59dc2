#pragma once
// The record object of one pension-insurance record sheet (ELDP) of the years from 2009: one row
// of ELDP (one employee, one year) held in the properties of rec::ELDP, the checks a sheet must
// pass, and the writer of the RELDP document of version "2009.1" for the sheets marked for export.
//
// The object works on the tables of the caller's data session: ELDP (whose current row nacti and
// uloz read and write), DOD, PRAC (by its tag CCIS), PRAC_CSSZ (by CCIS) and PSC (by PSC).
//
// Findings gather as Czech lines, each ended by a carriage return, in the texts below; the checks
// never stop at the first one and never change data; hlaseni shows the first kind present.
//   err               texts the writer could not carry and values of a type it does not write
//   errC, errK        missing mandatory values and failed checks of the subject being checked
//   errtxtC, errtxtK  the reports of missing values and failed checks over all subjects
// Texts holding " & ' < > are written as entities (O'Brien gives O&apos;Brien).

#include "records/eldp.h"

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::cssz {

// The namespace of the published schema ELDP09 and the document's version.
inline const QString kEldp09Namespace = QStringLiteral("http://schemas.cssz.cz/ELDP09");
inline const QString kEldp09Version = QStringLiteral("2009.1");

// One field of ELDP as the object knows it: its name and type letter, in the table's order.
struct PoleInfo {
    QString name;
    QChar type;
};

class eldp09 : public rec::Record<rec::ELDP> {
public:
    // Init: the object over ELDP open in `session`. Without ELDP there the message
    // "Třída ELDP09.INIT(): není otevřena tabulka ELDP.DBF." (caption "Upozornění ... ", stop
    // sign) and null.
    static std::unique_ptr<eldp09> create(AppState& app, DataSession& session);

    // --- further properties, not stored in ELDP
    QList<PoleInfo> pole_pol;  // the fields of the open ELDP, in its order
    QString err, errC, errK, errtxtC, errtxtK;
    int it = 0;                         // filled lines (while writing: the running line number)
    bool i1 = false, i2 = false, i3 = false;  // line n is filled (its code, trimmed, not empty)
    Decimal sdex, sinc, sdar;           // sums of excluded days, bases, deducted days of filled lines
    int sqnr = 0;                       // running number of the sheet in the document

    // Every ELDP property empty (texts empty, numbers 0, dates empty, logicals false).
    void nuluj();
    // The current ELDP row into the properties, then the defaults in the object: TYP "01" when
    // empty; with VYMZAK1 not 0 an empty KOD1 from PRAC_CSSZ.JB_REL + "++" or by PRAC.CPOM
    // (2 "A++", 8 or 10 "R++", else "1++") and an empty MR1 "A"/"N" by PRAC.M_ROZSAH. PRAC and
    // PRAC_CSSZ are left on the sheet's employee. False at end of file (properties then empty).
    bool nacti();
    // Every property into the current ELDP row, in place. False when it could not be written.
    bool uloz();

    // Sets i1 to i3 and it from the filled lines, and the sums sdex, sinc, sdar over them.
    void radky();

    // The company check of DOD: IČO and variable symbol; findings into errK. A wrongly weighted
    // IČO asks "Chybné IČO - pokračovat ?" first; Yes accepts it.
    void k_org();
    // The sheet check on the properties and the PRAC row of the sheet's employee (PRAC positioned
    // by the caller, or by nacti); findings into errK. Reads i1 to i3.
    void k_prac();
    // Shows the first report present (err, errtxtC, errtxtK) with a stop sign and returns false;
    // true when all three are empty.
    bool hlaseni();

    // The RELDP document of the given ELDP rows (record numbers, in the order of the list): the
    // declaration line, then the document, windows-1250 with lines ended by CR alone. Checks the
    // company and every sheet first; false (the message shown, `txt` empty) when refused or when
    // a sheet's employee is not in PRAC or PRAC_CSSZ. ELDP is left on its row of before.
    bool gen_xml(const QList<std::uint32_t>& sheets, QByteArray& txt);

    // Days of a month 1 to 12 of `year`; month 13 the whole year (365 or 366).
    static int dny_mes(int month, int year);
    // DDOn - DODn + 1 of line n (1 to 3); 0 when a date is empty.
    int dny_od_do(int line) const;

    // The counted days of line n from its dates and month ticks (the correction dialog's valdat):
    // To - From + 1, less the days inside the line of each ticked month; the whole-year tick on
    // a line of 1.1.-31.12. of the sheet's year gives 0 and clears the month ticks. A tick outside
    // the line is cleared and its message returned ("Měsíc 2 neleží v zadaném intervalu Od - Do").
    // DNIn takes the result (never below 0).
    QStringList valdat(int line);

    // --- the properties of a line n (1 to 3) by number
    QString kod(int line) const;
    QString mr(int line) const;
    QDate dod(int line) const;
    QDate ddo(int line) const;
    Decimal dni(int line) const;
    bool tick(int line, int month) const;  // month 1 to 12, 13 the whole year
    Decimal vyldob(int line) const;
    Decimal vymzak(int line) const;
    Decimal dobod(int line) const;
    void setDni(int line, const Decimal& days);
    void setTick(int line, int month, bool on);

    // A property by name, any case (an ELDP field); null for an unknown name.
    Value property(QStringView name) const;
    bool setProperty(QStringView name, const Value& value);

    AppState& app() const { return app_; }
    DataSession& session() const { return session_; }

private:
    eldp09(AppState& app, DataSession& session);

    AppState& app_;
    DataSession& session_;
};

// --- the checks that the sheets of every year share

// The IČO's weighted sum: r = (8·d1 + 7·d2 + … + 2·d7) mod 11; the check digit d8 is 1 for r = 0,
// 0 for r = 1, else 11 − r. A text of other than eight digits fails.
bool icoPlatne(const QString& ico);
// A birth number's finding: empty when valid, else " (chybná délka)", " (neplatné datum)" or
// " (kontrolní číslice)". `digits` are the digits alone. A ten-digit number of a year after 1953
// is valid when divisible by 11, and also when its remainder is 10 and its last digit 0.
QString rodneCisloNalez(const QString& digits);

}  // namespace dufo::cssz
