#include "cssz/discount09/sleva09.h"

#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/calendar.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <map>

namespace dufo::cssz {

namespace {

const Decimal kHranice(27100);

// What the list reads of one employee record.
struct Osoba {
    bool found = false;
    qint64 ccish = 0;
    QString jmeno;
    int cpom = 0;
    bool cpom_sp = false, m_rozsah = false, agentura = false, cvyr = false, sp09_ne = false;
    QDate cdatz, cdatk;
    int sp09_obd = 0;

    // SP09_NE applies in `obdobi`.
    bool bezSlevy(int obdobi) const { return sp09_ne && obdobi >= sp09_obd; }
};

QHash<qint64, Osoba> osoby(Table& t)
{
    QHash<qint64, Osoba> out;
    const FieldSet f(t, {"CCIS", "CCISH", "CPRI", "CJME", "CPOM", "CPOM_SP", "M_ROZSAH", "AGENTURA", "CDATZ", "CDATK",
                         "CVYR", "SP09_NE", "SP09_OBD"});
    scanRows(t, [&](std::uint32_t, const RecordView& row) {
        Osoba o;
        o.found = true;
        o.ccish = row.integer(f[1]);
        o.jmeno = (row.text(f[2]).trimmed() + QLatin1Char(' ') + row.text(f[3]).trimmed()).left(30);
        o.cpom = int(row.integer(f[4]));
        o.cpom_sp = row.logical(f[5]);
        o.m_rozsah = row.logical(f[6]);
        o.agentura = row.logical(f[7]);
        o.cdatz = row.date(f[8]);
        o.cdatk = row.date(f[9]);
        o.cvyr = row.logical(f[10]);
        o.sp09_ne = row.logical(f[11]);
        o.sp09_obd = int(row.integer(f[12]));
        out.insert(row.integer(f[0]), o);
    });
    return out;
}

struct Sumy {
    Decimal hruba, zakls, spn;
};

}  // namespace

Sleva09 sleva09(const Decimal& celk_zakl)
{
    if (celk_zakl >= kHranice)
        return {};
    Sleva09 s;
    s.rozdil = (kHranice - celk_zakl).round(0);
    s.sleva = (s.rozdil * *Decimal::parse(u"3.3")).divide(Decimal(100), 6).ceil(0);
    const Decimal ctvrtina = celk_zakl.divide(Decimal(4), 6);
    if (s.sleva > ctvrtina)
        s.sleva = ctvrtina.trunc(0);
    return s;
}

WorkArea* vypocet_slevy(outputs::tiskv& panel)
{
    DataSession& session = panel.session;
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!vyplaty || !prac0 || !prac) {
        session.setError(QStringLiteral("Není otevřena tabulka %1.")
                             .arg(!vyplaty ? QStringLiteral("VYPLATY") : !prac0 ? QStringLiteral("PRAC0") : QStringLiteral("PRAC")));
        return nullptr;
    }
    const int obdobi = panel.obdobi;
    const QDate prvni = datum1(obdobi);
    const QDate posledni = prvni.addMonths(1).addDays(-1);
    const QHash<qint64, Osoba> p0 = osoby(prac0->table());
    const QHash<qint64, Osoba> pa = osoby(prac->table());
    const auto hlavni = [&](qint64 ccis) {
        const auto o = p0.constFind(ccis);
        return o != p0.constEnd() && o->ccish != 0 ? o->ccish : ccis;
    };

    // POM_SLEVA summed per main employment and employee (POM_SLEVA1), in that order.
    std::map<std::pair<qint64, qint64>, Sumy> pom;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const int dslm = int(row.integer(f[1]));
            const Decimal c = row.num(f[2]);
            if (c.isZero() || (dslm != 400 && dslm != 497 && dslm != 500))
                return;
            const qint64 ccis = row.integer(f[0]);
            Sumy& s = pom[{hlavni(ccis), ccis}];
            Decimal& into = dslm == 400 ? s.hruba : dslm == 497 ? s.zakls : s.spn;
            into = into + c;
        });
        if (!read) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    for (auto o = p0.constBegin(); o != p0.constEnd(); ++o) {
        if (o->agentura || (o->cdatz.isValid() && o->cdatz > posledni)
            || (o->cvyr && o->cdatk.isValid() && o->cdatk < prvni))
            continue;
        pom[{hlavni(o.key()), o.key()}];
    }

    // sum_slevy: the qualifying base per main employment.
    struct Hlavni {
        bool sp09_ne = false;
        Decimal zakls;
    };
    std::map<qint64, Hlavni> sum_slevy;
    for (const auto& [key, s] : pom) {
        const auto [ccish, ccis] = key;
        auto at = sum_slevy.find(ccish);
        if (at == sum_slevy.end()) {
            Hlavni h;
            h.sp09_ne = p0.value(ccish).bezSlevy(obdobi);
            at = sum_slevy.emplace(ccish, h).first;
        }
        const Osoba o0 = p0.value(ccis);
        const bool mimo = at->second.sp09_ne || pa.value(ccis).bezSlevy(obdobi) || o0.m_rozsah
                          || (o0.cpom > 2 && !(o0.cpom == 7 && o0.cpom_sp));
        if (!mimo)
            at->second.zakls = at->second.zakls + s.zakls;
    }

    const QString alias = QStringLiteral("SLEVY");
    if (session.area(alias) && !session.close(alias))
        return nullptr;
    WorkArea* slevy = session.createCursor(
        alias, {{"CCISH", 'N', 10, 0},    {"PRAC", 'N', 10, 0},     {"HRUBA", 'N', 14, 2},   {"ZAKLS", 'N', 14, 2},
                {"DALSI_POM", 'C', 1, 0}, {"CELK_ZAKL", 'N', 14, 2}, {"JMENO", 'C', 30, 0},   {"CDATZ", 'D', 8, 0},
                {"CDATK", 'D', 8, 0},     {"CVYR", 'L', 1, 0},       {"CPOM", 'N', 2, 0},     {"M_ROZSAH", 'L', 1, 0},
                {"POMER_TX", 'C', 20, 0}, {"DRUH", 'C', 1, 0},       {"ROZDIL", 'N', 12, 2},  {"SLEVA", 'N', 12, 2},
                {"UPLATNIT", 'L', 1, 0},  {"UPLATNENO", 'N', 12, 2}, {"SP_NE", 'L', 1, 0},    {"SP_NE_OD", 'N', 6, 0}});
    if (!slevy)
        return nullptr;
    const QDate konecLeta(2009, 8, 31);
    for (const auto& [key, s] : pom) {
        const auto [ccish, ccis] = key;
        const Osoba o0 = p0.value(ccis);
        const Osoba oa = pa.value(ccis);
        FieldValues v{{0, Value(Decimal(ccish))}, {1, Value(Decimal(ccis))}, {2, Value(s.hruba)}, {3, Value(s.zakls)}};
        if (o0.found)
            v.insert(v.end(), {{6, Value(o0.jmeno)},
                               {7, Value(o0.cdatz)},
                               {10, Value(Decimal(o0.cpom))},
                               {11, Value(o0.m_rozsah)},
                               {12, Value(dpom(o0.cpom))}});
        if (oa.found)
            v.insert(v.end(), {{8, Value(oa.cdatk)},
                               {9, Value(oa.cvyr)},
                               {18, Value(oa.sp09_ne)},
                               {19, Value(Decimal(oa.sp09_ne ? oa.sp09_obd : 0))}});
        Sleva09 sl;
        bool uplatnit = false;
        if (ccis == ccish) {
            const Decimal celk = sum_slevy[ccish].zakls;
            v.push_back({5, Value(celk)});
            sl = sleva09(celk);
            uplatnit = o0.cpom == 0 || o0.cpom == 1 || o0.cpom == 2;
        }
        const QDate konec = obdobi <= 200907 ? konecLeta : posledni;
        if (oa.cdatk.isValid() && oa.cdatk <= konec)
            uplatnit = false;
        if (o0.cdatz.isValid() && o0.cdatz > prvni)
            uplatnit = false;
        v.insert(v.end(), {{14, Value(sl.rozdil)},
                           {15, Value(sl.sleva)},
                           {16, Value(uplatnit)},
                           {17, Value(uplatnit ? sl.sleva : Decimal())}});
        if (!slevy->append(v))
            return nullptr;
    }
    slevy->goTop();
    return slevy;
}

namespace {

// The export columns in their order.
WorkArea* exportniSada(DataSession& session, WorkArea& slevy)
{
    static const char* const sloupce[] = {"CCISH",    "PRAC",  "JMENO", "SP_NE",     "SP_NE_OD", "CDATZ",
                                          "CDATK",    "POMER_TX", "M_ROZSAH", "HRUBA", "ZAKLS", "CELK_ZAKL",
                                          "ROZDIL",   "SLEVA", "UPLATNIT", "UPLATNENO"};
    QList<FieldDef> fields;
    std::vector<int> from;
    for (const char* s : sloupce) {
        const int i = slevy.fieldIndex(QString::fromLatin1(s));
        fields << slevy.fields()[i];
        from.push_back(i);
    }
    if (session.area(QStringLiteral("POM4")) && !session.close(QStringLiteral("POM4")))
        return nullptr;
    WorkArea* out = session.createCursor(QStringLiteral("POM4"), fields);
    if (!out)
        return nullptr;
    for (bool on = slevy.goTop(); on && !slevy.eof(); on = slevy.skip()) {
        FieldValues v;
        for (std::size_t k = 0; k < from.size(); ++k)
            v.push_back({int(k), slevy.value(from[k]).value_or(Value())});
        if (!out->append(v))
            return nullptr;
    }
    out->goTop();
    return out;
}

}  // namespace

void t0sp_sleva(outputs::tiskv& panel, bool lbEXPORT)
{
    AppState& app = panel.app;
    if (lbEXPORT) {
        panel.vyb_soubor();
        if (panel.soubor.trimmed().isEmpty())
            return;
    }
    if (!panel.vyplaty())
        return;
    if (panel.obdobi < 200901) {
        app.vq->stop(QStringLiteral("Mimořádná sleva se poskytuje jen od ledna 2009."));
        return;
    }
    DataSession& session = panel.session;
    WorkArea* slevy = vypocet_slevy(panel);
    if (!slevy) {
        app.vq->chyba(0, session.lastError(), QStringLiteral("TISKV"), true);
        return;
    }
    {
        outputs::tiskv::InSession in(panel);
        if (lbEXPORT) {
            if (WorkArea* pom4 = exportniSada(session, *slevy)) {
                session.select(pom4->alias());
                oznamulozeni(app, plainCopy(app, panel.soubor));
            } else {
                app.vq->chyba(0, session.lastError(), QStringLiteral("TISKV"), true);
            }
        } else {
            session.select(slevy->alias());
            print::tiskw(app, QStringLiteral("R_SLEVASP"), {panel.variables(), nullptr});
        }
    }
    app.vq->closeReported(session, QStringLiteral("SLEVY"), QStringLiteral("TISKV"));
    if (session.area(QStringLiteral("POM4")))
        app.vq->closeReported(session, QStringLiteral("POM4"), QStringLiteral("TISKV"));
}

}  // namespace dufo::cssz
