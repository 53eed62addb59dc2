// The ONZ notice record: filling from the employee, loading and storing a row, the checks of each
// schema version and the `employee` element.
#include "cssz/cssz.h"

#include "employees/registration/notice.h"
#include "payroll/tables/table_rows.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/poj.h"
#include "records/prac.h"
#include "records/prac_cssz.h"
#include "routines/registration.h"
#include "routines/tables/registration_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>
#include <type_traits>

namespace dufo::onz {

using namespace Qt::StringLiterals;

namespace {

// Separates the messages in chyba and ends each line of the element; no line feed is ever added to
// xml.
constexpr QChar kCr = u'\r';
// Both kontrola_2022 and writeElement test against this day, so what is checked and what is
// written change together: an end on 31 March 2022 has no unemployment part, one on 1 April 2022
// has it.
const QDate kChapter9From(2022, 4, 1);    // unemployment information for ends from this day
const QDate kAgreementsFrom(2024, 7, 1);  // agreements to perform a job insured from this day

// Stored texts may be padded with spaces, so a field of spaces alone counts as empty everywhere in
// the checks.
bool blank(const QString& s) { return s.trimmed().isEmpty(); }
QString t(const QString& s) { return s.trimmed(); }

// The kinds that carry a validity date.
bool withValidity(int act) { return act == 3 || act == 5 || act == 6 || act == 9 || act == 10; }

// An agreement to perform a job: kinds "T" to "Z".
bool agreement(const QString& rel)
{
    // The size is tested first, so an empty kind never reaches r[0].
    const QString r = t(rel);
    return r.size() == 1 && r[0] >= u'T' && r[0] <= u'Z';
}

// The sex and marital state of the card's status text; a blank sex when it gives none.
std::pair<QString, int> sexAndStatus(const QString& cstav)
{
    auto [sex, status] = employees::sexAndStatus(cstav);
    // The single space stands for "not known": the checks accept only M and Ž, and xmlx trims the
    // space away, so it is never written as a value.
    return {sex.isEmpty() ? u" "_s : sex, status};
}

// Rounds to a whole number without decimals. A zero comes out as text, not as a blank, which is
// why an employer's postcode is tested for "0" as well as for blank.
QString digits(const Decimal& n) { return n.round(0).toString(0); }

// The current row of the area as the record R (empty at end of file or without the area).
template <class R> R rowOf(WorkArea* area)
{
    R r;
    if (area)
        rec::read(r, *area);
    return r;
}

// Leaves the area where it is when it already stands on the employee, and seeks in the CCIS tag
// only otherwise. A successful call leaves the area positioned, and napln reads its current row.
bool onEmployee(WorkArea& area, qint64 prac)
{
    if (!area.eof() && area.value(u"CCIS").value_or(Value()).number() == Decimal(prac))
        return true;
    return seekInTag(area, u"CCIS"_s, Value(Decimal(prac)));
}

}  // namespace

// Layouts 2 and 0 have their own root; any other value gets the 2022 root, just as kontrola checks
// any other value by the 2022 rules. The same verze must go to rootEnd, or the closing tag will
// not match.
QString rootStart(int verze)
{
    if (verze == 2)
        return u"<ONZ xmlns=\""_s + QLatin1String(kOnz2009Namespace) + u"\" version=\"2009.1\">"_s + kCr;
    if (verze == 0)
        return u"<PRIHL>"_s + kCr;
    return u"<ONZ xmlns=\""_s + QLatin1String(kOnz2022Namespace) + u"\" version=\"1.3\" partialAccept=\"A\">"_s + kCr;
}

QString rootEnd(int verze)
{
    return (verze == 0 ? u"</PRIHL>"_s : u"</ONZ>"_s) + kCr;
}

// Multiplies first and rounds once, at the end, to whole units. An hourly 200 with 8 hours a day
// gives 200 * 4.348 * 5 * 8 = 34784.
Decimal mesicniHruba(const Decimal& hprum, const Decimal& qhodd)
{
    return (hprum * Decimal::fromMantissa(4348, 3) * Decimal(5) * qhodd).round(0);
}

cssz::cssz(AppState& app, DataSession& session) : app_(app), session_(session)
{
    // The open table's own fields come first; the declared CSSZP layout serves when the table is
    // not open, so a record can be built without it.
    if (WorkArea* area = session.area(u"CSSZP"_s))
        apole = area->fields();
    else
        apole = rec::tableFields<rec::CSSZP>();
    apocet = static_cast<int>(apole.size());
    // Every date field of the record starts as the working date, not as an empty date. Whoever
    // needs a date to be absent must clear it, as napln does with the twelve periods.
    rec::CSSZP::forEachField([&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::value_type;
        if constexpr (std::is_same_v<T, QDate>)
            f.of(*this) = app.uz_datum;
    });
}

// --- filling, loading, storing

bool cssz::napln(cssz* objekt, qint64 cislo)
{
    // Fills the record passed in, while the tables are looked up in this object's session. Until
    // both rows are found nothing in the target has changed, but the areas may already have moved.
    vq_proc& vq = *app_.vq;
    if (!objekt) {
        vq.stop(u"Nebyl předán parametr OBJEKT."_s);
        return false;
    }
    WorkArea* pracArea = session_.area(u"PRAC"_s);
    WorkArea* csszArea = session_.area(u"PRAC_CSSZ"_s);
    if (!pracArea || !csszArea) {
        vq.stop(u"Nejsou otevřené soubory PRAC nebo PRAC_CSSZ."_s);
        return false;
    }
    // With 0 nothing is sought: the current rows of PRAC and PRAC_CSSZ are taken as they stand, so
    // the caller must have put both on the same employee beforehand.
    if (cislo != 0) {
        if (!onEmployee(*pracArea, cislo)) {
            vq.stop(u"Nenašel v PRAC."_s);
            return false;
        }
        if (!onEmployee(*csszArea, cislo)) {
            vq.stop(u"Nenašel v PRAC_CSSZ."_s);
            return false;
        }
    }
    const auto p = rowOf<rec::PRAC>(pracArea);
    const auto c = rowOf<rec::PRAC_CSSZ>(csszArea);
    cssz& o = *objekt;

    o.dat = app_.uz_datum;
    o.prac = p.ccis;
    // A kind set by the caller before the call is kept; only an unset one becomes 1, the start of
    // employment. The dates dat and fro are overwritten in either case.
    if (o.act.isZero())
        o.act = Decimal(1);
    o.fro = app_.uz_datum;
    o.jb_fro = p.cdatz;
    o.jb_to = p.cdatk;

    // The card may hold the number with a slash or spaces; the notice carries digits only, so
    // "123456/7890" becomes "1234567890".
    o.cl_bno = QString(p.crodc).remove(u'/').remove(u' ').trimmed();
    o.cln_sur = t(p.cpri);
    o.cln_ona = t(c.cln_ona);
    o.cln_fir = t(p.cjme);
    o.cln_tit = t(p.ctitl);
    o.clb_dat = p.cnar;
    o.clb_nam = t(p.crpri);
    o.clb_cit = t(c.cnarm);
    const auto [sex, status] = sexAndStatus(p.cstav);
    o.cls_mal = sex;
    o.cls_sta = Decimal(status);
    o.cls_cnt = t(p.cstatp);
    o.cls_chl = p.cvychd;

    // The card's address is Czech; a permanent address abroad is kept in PRAC_CSSZ.
    const QString street = blank(p.culi) ? t(p.cobe) : t(p.culi);
    // Worked out before the branch because the card's post office is needed in both cases, in
    // cla_pos or in clf_pos.
    const QString cardPos = posta5(vq, session_, Value(p.cpsc), c.clf_pos);
    const QString abroad = t(c.cla_cnt);
    // The card's address becomes the permanent one when no country, or CZ, is given. The clf_
    // fields are emptied so that writeElement, which looks at clf_cit, writes no second Czech
    // address, even when the object held another employee before.
    if (abroad.isEmpty() || abroad == u"CZ") {
        o.cla_str = street;
        o.cla_num = t(p.culic);
        o.cla_pnu = digits(p.cpsc);
        o.cla_cit = t(p.cobe);
        o.cla_cnt = u"CZ"_s;
        o.cla_pos = cardPos;
        o.clf_str = o.clf_num = o.clf_pnu = o.clf_cit = o.clf_pos = QString();
    } else {
        // For a country abroad the two addresses change places: the foreign one from PRAC_CSSZ is
        // the permanent address and the card's goes to the clf_ fields, written later as the fdr
        // element.
        o.cla_str = t(c.cla_str);
        o.cla_num = t(c.cla_num);
        o.cla_pnu = t(c.cla_pnu);
        o.cla_cit = t(c.cla_cit);
        o.cla_cnt = abroad;
        o.cla_pos = t(c.cla_pos);
        o.clf_str = street;
        o.clf_num = t(p.culic);
        o.clf_pnu = digits(p.cpsc);
        o.clf_cit = t(p.cobe);
        o.clf_pos = cardPos;
    }
    // This only warns. The object keeps the whole number; the cut happens when uloz stores the
    // record.
    if (t(p.culic).size() > 8)
        vq.info(u"Pracovník č.: "_s + digits(p.ccis) + u' ' + t(p.cpri) + u' ' + t(p.cjme) + u"\n\n"_s
                + u"číslo popisné je delší než 8 míst - dojde k odříznutí pole !"_s);

    o.clc_str = t(c.clc_str);
    o.clc_num = t(c.clc_num);
    o.clc_pnu = t(c.clc_pnu);
    o.clc_cit = t(c.clc_cit);
    o.clc_cnt = t(c.clc_cnt);
    // No contact address, no postcode to look up: an empty postcode and "0" are no postcode.
    const bool contactPostcode = !o.clc_pnu.isEmpty() && o.clc_pnu != u"0";
    o.clc_pos = contactPostcode ? posta5(vq, session_, Value(o.clc_pnu), c.clc_pos) : t(c.clc_pos);

    o.jb_rel = t(c.jb_rel);
    o.jb_per = t(c.jb_per);
    o.jb_tim = c.jb_tim;
    o.jb_day = c.jb_day;
    o.jb_ear = p.cpprijem;
    o.jb_sme = p.m_rozsah;

    o.ps_typ = t(c.ps_typ);
    o.ps_tak = c.cduchodd;
    o.fr_cur = t(c.fr_cur);
    o.fr_nam = t(c.fr_nam);
    o.fr_str = t(c.fr_str);
    o.fr_num = t(c.fr_num);
    o.fr_pnu = t(c.fr_pnu);
    o.fr_cit = t(c.fr_cit);
    o.fr_cnt = t(c.fr_cnt);
    o.fr_id = t(c.fr_id);

    // Zeroed before the lookup, so a missing POJ table or insurer leaves 0 and not the code of the
    // employee filled before. The checks of layouts 2 and 3 then report the 0 on a start notice.
    o.ins_cnr = Decimal(0);
    if (WorkArea* poj = session_.area(u"POJ"_s); poj && seekInTag(*poj, u"JCIS"_s, Value(p.cpoj)))
        o.ins_cnr = rec::get(*poj, rec::POJ::F::jkod);
    o.inso_nam = t(c.inso_nam);
    o.insp_nam = t(c.insp_nam);

    // Apart from the daily hours taken from the card, the unemployment data starts empty, and
    // kontrola_2022 asks for what is needed when the employment ends.
    o.un_rsn = o.un_typeemp = QString();
    o.un_avgmone = o.un_hruba = o.un_hprum = Decimal(0);
    o.un_qhodd = p.chodd;
    o.un_belong = o.un_fullpay = o.un_rsnterr = o.un_rsnsluz = Decimal(0);
    o.un_mltzpa = o.un_mltzpb = o.un_mlta = o.un_mltb = QString();
    // The constructor has set these dates to the working date. Left that way, an end notice would
    // carry twelve false pension periods, because writeElement writes each pair with at least one
    // valid date.
    for (QDate* d : {&o.un_penod01, &o.un_pendo01, &o.un_penod02, &o.un_pendo02, &o.un_penod03, &o.un_pendo03,
                     &o.un_penod04, &o.un_pendo04, &o.un_penod05, &o.un_pendo05, &o.un_penod06, &o.un_pendo06,
                     &o.un_penod07, &o.un_pendo07, &o.un_penod08, &o.un_pendo08, &o.un_penod09, &o.un_pendo09,
                     &o.un_penod10, &o.un_pendo10, &o.un_penod11, &o.un_pendo11, &o.un_penod12, &o.un_pendo12})
        *d = QDate();

    // Called on the target, so the employer's data lands in the filled record. A new notice may
    // take the town for a missing street; the nacti methods do not allow that.
    o.zamestnavatel(true);
    return true;
}

// Without an open DOD table the default record is used, so the employer's fields become empty or
// zero and the checks report the ones they require. An old employer never stays in the object.
void cssz::zamestnavatel(bool streetFallback)
{
    rec::DOD d;
    if (WorkArea* dod = session_.area(u"DOD"_s)) {
        // Moves only from the end of file; otherwise the row on which DOD stands is the employer,
        // so its position matters.
        if (dod->eof())
            dod->goTop();
        rec::read(d, *dod);
    }
    dep = d.ossz_dep;
    co_vs = d.dvars;
    co_id = t(d.dico);
    co_cni = d.co_cni;
    co_nam = (t(d.dna1) + u' ' + t(d.dna2)).trimmed();
    co_str = streetFallback && blank(d.duli) ? t(d.dobe) : t(d.duli);
    co_num = t(d.dulic);
    if (co_num.size() > 8)
        app_.vq->info(u"Číslo popisné FIRMY je delší než 8 míst - dojde k odříznutí pole !"_s);
    co_pnu = digits(d.dpsc);
    co_cit = t(d.dobe);
    co_cnt = d.co_cnt;
}

void cssz::nacti(const QString& alias)
{
    if (WorkArea* area = session_.area(alias))
        nacti(*area);
}

// The row gives only the CSSZP fields. The employer's data is taken from DOD at each load, so it
// follows the present company settings and not those of the day the notice was stored. Messages
// and xml from earlier work stay in place.
void cssz::nacti(WorkArea& area)
{
    rec::read(static_cast<rec::CSSZP&>(*this), area);
    zamestnavatel(false);
}

void cssz::nacti(const FieldRow& row)
{
    rec::read(static_cast<rec::CSSZP&>(*this), row);
    zamestnavatel(false);
}

namespace {
// The record with every text cut to its field's width.
rec::CSSZP cutToWidth(const rec::CSSZP& r)
{
    // Works on a copy, so the object keeps its full texts after storing. With a width of 8,
    // "12345/678A" is stored as "12345/67".
    rec::CSSZP out = r;
    rec::CSSZP::forEachField([&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::value_type;
        if constexpr (std::is_same_v<T, QString>)
            f.of(out).truncate(f.width);
    });
    return out;
}
}  // namespace

// False without any message when the area is not open; the caller has to tell the user.
bool cssz::uloz(const QString& alias)
{
    WorkArea* area = session_.area(alias);
    return area && uloz(*area);
}

bool cssz::uloz(WorkArea& area)
{
    return rec::replace(area, cutToWidth(*this));
}

void cssz::uloz(FieldRow& row) const
{
    rec::write(cutToWidth(*this), row);
}

// --- checks

void cssz::addchyba(const QString& text)
{
    if (text.isEmpty())
        return;
    if (!chyba.isEmpty())
        chyba += kCr;
    chyba += text;
}

bool cssz::k_rc(const Value& rc)
{
    return checkBirthNumber(rc) == BirthNumber::Valid;
}

// The layout decides the rule set: 0 takes the 2008 rules, 2 the 2009 ones and every other value
// the 2022 ones. All failed rules are gathered, not just the first, so the user can mend them in
// one go.
bool cssz::kontrola()
{
    chyba.clear();
    const int v = verze.toInt();
    if (v == 0)
        kontrola_2008();
    else if (v == 2)
        kontrola_2009();
    else
        kontrola_2022();
    return chyba.isEmpty();
}

namespace {

// The rules 1 to 27 shared by the 2009 and the 2022 schemas.
void commonRules(cssz& r)
{
    const int act = r.act.toInt();
    const bool start = act == 1;
    const bool end = act == 2;
    if (r.dep.isZero())
        r.addchyba(u"Doplňte číslo okresu do informací o firmě!"_s);
    // The comparison with the whole number rejects fractions: 2.5 would otherwise pass as a whole
    // kind. Kinds 1 to 3 and 5 to 10 remain.
    if (act < 1 || act > 10 || act == 4 || r.act != Decimal(act))
        r.addchyba(u"Chybný kód akce!"_s);
    if (!r.dat.isValid())
        r.addchyba(u"Chybné datum vyhotovení!"_s);
    if (withValidity(act) && !r.fro.isValid())
        r.addchyba(u"Chybné datum platnosti!"_s);
    // A missing birth number is a fault only for a Czech citizen, but one that is filled in must
    // be valid for anybody. Blank with "SK" passes, blank with "CZ" fails.
    if (blank(r.cl_bno) ? t(r.cls_cnt) == u"CZ" : !cssz::k_rc(Value(r.cl_bno)))
        r.addchyba(u"Chybné rodné číslo!"_s);
    if (blank(r.cln_sur))
        r.addchyba(u"Není vyplněno příjmení!"_s);
    if (blank(r.cln_fir))
        r.addchyba(u"Není vyplněno jméno!"_s);
    if (!r.clb_dat.isValid())
        r.addchyba(u"Není vyplněno datum narození!"_s);
    if (blank(r.clb_nam))
        r.addchyba(u"Není vyplněno rodné příjmení!"_s);
    // Asked only on a start. On a change notice, a missing sex or citizenship is still refused
    // later, by the mandatory attributes in writeElement.
    if (start) {
        if (blank(r.clb_cit))
            r.addchyba(u"Není vyplněno místo narození!"_s);
        if (t(r.cls_mal) != u"M" && t(r.cls_mal) != u"Ž")
            r.addchyba(u"Není vyplněno pohlaví!"_s);
        if (blank(r.cls_cnt))
            r.addchyba(u"Není vyplněno státní občanství!"_s);
        if (blank(r.cla_cit))
            r.addchyba(u"Není vyplněno město trvalého pobytu!"_s);
        if (blank(r.cla_num))
            r.addchyba(u"Není vyplněno číslo popisné trvalého pobytu!"_s);
        if (blank(r.cla_pnu))
            r.addchyba(u"Není vyplněno PSČ trvalého pobytu!"_s);
        if (blank(r.cla_cnt))
            r.addchyba(u"Není vyplněn stát trvalého pobytu!"_s);
        if (t(r.cla_cnt) == u"CZ" && blank(r.cla_pos))
            r.addchyba(u"Není vyplněna pošta trvalého pobytu!"_s);
    }
    if (r.co_vs.isZero())
        r.addchyba(u"Vyplňte var.symbol zaměstnavatele do informací o firmě!"_s);
    if (blank(r.co_id))
        r.addchyba(u"Vyplňte IČO zaměstnavatele do informací o firmě!"_s);
    if (blank(r.co_nam))
        r.addchyba(u"Vyplňte název zaměstnavatele do informací o firmě!"_s);
    // Starting on the day of issue is allowed: with dat 5 May, a start on 5 May passes and one on
    // 6 May fails. Without a valid dat the order cannot be confirmed, so this message joins the
    // one about dat.
    if (!r.jb_fro.isValid())
        r.addchyba(u"Není vyplněno datum nástupu do PP!"_s);
    else if (!r.dat.isValid() || r.jb_fro > r.dat)
        r.addchyba(u"Datum nástupu je pozdější než datum vyplnění!"_s);
    if (end && !r.jb_to.isValid())
        r.addchyba(u"Není vyplněno datum ukončení PP!"_s);
    // Every kind of activity: the employments 1 to 6 and the letters A to Z (T to Z the
    // agreements to perform a job, which the card offers).
    static const QString kinds = u"123456ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    const QString rel = t(r.jb_rel);
    // The length test is needed because contains looks for a substring: both an empty kind and
    // "12" would be found in the list.
    if (rel.size() != 1 || !kinds.contains(rel))
        r.addchyba(u"Chybně vyplněn druh činnosti!"_s);
    if (start && blank(r.jb_per))
        r.addchyba(u"Není vyplněno místo výkonu činnosti!"_s);
    if (start && r.ins_cnr.isZero())
        r.addchyba(u"Není vyplněn kód zdravotní pojišťovny!"_s);
}

}  // namespace

void cssz::kontrola_2009()
{
    // Cleared here too, so a direct call does not add to the messages of an earlier check.
    chyba.clear();
    commonRules(*this);
}

void cssz::kontrola_2022()
{
    chyba.clear();
    commonRules(*this);
    // The rules below concern only an end from 1 April 2022. A missing end date has already been
    // reported by commonRules, so it needs no second message.
    if (act.toInt() != 2 || !jb_to.isValid() || jb_to < kChapter9From)
        return;
    const QString rsn = t(un_rsn);
    const QString kind = t(un_typeemp);
    // A blank reason is valid and means that the figures are given; the rules further down then
    // require them.
    if (!rsn.isEmpty() && rsn != u"1" && rsn != u"2" && rsn != u"3")
        addchyba(u"Není nebo je neplatný důvod neposkytnutí podkladů!"_s);
    if (kind != u"1" && kind != u"2")
        addchyba(u"Není nebo je neplatný kod druh zaměstnání!"_s);
    // With reason 1 or 2 the figures are not required. Only a blank reason or 3 goes on to the
    // earnings and severance rules, and writeElement likewise leaves out the periods for 1 and 2.
    if (!rsn.isEmpty() && rsn != u"3")
        return;
    if (un_avgmone <= Decimal(0))
        addchyba(u"Není vypočítán čistý měsíční výdělek!"_s);
    if (un_belong.isZero())
        addchyba(u"Není vybráno, zda naleží odchodné/odbytné/odstupné!"_s);
    if (un_fullpay.isZero())
        addchyba(u"Není vybráno, zda bylo vyplaceno v plné výši!"_s);
    // Only the reason belonging to the chosen kind of employment is asked for, the same one that
    // writeElement writes: rsnterempl for kind 1, rsnterrel for kind 2.
    if (kind == u"1" && un_rsnterr.isZero())
        addchyba(u"Není vybrán důvod ukončení prac. vztahu!"_s);
    if (kind == u"2" && un_rsnsluz.isZero())
        addchyba(u"Není vybrán důvod ukončení služ. vztahu!"_s);
}

// A separate set of rules, not an extension of commonRules: the kinds end at 5 and include 4, the
// birth number is checked whatever the citizenship, and more of the employer's address is
// required.
void cssz::kontrola_2008()
{
    chyba.clear();
    const int a = act.toInt();
    const bool start = a == 1;
    const bool end = a == 2;
    if (dep.isZero())
        addchyba(u"Doplňte číslo okresu do informací o firmě!"_s);
    if (a < 1 || a > 5 || act != Decimal(a))
        addchyba(u"Chybný kód akce!"_s);
    if (!dat.isValid())
        addchyba(u"Chybný datum vyhotovení!"_s);
    if ((a == 3 || a == 5) && !fro.isValid())
        addchyba(u"Chybný datum platnosti!"_s);
    if (!k_rc(Value(cl_bno)))
        addchyba(u"Chybné rodné číslo!"_s);
    if (blank(cln_sur))
        addchyba(u"Není vyplněno příjmení!"_s);
    if (blank(cln_fir))
        addchyba(u"Není vyplněno jméno!"_s);
    if (!clb_dat.isValid())
        addchyba(u"Není vyplněno datum narození!"_s);
    if (blank(clb_nam))
        addchyba(u"Není vyplněno rodné příjmení!"_s);
    if ((a == 1 || a == 4) && blank(clb_cit))
        addchyba(u"Není vyplněno místo narození!"_s);
    // An end notice needs no personal state or address, so these rules cover every other kind, not
    // only the start as in the later layouts.
    if (!end) {
        if (t(cls_mal) != u"M" && t(cls_mal) != u"Ž")
            addchyba(u"Není vyplněno pohlaví!"_s);
        const int sta = cls_sta.toInt();
        // The valid codes are 1, 2, 4 and 5, compared one by one because they form no range; the
        // last comparison rejects fractions.
        if ((sta != 1 && sta != 2 && sta != 4 && sta != 5) || cls_sta != Decimal(sta))
            addchyba(u"Není vyplněn rodinný stav!"_s);
        if (blank(cls_cnt))
            addchyba(u"Není vyplněno státní občanství!"_s);
        if (blank(cla_cit))
            addchyba(u"Není vyplněno město trvalého pobytu!"_s);
        if (blank(cla_num))
            addchyba(u"Není vyplněno číslo popisné trvalého pobytu!"_s);
        if (blank(cla_pnu))
            addchyba(u"Není vyplněno PSČ trvalého pobytu!"_s);
        if (blank(cla_cnt))
            addchyba(u"Není vyplněn stát trvalého pobytu!"_s);
        // Somebody living abroad must also give a Czech address, the one napln puts in the clf_
        // fields. A blank country is reported just above and does not lead here.
        if (!blank(cla_cnt) && t(cla_cnt) != u"CZ") {
            if (blank(clf_num))
                addchyba(u"Není vyplněno číslo popisné trvalého pobytu v ČR!"_s);
            if (blank(clf_pnu))
                addchyba(u"Není vyplněno PSČ trvalého pobytu v ČR!"_s);
            if (blank(clf_cit))
                addchyba(u"Není vyplněno město trvalého pobytu v ČR!"_s);
        }
    }
    if (co_vs.isZero())
        addchyba(u"Vyplňte var.symbol zaměstnavatele do informací o firmě!"_s);
    if (blank(co_id))
        addchyba(u"Vyplňte IČO zaměstnavatele do informací o firmě!"_s);
    if (blank(co_cni))
        addchyba(u"Vyplňte stát, který IČO přidělil do informací o firmě!"_s);
    if (blank(co_nam))
        addchyba(u"Vyplňte název zaměstnavatele do informací o firmě!"_s);
    if (blank(co_num))
        addchyba(u"Není vyplněno číslo popisné zaměstnavatele do informací o firmě!"_s);
    // zamestnavatel turns the numeric postcode into text, so an unfilled one arrives as "0" and
    // would pass the blank test alone.
    if (blank(co_pnu) || t(co_pnu) == u"0")
        addchyba(u"Není vyplněno PSČ zaměstnavatele do informací o firmě!"_s);
    if (blank(co_cit))
        addchyba(u"Není vyplněno město zaměstnavatele do informací o firmě!"_s);
    if (blank(co_cnt))
        addchyba(u"Není vyplněn stát zaměstnavatele do informací o firmě!"_s);
    if (start && !jb_fro.isValid())
        addchyba(u"Není vyplněno datum nástupu do PP!"_s);
    static const QString kinds2008 = u"0123456789ABCDEFGHIJKTZ"_s;
    // Here the kind is checked only on a start, against a shorter list than in the later layouts:
    // the digits 0 to 9, A to K, T and Z.
    if (start && (t(jb_rel).size() != 1 || !kinds2008.contains(t(jb_rel))))
        addchyba(u"Chybně vyplněn druh činnosti!"_s);
    if (end && !jb_to.isValid())
        addchyba(u"Není vyplněno datum ukončení PP!"_s);
    // A week has at most 7 days: 5 and 7 pass, 0 and 7.5 fail.
    if (start && (jb_day > Decimal(7) || jb_day.isZero()))
        addchyba(u"Chybně vyplněn počet dnů úvazku!"_s);
    if (start && jb_tim.isZero())
        addchyba(u"Chybně vyplněn počet hodin úvazku!"_s);
}

// --- the element

void cssz::hlava(int level, const QString& name)
{
    xml += QString(5 * level, u' ') + u'<' + name.trimmed();
}

void cssz::pata(int level, const QString& name)
{
    xml += QString(5 * level, u' ') + u"</"_s + name + u'>' + kCr;
}

// Refuses a text instead of replacing characters in it: anything outside windows-1250 or below
// 0x20, tabs and line breaks included, gives an empty result after a message. An empty text also
// gives an empty result, so callers must look at ok to tell the two apart.
QString cssz::valtxt(const QString& text, bool* ok)
{
    bool lost = false;
    encode(text, CodePage::Windows1250, &lost);
    bool control = false;
    for (const QChar c : text)
        control = control || (c.unicode() < 0x20);
    if (ok)
        *ok = !lost && !control;
    if (lost || control) {
        app_.vq->stop(u"Pracovník:"_s + digits(prac).rightJustified(10) + u"Nepřípustné znaky! "_s + text);
        return {};
    }
    QString out;
    out.reserve(text.size());
    // Goes through the source character by character, so the ampersands of the entities it writes
    // are never escaped a second time.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += u"&quot;"_s; break;
        case '&': out += u"&amp;"_s; break;
        case '\'': out += u"&apos;"_s; break;
        case '<': out += u"&lt;"_s; break;
        case '>': out += u"&gt;"_s; break;
        default: out += c;
        }
    }
    return out;
}

// Adds one attribute to the open tag. An empty value is left out, or reported when `mandatory` is
// not blank; the label's wording is never used, the message gives the attribute's name. A refused
// value gets its own message and is not reported as missing too.
void cssz::xmlx(const QString& name, const Value& value, const QString& mandatory, bool endTag, bool closeTag)
{
    QString encoded;
    bool refused = false;
    switch (value.type()) {
    case Value::Type::Text: {
        bool ok = true;
        encoded = valtxt(value.text().trimmed(), &ok);
        if (!ok) {
            refused = true;
            chyba += u"Nepřípustné znaky: "_s + name + kCr;
        }
        break;
    }
    case Value::Type::Number:
    case Value::Type::Integer:
        // Zero counts as no value, so a mandatory number must not be 0. Others are written whole:
        // 12345.6 becomes 12346.
        if (!value.number().isZero())
            encoded = digits(value.number());
        break;
    case Value::Type::Date:
        if (value.date().isValid())
            encoded = value.date().toString(u"yyyy-MM-dd");
        break;
    case Value::Type::Logical:
        // False writes nothing at all. Where a "no" must appear in the file, the caller passes a
        // text, as writeElement does with A and N.
        if (value.logical())
            encoded = u"X"_s;
        break;
    default:
        refused = true;
        chyba += u"Nepřípustný typ proměné: "_s + name + u": "_s + u'U' + kCr;
    }
    if (!refused) {
        if (!encoded.isEmpty())
            xml += u' ' + name + u"=\""_s + encoded + u'"';
        else if (!mandatory.trimmed().isEmpty())
            chyba += u"Chybí povinný údaj: "_s + name + kCr;
    }
    // Runs even when the attribute itself was left out or refused, so an optional last attribute
    // still closes its tag. With closeTag the element ends here; without it, child elements follow
    // and pata must close it.
    if (endTag)
        xml += (closeTag ? u"/>"_s : u">"_s) + kCr;
}

// Writes layout 3 only. The second comparison refuses a fraction such as 3.4, which toInt alone
// could let through. On refusal chyba is left as it was, so the result must be taken from the
// return value.
bool cssz::gen_xml()
{
    if (verze.toInt() != 3 || verze != Decimal(3)) {
        app_.vq->stop(u"Věta verze 2008 - vygenerování neproběhlo."_s);
        xml.clear();
        return false;
    }
    return writeElement(false);
}

bool cssz::gen_xml9()
{
    if (verze.toInt() != 2 || verze != Decimal(2)) {
        app_.vq->stop(u"Věta verze do roku 2008 - vygenerování neproběhlo."_s);
        xml.clear();
        return false;
    }
    return writeElement(true);
}

// Discards the messages of kontrola and collects its own. It goes on after a fault, so every
// missing attribute is listed; xml is then complete in form but may only be used when the result
// is true.
bool cssz::writeElement(bool v2009)
{
    xml.clear();
    chyba.clear();
    const int a = act.toInt();
    const bool start = a == 1;
    const bool end = a == 2;
    const QString m = u"povinný"_s;  // any label makes an attribute mandatory
    auto txt = [](const QString& s) { return Value(s); };

    hlava(0, u"employee"_s);
    // The notices must be numbered first: a sqnr of 0 counts as missing and fails the element.
    xmlx(u"sqnr"_s, Value(sqnr), m);
    xmlx(u"dep"_s, Value(dep), m);
    xmlx(u"act"_s, Value(act), m);
    xmlx(u"dat"_s, Value(dat), m);
    if (withValidity(a))
        xmlx(u"fro"_s, Value(fro), m);
    if (v2009)
        xmlx(u"ver"_s, txt(u"2"_s), m);
    // Closed by hand because the last attribute varies: dat, fro or ver, depending on the kind and
    // the layout.
    xml += u'>' + QString(kCr);

    if (!blank(cl_bno)) {
        hlava(1, u"client"_s);
        xmlx(u"bno"_s, txt(cl_bno), u"Rodné číslo"_s, true);
    } else {
        // Without a birth number the 2009 layout carries an empty bno, the 2022 one none. Passing
        // the blank value to xmlx would report a missing mandatory attribute.
        hlava(1, v2009 ? u"client bno=\"\">"_s : u"client>"_s);
        xml += kCr;
    }
    hlava(2, u"name"_s);
    xmlx(u"sur"_s, txt(cln_sur), u"Příjmení"_s);
    if (!end)
        xmlx(u"ona"_s, txt(cln_ona));
    xmlx(u"fir"_s, txt(cln_fir), u"Jméno"_s);
    xmlx(u"tit"_s, txt(cln_tit), {}, true, true);
    hlava(2, u"birth"_s);
    xmlx(u"dat"_s, Value(clb_dat), u"Datum narození"_s);
    xmlx(u"nam"_s, txt(clb_nam), u"Rodné příjmení"_s);
    // The place of birth is mandatory only on a start; in other kinds an empty label lets a blank
    // one be left out.
    xmlx(u"cit"_s, txt(clb_cit), start ? u"Místo narození"_s : QString(), true, true);
    if (!end) {
        hlava(2, u"stat"_s);
        xmlx(u"mal"_s, txt(cls_mal), m);
        xmlx(u"cnt"_s, txt(cls_cnt), m, true, true);
        // The town decides whether an address is written at all. Once it is, its number, postcode,
        // post office and country become mandatory too.
        if (!blank(cla_cit)) {
            hlava(2, u"adr"_s);
            xmlx(u"str"_s, txt(cla_str));
            xmlx(u"num"_s, txt(cla_num), m);
            xmlx(u"pnu"_s, txt(cla_pnu), m);
            xmlx(u"cit"_s, txt(cla_cit), m);
            xmlx(u"pos"_s, txt(cla_pos), m);
            xmlx(u"cnt"_s, txt(cla_cnt), m, true, true);
        }
        if (!blank(clf_cit)) {
            hlava(2, u"fdr"_s);
            xmlx(u"str"_s, txt(clf_str));
            xmlx(u"num"_s, txt(clf_num));
            xmlx(u"pnu"_s, txt(clf_pnu));
            xmlx(u"cit"_s, txt(clf_cit));
            xmlx(u"pos"_s, txt(clf_pos), {}, true, true);
        }
        if (!blank(clc_cit)) {
            hlava(2, u"cdr"_s);
            xmlx(u"str"_s, txt(clc_str));
            xmlx(u"num"_s, txt(clc_num));
            xmlx(u"pnu"_s, txt(clc_pnu));
            xmlx(u"cit"_s, txt(clc_cit));
            xmlx(u"cnt"_s, txt(clc_cnt));
            xmlx(u"pos"_s, txt(clc_pos), {}, true, true);
        }
    }
    pata(1, u"client"_s);

    hlava(1, u"comp"_s);
    xmlx(u"vs"_s, Value(co_vs), m);
    xmlx(u"id"_s, txt(co_id));
    xmlx(u"nam"_s, txt(co_nam), m, true, true);

    hlava(1, u"job"_s);
    xmlx(u"fro"_s, Value(jb_fro), m);
    if (start) {
        xmlx(u"to"_s, Value(jb_to));
        xmlx(u"rel"_s, txt(jb_rel), m);
        xmlx(u"per"_s, txt(jb_per), m);
    } else if (end) {
        xmlx(u"to"_s, Value(jb_to), m);
        xmlx(u"rel"_s, txt(jb_rel), m);
    } else {
        xmlx(u"to"_s, Value(jb_to));
        xmlx(u"rel"_s, txt(jb_rel), m);
        xmlx(u"per"_s, txt(jb_per));
    }
    // Written in every kind: as a logical value, false would be left out.
    xmlx(u"sme"_s, txt(jb_sme ? u"A"_s : u"N"_s), {}, true, true);

    if (!end && !blank(fr_nam)) {
        hlava(1, u"forin"_s);
        xmlx(u"nam"_s, txt(fr_nam));
        xmlx(u"str"_s, txt(fr_str));
        xmlx(u"num"_s, txt(fr_num));
        xmlx(u"pnu"_s, txt(fr_pnu));
        xmlx(u"cit"_s, txt(fr_cit));
        xmlx(u"cnt"_s, txt(fr_cnt));
        xmlx(u"id"_s, txt(fr_id), {}, true, true);
    }
    // "0" means no pension, just as a blank does. In that case the 2009 layout still writes an
    // empty pens element, while the 2022 one writes nothing.
    const bool pension = !blank(ps_typ) && t(ps_typ) != u"0";
    if (!end && pension) {
        hlava(1, u"pens"_s);
        xmlx(u"typ"_s, txt(ps_typ), m);
        xmlx(u"tak"_s, Value(ps_tak), m, true, true);
    } else if (!end && v2009) {
        hlava(1, u"pens/>"_s);
        xml += kCr;
    }

    bool insurance = false;
    if (v2009) {
        insurance = !end;
    } else {
        // A change is judged by its validity date and a start by its first day. In layout 3 a
        // start on 31 March 2022 carries the insurer and one on 1 May 2022 does not; from 1 July
        // 2024 it is written again, but only for kinds T to Z. An end never carries it.
        const bool change = withValidity(a);
        insurance = (change && fro.isValid() && fro < kChapter9From)
                    || (start && jb_fro.isValid() && jb_fro < kChapter9From)
                    || (start && jb_fro.isValid() && jb_fro >= kAgreementsFrom && agreement(jb_rel))
                    || (change && fro.isValid() && fro >= kAgreementsFrom && agreement(jb_rel));
    }
    if (insurance) {
        hlava(1, u"insh"_s);
        xmlx(u"cnr"_s, Value(ins_cnr), m, true, true);
        if (!blank(inso_nam)) {
            hlava(1, u"inso"_s);
            xmlx(u"nam"_s, txt(inso_nam), {}, true, true);
        }
        if (!blank(insp_nam)) {
            hlava(1, u"insp"_s);
            xmlx(u"nam"_s, txt(insp_nam), {}, true, true);
        }
    }

    // The same condition as in kontrola_2022, so the part is written exactly for the notices whose
    // unemployment data was checked.
    if (!v2009 && end && jb_to.isValid() && jb_to >= kChapter9From) {
        const QString kind = t(un_typeemp);
        const bool labour = kind == u"1";
        // 1 gives A, 2 gives N; 0, not yet chosen, gives an empty text and so no attribute.
        auto yesNo = [](const Decimal& v) { return v == Decimal(1) ? u"A"_s : v == Decimal(2) ? u"N"_s : QString(); };
        hlava(1, u"unemplcomp"_s);
        xmlx(u"rsn"_s, txt(un_rsn));
        xmlx(u"typeempl"_s, txt(un_typeemp));
        xmlx(u"belong"_s, txt(yesNo(un_belong)));
        xmlx(u"fullpay"_s, txt(yesNo(un_fullpay)));
        if (labour) {
            xmlx(u"mltincomeZPA"_s, txt(un_mltzpa));
            xmlx(u"mltincomeZPB"_s, txt(un_mltzpb));
        } else {
            xmlx(u"mltincomeA"_s, txt(un_mlta));
            xmlx(u"mltincomeB"_s, txt(un_mltb));
        }
        // xmlx leaves out only a zero, so without this test a negative figure would be written.
        if (un_avgmone > Decimal(0))
            xmlx(u"avgmonear"_s, Value(un_avgmone));
        if (labour)
            xmlx(u"rsnterempl"_s, Value(un_rsnterr));
        else
            xmlx(u"rsnterrel"_s, Value(un_rsnsluz));
        xml += u'>' + QString(kCr);
        const QString rsn = t(un_rsn);
        if (rsn != u"1" && rsn != u"2") {
            const std::array<std::pair<const QDate*, const QDate*>, 12> periods = {{
                {&un_penod01, &un_pendo01}, {&un_penod02, &un_pendo02}, {&un_penod03, &un_pendo03},
                {&un_penod04, &un_pendo04}, {&un_penod05, &un_pendo05}, {&un_penod06, &un_pendo06},
                {&un_penod07, &un_pendo07}, {&un_penod08, &un_pendo08}, {&un_penod09, &un_pendo09},
                {&un_penod10, &un_pendo10}, {&un_penod11, &un_pendo11}, {&un_penod12, &un_pendo12},
            }};
            for (const auto& [from, to] : periods) {
                // Skips an empty pair and goes on, since the filled periods need not follow each
                // other. A pair with only one date is written with that date alone.
                if (!from->isValid() && !to->isValid())
                    continue;
                hlava(1, u"pensionperiod"_s);
                xmlx(u"fro"_s, Value(*from));
                xmlx(u"to"_s, Value(*to), {}, true, true);
            }
        }
        pata(1, u"unemplcomp"_s);
    }
    pata(0, u"employee"_s);
    return chyba.isEmpty();
}

// --- by name

Value cssz::property(QStringView name) const
{
    // The names that are not fields of CSSZP. They are tried first, without regard to case; any
    // other name goes to the record's own fields.
    const std::initializer_list<std::pair<const char16_t*, Value>> further = {
        {u"DEP", Value(dep)},       {u"CO_VS", Value(co_vs)},   {u"CO_ID", Value(co_id)},
        {u"CO_CNI", Value(co_cni)}, {u"CO_NAM", Value(co_nam)}, {u"CO_STR", Value(co_str)},
        {u"CO_NUM", Value(co_num)}, {u"CO_PNU", Value(co_pnu)}, {u"CO_CIT", Value(co_cit)},
        {u"CO_CNT", Value(co_cnt)}, {u"CHYBA", Value(chyba)},   {u"XML", Value(xml)},
        {u"APOCET", Value(qint64(apocet))},
    };
    for (const auto& [n, v] : further)
        if (name.compare(QStringView(n), Qt::CaseInsensitive) == 0)
            return v;
    return rec::get(static_cast<const rec::CSSZP&>(*this), name);
}

bool cssz::setProperty(QStringView name, const Value& value)
{
    // Pointers into this object, so a match is written straight to the member, neither trimmed nor
    // cut to a width.
    const std::initializer_list<std::pair<const char16_t*, QString*>> texts = {
        {u"CO_ID", &co_id},   {u"CO_CNI", &co_cni}, {u"CO_NAM", &co_nam}, {u"CO_STR", &co_str},
        {u"CO_NUM", &co_num}, {u"CO_PNU", &co_pnu}, {u"CO_CIT", &co_cit}, {u"CO_CNT", &co_cnt},
        {u"CHYBA", &chyba},   {u"XML", &xml},
    };
    for (const auto& [n, p] : texts)
        if (name.compare(QStringView(n), Qt::CaseInsensitive) == 0) {
            *p = value.text();
            return true;
        }
    // The two numeric employer fields are handled apart from the texts. APOCET can be read through
    // property but has no entry here, so that name goes on to the record's fields like any other.
    if (name.compare(u"DEP", Qt::CaseInsensitive) == 0) {
        dep = value.number();
        return true;
    }
    if (name.compare(u"CO_VS", Qt::CaseInsensitive) == 0) {
        co_vs = value.number();
        return true;
    }
    return rec::set(static_cast<rec::CSSZP&>(*this), name, value);
}

}  // namespace dufo::onz
