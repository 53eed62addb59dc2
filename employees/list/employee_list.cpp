/*
 * Does the employee list's work on PRAC and the tables tied to it, apart from any window. The
 * functions are separate steps that the caller combines: a number is found and then proposed, and
 * for a retirement the questions, the marking in PRAC and the handling of the other rows are calls
 * of their own. Failures come back as false, with the reason either in an error string or shown
 * through the service object.
 */
#include "employees/list/employee_list.h"

#include "employees/rows/rows.h"
#include "monthly/standing/standing.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDate>
#include <QStringList>

#include <map>
#include <vector>

namespace dufo::employees {

using PracF = rec::PRAC::F;

// The optional tells an empty register from one whose highest number is 0: navrhCisla proposes 1
// for the latter and 0 for the former.
std::optional<qint64> nejvyssiCislo(WorkArea& prac)
{
    std::optional<qint64> best;
    eachStoredRow(prac, [&] {
        const qint64 n = fieldOf(prac, u"CCIS").integer();
        if (!best || n > *best)
            best = n;
        return true;
    });
    return best;
}

qint64 navrhCisla(std::optional<qint64> highest)
{
    // 99998 still gives 99999; from 99999 on the result is 0, which stands for no proposal.
    if (!highest || *highest >= 99999)
        return 0;
    return *highest + 1;
}

bool obnovTexty(WorkArea& prac, WorkArea& poj, QString* error)
{
    // The insurers' names by number, each sought once.
    const qint64 pojAt = poj.recno();
    const QString pojOrder = poj.order();
    std::map<int, QString> insurers;
    // The returned reference stays good while more insurers are added, since a std::map does not
    // move its entries.
    const auto insurer = [&](int cpoj) -> const QString& {
        auto it = insurers.find(cpoj);
        if (it == insurers.end()) {
            QString name = QStringLiteral("???");
            if (poj.setOrder(QStringLiteral("JCIS")) && poj.seek(Value(Decimal(cpoj))) && poj.found())
                name = fieldOf(poj, u"JNAZ").text();
            it = insurers.emplace(cpoj, std::move(name)).first;
        }
        return it->second;
    };

    // The rows whose stored texts differ, with the texts they get.
    const FieldSet f(prac.table(), {"CPOM", "CZDAN", "CPOJ", "CPOM_TX", "CZDAN_TX", "CPOJ_TX"});
    // Changes are gathered during the read and written afterwards, so the scan does not run over
    // rows being rewritten.
    std::vector<RowChange> changes;
    readStoredRows(prac, [&](const StoredRow& row) {
        // The f numbers follow the order of the names above: 0 to 2 are the codes, 3 to 5 the
        // texts made from them.
        const std::pair<int, QString> texts[] = {{f[3], dpom(int(row.value(f[0]).integer()))},
                                                 {f[4], ddan(int(row.value(f[1]).integer()))},
                                                 {f[5], insurer(int(row.value(f[2]).integer()))}};
        FieldValues changed;
        // Compared without outer spaces, so the padding of a fixed-width field alone does not
        // cause a write.
        for (const auto& [field, text] : texts)
            if (row.value(field).text().trimmed() != text.trimmed())
                changed.emplace_back(field, Value(text));
        if (!changed.empty())
            changes.push_back({row.recno, std::move(changed), row.bytes().toByteArray()});
    });
    const bool ok = writeStoredRows(prac, changes, [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    });
    // The order is restored before the row, and on failure as well, because the insurer lookups
    // moved both.
    poj.setOrder(pojOrder);
    poj.go(pojAt);
    return ok;
}

QString otazkaVyrazeni(qint64 ccis, const QString& jmeno, const QString& prijmeni)
{
    // All three texts go in with one arg call, so a percent sign inside a name is not taken for a
    // place mark.
    return QStringLiteral("Opravdu chcete vyřadit pracovníka %1  %2  %3 ?")
        .arg(QString::number(ccis), jmeno.trimmed(), prijmeni.trimmed());
}

QString otazkaRadku()
{
    return QStringLiteral("Vyřadit ze stálých složek mzdy ?\n"
                          "Měsíční data zůstanou zachována. Trvalé srážky se označí jako neplatné,\n"
                          "jen pokud pracovní poměr skončil před aktuálním obdobím.");
}

bool vyraditRadky(AppState& app, DataSession& session, qint64 ccis, const QDate& end, int period,
                  RetiredRows* done)
{
    RetiredRows counts;
    // Month 13 is brought down to 12, so period 202413 starts on 1 December 2024. For 202405 an
    // end on 30 April counts as closed, 1 May does not, and neither does an empty date.
    const QDate periodStart(Period(period).year(), std::max(1, std::min(12, Period(period).month())), 1);
    const bool monthClosed = end.isValid() && end < periodStart;
    bool ok = true;
    for (const QString& alias : {QStringLiteral("ZALDATA"), QStringLiteral("TRVDATA")}) {
        const bool trv = alias == QStringLiteral("TRVDATA");
        if (trv && !monthClosed)
            continue;
        const bool wasOpen = session.area(alias) != nullptr;
        const int keepDs = app.vq->vratds();
        // openTable is given no session, so the target one is made current for the call and the
        // caller's is put back at once, before any failure is looked at.
        app.vq->nastavds(Value(session.id()));
        const bool opened = wasOpen || openTable(app, alias);
        app.vq->nastavds(Value(keepDs));
        WorkArea* a = session.area(alias);
        if (!opened || !a) {
            // A table that did not open makes the result false but does not keep the other one
            // from its turn.
            ok = false;
            continue;
        }
        eachStoredRow(*a, [&] {
            if (fieldOf(*a, u"DPRAC").integer() != ccis)
                return true;
            bool written = false;
            if (trv) {
                // A row already marked counts as done without another write. Otherwise the commit
                // runs only after the replace succeeded.
                written = fieldOf(*a, u"NEPLAT").logical() || (a->replace(u"NEPLAT", Value(true)) && commitRow(*a));
                counts.invalid += written ? 1 : 0;
            } else {
                written = a->deleteRecord() && commitRow(*a);
                counts.standing += written ? 1 : 0;
            }
            if (!written) {
                app.vq->chyba(1, a->lastError(), QStringLiteral("VYRADIT/") + alias);
                ok = false;
            }
            return written;
        });
        // Only a table opened here is closed, and a failed close makes the result false too.
        if (!wasOpen && !app.vq->closeReported(session, alias, QStringLiteral("VYRADIT")))
            ok = false;
    }
    // The counts are handed over even when the result is false, so the caller can tell what was
    // done before the failure.
    if (done)
        *done = counts;
    return ok;
}

bool oznacVyrazeni(WorkArea& prac, const QDate& end, QString* error)
{
    // Both fields are set before the single commit, and the chain stops at the first failure, so
    // lastError belongs to the step that failed.
    if (prac.replace(PracF::cvyr, Value(true)) && prac.replace(PracF::cdatk, Value(end)) && commitRow(prac))
        return true;
    if (error)
        *error = prac.lastError();
    return false;
}

bool stalDoMesicnich(AppState& app, DataSession& session)
{
    // MESDATA is rewritten in one transaction, so it must not be open here.
    (void)session;
    // Works from the company folder's path, not from the session. A MESDATA in use gets a plain
    // message to try again later, while any other failure goes to chyba with its error.
    const standing::CopyResult r = standing::standingToMonthlyAll(app.ccfcis);
    if (r.status == standing::CopyStatus::InUse)
        app.vq->zprava({QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  MESDATA\nZkuste to za chvíli."),
                        QStringLiteral("Upozornění"), ui::Icon::Stop});
    else if (r.status == standing::CopyStatus::Failed)
        app.vq->chyba(1, r.error, QStringLiteral("DO_MES_DAT/MESDATA"));
    return r.status == standing::CopyStatus::Done;
}

}  // namespace dufo::employees
