#include "cssz/eldp/prehled_eldz.h"

#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/rokdata.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>

namespace dufo::cssz {

namespace {

struct Radek {
    qint64 prac = 0;
    QString jmeno;
    int cpom = 0;
    qint64 dny = 0;
    Decimal vyldoby, vymzakl;
    std::array<bool, 12> pojisteno{};
};

}  // namespace

bool pojistenyMesic(int c) { return c == kZakladSP || (c >= 610 && c <= 630) || vylouceneDoby(c); }

WorkArea* prehledEldz(DataSession& session, int rok, qint64 prac1, qint64 prac2)
{
    WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"));
    if (!rokdata)
        return nullptr;
    QMap<qint64, Radek> radky;
    struct Nemoc {
        qint64 prac;
        int obdobi;
        Decimal dny;
    };
    QList<Nemoc> celeMesice;
    QSet<QPair<qint64, int>> hruba;
    rokdata->setOrder(QStringLiteral("DOBD"));
    rokdata->seek(Value(rok * 100), true);
    for (; !rokdata->eof(); rokdata->skip()) {
        rec::ROKDATA r;
        rec::read(r, *rokdata);
        const int obdobi = r.dobd.toInt();
        if (obdobi / 100 > rok)
            break;
        const qint64 p = r.dprac.toInt64();
        if (obdobi / 100 != rok || p < prac1 || p > prac2)
            continue;
        Radek& z = radky[p];
        z.prac = p;
        const int slm = r.dslm.toInt(), mesic = obdobi % 100;
        if (pojistenyMesic(slm) && mesic >= 1 && mesic <= 12) {
            z.pojisteno[mesic - 1] = true;
            if (slm == kZakladSP)
                z.vymzakl = (z.vymzakl + r.dcastka).round(0);
        }
        if (vylouceneDoby(slm))
            z.vyldoby = (z.vyldoby + r.ddnu).round(0);
        if (slm == kNemocenska && mesic >= 1 && mesic <= 12) {
            const QDate prvni(rok, mesic, 1);
            if (r.datod.isValid() && r.datdo.isValid() && r.datod <= prvni && r.datdo >= prvni.addMonths(1).addDays(-1))
                celeMesice << Nemoc{p, obdobi, r.ddnu};
        }
        if (slm == kHrubaMzda && !r.dcastka.isZero())
            hruba.insert({p, obdobi});
    }
    for (const Nemoc& n : celeMesice)
        if (hruba.contains({n.prac, n.obdobi}))
            radky[n.prac].vyldoby = (radky[n.prac].vyldoby - n.dny).round(0);

    QList<Radek> tisk;
    const QDate zacatek(rok, 1, 1), konec(rok, 12, 31);
    for (Radek& z : radky) {
        if (const auto pr = employee(session, z.prac)) {
            z.jmeno = (pr->cpri.trimmed() + QLatin1Char(' ') + pr->cjme.trimmed()).left(30);
            z.cpom = pr->cpom.toInt();
            const QDate od = pr->cdatz.isValid() && pr->cdatz > zacatek ? pr->cdatz : zacatek;
            const QDate doo = pr->cdatk.isValid() && pr->cdatk < konec ? pr->cdatk : konec;
            if (doo >= od)
                z.dny = od.daysTo(doo) + 1;
        }
        if (z.cpom == 0 || z.cpom == 1 || z.cpom == 2 || z.cpom == 9)
            tisk << z;
    }
    if (companyOf(session).a_tridit)
        std::stable_sort(tisk.begin(), tisk.end(), [](const Radek& a, const Radek& b) { return a.jmeno.localeAwareCompare(b.jmeno) < 0; });

    if (WorkArea* old = session.area(QStringLiteral("POM4")))
        (void)session.close(old->alias());
    QList<FieldDef> f{{"PRAC", 'N', 10, 0}, {"JMENO", 'C', 30, 0}, {"CPOM", 'N', 2, 0},
                      {"DNY", 'N', 6, 0},   {"VYLDOBY", 'N', 6, 0}, {"VYMZAKL", 'N', 10, 0}};
    for (int m = 1; m <= 13; ++m)
        f.push_back({QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), 'C', 1, 0});
    WorkArea* pom4 = session.createCursor(QStringLiteral("POM4"), f);
    if (!pom4)
        return nullptr;
    for (const Radek& z : tisk) {
        FieldValues v{{0, Value(z.prac)}, {1, Value(z.jmeno)}, {2, Value(z.cpom)}, {3, Value(z.dny)}, {4, Value(z.vyldoby)},
                      {5, Value(z.vymzakl)}};
        const bool zadny = std::none_of(z.pojisteno.begin(), z.pojisteno.end(), [](bool b) { return b; });
        for (int m = 0; m < 12; ++m)
            v.push_back({6 + m, Value(zadny || z.pojisteno[m] ? QString() : QStringLiteral("X"))});
        v.push_back({18, Value(zadny ? QStringLiteral("X") : QString())});
        pom4->append(v);
    }
    pom4->goTop();
    return pom4;
}

}  // namespace dufo::cssz
