/*
 * Adds up one month of attendance minutes per shop into the result set DOCH_PROD1. hodiny_ma first
 * scans three foreign tables into memory: paid minutes by shop, day plans by shop and date, and
 * the shops themselves. It then closes them, replaces the former result set and walks the days of
 * the month for each shop, taking the day's plan where there is one and the shop's standing hours
 * where there is none. The text form of the shop identifier made by klic joins the three sources,
 * so each must go through it.
 */
#include "linecosting/shop/hodiny_ma.h"

#include "linecosting/costing/foreign.h"
#include "linecosting/paths/cesty.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDate>
#include <QDir>
#include <QHash>

#include <memory>
#include <vector>

namespace dufo::linecosting {

namespace {

// Monday first, to agree with the day index dayOfWeek() - 1 used below. The texts are also the
// prefixes of the column names, as in PO_OD or UT_V3_PR.
const char* const kDny[] = {"PO", "UT", "ST", "CT", "PA", "SO", "NE"};

// The identifier of a row, whether the attendance program keeps it as a number or a text.
QString klic(const Value& v) { return v.isNumeric() ? QString::number(v.integer()) : v.text().trimmed(); }

int cas(const RecordView& r, int field) { return int(wholeNumber(r.value(field))); }

// The file of the attendance program: found in its folder regardless of case, else the name
// in the stored folder, which vq.use then reports as not opened.
QString soubor(AppState& app, DataSession& s, const QString& name)
{
    if (const auto folder = slozka(s, Cesta::Dochazka, app.startFolder))
        if (const auto file = linecosting::soubor(*folder, name))
            return *file;
    return QDir(app.startFolder).filePath(ulozenaCesta(s, Cesta::Dochazka) + u'/' + name);
}

// One shop's plan for one day. Times are HHMM numbers; smeny[v] holds the start and end of shift
// v, of which only the first poc_v count.
struct Plan {
    bool zavreno = false;
    int od = 0, do_ = 0, poc_v = 0;
    int smeny[5][2] = {};
};

// One row of STR.DBF in memory. id is the key that joins it to the plans and paid minutes, idCislo
// the number written to the result. oteviraci and pr are indexed by weekday from Monday = 0, pr
// then by shift.
struct Prodejna {
    QString id;
    qint64 idCislo = 0, cislo = 0;
    QString nazev;
    int pripr = 0, uklid = 0;
    int oteviraci[7][2] = {};
    bool pr[7][5] = {};
};

}  // namespace

int vrat_dobu(int lnCas_od, int lnCas_do)
{
    // HHMM is split into hours and minutes before subtracting: 830 gives 510 and 1715 gives 1035,
    // so the difference is 525 minutes, where 1715 - 830 would give 885.
    const int od = lnCas_od / 100 * 60 + lnCas_od % 100;
    const int do_ = lnCas_do / 100 * 60 + lnCas_do % 100;
    return do_ >= od ? do_ - od : 0;
}

bool hodiny_ma(AppState& app, DataSession& s, int lnObdobi)
{
    const QDate dat1(lnObdobi / 100, lnObdobi % 100, 1);
    if (!dat1.isValid())
        return false;
    // The last day of the month, leap years included: for 202402 it is 1 March less one day, 29
    // February.
    const QDate dat2 = dat1.addMonths(1).addDays(-1);

    // The position of a name in this list is the number later passed to field(). Six fixed columns
    // come first, then seven for each weekday: opening, closing and five shift marks. A column
    // added in between shifts every index after it.
    QStringList strPole{"ID", "CISLO", "NAZEV", "VYR", "MIN_PRIPR", "MIN_UKLID"};
    for (const char* d : kDny) {
        const QString c = QString::fromLatin1(d);
        strPole << c + QStringLiteral("_OD") << c + QStringLiteral("_DO");
        for (int v = 1; v <= 5; ++v)
            strPole << c + QStringLiteral("_V") + QString::number(v) + QStringLiteral("_PR");
    }
    // Six fixed columns, then a start and end pair per shift, so the third shift (v = 2) is read
    // from positions 10 and 11.
    QStringList planPole{"ID_STR", "DATUM", "ZAVRENO", "PLAN_OD", "PLAN_DO", "POC_V"};
    for (int v = 1; v <= 5; ++v)
        planPole << QStringLiteral("PL_V%1_OD").arg(v) << QStringLiteral("PL_V%1_DO").arg(v);

    auto doch = std::make_unique<ForeignTable>(app, s, QStringLiteral("MA_DOCH"), soubor(app, s, QStringLiteral("DOCHAZKA.DBF")),
                                               QStringList{"ID_STR", "DATUM", "PLAC_DOBA"});
    auto str = std::make_unique<ForeignTable>(app, s, QStringLiteral("MA_STR"), soubor(app, s, QStringLiteral("STR.DBF")), strPole);
    auto plan = std::make_unique<ForeignTable>(app, s, QStringLiteral("MA_PLAN"), soubor(app, s, QStringLiteral("DEN_PLAN.DBF")),
                                               planPole);
    if (!doch->open() || !str->open() || !plan->open())
        return false;  // the tables already open close with their objects

    // Paid minutes of the month per shop identifier.
    QHash<QString, qint64> placeno;
    doch->scan([&](const RecordView& r) {
        const QDate d = r.value(doch->field(1)).date();
        if (d >= dat1 && d <= dat2)
            placeno[klic(r.value(doch->field(0)))] += wholeNumber(r.value(doch->field(2)));
    });
    // The day plans of the month; the first plan of a shop and day counts.
    QHash<QString, Plan> plany;
    plan->scan([&](const RecordView& r) {
        const QDate d = r.value(plan->field(1)).date();
        if (d < dat1 || d > dat2)
            return;
        // The key is shop and ISO date, for example 12|2013-04-05; the lookup in the day loop must
        // build it in the same way.
        const QString k = klic(r.value(plan->field(0))) + u'|' + d.toString(Qt::ISODate);
        if (plany.contains(k))
            return;
        Plan p;
        p.zavreno = r.value(plan->field(2)).logical();
        p.od = cas(r, plan->field(3));
        p.do_ = cas(r, plan->field(4));
        p.poc_v = cas(r, plan->field(5));
        for (int v = 0; v < 5; ++v) {
            p.smeny[v][0] = cas(r, plan->field(6 + 2 * v));
            p.smeny[v][1] = cas(r, plan->field(7 + 2 * v));
        }
        plany.insert(k, p);
    });
    std::vector<Prodejna> prodejny;
    str->scan([&](const RecordView& r) {
        const qint64 cislo = wholeNumber(r.value(str->field(1)));
        // Rows marked VYR and numbers from 900 up get no row in the result, whatever attendance
        // they have.
        if (r.value(str->field(3)).logical() || cislo >= 900)
            return;
        Prodejna p;
        p.id = klic(r.value(str->field(0)));
        p.idCislo = wholeNumber(r.value(str->field(0)));
        p.cislo = cislo;
        p.nazev = r.text(str->field(2)).trimmed();
        p.pripr = cas(r, str->field(4));
        p.uklid = cas(r, str->field(5));
        for (int d = 0; d < 7; ++d) {
            // Start of the weekday's block in strPole: Tuesday (d = 1) begins at 13, with its
            // opening at 13, closing at 14 and shift marks at 15 to 19.
            const int base = 6 + d * 7;
            p.oteviraci[d][0] = cas(r, str->field(base));
            p.oteviraci[d][1] = cas(r, str->field(base + 1));
            for (int v = 0; v < 5; ++v)
                p.pr[d][v] = r.value(str->field(base + 2 + v)).logical();
        }
        prodejny.push_back(p);
    });
    // Everything needed has been copied by now. The scans above use these objects for their field
    // numbers, so they can be released only after the last scan.
    doch.reset();
    str.reset();
    plan.reset();

    // The former result is closed only here, after all input has been read, so the earlier exits
    // leave it alone.
    app.vq->closeReported(s, QStringLiteral("DOCH_PROD1"), QStringLiteral("FMKERU_MA"));
    WorkArea* out = s.createCursor(QStringLiteral("DOCH_PROD1"),
                                   {{QStringLiteral("ID"), 'N', 10, 0},        {QStringLiteral("CISLO"), 'N', 4, 0},
                                    {QStringLiteral("NAZEV"), 'C', 30, 0},     {QStringLiteral("MIN_PRIPR"), 'N', 3, 0},
                                    {QStringLiteral("MIN_UKLID"), 'N', 3, 0},  {QStringLiteral("OTEVRENO"), 'N', 12, 0},
                                    {QStringLiteral("PLAN"), 'N', 12, 0},      {QStringLiteral("PLAC_DOBA"), 'N', 12, 0},
                                    {QStringLiteral("PRIPRAVA"), 'N', 12, 0},  {QStringLiteral("UKLID"), 'N', 12, 0}});
    if (!out)
        return false;
    for (const Prodejna& p : prodejny) {
        qint64 otevreno = 0, planovano = 0, priprava = 0, uklid = 0;
        for (QDate d = dat1; d <= dat2; d = d.addDays(1)) {
            const int den = d.dayOfWeek() - 1;
            const auto pl = plany.constFind(p.id + u'|' + d.toString(Qt::ISODate));
            const bool maPlan = pl != plany.constEnd();
            // A day planned as closed adds nothing, not even the shop's standing opening hours.
            if (maPlan && pl->zavreno)
                continue;
            // A plan replaces the standing hours of that weekday; shifts, preparation and cleaning
            // exist only with a plan.
            otevreno += maPlan ? vrat_dobu(pl->od, pl->do_) : vrat_dobu(p.oteviraci[den][0], p.oteviraci[den][1]);
            if (!maPlan)
                continue;
            // Only five shifts are stored, so a larger POC_V is capped before it can index past
            // the array; zero or less gives no shift.
            for (int v = 0; v < qMin(pl->poc_v, 5); ++v) {
                planovano += vrat_dobu(pl->smeny[v][0], pl->smeny[v][1]);
                // The marks come from the shop's weekday, not from the plan. With 15 minutes of
                // preparation and two marked shifts the day adds 30, whatever the length of the
                // shifts.
                if (p.pr[den][v]) {
                    priprava += p.pripr;
                    uklid += p.uklid;
                }
            }
        }
        // The numbers are the column positions of the cursor created above. A shop without
        // attendance in the month still gets its row, with 0 paid minutes.
        if (!out->append({{0, Value(Decimal(p.idCislo))},
                          {1, Value(Decimal(p.cislo))},
                          {2, Value(p.nazev)},
                          {3, Value(Decimal(p.pripr))},
                          {4, Value(Decimal(p.uklid))},
                          {5, Value(Decimal(otevreno))},
                          {6, Value(Decimal(planovano))},
                          {7, Value(Decimal(placeno.value(p.id, 0)))},
                          {8, Value(Decimal(priprava))},
                          {9, Value(Decimal(uklid))}}))
            return false;
    }
    for (const char* t : {"ID", "CISLO"})
        out->table().createTag(TagDef{QString::fromLatin1(t), QString::fromLatin1(t), {}, false, false});
    out->setOrder(QStringLiteral("CISLO"));
    out->goTop();
    return true;
}

}  // namespace dufo::linecosting
