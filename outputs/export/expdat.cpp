// The data export to a spreadsheet.
#include "outputs/export/expdat.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/value/decimal.h"
#include "platform/value/period.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "settings/lists.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <map>

namespace dufo::outputs {

using DodF = rec::DOD::F;
using RokF = rec::ROKDATA::F;
using PracF = rec::PRAC::F;

namespace {

// Sums the ROKDATA rows of a span into one line per employee, or per employee and month, and saves
// them as a spreadsheet. expdat_data gathers the figures in memory, then writes them to the cursor
// EXPDATA and leaves it open and selected. expdat_export wraps it: it tests the target file,
// points vq at the session, has copytoxls save the selected cursor, closes it and tells the user
// the outcome. DOD, PRAC and ROKDATA must already be open in the session.
const QString kCaption = QStringLiteral("Informace");

struct Sums {
    Decimal hodiny, dovolena, nemoc, prescas, svatky, hruba, cista;
};

Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

}  // namespace

std::pair<int, int> expdatSpan(int openPeriod)
{
    const Period open(openPeriod);
    // The span starts in January of the open year. An open April gives January to April; an open
    // thirteenth period ends at December.
    return {Period::of(open.year(), 1).toInt(), (open.isThirteenth() ? Period::of(open.year(), 12) : open).toInt()};
}

bool expdat_data(DataSession& session, int from, int to, bool totals)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!dod || !prac || !session.area(QStringLiteral("ROKDATA")))
        return false;
    dod->goTop();
    // The numbers counted as overtime are a setting in DOD, unlike the fixed ones tested below, so
    // the list is read once before the scan.
    const ComponentList overtime = ComponentList::parse(field(*dod, DodF::dpres).text());

    // One figure a row, the first that matches; whole hours and days.
    std::map<std::pair<qint64, int>, Sums> sums;  // (employee, period) or (employee, 0)
    // The same sums in output order, by period and then employee. It holds only pointers, which
    // stay valid because a std::map does not move its entries.
    std::map<std::pair<int, qint64>, Sums*> byPeriod;
    query::Query q = query::Query::from(session, QStringLiteral("ROKDATA"))
                         .where(query::between(QStringLiteral("DOBD"), Value(Decimal(from)), Value(Decimal(to))));
    q.select({query::col(QStringLiteral("DOBD")), query::col(QStringLiteral("DPRAC")), query::col(QStringLiteral("DSLM")),
              query::col(QStringLiteral("DHOD")), query::col(QStringLiteral("DDNU")), query::col(QStringLiteral("DCASTKA"))});
    q.forEach([&](const query::Row& r) {
        const int dobd = int(r.integer(RokF::dobd));
        const qint64 dprac = r.integer(RokF::dprac);
        const int dslm = int(r.integer(RokF::dslm));
        // The entry is created before the component is tested, so an employee with any row in the
        // span gets a line, even if all figures are 0.
        Sums& s = sums[{dprac, totals ? 0 : dobd}];
        // Rounding is done row by row, before adding: two rows of 7.4 hours give 7 + 7 = 14, not
        // the 15 that the rounded sum would show.
        const Decimal hours = r.number(RokF::dhod).round(0), days = r.number(RokF::ddnu).round(0);
        if (dslm == -9)
            s.nemoc += days;
        else if (dslm == -5)
            s.hodiny += hours;
        else if (dslm == -4)
            s.dovolena += days;
        else if (dslm == -3)
            s.svatky += days;
        else if (overtime.contains(dslm))
            s.prescas += hours;
        else if (dslm == 400)
            s.hruba += r.number(RokF::dcastka);
        else if (dslm == 600)
            s.cista += r.number(RokF::dcastka);
        return true;
    });

    // Employee numbers are ten digits; the sums of a span are wider than a month's.
    QList<FieldDef> fields;
    if (!totals)
        fields << FieldDef{QStringLiteral("obdobi"), 'N', 6, 0};
    fields << FieldDef{QStringLiteral("prac"), 'N', 10, 0} << FieldDef{QStringLiteral("jmeno"), 'C', 35, 0};
    for (const char* n : {"hodiny", "dovolena", "nemoc", "prescas", "svatky"})
        fields << FieldDef{QString::fromLatin1(n), 'N', 8, 0};
    fields << FieldDef{QStringLiteral("hruba"), 'N', 12, 2} << FieldDef{QStringLiteral("cista"), 'N', 12, 2};
    WorkArea* out = session.createCursor(QStringLiteral("EXPDATA"), fields);
    if (!out)
        return false;

    // PRAC is the session's shared area, so its order is remembered and put back after the last
    // name lookup.
    const QString order = prac->order();
    prac->setOrder(QStringLiteral("CCIS"));
    QHash<qint64, QString> names;
    const auto name = [&](qint64 ccis) {
        const auto it = names.constFind(ccis);
        if (it != names.constEnd())
            return *it;
        const QString n =
            prac->seek(Value(Decimal(ccis)))
                ? field(*prac, PracF::cpri).text().trimmed() + u' ' + field(*prac, PracF::cjme).text().trimmed()
                : QStringLiteral("???");
        names.insert(ccis, n);
        return n;
    };
    for (auto& [key, s] : sums)
        byPeriod[{key.second, key.first}] = &s;
    // Without the period column everything moves one place to the left.
    const int o = totals ? 0 : 1;
    for (const auto& [key, s] : byPeriod) {
        FieldValues row;
        if (!totals)
            row.push_back({0, Value(Decimal(key.first))});
        row.push_back({o, Value(Decimal(key.second))});
        row.push_back({o + 1, Value(name(key.second))});
        // The sequence must match the field list above: with periods hodiny lands in column 3 and
        // cista in 9, with totals in 2 and 8.
        const Decimal values[] = {s->hodiny, s->dovolena, s->nemoc, s->prescas, s->svatky, s->hruba, s->cista};
        for (int i = 0; i < 7; ++i)
            row.push_back({o + 2 + i, Value(values[i])});
        out->append(row);
    }
    prac->setOrder(order);
    out->goTop();
    session.select(QStringLiteral("EXPDATA"));
    return true;
}

bool expdat_export(AppState& app, DataSession& session, int from, int to, const QString& file, bool totals)
{
    if (QFileInfo::exists(file)) {
        QFile f(file);
        // Opening for writing tests whether another program holds the file, before any computing.
        // The handle closes with the block, ahead of the actual save.
        if (!f.open(QIODevice::ReadWrite)) {
            app.vq->warning(QStringLiteral("Soubor je již otevřen v jiném programu!"), kCaption);
            return false;
        }
    }
    const int saved = app.vq->datses;
    app.vq->datses = session.id();
    bool done = false;
    if (expdat_data(session, from, to, totals))
        done = copytoxls(app, file).saved;
    // Closing comes first in the expression so that it also runs after a failure, and a close that
    // fails counts as a failed export.
    done = app.vq->closeReported(session, QStringLiteral("EXPDATA"), QStringLiteral("EXPDAT")) && done;
    app.vq->datses = saved;
    // Success is announced only if the file is really on disk, whatever the save reported.
    if (done && QFileInfo::exists(file))
        app.vq->info(QStringLiteral("Expot byl ukončen"), kCaption);
    else
        app.vq->warning(QStringLiteral("Export nebyl proveden"), kCaption);
    return done;
}

}  // namespace dufo::outputs
