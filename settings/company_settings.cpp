// The company settings row DOD, read into typed members.
#include "settings/company_settings.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "records/dod.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <limits>

namespace dufo {

namespace {

using F = rec::DOD::F;

// Narrows a 64-bit number to int by clamping instead of wrapping: 3000000000 becomes 2147483647,
// and a number below the int range becomes the smallest int. The Decimal overload of take() for
// int members relies on it.
int saturate(qint64 v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A stored value of the record into the member of the settings: text without its padding,
// numbers as whole numbers where the member is one (towards zero), lists parsed. A member of
// another type than its field's is a compile error.
template <class Stored, class Member> void take(const Stored&, Member&) = delete;
// Overload choice enforces the type match. A pair listed here exactly wins over the deleted
// template, while a pair that would need a conversion, such as a bool field into an int member,
// matches the template better and so does not compile.
void take(const QString& v, QString& out) { out = rt::rtrimBlanks(v); }
void take(const QString& v, ComponentList& out) { out = ComponentList::parse(rt::rtrimBlanks(v)); }
void take(const Decimal& v, Decimal& out) { out = v; }
// Goes through 64 bits first, so a number too large for the member ends at the int limit instead
// of turning into an unrelated number.
void take(const Decimal& v, int& out) { out = saturate(v.toInt64()); }
void take(const Decimal& v, qint64& out) { out = v.toInt64(); }
void take(bool v, bool& out) { out = v; }
void take(const QDate& v, QDate& out) { out = v; }

// Declared ahead because read() and fieldNames() call it before its definition below. Both walk
// the same list, so the names reported are those of the fields read.
template <class V> void eachField(CompanySettings& s, V&& v);

// Replaces characters one for one, so the length stays the same: "A/B:C" becomes "A_B_C". An empty
// name stays empty; backupFileName() supplies its fallback before calling.
QString safeFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out = name;
    for (QChar& c : out) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    // "." and ".." contain no forbidden character yet name folders, so a name made only of dots is
    // turned into underscores: ".." becomes "__". A name with any other character keeps its dots.
    if (!out.isEmpty() && std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c == QLatin1Char('.'); }))
        out.fill(QLatin1Char('_'));
    return out;
}

// Selects the previously current slot again after `use` has selected the table it opened.
bool openKeepingSelection(vq_proc& vq, const QString& alias)
{
    DataSession& s = vq.session();
    // An alias already open is left as it is, including its current row, so the callers then read
    // whichever row that work area stands on.
    if (s.area(alias))
        return true;
    const int before = s.currentSlot();
    const bool ok = openTable(vq.app(), alias);
    // Runs before the result is looked at, so the caller's selection comes back after a failed
    // opening too.
    s.select(before);
    return ok;
}

}  // namespace

// Works in two steps: the record is filled from the work area's current row, then eachField()
// pairs each listed field with its member and take() converts by the two types. It does not move
// to another row itself.
CompanySettings CompanySettings::read(WorkArea& dod)
{
    rec::DOD row;
    rec::read(row, dod);
    CompanySettings s;
    eachField(s, [&](const auto& f, auto& member) { take(f.of(row), member); });
    return s;
}

QStringList CompanySettings::fieldNames()
{
    QStringList names;
    // The visitor needs an object to refer to; this one only serves that purpose, and its values
    // are ignored.
    CompanySettings s;
    eachField(s, [&](const auto& f, auto&) { names << QString::fromLatin1(f.name); });
    return names;
}

namespace {

// Every member of the settings with the field of DOD that it is read from, in reading order.
template <class V> void eachField(CompanySettings& s, V&& v)
{
    // A member added to CompanySettings needs its line in this list. Without one it keeps its
    // default value after read() and its field is absent from fieldNames(). The order of the lines
    // is the order of the names returned.
    v(F::dna1, s.dna1);
    v(F::dna2, s.dna2);
    v(F::duli, s.duli);
    v(F::dulic, s.dulic);
    v(F::dulic_or, s.dulic_or);
    v(F::dobe, s.dobe);
    v(F::dpsc, s.dpsc);
    v(F::dico, s.dico);
    v(F::ddic, s.ddic);
    v(F::co_cnt, s.co_cnt);
    v(F::co_cni, s.co_cni);
    v(F::zkr_fm, s.zkr_fm);

    v(F::dobdz, s.dobdz);
    v(F::dnum, s.dnum);
    v(F::dnus, s.dnus);
    v(F::dsvat, s.dsvat);
    v(F::dnastav, s.dnastav);
    v(F::ver_stru, s.ver_stru);
    v(F::dnu_dovol, s.dnu_dovol);
    v(F::dvypl, s.dvypl);

    v(F::ddov, s.ddov);
    v(F::ddovp, s.ddovp);
    v(F::dsva, s.dsva);
    v(F::dpren, s.dpren);
    v(F::dnaho, s.dnaho);
    v(F::dpres, s.dpres);
    v(F::dpoprav, s.dpoprav);
    v(F::dponeprav, s.dponeprav);
    v(F::odb_slm, s.odb_slm);
    v(F::odb_proc, s.odb_proc);
    v(F::d_odpol, s.d_odpol);
    v(F::d_nocni, s.d_nocni);
    v(F::d_so, s.d_so);
    v(F::d_so_d, s.d_so_d);
    v(F::d_ne, s.d_ne);
    v(F::d_ne_d, s.d_ne_d);
    v(F::d_sv, s.d_sv);
    v(F::d_sv_d, s.d_sv_d);
    v(F::d_sv_so_ne, s.d_sv_so_ne);
    v(F::d_presc, s.d_presc);
    v(F::d_strav, s.d_strav);
    v(F::d_stravz, s.d_stravz);
    v(F::d_strav1, s.d_strav1);
    v(F::d_stravz1, s.d_stravz1);
    v(F::d_str_pa, s.d_str_pa);
    v(F::d_str_paz, s.d_str_paz);
    v(F::d_cestovne, s.d_cestovne);
    v(F::d_obed, s.d_obed);
    v(F::d_lekar, s.d_lekar);
    v(F::d_krev, s.d_krev);
    v(F::d_pohreb, s.d_pohreb);
    v(F::d_jinna, s.d_jinna);
    v(F::d_premie, s.d_premie);
    v(F::d_prem_od, s.d_prem_od);
    v(F::d_prem_do, s.d_prem_do);
    v(F::d_odmena, s.d_odmena);
    v(F::d_odmen1, s.d_odmen1);
    v(F::d_hmvyk, s.d_hmvyk);
    v(F::a_ant60, s.a_ant60);
    v(F::a_ant100, s.a_ant100);
    v(F::a_ant100p, s.a_ant100p);
    v(F::b_ant60, s.b_ant60);
    v(F::b_ant80, s.b_ant80);
    v(F::b_ant100, s.b_ant100);

    v(F::dmzda, s.dmzda);
    v(F::dmzdah, s.dmzdah);
    v(F::dmzdar, s.dmzdar);
    v(F::dmzdab, s.dmzdab);
    v(F::max_vz, s.max_vz);
    v(F::max_vz_zp, s.max_vz_zp);
    v(F::prum_mzda, s.prum_mzda);
    v(F::zp_odecet, s.zp_odecet);
    v(F::ex_zm, s.ex_zm);
    v(F::ex_nnb, s.ex_nnb);
    v(F::dzv_dite1, s.dzv_dite1);
    v(F::dzv_dite2, s.dzv_dite2);
    v(F::dzv_dite3, s.dzv_dite3);
    v(F::redhr1, s.redhr1);
    v(F::redhr2, s.redhr2);
    v(F::redhr3, s.redhr3);
    // Stored names count from 1 and array positions from 0, so group n is at index n - 1, with the
    // monthly and hourly fields alternating. The dsocv lines below are shifted the same way.
    v(F::dmzar1, s.dmzar[0]);
    v(F::dmzarh1, s.dmzarh[0]);
    v(F::dmzar2, s.dmzar[1]);
    v(F::dmzarh2, s.dmzarh[1]);
    v(F::dmzar3, s.dmzar[2]);
    v(F::dmzarh3, s.dmzarh[2]);
    v(F::dmzar4, s.dmzar[3]);
    v(F::dmzarh4, s.dmzarh[3]);
    v(F::dmzar5, s.dmzar[4]);
    v(F::dmzarh5, s.dmzarh[4]);
    v(F::dmzar6, s.dmzar[5]);
    v(F::dmzarh6, s.dmzarh[5]);
    v(F::dmzar7, s.dmzar[6]);
    v(F::dmzarh7, s.dmzarh[6]);
    v(F::dmzar8, s.dmzar[7]);
    v(F::dmzarh8, s.dmzarh[7]);
    v(F::a_zarucena, s.a_zarucena);
    v(F::dmaxz, s.dmaxz);
    v(F::dmaxzh, s.dmaxzh);
    v(F::sp09_msl, s.sp09_msl);
    v(F::sp26_11, s.sp26_11);
    v(F::dmala, s.dmala);

    v(F::ductd, s.ductd);
    v(F::dvard, s.dvard);
    v(F::dkond, s.dkond);
    v(F::ductds, s.ductds);
    v(F::dvards, s.dvards);
    v(F::dkonds, s.dkonds);
    v(F::ducts, s.ducts);
    v(F::dvars, s.dvars);
    v(F::dkons, s.dkons);
    v(F::duct_duch, s.duct_duch);
    v(F::dvar_duch, s.dvar_duch);
    v(F::dkon_duch, s.dkon_duch);
    v(F::duct_oo, s.duct_oo);
    v(F::dvar_oo, s.dvar_oo);
    v(F::dkon_oo, s.dkon_oo);
    v(F::dban, s.dban);
    v(F::duct, s.duct);
    v(F::dpri, s.dpri);
    v(F::dvypl_vst, s.dvypl_vst);
    v(F::dvypl_vsp, s.dvypl_vsp);

    v(F::dbanka, s.dbanka);
    v(F::dbsoub, s.dbsoub);
    v(F::dusoub, s.dusoub);
    v(F::dbucis, s.dbucis);
    v(F::povruc_po, s.povruc_po);
    v(F::povruc_uc, s.povruc_uc);
    v(F::povruc_pr, s.povruc_pr);

    v(F::dsocm, s.dsocm);
    v(F::dsocv1, s.dsocv[0]);
    v(F::dsocv2, s.dsocv[1]);
    v(F::dsocv3, s.dsocv[2]);
    v(F::dsocv4, s.dsocv[3]);
    v(F::ossz_dep, s.ossz_dep);
    v(F::djme, s.djme);
    v(F::djme_jm, s.djme_jm);
    v(F::djme_tit, s.djme_tit);
    v(F::dtel, s.dtel);
    v(F::demail, s.demail);
    v(F::is_nuts4, s.is_nuts4);
    v(F::is_okec, s.is_okec);
    v(F::is_ksml, s.is_ksml);
    v(F::is_fkont, s.is_fkont);

    v(F::xtyp_ds, s.xtyp_ds);
    v(F::xc_ufo, s.xc_ufo);
    v(F::xc_ufo_up, s.xc_ufo_up);
    v(F::xc_ufo_upn, s.xc_ufo_upn);
    v(F::xpo_nazev, s.xpo_nazev);
    v(F::xfo_pri, s.xfo_pri);
    v(F::xfo_jme, s.xfo_jme);
    v(F::xfo_tit, s.xfo_tit);
    v(F::xzast_typ, s.xzast_typ);
    v(F::xzast_kod, s.xzast_kod);
    v(F::xzast_naz, s.xzast_naz);
    v(F::xzast_ic, s.xzast_ic);
    v(F::xzast_pri, s.xzast_pri);
    v(F::xzast_jme, s.xzast_jme);
    v(F::xzast_dat, s.xzast_dat);
    v(F::xzast_cis, s.xzast_cis);
    v(F::xopr_pri, s.xopr_pri);
    v(F::xopr_jme, s.xopr_jme);
    v(F::xopr_post, s.xopr_post);
    v(F::xnaz_obce, s.xnaz_obce);
    v(F::xkod_obce, s.xkod_obce);
    v(F::xnaz_okr, s.xnaz_okr);

    v(F::dcesta_pl, s.dcesta_pl);
    v(F::dcesta_dpn, s.dcesta_dpn);
    v(F::dces_dpn25, s.dces_dpn25);
    v(F::dzaldata, s.dzaldata);
    v(F::dzalsoub, s.dzalsoub);
    v(F::dzalcas, s.dzalcas);
    v(F::emlp_hned, s.emlp_hned);
    v(F::emlp_outl, s.emlp_outl);
    v(F::dpredmet_m, s.dpredmet_m);
    v(F::dtext_m, s.dtext_m);
    v(F::dpredmet_e, s.dpredmet_e);
    v(F::dtext_e, s.dtext_e);
    v(F::heslo_pdf, s.heslo_pdf);
    v(F::dftp_s, s.dftp_s);
    v(F::dftp_u, s.dftp_u);
    v(F::dftp_h, s.dftp_h);
    // The field name is one letter shorter than the member name; fieldNames() returns the field's.
    v(F::dftp_tolbe, s.dftp_tolben);
    v(F::dftp_nesif, s.dftp_nesif);
    v(F::el_tp, s.el_tp);
    v(F::el_hpoz, s.el_hpoz);
    v(F::el_vpoz, s.el_vpoz);

    v(F::a_tridit, s.a_tridit);
    v(F::ben_ano, s.ben_ano);
    v(F::sl_ano, s.sl_ano);
    v(F::zar_ano, s.zar_ano);
    v(F::mes_vypoc, s.mes_vypoc);
    v(F::zadat_zakl, s.zadat_zakl);
    v(F::gen_mes, s.gen_mes);
    v(F::keru_ma, s.keru_ma);
    v(F::au_pocet, s.au_pocet);
    v(F::tx_zl, s.tx_zl);
    v(F::zastupce, s.zastupce);
    v(F::zapis_or, s.zapis_or);
    v(F::dcp, s.dcp);
    v(F::dwin, s.dwin);
}

}  // namespace

std::optional<QString> CompanySettings::secret(CompanySecret which, const AppState& app) const
{
    // Hands over the text as stored. Every selector other than PdfPassword leads to DFTP_H, so a
    // further kind of secret would need its own branch here.
    return revealSecret(app, which == CompanySecret::PdfPassword ? heslo_pdf : dftp_h);
}

// The separating blank is added only when the second line has text after trimming, so a second
// line of blanks leaves just firma().
QString CompanySettings::fullName() const
{
    const QString second = dna2.trimmed();
    return second.isEmpty() ? firma() : firma() + QLatin1Char(' ') + second;
}

bool CompanySettings::isPaidAbsence(int component) const
{
    // An unset role holds 0, so without this test component 0 would equal any unset role below and
    // count as paid absence.
    if (component == 0)
        return false;
    return component == ddov || component == ddovp || component == dsva || component == dpren
        || dnaho.contains(component);
}

// With prefix 12 and period 202503 the result is 12 * 10000 + 2503 = 122503. The prefix must be
// shifted by four digits because the period part takes up to four.
qint64 CompanySettings::netPayVariableSymbol(int period, qint64 employeeSymbol) const
{
    // Any setting other than 2 leaves the employee's symbol unchanged, and the prefix and period
    // are then not used.
    if (dvypl_vst != 2)
        return employeeSymbol;
    return dvypl_vsp * 10000 + period % 10000;
}

// The base name is chosen first, then the time is added, and the whole is cleaned last. DZALSOUB
// "A/B" with DZALCAS on, at 14:05 on 7 March 2025, gives "A_B_20250307_1405".
QString CompanySettings::backupFileName(const QDateTime& at) const
{
    QString name = dzalsoub.trimmed();
    // Emptiness is tested after trimming, so a field holding only blanks falls through to the next
    // choice.
    if (name.isEmpty())
        name = dico.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("ZAL_DUFO");
    // The stamp goes down to the minute, so two names built within the same minute from the same
    // settings are equal.
    if (dzalcas)
        name += QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
            + at.toString(QStringLiteral("HHmm"));
    // Cleaning comes after the fallbacks and the stamp so that it covers text from either field.
    return safeFileName(name);
}

QString CompanySettings::backupFolder() const
{
    const QString folder = dzaldata.trimmed();
    // A value of blanks only counts as empty and gives "ZAL". The result may be a path with
    // several levels, so it does not go through safeFileName().
    return folder.isEmpty() ? QStringLiteral("ZAL") : folder;
}

// Returns a copy of the values, so later changes to the row do not reach a CompanySettings already
// handed out; call again to see them.
std::optional<CompanySettings> readCompanySettings(vq_proc& vq)
{
    if (!openKeepingSelection(vq, QStringLiteral("DOD")))
        return std::nullopt;
    WorkArea& dod = *vq.session().area(QStringLiteral("DOD"));
    // The copy is taken before the next call may rewrite the row, so it keeps the secrets in the
    // form they had in the row until then. Its members heslo_pdf and dftp_h are therefore to be
    // read through secret(), which accepts both forms.
    CompanySettings s = CompanySettings::read(dod);
    protectPlainSecrets(vq.app(), dod);
    return s;
}

std::optional<Denominations> readDenominations(vq_proc& vq)
{
    if (!openKeepingSelection(vq, QStringLiteral("DODM")))
        return std::nullopt;
    // The area is looked up by alias, not by selection, since the helper has already gone back to
    // the earlier slot.
    return Denominations::read(*vq.session().area(QStringLiteral("DODM")));
}

}  // namespace dufo
