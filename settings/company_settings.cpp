// The company settings row DOD, read into typed members.
#include "settings/company_settings.h"

#include <QHash>
#include <vector>

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <limits>

namespace dufo {

namespace {

// Reads fields of the current row by name; a field the table lacks gives the empty value.
// Without an area it only records the names asked for.
class SettingsFieldReader {
public:
    explicit SettingsFieldReader(WorkArea* area, QStringList* names = nullptr) : area_(area), names_(names)
    {
        // The row read once, its fields found by name in a hash.
        if (!area_)
            return;
        const QList<FieldDef>& fields = area_->fields();
        for (int i = 0; i < fields.size(); ++i)
            index_.insert(fields[i].name.toUpper(), i);
        if (auto v = area_->values())
            values_ = std::move(*v);
    }

    Value get(QStringView name)
    {
        if (names_)
            names_->append(name.toString());
        if (!area_)
            return {};
        const auto it = index_.constFind(name.toString().toUpper());
        if (it == index_.constEnd() || static_cast<std::size_t>(*it) >= values_.size())
            return {};
        return values_[static_cast<std::size_t>(*it)];
    }
    void read(QStringView name, QString& out)
    {
        QString t = get(name).text();
        qsizetype end = t.size();
        while (end > 0 && t.at(end - 1) == QLatin1Char(' '))
            --end;
        t.truncate(end);
        out = t;
    }
    void read(QStringView name, Decimal& out) { out = get(name).number(); }
    void read(QStringView name, int& out) { out = saturate(get(name).integer()); }
    void read(QStringView name, qint64& out) { out = get(name).integer(); }
    void read(QStringView name, bool& out) { out = get(name).logical(); }
    void read(QStringView name, QDate& out) { out = get(name).date(); }
    void read(QStringView name, ComponentList& out)
    {
        QString t;
        read(name, t);
        out = ComponentList::parse(t);
    }

private:
    static int saturate(qint64 v)
    {
        if (v > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    WorkArea* area_;
    QStringList* names_;
    QHash<QString, int> index_;
    std::vector<Value> values_;
};

void readRow(SettingsFieldReader& r, CompanySettings& s);

QString safeFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out = name;
    for (QChar& c : out) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    if (!out.isEmpty() && std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c == QLatin1Char('.'); }))
        out.fill(QLatin1Char('_'));
    return out;
}

// Selects the previously current slot again after `use` has selected the table it opened.
bool openKeepingSelection(vq_proc& vq, const QString& alias)
{
    DataSession& s = vq.session();
    if (s.area(alias))
        return true;
    const int before = s.currentSlot();
    const bool ok = openTable(vq.app(), alias);
    s.select(before);
    return ok;
}

}  // namespace

CompanySettings CompanySettings::read(WorkArea& dod)
{
    CompanySettings s;
    SettingsFieldReader r(&dod);
    readRow(r, s);
    return s;
}

QStringList CompanySettings::fieldNames()
{
    QStringList names;
    CompanySettings s;
    SettingsFieldReader r(nullptr, &names);
    readRow(r, s);
    return names;
}

namespace {

void readRow(SettingsFieldReader& r, CompanySettings& s)
{
    r.read(u"DNA1", s.dna1);
    r.read(u"DNA2", s.dna2);
    r.read(u"DULI", s.duli);
    r.read(u"DULIC", s.dulic);
    r.read(u"DULIC_OR", s.dulic_or);
    r.read(u"DOBE", s.dobe);
    r.read(u"DPSC", s.dpsc);
    r.read(u"DICO", s.dico);
    r.read(u"DDIC", s.ddic);
    r.read(u"CO_CNT", s.co_cnt);
    r.read(u"CO_CNI", s.co_cni);
    r.read(u"ZKR_FM", s.zkr_fm);

    r.read(u"DOBDZ", s.dobdz);
    r.read(u"DNUM", s.dnum);
    r.read(u"DNUS", s.dnus);
    r.read(u"DSVAT", s.dsvat);
    r.read(u"DNASTAV", s.dnastav);
    r.read(u"VER_STRU", s.ver_stru);
    r.read(u"DNU_DOVOL", s.dnu_dovol);
    r.read(u"DVYPL", s.dvypl);

    r.read(u"DDOV", s.ddov);
    r.read(u"DDOVP", s.ddovp);
    r.read(u"DSVA", s.dsva);
    r.read(u"DPREN", s.dpren);
    r.read(u"DNAHO", s.dnaho);
    r.read(u"DPRES", s.dpres);
    r.read(u"DPOPRAV", s.dpoprav);
    r.read(u"DPONEPRAV", s.dponeprav);
    r.read(u"ODB_SLM", s.odb_slm);
    r.read(u"ODB_PROC", s.odb_proc);
    r.read(u"D_ODPOL", s.d_odpol);
    r.read(u"D_NOCNI", s.d_nocni);
    r.read(u"D_SO", s.d_so);
    r.read(u"D_SO_D", s.d_so_d);
    r.read(u"D_NE", s.d_ne);
    r.read(u"D_NE_D", s.d_ne_d);
    r.read(u"D_SV", s.d_sv);
    r.read(u"D_SV_D", s.d_sv_d);
    r.read(u"D_SV_SO_NE", s.d_sv_so_ne);
    r.read(u"D_PRESC", s.d_presc);
    r.read(u"D_STRAV", s.d_strav);
    r.read(u"D_STRAVZ", s.d_stravz);
    r.read(u"D_STRAV1", s.d_strav1);
    r.read(u"D_STRAVZ1", s.d_stravz1);
    r.read(u"D_STR_PA", s.d_str_pa);
    r.read(u"D_STR_PAZ", s.d_str_paz);
    r.read(u"D_CESTOVNE", s.d_cestovne);
    r.read(u"D_OBED", s.d_obed);
    r.read(u"D_LEKAR", s.d_lekar);
    r.read(u"D_KREV", s.d_krev);
    r.read(u"D_POHREB", s.d_pohreb);
    r.read(u"D_JINNA", s.d_jinna);
    r.read(u"D_PREMIE", s.d_premie);
    r.read(u"D_PREM_OD", s.d_prem_od);
    r.read(u"D_PREM_DO", s.d_prem_do);
    r.read(u"D_ODMENA", s.d_odmena);
    r.read(u"D_ODMEN1", s.d_odmen1);
    r.read(u"D_HMVYK", s.d_hmvyk);
    r.read(u"A_ANT60", s.a_ant60);
    r.read(u"A_ANT100", s.a_ant100);
    r.read(u"A_ANT100P", s.a_ant100p);
    r.read(u"B_ANT60", s.b_ant60);
    r.read(u"B_ANT80", s.b_ant80);
    r.read(u"B_ANT100", s.b_ant100);

    r.read(u"DMZDA", s.dmzda);
    r.read(u"DMZDAH", s.dmzdah);
    r.read(u"DMZDAR", s.dmzdar);
    r.read(u"DMZDAB", s.dmzdab);
    r.read(u"MAX_VZ", s.max_vz);
    r.read(u"MAX_VZ_ZP", s.max_vz_zp);
    r.read(u"PRUM_MZDA", s.prum_mzda);
    r.read(u"ZP_ODECET", s.zp_odecet);
    r.read(u"EX_ZM", s.ex_zm);
    r.read(u"EX_NNB", s.ex_nnb);
    r.read(u"DZV_DITE1", s.dzv_dite1);
    r.read(u"DZV_DITE2", s.dzv_dite2);
    r.read(u"DZV_DITE3", s.dzv_dite3);
    r.read(u"REDHR1", s.redhr1);
    r.read(u"REDHR2", s.redhr2);
    r.read(u"REDHR3", s.redhr3);
    for (int g = 0; g < 8; ++g) {
        r.read(QStringLiteral("DMZAR%1").arg(g + 1), s.dmzar[static_cast<size_t>(g)]);
        r.read(QStringLiteral("DMZARH%1").arg(g + 1), s.dmzarh[static_cast<size_t>(g)]);
    }
    r.read(u"A_ZARUCENA", s.a_zarucena);
    r.read(u"DMAXZ", s.dmaxz);
    r.read(u"DMAXZH", s.dmaxzh);
    r.read(u"SP09_MSL", s.sp09_msl);
    r.read(u"SP26_11", s.sp26_11);
    r.read(u"DMALA", s.dmala);

    r.read(u"DUCTD", s.ductd);
    r.read(u"DVARD", s.dvard);
    r.read(u"DKOND", s.dkond);
    r.read(u"DUCTDS", s.ductds);
    r.read(u"DVARDS", s.dvards);
    r.read(u"DKONDS", s.dkonds);
    r.read(u"DUCTS", s.ducts);
    r.read(u"DVARS", s.dvars);
    r.read(u"DKONS", s.dkons);
    r.read(u"DUCT_DUCH", s.duct_duch);
    r.read(u"DVAR_DUCH", s.dvar_duch);
    r.read(u"DKON_DUCH", s.dkon_duch);
    r.read(u"DUCT_OO", s.duct_oo);
    r.read(u"DVAR_OO", s.dvar_oo);
    r.read(u"DKON_OO", s.dkon_oo);
    r.read(u"DBAN", s.dban);
    r.read(u"DUCT", s.duct);
    r.read(u"DPRI", s.dpri);
    r.read(u"DVYPL_VST", s.dvypl_vst);
    r.read(u"DVYPL_VSP", s.dvypl_vsp);

    r.read(u"DBANKA", s.dbanka);
    r.read(u"DBSOUB", s.dbsoub);
    r.read(u"DUSOUB", s.dusoub);
    r.read(u"DBUCIS", s.dbucis);
    r.read(u"POVRUC_PO", s.povruc_po);
    r.read(u"POVRUC_UC", s.povruc_uc);
    r.read(u"POVRUC_PR", s.povruc_pr);

    r.read(u"DSOCM", s.dsocm);
    for (int i = 0; i < 4; ++i)
        r.read(QStringLiteral("DSOCV%1").arg(i + 1), s.dsocv[static_cast<size_t>(i)]);
    r.read(u"OSSZ_DEP", s.ossz_dep);
    r.read(u"DJME", s.djme);
    r.read(u"DJME_JM", s.djme_jm);
    r.read(u"DJME_TIT", s.djme_tit);
    r.read(u"DTEL", s.dtel);
    r.read(u"DEMAIL", s.demail);
    r.read(u"IS_NUTS4", s.is_nuts4);
    r.read(u"IS_OKEC", s.is_okec);
    r.read(u"IS_KSML", s.is_ksml);
    r.read(u"IS_FKONT", s.is_fkont);

    r.read(u"XTYP_DS", s.xtyp_ds);
    r.read(u"XC_UFO", s.xc_ufo);
    r.read(u"XC_UFO_UP", s.xc_ufo_up);
    r.read(u"XC_UFO_UPN", s.xc_ufo_upn);
    r.read(u"XPO_NAZEV", s.xpo_nazev);
    r.read(u"XFO_PRI", s.xfo_pri);
    r.read(u"XFO_JME", s.xfo_jme);
    r.read(u"XFO_TIT", s.xfo_tit);
    r.read(u"XZAST_TYP", s.xzast_typ);
    r.read(u"XZAST_KOD", s.xzast_kod);
    r.read(u"XZAST_NAZ", s.xzast_naz);
    r.read(u"XZAST_IC", s.xzast_ic);
    r.read(u"XZAST_PRI", s.xzast_pri);
    r.read(u"XZAST_JME", s.xzast_jme);
    r.read(u"XZAST_DAT", s.xzast_dat);
    r.read(u"XZAST_CIS", s.xzast_cis);
    r.read(u"XOPR_PRI", s.xopr_pri);
    r.read(u"XOPR_JME", s.xopr_jme);
    r.read(u"XOPR_POST", s.xopr_post);
    r.read(u"XNAZ_OBCE", s.xnaz_obce);
    r.read(u"XKOD_OBCE", s.xkod_obce);
    r.read(u"XNAZ_OKR", s.xnaz_okr);

    r.read(u"DCESTA_PL", s.dcesta_pl);
    r.read(u"DCESTA_DPN", s.dcesta_dpn);
    r.read(u"DCES_DPN25", s.dces_dpn25);
    r.read(u"DZALDATA", s.dzaldata);
    r.read(u"DZALSOUB", s.dzalsoub);
    r.read(u"DZALCAS", s.dzalcas);
    r.read(u"EMLP_HNED", s.emlp_hned);
    r.read(u"EMLP_OUTL", s.emlp_outl);
    r.read(u"DPREDMET_M", s.dpredmet_m);
    r.read(u"DTEXT_M", s.dtext_m);
    r.read(u"DPREDMET_E", s.dpredmet_e);
    r.read(u"DTEXT_E", s.dtext_e);
    r.read(u"HESLO_PDF", s.heslo_pdf);
    r.read(u"DFTP_S", s.dftp_s);
    r.read(u"DFTP_U", s.dftp_u);
    r.read(u"DFTP_H", s.dftp_h);
    r.read(u"DFTP_TOLBE", s.dftp_tolben);
    r.read(u"DFTP_NESIF", s.dftp_nesif);
    r.read(u"EL_TP", s.el_tp);
    r.read(u"EL_HPOZ", s.el_hpoz);
    r.read(u"EL_VPOZ", s.el_vpoz);

    r.read(u"A_TRIDIT", s.a_tridit);
    r.read(u"BEN_ANO", s.ben_ano);
    r.read(u"SL_ANO", s.sl_ano);
    r.read(u"ZAR_ANO", s.zar_ano);
    r.read(u"MES_VYPOC", s.mes_vypoc);
    r.read(u"ZADAT_ZAKL", s.zadat_zakl);
    r.read(u"GEN_MES", s.gen_mes);
    r.read(u"KERU_MA", s.keru_ma);
    r.read(u"AU_POCET", s.au_pocet);
    r.read(u"TX_ZL", s.tx_zl);
    r.read(u"ZASTUPCE", s.zastupce);
    r.read(u"ZAPIS_OR", s.zapis_or);
    r.read(u"DCP", s.dcp);
    r.read(u"DWIN", s.dwin);
}

}  // namespace

std::optional<QString> CompanySettings::secret(CompanySecret which, const AppState& app) const
{
    return revealSecret(app, which == CompanySecret::PdfPassword ? heslo_pdf : dftp_h);
}

QString CompanySettings::fullName() const
{
    const QString second = dna2.trimmed();
    return second.isEmpty() ? firma() : firma() + QLatin1Char(' ') + second;
}

bool CompanySettings::isPaidAbsence(int component) const
{
    if (component == 0)
        return false;
    return component == ddov || component == ddovp || component == dsva || component == dpren
        || dnaho.contains(component);
}

qint64 CompanySettings::netPayVariableSymbol(int period, qint64 employeeSymbol) const
{
    if (dvypl_vst != 2)
        return employeeSymbol;
    return dvypl_vsp * 10000 + period % 10000;
}

QString CompanySettings::backupFileName(const QDateTime& at) const
{
    QString name = dzalsoub.trimmed();
    if (name.isEmpty())
        name = dico.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("ZAL_DUFO");
    if (dzalcas)
        name += QLatin1Char('_') + at.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
            + at.toString(QStringLiteral("HHmm"));
    return safeFileName(name);
}

QString CompanySettings::backupFolder() const
{
    const QString folder = dzaldata.trimmed();
    return folder.isEmpty() ? QStringLiteral("ZAL") : folder;
}

std::optional<CompanySettings> readCompanySettings(vq_proc& vq)
{
    if (!openKeepingSelection(vq, QStringLiteral("DOD")))
        return std::nullopt;
    WorkArea& dod = *vq.session().area(QStringLiteral("DOD"));
    CompanySettings s = CompanySettings::read(dod);
    protectPlainSecrets(vq.app(), dod);
    return s;
}

std::optional<Denominations> readDenominations(vq_proc& vq)
{
    if (!openKeepingSelection(vq, QStringLiteral("DODM")))
        return std::nullopt;
    return Denominations::read(*vq.session().area(QStringLiteral("DODM")));
}

}  // namespace dufo
