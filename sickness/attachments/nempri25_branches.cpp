// The NEMPRI25 branches of the care allowance, the paternity and maternity benefits and the
// long-term care allowance.
#include "sickness/attachments/nempri25.h"

namespace dufo::sickness::xml {

namespace {

// The ten pairs go over as they stand, unfilled ones included; seznam() drops those without both
// dates, so gaps between them do not matter.
Pary pecovalPary(const rec::NEM_PRIL& p)
{
    return {{p.os_datod1, p.os_datdo1}, {p.os_datod2, p.os_datdo2}, {p.os_datod3, p.os_datdo3},
            {p.os_datod4, p.os_datdo4}, {p.os_datod5, p.os_datdo5}, {p.os_datod6, p.os_datdo6},
            {p.os_datod7, p.os_datdo7}, {p.os_datod8, p.os_datdo8}, {p.os_datod9, p.os_datdo9},
            {p.os_datod10, p.os_datdo10}};
}

Pary pracePary(const rec::NEM_PRIL& p)
{
    return {{p.os_p_od1, p.os_p_do1}, {p.os_p_od2, p.os_p_do2}, {p.os_p_od3, p.os_p_do3}, {p.os_p_od4, p.os_p_do4}};
}

// The days worked are listed only when their first pair is complete.
bool praceOdPrvniho(const rec::NEM_PRIL& p) { return p.os_p_od1.isValid() && p.os_p_do1.isValid(); }

// One filled field is enough. A birth date alone makes the callers write the person, and osoba()
// then refuses the document for the missing names; with all four blank the person is left out
// without a refusal.
bool osobaVyplnena(const rec::NEM_PRIL& p)
{
    return !p.os_jmeno.trimmed().isEmpty() || !p.os_prij.trimmed().isEmpty() || !p.os_rdc.trimmed().isEmpty()
           || p.os_datnar.isValid();
}

}  // namespace

// Called by ose() and dlo() for the start of care. For the care allowance a student answer of no
// leaves out the holidays question, and a transfer answer of no leaves out its date. The leave
// dates go out when filled, whatever beznh_ano says, unlike in nemVpm().
void Nempri25::potvrzeniPece(bool dlo)
{
    x_.hlava("potvrzeniZamestnavatele");
    potvrzeniZaklad();
    ano("jeStudentem", p_.zak_ano);
    // Long-term care answers the holidays and the date of the transfer whatever the answers before.
    if (dlo || p_.zak_ano)
        ano("spadaDoPrazdnin", p_.zak_prazd);
    ano("prevedenaNaJinouPraci", p_.ppm_prevod);
    if (dlo || p_.ppm_prevod)
        x_.xopt("datumNaJinouPraci", p_.ppm_jinapr);
    ano("volnoBezNahrady", p_.beznh_ano);
    x_.xopt("volnoBezNahradyOd", p_.volno_od);
    x_.xopt("volnoBezNahradyDo", p_.volno_do);
    x_.pata();
}

// Belongs inside zadostODavku and is called for care that continues or ends. The answer is written
// in either case; the list appears when at least one pair is complete.
void Nempri25::pecoval()
{
    ano("pecovalOsobne", p_.os_cel_ano);
    seznam("pecovalVeDnech", pecovalPary(p_));
}

void Nempri25::ose()
{
    // The start and the continuation or end are independent: a claim that starts and ends at once
    // has both set and gets both sets of elements. With the start alone, podkladyProVyplatDavky is
    // left out.
    const bool vznik = p_.os_vznik, pokracuje = p_.os_ukon || p_.os_trvani;
    ano("oseVznik", p_.os_vznik);
    ano("oseTrvani", p_.os_trvani);
    ano("oseUkonceni", p_.os_ukon);
    if (vznik)
        potvrzeniPece(false);

    x_.hlava("zadostODavku");
    if (vznik)
        x_.xopt("odeDne", p_.os_dat_z);
    if (pokracuje)
        x_.xopt("doDne", p_.os_dat_k);
    if (vznik) {
        if (osobaVyplnena(p_))
            osoba("osetrovanaOsoba", p_.os_jmeno, p_.os_prij, p_.os_rdc, p_.os_datnar, "ošetřované osoby");
        // The reason of the care is one of four.
        if (int(p_.os_osoba) + int(p_.os_kar) + int(p_.os_zar) + int(p_.os_nem) > 1)
            refuse(QStringLiteral("Soubor XML nelze vytvořit: důvod ošetřování lze uvést jen jeden (ošetřování nemocné "
                                  "osoby, karanténa dítěte, uzavření zařízení, nebo onemocnění osoby, která jinak o "
                                  "dítě pečuje)."));
        // After the count above, at most one of these elements reaches an accepted document:
        // os_osoba and os_zar together count 2 and refuse it. No reason at all is let through.
        if (p_.os_osoba)
            ano("onemocnela", true);
        if (p_.os_kar)
            ano("narizenaKarantena", true);
        if (p_.os_nem)
            ano("nemuzePecovatODite", true);
        if (p_.os_zar) {
            x_.hlava("uzavrenaSkola");
            // A closed facility must be named, while its identification number may stay empty.
            povinny("nazevZarizeniSkoly", p_.os_nazza, "název uzavřeného zařízení");
            x_.xopt("ICZarizeniSkoly", p_.os_ic);
            x_.pata();
        }
        ano("spolecnaDomacnost", p_.os_dom_ano);
        ano("jeOsamely", p_.os_osa_ano);
        ano("vPeciDiteDo16Let", p_.os_16_ano);
        ano("narokNaPPMjinouOsobou", p_.os_pen_ano);
        // These two questions follow up the other person's entitlement and are left out when that
        // answer is no.
        if (p_.os_pen_ano) {
            ano("narokNaRPjinaOsobaNecerpaVolnoNeboOSVC", p_.os_rod_ano);
            ano("jinaFOParagraf57", p_.os_jin_ano);
        }
    }
    // The care days stand between the answers above and the relationship code, so the start
    // condition is tested again below rather than the two blocks being joined.
    if (pokracuje)
        pecoval();
    if (vznik)
        kod("kodRodVztah", p_.os_vztah, "vztah ošetřované osoby k zaměstnanci");
    x_.pata();

    if (pokracuje) {
        x_.hlava("podkladyProVyplatDavky");
        // Hours of the last day need both the end of the care and a yes to having worked that day;
        // the shift length goes before the hours worked.
        if (p_.os_ukon) {
            ano("pracovalPoslDenPD", p_.os_psd_ano);
            if (p_.os_psd_ano) {
                x_.xtag("pracovniDobaPoslDenPD", hodiny(p_.os_p_del));
                x_.xtag("pocetOdpracHodinPoslDenPD", hodiny(p_.os_p_hod));
            }
        }
        ano("planovaneSmeny", p_.os_pra_ano);
        if (p_.os_pra_ano)
            ano("planovaneSmenyOdpracoval", p_.os_smeny);
        // The first pair decides for the whole list. Pairs 1 and 3 complete give two periods; pair
        // 2 complete with pair 1 unfinished gives no list.
        if (praceOdPrvniho(p_))
            seznam("seznamPraceVeDnech", pracePary(p_));
        x_.pata();
    }
}

// The child is written without asking osobaVyplnena(), so a blank name refuses the document, as
// does a missing first day.
void Nempri25::opp()
{
    x_.hlava("potvrzeniZamestnavatele");
    potvrzeniZaklad();
    x_.pata();

    x_.hlava("zadostODavku");
    povinny("odeDne", p_.ot_dat_z, "den nástupu na otcovskou");
    osoba("dite", p_.os_jmeno, p_.os_prij, p_.os_rdc, p_.os_datnar, "dítěte");
    // The first reason set wins: ot_otec with ot_38 gives OTC. With none set the document is
    // refused.
    if (p_.ot_otec)
        x_.xtag("duvodOtcovske", QStringLiteral("OTC"));
    else if (p_.ot_38)
        x_.xtag("duvodOtcovske", QStringLiteral("PEC"));
    else if (p_.ot_mrtvi)
        x_.xtag("duvodOtcovske", QStringLiteral("ZEM"));
    else
        missing("duvodOtcovske", "důvod otcovské (otec dítěte, převzetí dítěte do péče, nebo dítě zemřelé)");
    x_.pata();

    x_.hlava("podkladyProVyplatDavky");
    // A filled OT_DATZAM brings in the hours of the last day; the return date itself also needs
    // both hour fields above zero or at least not zero. Length 8 and 4 hours worked write all
    // three elements, length 8 and 0 hours the two hour elements alone.
    const bool navrat = p_.ot_datzam.isValid();
    if (navrat) {
        x_.xtag("pracovniDobaPoslDenPD", hodiny(p_.os_p_del));
        x_.xtag("pocetOdpracHodinPoslDenPD", hodiny(p_.os_p_hod));
    }
    // Both shift answers are written whatever the first one says, whereas ose() asks the second
    // after a yes.
    ano("planovaneSmeny", p_.os_pra_ano);
    // The paternity dialog keeps "worked all planned shifts" in OS_DOM_ANO.
    ano("planovaneSmenyOdpracoval", p_.os_dom_ano);
    if (navrat && !p_.os_p_del.isZero() && !p_.os_p_hod.isZero())
        x_.xtag("datumNavratDoPrace", p_.ot_datzam);
    if (praceOdPrvniho(p_))
        seznam("seznamPraceVeDnech", pracePary(p_));
    x_.pata();
}

// Without a reason the claim is the mother's own, and neither duvodPece nor the children are
// written. dokument() tests the same ppmDuvod() to leave out the decision number, so the two stay
// in agreement.
void Nempri25::ppm()
{
    x_.hlava("potvrzeniZamestnavatele");
    potvrzeniZaklad();
    duchod();
    materstviAExekuce();
    x_.pata();

    x_.hlava("zadostODavku");
    povinny("odeDne", p_.pp_dat_z, "den nástupu na peněžitou pomoc v mateřství");
    if (ppmDuvod()) {
        // The first reason set wins, in the order written here. UMR needs no test of its own:
        // ppmDuvod() is true, so with the other three unset it must be pp_zem.
        const char* duvod = p_.pp_sve ? "ROZ" : p_.pp_doh ? "DOH" : p_.pp_nem ? "ONE" : "UMR";
        x_.xtag("duvodPece", QLatin1String(duvod));
        // A surname marks a child as filled in; osoba() then requires the first name too. The
        // numbers belong to the places, not to a count: a child entered in the second place alone
        // is still written with number 2.
        const bool prvni = !p_.os_prij.trimmed().isEmpty(), druhe = !p_.os_prij1.trimmed().isEmpty();
        if (!prvni && !druhe)
            missing("dite", "dítě, o které zaměstnanec pečuje (příjmení a jméno)");
        x_.hlava("deti");
        if (prvni)
            osoba("dite", p_.os_jmeno, p_.os_prij, p_.os_rdc, p_.os_datnar, "dítěte", 1);
        if (druhe)
            osoba("dite", p_.os_jmeno1, p_.os_prij1, p_.os_rdc1, p_.os_datnar1, "druhého dítěte", 2);
        x_.pata();
    }
    x_.pata();
}

// Follows ose() in its phases, with its own dates DL_DAT_Z and DL_DAT_K and no reason of care. The
// relationship code comes right after the person here, not after the care days.
void Nempri25::dlo()
{
    const bool vznik = p_.os_vznik, pokracuje = p_.os_ukon || p_.os_trvani;
    ano("dloVznik", p_.os_vznik);
    ano("dloTrvani", p_.os_trvani);
    ano("dloUkonceni", p_.os_ukon);
    if (vznik)
        potvrzeniPece(true);

    x_.hlava("zadostODavku");
    if (vznik)
        x_.xopt("odeDne", p_.dl_dat_z);
    if (pokracuje)
        x_.xopt("doDne", p_.dl_dat_k);
    if (vznik) {
        if (osobaVyplnena(p_))
            osoba("osetrovanaOsoba", p_.os_jmeno, p_.os_prij, p_.os_rdc, p_.os_datnar, "ošetřované osoby");
        kod("kodVztah", p_.os_vztah, "vztah ošetřované osoby k zaměstnanci");
        ano("jeStridani", p_.dl_str_ano);
        ano("narokNaPPMjinouOsobou", p_.os_pen_ano);
        if (p_.os_pen_ano)
            ano("jinaFOParagraf57", p_.os_jin_ano);
        ano("spolecnaDomacnost", p_.os_dom_ano);
    }
    if (pokracuje)
        pecoval();
    x_.pata();

    if (pokracuje) {
        x_.hlava("podkladyProVyplatDavky");
        // Three conditions together: the care ends, the last day was worked and the return date is
        // filled. ose() asks for the first two.
        if (p_.os_ukon && p_.os_psd_ano && p_.dl_datzam.isValid()) {
            x_.xtag("pracovniDobaPoslDenPD", hodiny(p_.os_p_del));
            x_.xtag("pocetOdpracHodinPoslDenPD", hodiny(p_.os_p_hod));
        }
        // Both hour fields must differ from zero: with length 8 and 0 hours worked the return date
        // is left out.
        if (p_.os_ukon && !p_.os_p_del.isZero() && !p_.os_p_hod.isZero())
            x_.xopt("datumNavratDoPrace", p_.dl_datzam);
        ano("planovaneSmeny", p_.os_pra_ano);
        // Either date of the first pair opens the schedule, a looser test than praceOdPrvniho().
        // seznam() still drops incomplete pairs: a first pair with just its start and a complete
        // second pair give one period, the second.
        if (p_.os_pra_ano && (p_.dl_rozvod1.isValid() || p_.dl_rozvdo1.isValid()))
            seznam("seznamRozvrhuSmen", {{p_.dl_rozvod1, p_.dl_rozvdo1},
                                         {p_.dl_rozvod2, p_.dl_rozvdo2},
                                         {p_.dl_rozvod3, p_.dl_rozvdo3},
                                         {p_.dl_rozvod4, p_.dl_rozvdo4},
                                         {p_.dl_rozvod5, p_.dl_rozvdo5},
                                         {p_.dl_rozvod6, p_.dl_rozvdo6}});
        if (praceOdPrvniho(p_))
            seznam("seznamPraceVeDnech", pracePary(p_));
        ano("maVolno", p_.dl_volno);
        // A yes without a complete pair stands alone, since seznam() then writes nothing.
        if (p_.dl_volno)
            seznam("pracovniVolno", {{p_.dl_volnod1, p_.dl_volndo1}, {p_.dl_volnod2, p_.dl_volndo2}});
        x_.pata();
    }
}

}  // namespace dufo::sickness::xml
