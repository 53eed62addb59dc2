/*
 * Turns the imported attendance rows into a complete new set of MESDATA records and swaps it in
 * for the old contents. saveToMesdata checks the values, obtains the table exclusively, and hands
 * it to buildRows, which only reads it and returns the records in memory. Only when that list is
 * complete does a transaction empty the table and append the records. Failures up to that point
 * therefore leave the stored rows untouched, and later ones go through rollback.
 */
#include "monthly/attendance/attendance_save.h"

#include "monthly/attendance/import_data.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"
#include "records/mesdata.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QSet>

#include <algorithm>

namespace dufo::attendance {

using MesF = rec::MESDATA::F;

namespace {

const QString kMes = QStringLiteral("MESDATA");

// The new table's rows, or the reason it cannot be built.
std::optional<QList<MesdataRow>> buildRows(Table& t, const DochRows& rows, bool portal, QString* why)
{
    const int fPrac = t.fieldIndex(MesF::dprac), fSlm = t.fieldIndex(MesF::dslm);
    if (fPrac < 0 || fSlm < 0) {
        *why = QStringLiteral("tabulka nemá pole DPRAC a DSLM");
        return std::nullopt;
    }
    // Pairs are collected from every imported row, even one without a value. If employee 12 has
    // component 100 with all amounts zero, the old row (12, 100) is dropped and nothing takes its
    // place.
    QSet<QPair<qint64, int>> pairs;
    for (const DochRow& r : rows)
        pairs.insert({r.ccis, r.dslm});
    QList<MesdataRow> out;
    QByteArray raw;
    const std::uint32_t count = t.recordCount();
    for (std::uint32_t recno = 1; recno <= count; ++recno) {
        if (!t.readRecord(recno, raw)) {
            *why = t.lastError();
            return std::nullopt;
        }
        // The first byte of a record is its deletion flag. Rows marked '*' are not carried over,
        // so the rewrite also packs the table and record numbers change.
        if (!raw.isEmpty() && raw[0] == '*')
            continue;
        const qint64 who = t.value(QByteArrayView(raw), fPrac).value_or(Value()).integer();
        const int what = int(t.value(QByteArrayView(raw), fSlm).value_or(Value()).integer());
        if (!pairs.contains({who, what}))
            out.push_back({who, what, raw});
    }
    for (const DochRow& r : rows) {
        if (!r.hasValue(portal))
            continue;
        // Fields not listed below keep their blank values; nothing is taken over from the row
        // being replaced.
        QByteArray rec = t.blankRecord();
        const std::pair<const char*, Value> values[] = {
            {"DPRAC", Value(Decimal(r.ccis))}, {"DSLM", Value(Decimal(r.dslm))}, {"DHOD", Value(r.dhod)},
            {"DDNU", Value(r.ddnu)},          {"DCENA", Value(r.dcena)},         {"DCASTKA", Value(r.dcastka)},
            {"DPROC", Value(r.dproc)}};
        for (const auto& [name, v] : values) {
            const int f = t.fieldIndex(QString::fromLatin1(name));
            if (f < 0 || !t.setValue(rec, f, v)) {
                *why = QStringLiteral("pracovník %1, složka %2, pole %3: %4")
                           .arg(r.ccis).arg(r.dslm).arg(QString::fromLatin1(name), f < 0 ? QStringLiteral("chybí") : t.lastError());
                return std::nullopt;
            }
        }
        out.push_back({r.ccis, r.dslm, rec});
    }
    // Rows (7, 200), (7, 100), (3, 500) come out as (3, 500), (7, 100), (7, 200). Stability keeps
    // several rows of one pair in the order they were added.
    std::stable_sort(out.begin(), out.end(), [](const MesdataRow& a, const MesdataRow& b) {
        return a.dprac != b.dprac ? a.dprac < b.dprac : a.dslm < b.dslm;
    });
    return out;
}

}  // namespace

bool saveToMesdata(AppState& app, const DochRows& rows, bool portal)
{
    if (const auto bad = checkRowWidths(rows)) {
        app.vq->stop(QStringLiteral("Data z docházky nelze uložit: záznam %1, pole %2: %3.\nMěsíční data zůstala beze změny.")
                         .arg(bad->record).arg(bad->field, bad->reason));
        return false;
    }
    DataSession& session = app.vq->session();
    WorkArea* mes = session.area(kMes);
    // A shared open is not enough for zap, so it is closed and the table opened again below. The
    // pointer is cleared because the area it named is gone.
    if (mes && !mes->table().isExclusive()) {
        if (!app.vq->closeReported(session, kMes, QStringLiteral("ULOZ_DOCH")))
            return false;
        mes = nullptr;
    }
    if (!mes) {
        if (!openTable(app, kMes, {.exclusive = true, .inCompanyFolder = true}))
            return false;
        mes = session.area(kMes);
    }
    Table& t = mes->table();
    // Common exit for failures once the table is open: it also closes MESDATA, so the exclusive
    // open does not outlive the attempt.
    const auto failed = [&](const QString& why) {
        app.vq->stop(QStringLiteral("Data z docházky se nepodařilo uložit do měsíčních dat: ") + why
                         + QStringLiteral("\nMěsíční data zůstala beze změny."));
        app.vq->closeReported(session, kMes, QStringLiteral("ULOZ_DOCH"));
        return false;
    };
    QString why;
    const auto built = buildRows(t, rows, portal, &why);
    if (!built)
        return failed(why);
    QByteArray all;
    for (const MesdataRow& r : *built) {
        QByteArray rec = r.record;
        rec[0] = ' ';
        all += rec;
    }
    auto txn = Transaction::begin(app.ccfcis, &why);
    if (!txn)
        return failed(why);
    // The order matters: the table joins the transaction before zap empties it. With no records to
    // write, the append is skipped and an empty table is committed.
    if (!txn->add(t) || !t.zap() || (!all.isEmpty() && !t.appendRecords(all)) || !txn->commit()) {
        why = txn->lastError().isEmpty() ? t.lastError() : txn->lastError();
        if (!txn->rollback())  // the journal stays; the next open of the company rolls it back
            app.vq->chyba(1105, txn->lastError(), QStringLiteral("ULOZ_DOCH"), true);
        return failed(why);
    }
    txn.reset();
    if (!app.vq->closeReported(session, kMes, QStringLiteral("ULOZ_DOCH")))
        return false;
    app.vq->zprava({QStringLiteral("Data z docházky byla uložena do měsíčních dat."), app.msgcap, ui::Icon::Information,
                    ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

}  // namespace dufo::attendance
