// The attachment NEMPRI25 of an item that starts in 2025 or later: the frame of the document and
// the branches of sickness benefit and of the compensatory allowance in pregnancy and maternity.
#include "sickness/attachments/nempri25.h"

#include "sickness/attachments/priloha_xml.h"

#include <QRegularExpression>

namespace dufo::sickness {

// The code is looked up first because build() indexes a table by the kind and has no range check
// of its own. The writer keeps references into `doc`, so it must not outlive it; here it lives for
// this one call.
XmlVysledek nempri25Xml(const PrilohaDoc& doc)
{
    const int druh = doc.p.druh.toInt();
    const std::optional<QString> kod = xml::kodDavky(druh, false);
    if (!kod)
        return {{}, xml::kBezDruhu};
    return xml::Nempri25(doc).build(druh, *kod);
}

namespace xml {

// Writing goes on after a refusal, so later checks may call this again. The first message stays:
// with the surname and the bank code both missing, the user reads about the surname, and about the
// bank code on the next attempt.
void Nempri25::refuse(const QString& text)
{
    if (chyba_.isEmpty())
        chyba_ = text;
}

void Nempri25::missing(const char* name, const QString& popis)
{
    refuse(QStringLiteral("Soubor XML nelze vytvořit, chybí povinný údaj: %1 (%2).")
               .arg(popis, QLatin1String(name)));
}

// A blank value is still written after the refusal is noted, which does no harm because build()
// drops the bytes. Trimming serves the test alone; a filled value goes out with its blanks. The
// date overload comes through here as text.
void Nempri25::povinny(const char* name, const QString& value, const QString& popis)
{
    if (value.trimmed().isEmpty())
        missing(name, popis);
    x_.xtag(name, value);
}

// Blanks around the code and lower case are forgiven: " cz " is written as "CZ". "CZ-1" is
// refused, and the message quotes it as it was typed, apart from outer blanks. An empty code
// writes no element, and refuses the document when it is required.
void Nempri25::kod(const char* name, const QString& value, const QString& popis, bool required)
{
    static const QRegularExpression kKod(QStringLiteral("^[0-9A-Z]{1,3}$"));
    const QString k = value.trimmed().toUpper();
    if (k.isEmpty()) {
        if (required)
            missing(name, popis);
        return;
    }
    if (!kKod.match(k).hasMatch())
        refuse(QStringLiteral("Soubor XML nelze vytvořit: %1 (%2) „%3“ není kód o jednom až třech písmenech nebo "
                              "číslicích.")
                   .arg(popis, QLatin1String(name), value.trimmed()));
    x_.xtag(name, k);
}

// Both names are required once this is called, so a caller whose person is optional must first
// test that there is one. `kdo` completes the message, as in "jméno dítěte". With `poradi` 0 the
// child's number is left out.
void Nempri25::osoba(const char* element, const QString& jmeno, const QString& prijmeni, const QString& rc,
                     const QDate& narozen, const QString& kdo, int poradi)
{
    x_.hlava(element);
    povinny("jmeno", jmeno, QStringLiteral("jméno ") + kdo);
    povinny("prijmeni", prijmeni, QStringLiteral("příjmení ") + kdo);
    x_.xopt("rodneCislo", rodneCislo(rc));
    x_.xopt("datumNarozeni", narozen);
    if (poradi > 0)
        x_.xtag("poradoveCisloDitete", QString::number(poradi));
    x_.pata();
}

void Nempri25::seznam(const char* name, const Pary& pairs)
{
    // Filtering comes before the list element is opened; otherwise pairs without both dates would
    // leave an empty list in the document.
    const Pary full = uplne(pairs);
    if (full.isEmpty())
        return;
    x_.hlava(name);
    for (const auto& [od, to] : full) {
        x_.hlava("obdobi");
        x_.xtag("od", od);
        x_.xtag("do", to);
        x_.pata();
    }
    x_.pata();
}

// The frame and the branch write into the one x_, so the order of the calls is the order of the
// elements. Refusals are collected along the way and looked at once, at the end; the methods need
// no return value and each can finish its elements.
XmlVysledek Nempri25::build(int druh, const QString& kodDavky)
{
    const bool vznik = p_.os_vznik;
    x_.hlava("NEMPRI");
    x_.atribut("xmlns", kNempri25Namespace);
    x_.atribut("version", QStringLiteral("1.0"));
    x_.atribut("partialAccept", QStringLiteral("A"));
    x_.hlava("datovaVeta");
    x_.atribut("poradoveCislo", QStringLiteral("1"));

    dokument(druh, kodDavky);
    pojistenec();
    zamestnani();
    // Care and long-term care give the decisive period only with the start of the care.
    if ((druh != 2 && druh != 6) || vznik)
        rozhodneObdobi();

    x_.hlava("davka");
    static const char* const kinds[] = {"nem", "ose", "ppm", "vpm", "opp", "dlo"};
    // Kind 5 takes kinds[4], "opp". The table and the switch below must stay in step, and a kind
    // outside 1 to 6 would read past the table, which is why nempri25Xml() checks the kind first.
    x_.hlava(kinds[druh - 1]);
    switch (druh) {
    case 1: nemVpm(true); break;
    case 2: ose(); break;
    case 3: ppm(); break;
    case 4: nemVpm(false); break;
    case 5: opp(); break;
    case 6: dlo(); break;
    }
    x_.pata();
    x_.pata();

    x_.xopt("dalsiSdeleni", p_.sdeleni);
    kontaktPracovnik();
    // Same condition as for the decisive period: a care claim that merely continues or ends
    // carries neither, so its blank payment fields and period dates refuse nothing.
    if ((druh != 2 && druh != 6) || vznik)
        platebniSpojeni();
    // One refusal anywhere discards the whole document, however much of it was written.
    if (!chyba_.isEmpty())
        return {{}, chyba_};
    return {x_.bytes(), {}};
}

void Nempri25::dokument(int druh, const QString& kodDavky)
{
    x_.hlava("dokument");
    // Zero stands for a number not filled in the settings; povinny() tests text, so numbers need
    // their own test.
    if (d_.dod.ossz_dep == 0)
        missing("kodOSSZ", "kód OSSZ v nastavení firmy");
    x_.xtag("kodOSSZ", Decimal(d_.dod.ossz_dep));
    x_.xtag("druhDavky", kodDavky);
    // A maternity claim of someone other than the mother has no decision number.
    if (druh != 3 || !ppmDuvod())
        x_.xopt("cisloRozhodnuti", u_.cislo_pn);
    // This flag is spelled true or false, unlike the answers written through ano().
    x_.xtag("zahranicni", p_.zahr_ano ? QStringLiteral("true") : QStringLiteral("false"));
    x_.pata();
}

void Nempri25::pojistenec()
{
    x_.hlava("pojistenec");
    povinny("jmeno", u_.jmeno, "jméno zaměstnance");
    povinny("prijmeni", u_.prijmeni, "příjmení zaměstnance");
    // The employee's birth number is required, while osoba() leaves it optional for a child or a
    // cared-for person.
    povinny("rodneCislo", rodneCislo(u_.rod_cislo), "rodné číslo zaměstnance");
    x_.hlava("kontakt");
    x_.xopt("telefon", p_.telefon);
    x_.xopt("email", p_.email);
    x_.pata();
    x_.pata();
}

void Nempri25::zamestnani()
{
    x_.hlava("zamestnani");
    if (d_.dod.dvars == 0)
        missing("VSZamestnavatel", "variabilní symbol zaměstnavatele v nastavení firmy");
    x_.xtag("VSZamestnavatel", Decimal(d_.dod.dvars));
    x_.xopt("ICZamestnavatel", d_.dod.dico);
    x_.xtag("nazevZamestnavatel", nazevZamestnavatele(d_.dod));
    povinny("zamestnanOd", u_.cdatz, "začátek zaměstnání");
    x_.xopt("zamestnanDo", u_.cdatk);
    kod("druhCinnosti", u_.dr_cinnosti, "druh činnosti zaměstnance", true);
    x_.pata();
}

void Nempri25::rozhodneObdobi()
{
    const std::vector<rec::PRIL_ZAKL> months = mesice(d_.zakl);
    // refuse() merely notes the message; the method runs on, so the elements it opens are closed
    // as usual.
    if (const QString over = nadDvanact(months); !over.isEmpty())
        refuse(over);
    Decimal prijem, dny;
    for (const rec::PRIL_ZAKL& m : months) {
        prijem += m.zaklad;
        dny += m.vyl_doby;
    }
    x_.hlava("rozhodneObdobi");
    povinny("rozhodneObdobiOd", p_.robd_od, "rozhodné období od");
    povinny("rozhodneObdobiDo", p_.robd_do, "rozhodné období do");
    if (p_.pprijem.isZero()) {
        if (!months.empty()) {
            x_.hlava("seznamObdobi");
            for (const rec::PRIL_ZAKL& m : months)
                mesic(x_, "obdobi", m);
            x_.pata();
        }
        x_.xtag("zapocitatelnyPrijemCelkem", prijem);
        x_.xtag("vylouceneDnyCelkem", dny);
    }
    if (prijem.isZero())
        x_.xtag("pravdepodobnaVysePrijmu", p_.pprijem);
    x_.pata();
}

void Nempri25::kontaktPracovnik()
{
    x_.hlava("kontaktPracovnik");
    x_.xopt("telefon", d_.dod.dtel);
    x_.xopt("email", d_.dod.demail);
    x_.xopt("kontaktniPracovnik", xml::kontaktniPracovnik(d_.dod));
    x_.pata();
}

// The four answers come first, whatever is ticked, then the details of each ticked way in a fixed
// order: address, Czech account, foreign account. Required fields are tested inside their own
// block, so an unticked way with blank fields refuses nothing.
void Nempri25::platebniSpojeni()
{
    x_.hlava("platebniSpojeni");
    ano("vyplatitUcetCR", p_.ucet_cz_an);
    ano("vyplatitUcetCizina", p_.ucet_ci_an);
    ano("vyplatitAdresa", p_.ucet_adr);
    ano("vyplatitHotovost", p_.ucet_h);
    if (p_.ucet_adr) {
        x_.hlava("adresa");
        povinny("obec", p_.obec_d, "obec adresy pro výplatu");
        x_.xopt("ulice", p_.ulice_a);
        povinny("cisloPopis", p_.cislo_d_d, "číslo popisné adresy pro výplatu");
        x_.xopt("cisloOrient", p_.orient_d_d);
        povinny("psc", p_.psc_d, "PSČ adresy pro výplatu");
        x_.pata();
    }
    if (p_.ucet_cz_an) {
        x_.hlava("ucetCZ");
        x_.xopt("predcisli", p_.predcisli);
        povinny("ucetCislo", p_.cislo_ucto, "číslo účtu v ČR");
        x_.xopt("specSymbol", p_.spec_symbo);
        povinny("bankaKod", p_.kod_banky, "kód banky účtu v ČR");
        x_.pata();
    }
    if (p_.ucet_ci_an) {
        x_.hlava("ucetZahranicni");
        // The state is the one required field of a foreign account, and it must pass as a code;
        // the other fields are left out when empty.
        kod("stat", p_.stat_b, "stát banky v cizině", true);
        x_.xopt("IBAN", p_.iban);
        x_.xopt("ucetCislo", p_.cislo_u_ci);
        x_.xopt("ucetNazev", p_.nazev_prij);
        x_.xopt("bankaNazev", p_.nazev_u);
        x_.xopt("bankaTypId", p_.typ_id_b);
        x_.xopt("bankaKod", p_.id_kod_b);
        x_.xopt("obec", p_.obec_b);
        x_.xopt("ulice", p_.ulice_b);
        x_.xopt("cisloPopis", p_.cislo_d_b);
        x_.xopt("cisloOrient", p_.orient_d_b);
        x_.xopt("psc", p_.psc_b);
        x_.pata();
    }
    x_.pata();
}

// Opens no element of its own: nemVpm(), potvrzeniPece(), opp() and ppm() call it right after
// opening potvrzeniZamestnavatele. The hours are written when the employee worked on the first
// day, the small-scale income when it is not zero.
void Nempri25::potvrzeniZaklad()
{
    ano("pracoval", p_.pden_ano);
    if (p_.pden_ano) {
        x_.xtag("pocetOdpracovanychHodin", hodiny(p_.pden_hod));
        x_.xtag("pracovniDoba", hodiny(p_.pden_delka));
    }
    if (!p_.prij_mr.isZero())
        x_.xtag("prijemMalyRozsah", p_.prij_mr);
}

void Nempri25::duchod()
{
    ano("pobiraDuchod", p_.duchod_ano);
    // The kind of pension is not required here: an empty one is left out, a malformed one refuses
    // the document.
    if (p_.duchod_ano)
        kod("druhDuchodu", p_.duchod_dr, "druh důchodu");
}

void Nempri25::materstviAExekuce()
{
    ano("nastupujePPM", p_.ppm_ano);
    // The child's birth date goes out whenever filled, even with nastupujePPM answered no; the
    // transfer date needs its own question answered yes.
    x_.xopt("narozeniDitete", p_.ppm_nar);
    ano("prevedenaNaJinouPraci", p_.ppm_prevod);
    if (p_.ppm_prevod)
        x_.xopt("datumNaJinouPraci", p_.ppm_jinapr);
    ano("exekuce", p_.exekuce);
    ano("insolvence", p_.insolvence);
}

// Serves kinds 1 and 4, which differ in the leave without pay alone. Follow-up values are written
// after a yes: without zak_ano the holidays question is left out, and without beznh_ano so are
// both leave dates.
void Nempri25::nemVpm(bool nem)
{
    x_.hlava("potvrzeniZamestnavatele");
    potvrzeniZaklad();
    duchod();
    ano("jeStudentem", p_.zak_ano);
    if (p_.zak_ano)
        ano("spadaDoPrazdnin", p_.zak_prazd);
    ano("dobaVolnaPrvniZamestnani", p_.pracv_ano);
    // The compensatory allowance has no leave without pay.
    if (nem) {
        ano("volnoBezNahrady", p_.beznh_ano);
        if (p_.beznh_ano) {
            x_.xopt("volnoBezNahradyOd", p_.volno_od);
            x_.xopt("volnoBezNahradyDo", p_.volno_do);
        }
    }
    materstviAExekuce();
    x_.pata();
}

}  // namespace xml
}  // namespace dufo::sickness
