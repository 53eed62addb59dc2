#pragma once
// Inside the NEMPRI25 writer: the document of one attachment, its frame and the branch of each
// kind of benefit. A value the schema requires and the attachment lacks stops the document: the
// first such field is kept in `chyba`, and nothing after it counts.

#include "sickness/attachments/priloha_elements.h"

namespace dufo::sickness::xml {

class Nempri25 {
public:
    explicit Nempri25(const PrilohaDoc& d) : d_(d), p_(d.p), u_(d.u) {}
    XmlVysledek build(int druh, const QString& kod);

private:
    // --- values
    void ano(const char* name, bool yes) { x_.xtag(name, jednaNula(yes)); }
    // A value the schema requires: written, or the document refused naming `popis`.
    void povinny(const char* name, const QString& value, const QString& popis);
    void povinny(const char* name, const QDate& value, const QString& popis) { povinny(name, datum(value), popis); }
    // A code of one to three capitals or digits, written in capitals; an empty one is left out
    // unless `required`.
    void kod(const char* name, const QString& value, const QString& popis, bool required = false);
    void refuse(const QString& text);
    void missing(const char* name, const QString& popis);
    // A person: first name and surname required, birth number and birth date when filled.
    void osoba(const char* element, const QString& jmeno, const QString& prijmeni, const QString& rc,
               const QDate& narozen, const QString& kdo, int poradi = 0);
    // A list of periods: one obdobi (od, do) for each pair with both dates; left out when none.
    void seznam(const char* name, const Pary& pairs);

    // --- the frame
    void dokument(int druh, const QString& kod);
    void pojistenec();
    void zamestnani();
    void rozhodneObdobi();
    void kontaktPracovnik();
    void platebniSpojeni();
    // pracoval, the hours of the first day, the income of small-scale employment.
    void potvrzeniZaklad();

    // pobiraDuchod and druhDuchodu; the maternity questions with the garnishment and insolvency.
    void duchod();
    void materstviAExekuce();
    // The employer's confirmation of a care claim's start (care allowance, long-term care).
    void potvrzeniPece(bool dlo);
    // pecovalOsobne and the care days.
    void pecoval();

    // --- the branches (the kind element's content)
    void nemVpm(bool nem);
    void ose();
    void opp();
    void ppm();
    void dlo();
    bool ppmDuvod() const { return p_.pp_sve || p_.pp_doh || p_.pp_nem || p_.pp_zem; }

    const PrilohaDoc& d_;
    const rec::NEM_PRIL& p_;
    const PrilohaUdaje& u_;
    Prvky x_;
    QString chyba_;
};

}  // namespace dufo::sickness::xml
