// The request ZZVDPN25 to change how the sickness benefit is paid.
#include "sickness/attachments/priloha_elements.h"
#include "sickness/attachments/priloha_xml.h"

namespace dufo::sickness {

using namespace xml;

XmlVysledek zzvdpn25Xml(const PrilohaDoc& d)
{
    // The kind and the payment choices are read from the record p, while the number, the day of
    // issue and the person come from the data prepared around it.
    const rec::NEM_PRIL& p = d.p;
    const PrilohaUdaje& u = d.u;
    const CompanySettings& dod = d.dod;

    Prvky x;
    x.hlava("PodaniZZVDPN");
    x.atribut("version", QStringLiteral("2025.0"));
    x.atribut("xmlns", kZzvdpnNamespace);
    x.hlava("FormularZZVDPN");
    x.atribut("poradoveCislo", QStringLiteral("1"));

    x.hlava("dokument");
    x.xtag("cisloPotvrzeni", u.cislo_pn);
    x.xtag("kodOSSZ", Decimal(dod.ossz_dep));
    x.xtag("nazevOSSZ", dod.dsocm);
    x.xtag("datumVystaveni", d.uz_datum);
    // A kind for which kodDavky has no code leaves the element out altogether instead of writing
    // it empty.
    if (const std::optional<QString> kod = kodDavky(p.druh.toInt(), false))
        x.xtag("druhDavky", *kod);
    x.pata();

    x.hlava("pojistenec");
    x.xtag("jmeno", u.jmeno);
    x.xtag("prijmeni", u.prijmeni);
    x.xtag("titul", u.titul);
    x.xtag("rodneCislo", rodneCislo(u.rod_cislo));
    x.xtag("datumNar", u.dat_nar);
    x.pata();

    // The four flags, then the details of each way chosen.
    x.hlava("platebniSpojeni");
    // All four flags are written whether set or not, so a way that was not chosen is stated too.
    x.xtag("vyplatitUcetCR", an(p.ucet_cz_an));
    x.xtag("vyplatitUcetCizina", an(p.ucet_ci_an));
    x.xtag("vyplatitAdresa", an(p.ucet_adr));
    x.xtag("vyplatitHotovost", an(p.ucet_h));
    // The ways do not exclude each other: with ucet_cz_an and ucet_adr both set, the account block
    // and then the address block follow. Cash has its flag only and no details.
    if (p.ucet_cz_an)
        ucetCZCely(x, p);
    if (p.ucet_ci_an)
        ucetZahranicniCely(x, p);
    if (p.ucet_adr)
        adresaCela(x, p, true);
    x.pata();
    // The second part of the result is empty on every path.
    return {x.bytes(), {}};
}

}  // namespace dufo::sickness
