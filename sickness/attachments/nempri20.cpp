// The attachment NEMPRI20 of an item that starts before 2025.
#include "sickness/attachments/priloha_elements.h"
#include "sickness/attachments/priloha_xml.h"

namespace dufo::sickness {

using namespace xml;

// Elements come out in the order of the calls, hlava() opening one and pata() closing it, so
// moving a block moves its element in the document. A refusal returns empty bytes with the message
// to show, and a finished document returns its bytes with an empty message.
XmlVysledek nempri20Xml(const PrilohaDoc& d)
{
    const rec::NEM_PRIL& p = d.p;
    const PrilohaUdaje& u = d.u;
    const CompanySettings& dod = d.dod;
    const std::optional<QString> kod = kodDavky(p.druh.toInt(), true);
    if (!kod)
        return {{}, kBezDruhu};
    // The limit of twelve is tested on the rows mesice() returns, not on the raw result set; the
    // list and the totals below use those same rows.
    const std::vector<rec::PRIL_ZAKL> months = mesice(d.zakl);
    if (QString chyba = nadDvanact(months); !chyba.isEmpty())
        return {{}, chyba};

    Prvky x;
    x.hlava("NEMPRI");
    x.atribut("xmlns", kNempri20Namespace);
    x.atribut("version", QStringLiteral("2020.0"));
    x.hlava("datovaVeta");
    x.atribut("poradoveCislo", QStringLiteral("1"));

    x.hlava("dokument");
    // Written for a foreign claim alone, whereas NEMPRI25 writes this element with either answer.
    if (p.zahr_ano)
        x.xtag("zahranicni", an(true));
    x.xopt("cisloPotvrzeni", u.cislo_pn);
    x.xtag("poznamka", QString());
    x.xtag("kodOSSZ", Decimal(dod.ossz_dep));
    x.xtag("druhDavky", *kod);
    x.pata();

    x.hlava("pojistenec");
    x.xtag("jmeno", u.jmeno);
    x.xtag("prijmeni", u.prijmeni);
    x.xtag("rodneCislo", rodneCislo(u.rod_cislo));
    x.pata();

    x.hlava("zamestnani");
    x.xtag("VSZamestnavatel", Decimal(dod.dvars));
    x.xtag("ICZamestnavatel", dod.dico);
    x.xtag("nazevZamestnavatel", nazevZamestnavatele(dod));
    x.xtag("zamestnanOd", u.cdatz);
    x.xopt("zamestnanDo", u.cdatk);
    x.xtag("druhCinnosti", u.dr_cinnosti);
    x.pata();

    Decimal prijem, dny;
    x.hlava("rozhodneObdobi");
    x.xtag("rozhodneObdobiOd", p.robd_od);
    x.xtag("rozhodneObdobiDo", p.robd_do);
    x.hlava("polozky");
    // The totals grow while the rows are written, so they match the list: bases 30000 and 28000
    // with 2 and 3 excluded days give 58000 and 5.
    for (const rec::PRIL_ZAKL& m : months) {
        mesic(x, "polozka", m);
        prijem += m.zaklad;
        dny += m.vyl_doby;
    }
    x.pata();
    if (!prijem.isZero())
        x.xtag("zapocitatelnyPrijemCelkem", prijem);
    x.xtag("vylouceneDnyCelkem", dny);
    // Months that sum to zero leave out the income total above, and PPRIJEM is written in its
    // stead after the excluded days, even when it is zero itself.
    if (prijem.isZero())
        x.xtag("pravdepodobnaVysePrijmu", p.pprijem);
    x.pata();

    if (p.pden_ano) {
        x.hlava("potvrzeniZamestnavatele");
        x.xtag("pocetOdpracovanychHodin", hodiny(p.pden_hod));
        x.xtag("pracovniDoba", hodiny(p.pden_delka));
        x.pata();
    }

    x.hlava("prilohaStrana2");
    x.xtag("pracoval", an(p.pden_ano));
    if (!p.prij_mr.isZero())
        x.xtag("prijemMalyRozsah", p.prij_mr);
    x.xtag("pobiraDuchod", an(p.duchod_ano));
    if (p.duchod_ano)
        x.xtag("druhDuchodu", p.duchod_dr);
    x.xtag("jeStudentem", an(p.zak_ano));
    x.xtag("spadaDoPrazdnin", an(p.zak_prazd));
    x.xtag("dobaVolnaPrvniZamestnani", an(p.pracv_ano));
    x.xtag("volnoBezNahrady", an(p.beznh_ano));
    // Both dates depend on being filled, not on beznh_ano; the NEMPRI25 sickness branch asks for
    // the answer first.
    x.xopt("volnoBezNahradyOd", p.volno_od);
    x.xopt("volnoBezNahradyDo", p.volno_do);
    // ppm_vypln says whether the maternity questions count. Without it both answers go out as no
    // and both dates are left out, even if ppm_ano or ppm_prevod is still set on the record.
    x.xtag("nastupujePPM", an(p.ppm_vypln && p.ppm_ano));
    if (p.ppm_vypln)
        x.xopt("narozeniDitete", p.ppm_nar);
    x.xtag("prevedenaNaJinouPraci", an(p.ppm_vypln && p.ppm_prevod));
    if (p.ppm_vypln)
        x.xopt("datumNaJinouPraci", p.ppm_jinapr);
    x.xtag("exekuce", an(p.exekuce));
    x.xtag("insolvence", an(p.insolvence));
    x.xopt("dalsiSdeleni", p.sdeleni);
    x.xtag("kontaktniPracovnik", kontaktniPracovnik(dod));
    x.xtag("kontaktniTelefon", dod.dtel);
    x.xtag("podanoV", dod.dobe);
    // Kinds other than 1 end after the contact data and carry no payment element.
    if (p.druh.toInt() == 1) {
        // Every way chosen, each with its flag and its details.
        x.hlava("platebniSpojeni");
        if (p.ucet_cz_an) {
            x.xtag("vyplatitUcetCR", an(true));
            ucetCZCely(x, p);
        }
        if (p.ucet_ci_an) {
            x.xtag("vyplatitUcetCizina", an(true));
            ucetZahranicniCely(x, p);
        }
        if (p.ucet_adr) {
            x.xtag("vyplatitAdresa", an(true));
            adresaCela(x, p, false);
        }
        if (p.ucet_h)
            x.xtag("vyplatitHotovost", an(true));
        x.pata();
    }
    return {x.bytes(), {}};
}

}  // namespace dufo::sickness
