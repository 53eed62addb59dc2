// How the benefit of an attachment is paid: the four ways, the fields each empties, and the
// account taken from the employee record.
#include "sickness/attachments/nem_pril.h"

#include "sickness/session_tables.h"

namespace dufo::sickness {

// The first slash parts off the bank code, then the last dash before it parts off the prefix, so a
// dash after the slash plays no part. "19-123456/0100" gives predcisli "19", cislo "123456" and
// banka "0100". Without a dash the index is -1 and mid(0) takes the whole number; parts not found
// stay empty.
UcetCZ rozdelUcet(const QString& cuct)
{
    const QString text = cuct.trimmed();
    const qsizetype slash = text.indexOf(u'/');
    const QString before = slash < 0 ? text : text.left(slash);
    const qsizetype dash = before.lastIndexOf(u'-');
    UcetCZ out;
    if (dash >= 0)
        out.predcisli = before.left(dash);
    out.cislo = before.mid(dash + 1);
    if (slash >= 0)
        out.banka = text.mid(slash + 1);
    return out;
}

namespace {

void emptyCzech(rec::NEM_PRIL& p)
{
    p.predcisli.clear();
    p.cislo_ucto.clear();
    p.kod_banky.clear();
    p.spec_symbo.clear();
}

void emptyForeign(rec::NEM_PRIL& p)
{
    for (QString* f : {&p.iban, &p.cislo_u_ci, &p.nazev_prij, &p.nazev_u, &p.typ_id_b, &p.id_kod_b, &p.ulice_b,
                       &p.cislo_d_b, &p.obec_b, &p.psc_b, &p.stat_b})
        f->clear();
}

void emptyAddress(rec::NEM_PRIL& p, bool withCountry)
{
    for (QString* f : {&p.ulice_a, &p.cislo_d_d, &p.obec_d, &p.psc_d})
        f->clear();
    if (withCountry)
        p.stat_d.clear();
}

}  // namespace

// For the three ways other than UcetCZ, the flags and fields of the ways not chosen are cleared,
// while the flag of the chosen way is not touched here. The country of the address goes only with
// `zadost`.
void nem_pril::zvol_platbu(Platba ktera, bool zadost)
{
    switch (ktera) {
    case Platba::UcetCZ:
        return;
    case Platba::UcetCizina:
        ucet_cz_an = ucet_adr = ucet_h = false;
        emptyCzech(*this);
        emptyAddress(*this, zadost);
        return;
    case Platba::Adresa:
        ucet_cz_an = ucet_ci_an = ucet_h = false;
        emptyCzech(*this);
        emptyForeign(*this);
        return;
    case Platba::Hotovost:
        ucet_cz_an = ucet_ci_an = ucet_adr = false;
        emptyCzech(*this);
        emptyForeign(*this);
        emptyAddress(*this, zadost);
        return;
    }
}

bool nem_pril::nacti_ucet(bool zadost)
{
    const std::optional<rec::PRAC> p = employeeOf(session_, ccis.toInt64());
    // This exit comes before the first assignment, so a call that returns false keeps the payment
    // data already on the record.
    if (!p || !p->cvyu)
        return false;
    ucet_cz_an = true;
    const UcetCZ ucet = rozdelUcet(p->cuct);
    predcisli = ucet.predcisli.trimmed() == u"0" ? QString() : ucet.predcisli;
    cislo_ucto = ucet.cislo;
    kod_banky = ucet.banka;
    // Blanks on the left fill the symbol up to ten characters: 123 gets seven of them. xtag trims
    // them off again in a document.
    spec_symbo = QString::number(p->cspe.toInt64()).rightJustified(10);
    ucet_ci_an = ucet_adr = ucet_h = false;
    emptyForeign(*this);
    emptyAddress(*this, zadost);
    return true;
}

}  // namespace dufo::sickness
