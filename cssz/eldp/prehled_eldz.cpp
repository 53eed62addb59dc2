/*
 * Sums the pay rows of a year into one row per employee and writes these rows to the result set
 * POM4. projdiRok feeds the map through two callbacks, one adding to a row and one taking excluded
 * days back off; the employee records then complete the rows, and those of the listed kinds go to
 * the cursor. The employee lookups move the pointer of PRAC in the session.
 */
#include "cssz/eldp/prehled_eldz.h"

#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"

#include <QMap>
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
    if (!session.area(QStringLiteral("ROKDATA")))
        return nullptr;
    QMap<qint64, Radek> radky;
    projdiRok(
        session, rok, prac1, prac2,
        [&](const RokRadek& r) {
            Radek& z = radky[r.prac];
            z.prac = r.prac;
            // The month is the last two digits of the period: 202403 gives 3, kept at index 2.
            const int mesic = r.obdobi % 100;
            if (pojistenyMesic(r.slm) && mesic >= 1 && mesic <= 12) {
                z.pojisteno[mesic - 1] = true;
                if (r.slm == kZakladSP)
                    z.vymzakl = (z.vymzakl + r.castka).round(0);
            }
            if (vylouceneDoby(r.slm))
                z.vyldoby = (z.vyldoby + r.dny).round(0);
        },
        [&](const RokRadek& r) { radky[r.prac].vyldoby = (radky[r.prac].vyldoby - r.dny).round(0); });

    QList<Radek> tisk;
    const QDate zacatek(rok, 1, 1), konec(rok, 12, 31);
    for (Radek& z : radky) {
        if (const auto pr = employee(session, z.prac)) {
            z.jmeno = (pr->cpri.trimmed() + QLatin1Char(' ') + pr->cjme.trimmed()).left(30);
            z.cpom = pr->cpom.toInt();
            // The employment is cut to the year, both end days counted: a start on 10 March 2023
            // with no end gives 10 March to 31 December, 297 days.
            const QDate od = pr->cdatz.isValid() && pr->cdatz > zacatek ? pr->cdatz : zacatek;
            const QDate doo = pr->cdatk.isValid() && pr->cdatk < konec ? pr->cdatk : konec;
            if (doo >= od)
                z.dny = od.daysTo(doo) + 1;
        }
        // An employee not found in PRAC keeps cpom 0, so he is listed too, with an empty name and
        // 0 days.
        if (z.cpom == 0 || z.cpom == 1 || z.cpom == 2 || z.cpom == 9)
            tisk << z;
    }
    // The sort is stable, so employees with equal names stay in the order of their numbers, which
    // the map gave.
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
        // With no insured month at all the twelve month columns stay empty and M13 alone gets the
        // X.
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
