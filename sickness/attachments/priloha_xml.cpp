// The element routines and value forms of the attachment writers.
#include "sickness/attachments/priloha_elements.h"

#include "sickness/attachments/priloha_xml.h"

namespace dufo::sickness {

// Kind 4 shares the default with every number not listed, so this function does not refuse an
// unknown kind.
QString nempri25Prefix(int druh)
{
    switch (druh) {
    case 1: return QStringLiteral("NEM_PRIL_");
    case 2: return QStringLiteral("OSE_PRIL_");
    case 3: return QStringLiteral("PPM_PRIL_");
    case 5: return QStringLiteral("OPP_PRIL_");
    case 6: return QStringLiteral("DLO_PRIL_");
    default: return QStringLiteral("VPM_PRIL_");
    }
}

namespace xml {

QString cele(const Decimal& n) { return n.trunc(0).toString(0); }
QString hodiny(const Decimal& h) { return h.round(2).toString(2); }
// An invalid date becomes an empty text, which xtag writes as an empty element and xopt leaves
// out.
QString datum(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
// remove() changes the string it is called on, hence the copy: "185612/1234" gives "1856121234"
// and the caller's text stays.
QString rodneCislo(const QString& rc) { return QString(rc).remove(u'/').trimmed(); }

Prvky::Prvky() : doc_({CodePage::Windows1250, "\r", 5, authority::Unmappable::Reference, true}) {}

void Prvky::hlava(const char* name) { doc_.start(QLatin1String(name)); }
void Prvky::atribut(const char* name, const QString& value) { doc_.attribute(QLatin1String(name), value); }
void Prvky::pata() { doc_.end(); }
// The date and number forms of xtag end here too, as does xopt, so this is the one place where
// element texts are trimmed.
void Prvky::xtag(const char* name, const QString& text) { doc_.element(QLatin1String(name), text.trimmed()); }

// The test is on the trimmed text, so a field holding only blanks counts as empty.
void Prvky::xopt(const char* name, const QString& text)
{
    if (!text.trimmed().isEmpty())
        xtag(name, text);
}

void ucetCZCely(Prvky& x, const rec::NEM_PRIL& p)
{
    x.hlava("ucetCZ");
    x.xtag("predcisli", p.predcisli);
    x.xtag("ucetCislo", p.cislo_ucto);
    x.xtag("specSymbol", p.spec_symbo);
    x.xtag("bankaKod", p.kod_banky);
    x.pata();
}

void ucetZahranicniCely(Prvky& x, const rec::NEM_PRIL& p)
{
    x.hlava("ucetZahranicni");
    x.xtag("statKod", p.stat_b);
    x.xtag("IBAN", p.iban);
    x.xtag("ucetCislo", p.cislo_u_ci);
    x.xtag("ucetNazev", p.nazev_prij);
    x.xtag("bankaNazev", p.nazev_u);
    x.xtag("bankaTypId", p.typ_id_b);
    x.xtag("bankaKod", p.id_kod_b);
    x.xtag("obec", p.obec_b);
    x.xtag("ulice", p.ulice_b);
    x.xtag("cisloPopis", p.cislo_d_b);
    x.xtag("cisloOrient", p.orient_d_b);
    x.xtag("psc", p.psc_b);
    x.pata();
}

void adresaCela(Prvky& x, const rec::NEM_PRIL& p, bool stat)
{
    x.hlava("adresa");
    if (stat)
        x.xtag("stat", p.stat_d);
    x.xtag("obec", p.obec_d);
    x.xtag("ulice", p.ulice_a);
    x.xtag("cisloPopis", p.cislo_d_d);
    x.xtag("cisloOrient", p.orient_d_d);
    x.xtag("psc", p.psc_d);
    x.pata();
}

void mesic(Prvky& x, const char* name, const rec::PRIL_ZAKL& m)
{
    x.hlava(name);
    // The period is a number YYYYMM: 202403 % 100 gives month "3", without a leading zero, and
    // 202403 / 100 gives year "2024".
    x.xtag("kalendarniMesic", QString::number(m.obdobi.toInt64() % 100));
    x.xtag("kalendarniRok", QString::number(m.obdobi.toInt64() / 100));
    x.xtag("zapocitatelnyPrijem", m.zaklad);
    x.xtag("vylouceneDny", m.vyl_doby);
    x.pata();
}

std::optional<QString> kodDavky(int druh, bool nempri20)
{
    static const char* const codes[] = {"NEM", "OSE", "PPM", "VPM", "OPP", "DLO"};
    // The range is checked before the table is read, because the kind less one is the index: kind
    // 1 reads codes[0], "NEM", and kind 0 would read ahead of the table.
    if (druh < 1 || druh > 6)
        return std::nullopt;
    if (druh == 2 && nempri20)
        return QStringLiteral("OCR");
    return QLatin1String(codes[druh - 1]);
}

std::vector<rec::PRIL_ZAKL> mesice(const std::vector<rec::PRIL_ZAKL>& zakl)
{
    std::vector<rec::PRIL_ZAKL> out;
    for (const rec::PRIL_ZAKL& z : zakl)
        if (!z.obdobi.isZero())
            out.push_back(z);
    return out;
}

// Every row passed in is counted, so pass the result of mesice and not the raw table: twelve
// months and one blank row would count as thirteen and be refused.
QString nadDvanact(const std::vector<rec::PRIL_ZAKL>& months)
{
    constexpr std::size_t kMost = 12;
    if (months.size() <= kMost)
        return {};
    return QStringLiteral("Rozhodné období má %1 měsíců, příloha jich uvádí nejvýše 12.\n"
                          "Zkraťte rozhodné období a přepočítejte vyměřovací základy.")
        .arg(months.size());
}

QString nazevZamestnavatele(const CompanySettings& dod)
{
    // The outer trim removes the joining blank when either part is empty.
    return (dod.dna1.trimmed() + QLatin1Char(' ') + dod.dna2.trimmed()).trimmed();
}

QString kontaktniPracovnik(const CompanySettings& dod)
{
    return (dod.djme.trimmed() + QLatin1Char(' ') + dod.djme_jm.trimmed()).trimmed();
}

// A pair with only one date filled is dropped whole, and the later pairs move up, so a position in
// the result need not match the number the pair had.
Pary uplne(const Pary& pairs)
{
    Pary out;
    for (const auto& pair : pairs)
        if (pair.first.isValid() && pair.second.isValid())
            out << pair;
    return out;
}

}  // namespace xml
}  // namespace dufo::sickness
