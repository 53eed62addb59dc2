#pragma once
// One ONZ notice (registration, deregistration, change or correction of an employee with the
// social-security administration): one row of CSSZP held in the properties of rec::CSSZP, with
// the employer's block from DOD beside them, its checks and its `employee` XML element.
//
// The record works on the tables of the data session it was made for: PRAC and PRAC_CSSZ (found
// by their tag CCIS), DOD, POJ (by JCIS) and PSC. Messages reach the user through vq.
//
// Order of use: construct; napln for a new notice or nacti for a stored one; the caller sets
// davka, act, verze and fro; a dialog edits the properties; kontrola; uloz into the caller's
// positioned row (or a new row made from the properties); at export nacti, kontrola and gen_xml
// (verze 3) or gen_xml9 (verze 2) for each row.
//
// Texts loaded by nacti keep their trailing blanks; every check and writer treats a text of
// blanks as empty. A text longer than its field stays whole in the property and is cut to the
// field's width by uloz.

#include "records/csszp.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

namespace dufo {
struct AppState;
class DataSession;
class FieldRow;
}  // namespace dufo

namespace dufo::onz {

// The namespaces and root tags of the batch file around the `employee` elements: version 3 the
// 2022 schema (version "1.3", partialAccept "A"), version 2 the 2009 schema ("2009.1"), version
// 0 the root PRIHL. Each tag is one line ended by a carriage return.
inline constexpr const char* kOnz2022Namespace = "http://schemas.cssz.cz/ONZ2022";
inline constexpr const char* kOnz2009Namespace = "http://schemas.cssz.cz/ONZ2009";
QString rootStart(int verze);
QString rootEnd(int verze);

// Average gross monthly earnings of chapter 9: hourly average × 4.348 weeks × 5 days × hours a
// day, whole crowns rounded half away from zero (200.00 × 4.348 × 5 × 8 gives 34 784).
Decimal mesicniHruba(const Decimal& hprum, const Decimal& qhodd);

class cssz : public rec::Record<rec::CSSZP> {
public:
    // Init: the properties of CSSZP with their starting values (texts empty, numbers 0, dates the
    // user's working date uz_datum, logicals false), apole/apocet the field list of CSSZP as the
    // session's table has it (the dictionary's layout when it is not open there).
    cssz(AppState& app, DataSession& session);

    // --- properties not stored in CSSZP
    int apocet = 0;
    QList<FieldDef> apole;  // name, type letter, width, decimals, in table order
    QString xml;            // the element of the last gen_xml / gen_xml9
    QString chyba;          // messages of the last check or writer, lines joined by "\r"
    Decimal dep;            // OSSZ district of the employer (DOD.OSSZ_DEP)
    Decimal co_vs;          // employer's variable symbol (DOD.DVARS)
    QString co_id, co_cni, co_nam, co_str, co_num, co_pnu, co_cit, co_cnt;

    // Fills `objekt` (callers pass the record itself) from the employee's PRAC, PRAC_CSSZ, POJ,
    // PSC and DOD rows; prac 0 takes the current rows of PRAC and PRAC_CSSZ as they stand. False
    // after a stop message, the record then unchanged. Leaves PRAC and PRAC_CSSZ on the employee.
    bool napln(cssz* objekt, qint64 prac = 0);
    bool napln(qint64 prac = 0) { return napln(this, prac); }

    // The current row of the alias (a CSSZP layout) into the properties, then the employer's
    // block from DOD. The FieldRow form loads a row held in memory the same way.
    void nacti(const QString& alias);
    void nacti(WorkArea& area);
    void nacti(const FieldRow& row);
    // The properties into the current row of the alias, texts cut to the field's width; it neither
    // appends a row nor assigns a key. False when the row could not be written (no such alias, end
    // of file, or the write failed).
    bool uloz(const QString& alias);
    bool uloz(WorkArea& area);
    void uloz(FieldRow& row) const;

    // --- checks: true when no rule failed; the messages are in chyba, one per line
    bool kontrola();
    void kontrola_2022();
    void kontrola_2009();
    void kontrola_2008();
    void addchyba(const QString& text);
    // A birth number (text or number): valid length for its year, a real date, and from 1954 the
    // check digit (a remainder of 10 with the last digit 0 is valid).
    static bool k_rc(const Value& rc);

    // --- the `employee` element into xml. True when the element was written complete; false when
    // the version is wrong (nothing written, stop message), or when a value was refused or a
    // mandatory value is missing (the lines in chyba): such a notice must not be sent.
    bool gen_xml();
    bool gen_xml9();

    // Element routines of the writers.
    void hlava(int level, const QString& name);
    void xmlx(const QString& name, const Value& value, const QString& mandatory = QString(), bool endTag = false,
              bool closeTag = false);
    void pata(int level, const QString& name);
    // The text made fit for an attribute: the five reserved characters written as entities.
    // Refused (stop message, nullopt-like empty result and false in `ok`) only for characters that
    // XML or windows-1250 cannot carry.
    QString valtxt(const QString& text, bool* ok = nullptr);

    // A property by name, any case: a CSSZP column or one of the further properties (DEP, CO_VS,
    // CO_ID ... CO_CNT, CHYBA, XML); null for an unknown name. setProperty false for an unknown one.
    Value property(QStringView name) const;
    bool setProperty(QStringView name, const Value& value);

    AppState& app() const { return app_; }
    DataSession& session() const { return session_; }

private:
    void zamestnavatel(bool streetFallback);  // the employer's block from DOD
    bool writeElement(bool v2009);

    AppState& app_;
    DataSession& session_;
};

}  // namespace dufo::onz
