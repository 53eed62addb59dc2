#pragma once
// Inside the attachment writers: the element routines hlava, pata and xtag over the
// authority-file writer, the value forms, and what the documents share.

#include "sickness/attachments/priloha_doc.h"

#include "vq_class/export/authority/xml_document.h"

#include <QList>
#include <optional>
#include <utility>

namespace dufo::sickness::xml {

// The value forms.
QString cele(const Decimal& n);       // the whole part, the fraction dropped: 254.75 gives "254"
QString hodiny(const Decimal& h);     // two decimals and a point: 7.5 gives "7.50"
QString datum(const QDate& d);        // YYYY-MM-DD; empty for an empty date
inline QString an(bool yes) { return yes ? QStringLiteral("A") : QStringLiteral("N"); }
inline QString jednaNula(bool yes) { return yes ? QStringLiteral("1") : QStringLiteral("0"); }
// A birth number without its "/", trimmed.
QString rodneCislo(const QString& rc);

// One document: windows-1250, lines ended by CR, five blanks a level of nesting, texts trimmed.
class Prvky {
public:
    Prvky();
    // A container's start tag (its attributes follow with atribut) and, after its content, its
    // end tag.
    void hlava(const char* name);
    void atribut(const char* name, const QString& value);
    void pata();
    // An element with its value; also when the value is empty.
    void xtag(const char* name, const QString& text);
    void xtag(const char* name, const QDate& d) { xtag(name, datum(d)); }
    void xtag(const char* name, const Decimal& n) { xtag(name, cele(n)); }
    // Only when the value is not empty.
    void xopt(const char* name, const QString& text);
    void xopt(const char* name, const QDate& d) { xopt(name, datum(d)); }
    QByteArray bytes() const { return doc_.bytes(); }

private:
    authority::XmlDocument doc_;
};

// The Czech account (ucetCZ) and the foreign one (ucetZahranicni) of the earlier documents, every
// element written, also when empty.
void ucetCZCely(Prvky& x, const rec::NEM_PRIL& p);
void ucetZahranicniCely(Prvky& x, const rec::NEM_PRIL& p);
// The address for a postal order (adresa), with its country first when `stat`.
void adresaCela(Prvky& x, const rec::NEM_PRIL& p, bool stat);
// One month of the decisive period in a container `name`: month, year, income, excluded days.
void mesic(Prvky& x, const char* name, const rec::PRIL_ZAKL& m);

// The benefit's code for DRUH 1 to 6; nullopt for any other kind. The care allowance is "OCR"
// in NEMPRI20, "OSE" in the later documents.
std::optional<QString> kodDavky(int druh, bool nempri20);
inline const QString kBezDruhu = QStringLiteral("Nevyplněný druh dávky.");

// The months of PRIL_ZAKL that carry a period.
std::vector<rec::PRIL_ZAKL> mesice(const std::vector<rec::PRIL_ZAKL>& zakl);
// The refusal of a decisive period of more than twelve months; empty when it has at most twelve.
QString nadDvanact(const std::vector<rec::PRIL_ZAKL>& months);

// DNA1 and DNA2, each trimmed, joined by a blank (nothing for an empty second line).
QString nazevZamestnavatele(const CompanySettings& dod);
// DJME and DJME_JM (surname, first name), each trimmed, joined by a blank.
QString kontaktniPracovnik(const CompanySettings& dod);

// Numbered pairs of dates (care days, days worked ...).
using Pary = QList<std::pair<QDate, QDate>>;
// The pairs whose two dates are both filled, in their order.
Pary uplne(const Pary& pairs);

}  // namespace dufo::sickness::xml
