/*
 * Collects one year's pension-savings figures into two cursors, xDS1 per employee and xDS2 per
 * month, and prints them or writes them as PDSVD1. vyber gathers everything in memory first, then
 * has vytvor recreate both cursors and fills them. tiskni works from the cursors as they stand, so
 * edits made in them reach the output. usefiles must have opened the tables and made the cursors
 * before the other steps can work. The cursors live in the session and are looked up by name each
 * time, so a pointer to one is stale after vytvor.
 */
#include "tax/pension/fmvyuct_ds_logic.h"

#include "tax/pension/vyuctovani_ds.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <map>

namespace dufo::tax::pension {

namespace {

const QString kDs1 = QStringLiteral("xDS1");
const QString kDs2 = QStringLiteral("xDS2");
const QString kProgram = QStringLiteral("FMVYUCT_DS");

Value num(const Decimal& d) { return Value(d); }

// Pads the month to two digits: 3 gives M03 and 12 gives M12.
QString mesicPole(int m) { return QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')); }

// Appends by field position, so the numbers here must follow the field list in vytvor: 5 to 16 are
// M01 to M12, and 17 to 19 the amounts. Position 4, DS_ANO, is not set. The names are cut to their
// field widths of 22 and 15.
bool zapis(WorkArea& a, const Ds1Row& r)
{
    FieldValues v{{0, num(r.ccis)}, {1, Value(r.cpri.left(22))}, {2, Value(r.cjme.left(15))}, {3, Value(r.duch_sml)}};
    for (int m = 0; m < 12; ++m)
        v.push_back({5 + m, Value(r.m[std::size_t(m)])});
    v.push_back({17, num(r.zaklad)});
    v.push_back({18, num(r.zalohy)});
    v.push_back({19, num(r.dodatecne)});
    return a.append(v);
}

}  // namespace

WorkArea* fmvyuct_ds_logic::xds1() const { return app_.vq->session().area(kDs1); }
WorkArea* fmvyuct_ds_logic::xds2() const { return app_.vq->session().area(kDs2); }

bool fmvyuct_ds_logic::usefiles()
{
    for (const char* t : {"STR", "SLM", "DOD", "ROKDATA", "PRAC", "OPRAC"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    DataSession& s = app_.vq->session();
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    if (!vytvor())
        return false;
    // vytvor leaves xDS1 without rows, so a blank one is added here, as vyber also does when it
    // finds nobody.
    return zapis(*xds1(), Ds1Row{});
}

void fmvyuct_ds_logic::Init() { rok = app_.obdobi.year() - 1; }

bool fmvyuct_ds_logic::vytvor()
{
    DataSession& s = app_.vq->session();
    QList<FieldDef> f1{{QStringLiteral("CCIS"), 'N', 10, 0},
                       {QStringLiteral("CPRI"), 'C', 22, 0},
                       {QStringLiteral("CJME"), 'C', 15, 0},
                       {QStringLiteral("DUCH_SML"), 'C', 10, 0},
                       {QStringLiteral("DS_ANO"), 'L', 1, 0}};
    for (int m = 1; m <= 12; ++m)
        f1 << FieldDef{mesicPole(m), 'L', 1, 0};
    f1 << FieldDef{QStringLiteral("ZAKLAD"), 'N', 12, 0} << FieldDef{QStringLiteral("ZALOHY"), 'N', 12, 0}
       << FieldDef{QStringLiteral("DODATECNE"), 'N', 12, 0};
    const QList<FieldDef> f2{{QStringLiteral("MESIC"), 'N', 2, 0},
                             {QStringLiteral("ZAKLAD"), 'N', 12, 0},
                             {QStringLiteral("ZALOHY"), 'N', 12, 0},
                             {QStringLiteral("DODATECNE"), 'N', 12, 0}};
    // Each cursor is closed before it is created again under the same name, and a failure at any
    // point leaves x2 null, which the check below reports.
    WorkArea* x1 = s.close(kDs1) ? s.createCursor(kDs1, f1) : nullptr;
    WorkArea* x2 = x1 && s.close(kDs2) ? s.createCursor(kDs2, f2) : nullptr;
    bool ok = x2 != nullptr;
    // The months are appended in order, so the record number in xDS2 equals the month; vyber
    // relies on this when it goes to a record by number.
    for (int m = 1; ok && m <= 12; ++m)
        ok = x2->append({{0, num(m)}, {1, num(0)}, {2, num(0)}, {3, num(0)}});
    if (!ok) {
        app_.vq->chyba(0, s.lastError(), kProgram);
        return false;
    }
    x2->goTop();
    return true;
}

// Both queries finish before the cursors are touched, so a failed read leaves the previous xDS1
// and xDS2 in place. The employees sit in a map keyed by number, which puts the rows of xDS1 in
// ascending employee number.
bool fmvyuct_ds_logic::vyber()
{
    using namespace query;
    DataSession& s = app_.vq->session();
    // Periods are numbers of the form YYYYMM: for 2015 the range is 201501 to 201512, both ends
    // included.
    const Value od = num(rok * 100 + 1), po = num(rok * 100 + 12);
    std::map<qint64, Ds1Row> lide;
    std::array<Ds2Row, 12> mesice{};
    // Creates the employee at the first mention, so a person found only in ROKDATA gets a row too.
    const auto radek = [&lide](qint64 ccis) -> Ds1Row& {
        Ds1Row& r = lide[ccis];
        r.ccis = ccis;
        return r;
    };
    // The zero-based month index: 201503 gives 3 - 1 = 2.
    const auto mesic = [](qint64 obdobi) { return int(obdobi % 100) - 1; };

    bool ok = Query::from(s, QStringLiteral("OPRAC"))
                  .where(between(QStringLiteral("COBDZ"), od, po) && eq(QStringLiteral("DUCH_SPOR"), Value(true)))
                  .forEach([&](const Row& o) {
                      Ds1Row& r = radek(o.integer(u"CCIS"));
                      // Each further snapshot of the same employee overwrites the names, so the
                      // last one read stays.
                      r.cpri = o.text(u"CPRI");
                      r.cjme = o.text(u"CJME");
                      r.duch_sml = o.text(u"DUCH_SML");
                      r.m[std::size_t(mesic(o.integer(u"COBDZ")))] = true;
                      return true;
                  });
    std::vector<std::tuple<qint64, int, Decimal>> zaklady;
    ok = ok && Query::from(s, QStringLiteral("ROKDATA"))
                   .where(between(QStringLiteral("DOBD"), od, po)
                          && in(QStringLiteral("DSLM"), {num(555), num(792), num(892), num(497)}))
                   .forEach([&](const Row& d) {
                       const int m = mesic(d.integer(u"DOBD"));
                       const qint64 ccis = d.integer(u"DPRAC");
                       // Rounding comes before adding, for the employee and the month alike, so
                       // both totals are built from the same whole crowns: two amounts of 100.4
                       // add up to 200, not 201.
                       const Decimal castka = d.number(u"DCASTKA").round(0);
                       switch (d.integer(u"DSLM")) {
                       case 555: {
                           Ds1Row& r = radek(ccis);
                           r.zalohy = r.zalohy + castka;
                           r.m[std::size_t(m)] = true;
                           mesice[std::size_t(m)].zalohy = mesice[std::size_t(m)].zalohy + castka;
                           break;
                       }
                       case 792:
                           // Components 792 and 892 change the supplementary amount without
                           // flagging the month, so on their own they do not let the base of that
                           // month in.
                           radek(ccis).dodatecne = radek(ccis).dodatecne + castka;
                           mesice[std::size_t(m)].dodatecne = mesice[std::size_t(m)].dodatecne + castka;
                           break;
                       case 892:
                           radek(ccis).dodatecne = radek(ccis).dodatecne - castka;
                           mesice[std::size_t(m)].dodatecne = mesice[std::size_t(m)].dodatecne - castka;
                           break;
                       default:
                           // The base has to wait: whether its month counts depends on flags that
                           // a later 555 row may still set.
                           zaklady.emplace_back(ccis, m, castka);
                       }
                       return true;
                   });
    if (!ok) {
        app_.vq->chyba(0, s.lastError(), kProgram);
        return false;
    }
    for (const auto& [ccis, m, castka] : zaklady) {
        auto it = lide.find(ccis);
        // Uses find instead of radek so that a base alone never creates an employee. A base in an
        // unflagged month is left out of both the employee and the month total.
        if (it == lide.end() || !it->second.m[std::size_t(m)])
            continue;
        it->second.zaklad = it->second.zaklad + castka;
        mesice[std::size_t(m)].zaklad = mesice[std::size_t(m)].zaklad + castka;
    }
    // Names and contract number from PRAC replace those of the snapshots; an employee no longer
    // found there keeps the snapshot's. The order by CCIS is what seek searches.
    if (WorkArea* prac = s.area(QStringLiteral("PRAC"))) {
        prac->setOrder(QStringLiteral("CCIS"));
        for (auto& [ccis, r] : lide)
            if (prac->seek(num(ccis))) {
                r.cpri = prac->value(u"CPRI").value_or(Value()).text();
                r.cjme = prac->value(u"CJME").value_or(Value()).text();
                r.duch_sml = prac->value(u"DUCH_SML").value_or(Value()).text();
            }
    }

    // From here on the old cursors are gone. vytvor shows its own message, so none is added.
    if (!vytvor())
        return false;
    WorkArea* x1 = xds1();
    WorkArea* x2 = xds2();
    ok = true;
    if (lide.empty())
        ok = zapis(*x1, Ds1Row{});
    for (auto it = lide.begin(); ok && it != lide.end(); ++it)
        ok = zapis(*x1, it->second);
    for (int m = 0; ok && m < 12; ++m) {
        ok = x2->go(m + 1) && x2->replace({{1, num(mesice[std::size_t(m)].zaklad)},
                                          {2, num(mesice[std::size_t(m)].zalohy)},
                                          {3, num(mesice[std::size_t(m)].dodatecne)}});
    }
    if (!ok) {
        app_.vq->chyba(0, x1->lastError().isEmpty() ? x2->lastError() : x1->lastError(), kProgram);
        return false;
    }
    x1->goTop();
    x2->goTop();
    return true;
}

bool fmvyuct_ds_logic::tiskni(bool soubor, int stranka, const std::function<void(WorkArea&)>& prohlizeni)
{
    DataSession& s = app_.vq->session();
    WorkArea* dodArea = s.area(QStringLiteral("DOD"));
    WorkArea* x1 = xds1();
    WorkArea* x2 = xds2();
    if (!dodArea || !x1 || !x2)
        return false;
    // The company settings are read from the first record of DOD.
    dodArea->goTop();
    const CompanySettings dod = CompanySettings::read(*dodArea);
    if (!soubor) {
        auto vars = std::make_shared<expr::Variables>();
        vars->set(QStringLiteral("tx_rok"), Value(QString::number(rok)));
        WorkArea* x = stranka == 2 ? x2 : x1;
        // The current row is remembered because printing starts from the top; it is restored after
        // the print, whether or not that succeeded.
        const qint64 at = x->recno();
        // The preview runs before goTop, so a row chosen in it does not shift the start of the
        // print.
        if (stranka == 2 && prohlizeni)
            prohlizeni(*x2);
        x->goTop();
        // The report works on the selected area, so the cursor of the wanted page is selected
        // first.
        s.select(x->slot());
        const bool printed = print::tiskw(app_, stranka == 2 ? QStringLiteral("rvyuct_ds2") : QStringLiteral("rvyuct_ds1"),
                                          {vars, nullptr});
        x->go(at);
        return printed;
    }
    vyuctovani_ds w;
    w.rok = rok;
    QString error;
    // The file takes both cursors whatever page is shown; stranka matters only for the print.
    if (!w.generuj(radkyDs1(*x1), radkyDs2(*x2), dod, &error)) {
        app_.vq->stop(QStringLiteral("Soubor nebyl vytvořen: ") + error);
        return false;
    }
    return ulozDokument(app_, dod, nazevSouboru(QStringLiteral("PDSVD1"), QString::number(rok), dod.zkr_fm, QDate::currentDate()),
                        w.txt);
}

}  // namespace dufo::tax::pension
