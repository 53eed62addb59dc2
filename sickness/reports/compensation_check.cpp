/*
 * Recomputes the 641 compensation of the year's periods before the open one and leaves in NEM1 the
 * rows whose recomputed amount differs from the stored DCASTKAV. The query copies the NEMDATA rows
 * with zeroed K_ columns, a pass over the copy fills those columns through prepocetKontroly, and a
 * filter then hides the rows that agree. NEMDATA itself is not written. NEMDATA and PRAC0 must be
 * open in the session beforehand; afterwards NEM1 is the selected area, with a relation to PRAC0.
 */
#include "sickness/reports/compensation_check.h"

#include "sickness/compensation.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QSet>

#include <type_traits>

namespace dufo::sickness {

namespace {

using NemF = rec::NEMDATA::F;

constexpr int kPlanDays = 22;

// The members HOD01..HOD22 and PLAC01..PLAC22 of the item's plan days.
struct PlanSlots {
    // Starts as null member pointers; planSlots must fill all 22 of each before prepocetKontroly
    // goes through them.
    std::array<Decimal rec::NEMDATA::*, kPlanDays> hod{}, plac{};
};

const PlanSlots& planSlots()
{
    static const PlanSlots plan = [] {
        PlanSlots p;
        rec::NEMDATA::forEachField([&](const auto& f) {
            if constexpr (std::is_same_v<typename std::decay_t<decltype(f)>::value_type, Decimal>) {
                const QString name = QString::fromLatin1(f.name);
                for (const auto& [prefix, into] : {std::pair{QStringLiteral("HOD"), &p.hod}, std::pair{QStringLiteral("PLAC"), &p.plac}}) {
                    bool number = false;
                    // HOD07 gives 7 and lands in slot 6. HOD_CELKEM also begins with HOD, but the
                    // rest is no number, so it is passed over.
                    const int n = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&number) : 0;
                    if (number && n >= 1 && n <= kPlanDays)
                        (*into)[std::size_t(n - 1)] = f.member;
                }
            }
        });
        return p;
    }();
    return plan;
}

const QString kNem1 = QStringLiteral("NEM1");

// q counts from 0 while the columns count from 1: q = 0 with K_RED gives K_RED1.
QString quarterField(const char* stem, int q) { return QLatin1String(stem) + QString::number(q + 1); }

}  // namespace

// Limits set for the open period come first; the company's own settings serve when there are none.
rates::SickLimits limityKontroly(const CompanySettings& cs)
{
    if (const auto limits = rates::sickDailyLimits(cs.dobdz))
        return *limits;
    return {cs.redhr1, cs.redhr2, cs.redhr3};
}

NahradaKontrola prepocetKontroly(const rec::NEMDATA& item, int rok, const rates::SickLimits& daily)
{
    NahradaKontrola k;
    const PlanSlots& plan = planSlots();
    for (int n = 0; n < kPlanDays; ++n) {
        // Counts the days paid by this item (state 1); those paid earlier (2) or not paid (0) add
        // nothing. Without DEN01 no day has a date, so the hours stay 0.
        if (item.*plan.plac[std::size_t(n)] != Decimal(1) || !item.den01.isValid())
            continue;
        // Slot n is n days after DEN01: with DEN01 on 30 March, n = 2 is 1 April, and (4 - 1) / 3
        // = 1 puts it in the second quarter. Days of another year are left out.
        const QDate day = item.den01.addDays(n);
        if (day.year() == rok)
            k.hod[std::size_t((day.month() - 1) / 3)] += item.*plan.hod[std::size_t(n)];
    }
    const Decimal reduced = sickness::reducedAverage(item.dprum, sickness::hourlyLimits(daily[0], daily[1], daily[2]));
    const Decimal perHour = sickness::hourlyCompensation(reduced);
    Decimal sum;
    for (std::size_t q = 0; q < 4; ++q) {
        k.prumer[q] = item.dprum;
        k.red[q] = reduced;
        sum += perHour * k.hod[q];
    }
    // Rounded up once, over the whole item: 802.40 and 401.20 make 1203.60 and so 1204, while
    // rounding each quarter would give 1205.
    k.castka = sum.ceil(0);
    return k;
}

WorkArea* kontrola_nahrad(AppState& app, DataSession& s, const CompanySettings& cs, int* chyby)
{
    // Set before the checks, so a failed run reports 0 beside the null result.
    if (chyby)
        *chyby = 0;
    WorkArea* nemdata = s.area(QStringLiteral("NEMDATA"));
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!nemdata || !prac0) {
        app.vq->chyba(1, QStringLiteral("Tabulky NEMDATA a PRAC0 nejsou otevřeny."), QStringLiteral("FMNEMOC.KONTROLA"));
        return nullptr;
    }
    const int rok = cs.dobdz / 100;
    // Taken once from the open period and applied to every item, whatever month it belongs to.
    const rates::SickLimits limits = limityKontroly(cs);

    QSet<qint64> employees;
    const FieldSet f(prac0->table(), {"CCIS"});
    scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) { employees.insert(r.integer(f[0])); });

    std::vector<query::Column> columns;
    for (const FieldDef& field : nemdata->fields())
        columns.push_back(query::col(field.name));
    // Placeholder that creates the K_ columns as zeros; rows the pass below skips keep them.
    const auto zero = [](const query::Row&) { return Value(Decimal()); };
    for (const char* stem : {"K_PRUMER", "K_RED"})
        for (int q = 0; q < 4; ++q)
            columns.push_back(query::computed(quarterField(stem, q), 'N', 10, 3, zero));
    for (int q = 0; q < 4; ++q)
        columns.push_back(query::computed(quarterField("K_HOD", q), 'N', 10, 2, zero));
    columns.push_back(query::computed(QStringLiteral("K_CASTKA"), 'N', 12, 2, zero));

    // An earlier run leaves its differences filter on NEM1; it is removed before the name is used
    // again.
    if (WorkArea* old = s.area(kNem1))
        old->clearFilter();
    QString error;
    // With 202405 open this takes 202401 to 202404; with January open the range is empty.
    WorkArea* nem1 = query::Query::from(s, QStringLiteral("NEMDATA"))
                         .where(query::eq(QStringLiteral("DSLM"), Value(Decimal(641)))
                                && query::ge(QStringLiteral("DOBD"), Value(Decimal(rok * 100 + 1)))
                                && query::lt(QStringLiteral("DOBD"), Value(Decimal(cs.dobdz))))
                         .select(columns)
                         .into(kNem1, &error);
    if (!nem1) {
        app.vq->chyba(1, error, QStringLiteral("FMNEMOC.KONTROLA"));
        return nullptr;
    }

    const int castka = nem1->fieldIndex(u"K_CASTKA");
    int counted = 0;
    for (bool more = nem1->goTop(); more && !nem1->eof(); more = nem1->skip(1)) {
        rec::NEMDATA item;
        if (!rec::read(item, *nem1) || !item.dzaplat)
            continue;
        FieldValues values;
        // Without the employee in PRAC0 nothing is recomputed. A manual item takes its own
        // DCASTKAV and so drops out of the differences; another keeps 0 and shows when its
        // DCASTKAV is not 0.
        if (!employees.contains(item.dprac.toInt64())) {
            if (item.rucne)
                values.push_back({castka, Value(item.dcastkav)});
        } else {
            const NahradaKontrola k = prepocetKontroly(item, rok, limits);
            for (int q = 0; q < 4; ++q) {
                values.push_back({nem1->fieldIndex(quarterField("K_PRUMER", q)), Value(k.prumer[std::size_t(q)])});
                values.push_back({nem1->fieldIndex(quarterField("K_RED", q)), Value(k.red[std::size_t(q)])});
                values.push_back({nem1->fieldIndex(quarterField("K_HOD", q)), Value(k.hod[std::size_t(q)])});
            }
            values.push_back({castka, Value(k.castka)});
        }
        if (!values.empty() && !nem1->replace(values)) {
            app.vq->chyba(1, nem1->lastError(), QStringLiteral("FMNEMOC.KONTROLA"));
            return nullptr;
        }
    }
    const int computed = nem1->fieldIndex(NemF::dcastkav);
    // The column numbers are captured by value, because the filter goes on working after this
    // function has returned.
    nem1->setFilter([castka, computed](WorkArea& a) {
        return a.value(castka).value_or(Value()).number() != a.value(computed).value_or(Value()).number();
    });
    // Counted with the filter already set, so the walk meets just the differing rows.
    for (bool more = nem1->goTop(); more && !nem1->eof(); more = nem1->skip(1))
        ++counted;
    if (chyby)
        *chyby = counted;
    // The relation looks up DPRAC in the current order of PRAC0, so the order has to be CCIS
    // first.
    prac0->setOrder(QStringLiteral("CCIS"));
    nem1->setRelation(QStringLiteral("DPRAC"), *prac0);
    nem1->goTop();
    s.select(nem1->slot());
    return nem1;
}

}  // namespace dufo::sickness
