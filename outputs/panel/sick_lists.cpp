/*
 * Counts the days of sick-pay items within a month and prints the lists built on them. nemoc_tisk
 * gets PRAC0 from the panel, opens NEMDATA, describes the wanted rows in a PnemdRequest and has
 * buildPnemd turn them into the PNEMD cursor, whose day columns come from sickDays. After printing
 * it takes off the relations, closes PNEMD and goes back to the work area that was current before.
 */
#include "outputs/panel/sick_lists.h"

#include "outputs/panel/tiskv.h"
#include "settings/company_settings.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/value/dates.h"
#include "records/nemdata.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <algorithm>

namespace dufo::outputs {

using NemF = rec::NEMDATA::F;

// Clips the item to the month and counts both ends. For March, an item from the 10th to the 20th
// that has ended gives 20 - 10 + 1 = 11 calendar days; the same item not yet ended runs to the
// 31st and gives 22.
SickDays sickDays(int obd, const QDate& datod, const QDate& datdo, bool ukon, const QDate& den01,
                  const Holidays* holidays)
{
    SickDays d;
    const QDate m1 = period::firstDay(obd), m2 = period::lastDay(obd);
    // A period that is no valid month leaves all three counts at 0.
    if (!m1.isValid())
        return d;
    QDate end = m2;
    // An item wholly before or after the month gets no calendar or working days. The end then
    // stays at the last day of the month, and poc_tisk is still counted up to it.
    const bool outside = (datod.isValid() && datod > m2) || (datdo.isValid() && datdo < m1);
    if (!outside) {
        const QDate start = datod.isValid() && datod > m1 ? datod : m1;
        if (ukon && datdo.isValid() && datdo < m2)
            end = datdo;
        d.pocet_dnu = static_cast<int>(start.daysTo(end)) + 1;
        d.pp_dnu = pdnu(start, end, kWorkingDay, holidays) + pdnu(start, end, kHolidayDay, holidays);
    }
    // The first compensated day is not clipped to the month: with the 15th and an end on the 20th
    // the result is 6, and a day in an earlier month counts from that day on. A day after the end
    // gives 0, not a negative number.
    if (den01.isValid())
        d.poc_tisk = std::max(0, static_cast<int>(den01.daysTo(end)) + 1);
    return d;
}

namespace {

const QString kPnemd = QStringLiteral("PNEMD");

}  // namespace

WorkArea* buildPnemd(AppState& app, DataSession& s, const PnemdRequest& request, const CompanySettings& cs)
{
    const Holidays holidays = cs.holidays();
    // Surname and first name of each employee of PRAC0.
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    WorkArea* nemdata = s.area(QStringLiteral("NEMDATA"));
    if (!prac0 || !nemdata) {
        app.vq->chyba(1, QStringLiteral("Tabulky PRAC0 a NEMDATA nejsou otevřeny."), QStringLiteral("PNEMD"));
        return nullptr;
    }
    QHash<qint64, QString> names;
    {
        const FieldSet f(prac0->table(), {"CCIS", "CPRI", "CJME"});
        scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 ccis = r.integer(f[0]);
            // With several rows for one employee the first one read gives the name, cut to the 30
            // characters of the JMENO column.
            if (!names.contains(ccis))
                names.insert(ccis, (r.text(f[1]).trimmed() + QLatin1Char(' ') + r.text(f[2]).trimmed()).left(30));
        });
    }

    const bool toDatdo = request.endsAtDatdo;
    // The row's own DOBD sets the month, so items of different periods can stand in one PNEMD. The
    // holidays are held by reference, which is enough because the query runs before this function
    // returns.
    auto days = [toDatdo, &holidays](const query::Row& r) {
        return sickDays(int(r.integer(NemF::dobd)), r.date(NemF::datod), r.date(NemF::datdo),
                        toDatdo || r.logical(NemF::ukon), r.date(NemF::den01), &holidays);
    };
    std::vector<query::Column> columns;
    for (const FieldDef& f : nemdata->fields())
        columns.push_back(query::col(f.name));
    columns.push_back(query::computed(QStringLiteral("POCET_DNU"), 'N', 8, 2,
                                      [days](const query::Row& r) { return Value(Decimal(days(r).pocet_dnu)); }));
    columns.push_back(query::computed(QStringLiteral("PP_DNU"), 'N', 8, 2,
                                      [days](const query::Row& r) { return Value(Decimal(days(r).pp_dnu)); }));
    columns.push_back(query::computed(QStringLiteral("JMENO"), 'C', 30, 0, [&names](const query::Row& r) {
        return Value(names.value(r.integer(NemF::dprac)));
    }));
    columns.insert(columns.end(), request.extra.begin(), request.extra.end());

    std::vector<query::OrderKey> order;
    for (const QString& key : cs.a_tridit ? request.orderByName : request.order)
        order.push_back(query::asc(key));
    query::Query q = query::Query::from(s, QStringLiteral("NEMDATA")).where(request.where);
    q.select(columns).orderBy(order);
    QString error;
    WorkArea* pnemd = q.into(kPnemd, &error);
    if (!pnemd) {
        app.vq->chyba(1, error, QStringLiteral("PNEMD"));
        return nullptr;
    }
    // A relation finds its row through the order of the related table, so the tag has to be set on
    // PRAC0, and below on SLM, before the relation is used.
    prac0->setOrder(QStringLiteral("CCIS"));
    pnemd->setRelation(QStringLiteral("DPRAC"), *prac0);
    if (WorkArea* slm = s.area(QStringLiteral("SLM"))) {
        slm->setOrder(QStringLiteral("LCIS"));
        pnemd->setRelation(QStringLiteral("DSLM"), *slm);
    }
    pnemd->goTop();
    // The caller prints without naming a table, so PNEMD is left selected.
    s.select(pnemd->slot());
    return pnemd;
}

bool nemoc_tisk(tiskv& panel, bool nahrady)
{
    AppState& app = panel.app;
    DataSession& s = panel.session;
    if (!panel.prac0())
        return false;
    tiskv::InSession in(panel);
    if (!openTable(app, QStringLiteral("NEMDATA")))
        return false;
    // Remembered before PNEMD takes over the selection, to be restored on failure and after
    // printing.
    const int previous = s.currentSlot();

    CompanySettings cs;
    if (WorkArea* dod = s.area(QStringLiteral("DOD"))) {
        dod->goTop();
        cs = CompanySettings::read(*dod);
    }

    const int obd = panel.obdobi;
    PnemdRequest request;
    request.where = query::eq(QStringLiteral("DOBD"), Value(Decimal(obd)));
    if (nahrady) {
        request.where = request.where && query::eq(QStringLiteral("DSLM"), Value(Decimal(641)));
        const Holidays holidays = cs.holidays();
        // The column's function runs later, inside buildPnemd, when this block has ended; it
        // therefore holds its own copies of the period and the holidays.
        request.extra.push_back(query::computed(QStringLiteral("POC_TISK"), 'N', 4, 0, [obd, holidays](const query::Row& r) {
            return Value(Decimal(sickDays(obd, r.date(NemF::datod), r.date(NemF::datdo), r.logical(NemF::ukon),
                                          r.date(NemF::den01), &holidays)
                                     .poc_tisk));
        }));
    }
    request.order = {QStringLiteral("DSLM"), QStringLiteral("DOBD"), QStringLiteral("DPRAC")};
    // The name goes in front and the usual keys follow, so employees of the same name still come
    // in a fixed order.
    request.orderByName = QStringList{QStringLiteral("JMENO")} + request.order;
    if (!buildPnemd(app, s, request, cs)) {
        if (previous > 0)
            s.select(previous);
        return false;
    }

    auto vars = panel.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(obd)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(obd)));
    const QString layout = nahrady ? QStringLiteral("r0nem_nahr")
                                   : (cs.dmala ? QStringLiteral("r0nemocm") : QStringLiteral("r0nemoc"));
    const bool printed = print::tiskw(app, layout, {vars, nullptr});

    // PNEMD is looked up again by name, so nothing here relies on it still being open after the
    // print.
    if (WorkArea* p = s.area(kPnemd))
        p->clearRelations();
    const bool closed = app.vq->closeReported(s, kPnemd, QStringLiteral("TISKV"));
    // The earlier area is selected only if its slot is still in use.
    if (previous > 0 && s.area(previous))
        s.select(previous);
    return printed && closed;
}

}  // namespace dufo::outputs
