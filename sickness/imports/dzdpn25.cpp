/*
 * Turns the benefit notification files into rows of XML_DATA and walks those rows three times: to
 * settle the employee, to exclude what lies outside the current period and, once the clerk agrees,
 * to file each one through the host. The employee pass has to come first, because its maternity
 * dialog writes the first day that the period check then reads. The record number ties the passes
 * together: row n of XML_DATA is notification n - 1 of the ledger, which at the end decides which
 * files are set aside.
 */
#include "sickness/imports/dzdpn25.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/imports/import_host.h"
#include "sickness/imports/notification_reader.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

const QString kCare = QStringLiteral("OSE");
const QString kMaternity = QStringLiteral("PPM");
const QString kCareStart = QStringLiteral("OSE-Vznik");

// Picks the date that places the event in a period: an end counts by its last day, a continuation
// by DATUM_T, and the rest, maternity included, by the first day.
QDate testDate(const BenefitRow& r)
{
    if (r.podani == QLatin1String("OSE-Ukonceni"))
        return r.datum_do;
    if (r.podani == QLatin1String("OSE-Trvani"))
        return r.datum_t;
    return r.datum_od;
}

// Step 5: the employee of every notification, in the order read. The rows that take no further
// part (a mother not found).
std::vector<bool> identifyEmployees(AppState& app, ImportHost& host, WorkArea& set, WorkArea& prac)
{
    std::vector<bool> leftOut(std::size_t(set.recordCount()), false);
    const std::vector<EmployeeName> employees = activeEmployees(prac);
    for (std::uint32_t recno = 1; recno <= set.recordCount(); ++recno) {
        set.go(recno);
        BenefitRow r = readBenefitRow(set);
        if (r.tagg == kMaternity) {
            r.ccis = identifyEmployee(app, host, matchingEmployees(employees, r.jmeno, r.prijmeni, std::nullopt),
                                      r.jmeno, r.prijmeni);
            // The picker may have moved the work area, so the row is found again before the
            // employee number is written.
            set.go(recno);
            writeRow(set, r);
            if (r.ccis == 0) {
                leftOut[recno - 1] = true;
                continue;
            }
            // The dialogs write into the row itself, so r is out of date after them; the later
            // passes read the row again.
            host.askMaternityStart();
        } else {
            host.askCareEmployee();
        }
        set.go(recno);
    }
    return leftOut;
}

}  // namespace

QString benefitPeriodRemark(const QString& podani, int dobdz)
{
    QString kind;
    if (podani == kCareStart)
        kind = QStringLiteral("Ose-Vznik");
    else if (podani == QLatin1String("OSE-Trvani"))
        kind = QStringLiteral("OSE-Trvani");
    else if (podani == QLatin1String("OSE-Ukonceni"))
        kind = QStringLiteral("Ose-Ukončení");
    else
        kind = QStringLiteral("PPM-Potvrzeni");
    return QStringLiteral(" Notifikace ") + kind + QStringLiteral(" nepatří do období:") + QString::number(dobdz)
           + QStringLiteral("-NEULOŽENA !");
}

ImportResult dzdpn25(AppState& app, DataSession& session, ImportHost& host)
{
    ImportResult result;
    ServiceSession serviceSession(app, session);
    const std::optional<ImportStart> start = startImport(
        app, session, true,
        QStringLiteral("Nemáte nastavenu cestu pro import oznámení DPN25 pro ostatni dávky - nastavíte v nabídce "
                       "Nastavení -  Informace o firmě - složka cesty !"),
        &createBenefitSet);
    if (!start)
        return result;
    const ImportSettings& settings = start->settings;
    WorkArea* set = start->set;
    WorkArea* nemdata = start->nemdata;
    ImportLedger ledger;
    const QList<BenefitRow> rows =
        readFiles<BenefitRow>(app, start->files, ledger, [](const QString& t) { return readBenefits(t); });
    if (!companysOwn(app, rows, settings.dvars))
        return result;
    // Appended in reading order, so that record numbers follow the ledger's numbering; nothing is
    // written before the company check has passed.
    for (const BenefitRow& r : rows)
        appendRow(*set, r);
    result.ran = true;
    result.notifications = int(rows.size());

    const std::vector<bool> leftOut = identifyEmployees(app, host, *set, *start->prac);
    for (std::uint32_t recno = 1; recno <= set->recordCount(); ++recno) {
        set->go(recno);
        BenefitRow r = readBenefitRow(*set);
        // A missing date gives period 0, which does not equal a real period such as 202511, so
        // such a row is excluded too.
        if (periodOf(testDate(r)) != settings.dobdz) {
            r.nezpr = true;
            r.pozn = benefitPeriodRemark(r.podani, settings.dobdz);
            writeRow(*set, r);
        }
    }
    // start->files is the whole listing, so a Yes to deletion also covers files that could not be
    // read.
    if (!decideFiling(app, session, host, QStringLiteral("notifikace25"),
                      QStringLiteral("Chcete  provést zařazení notifikací DPN25 z portálu ČSSZ do neschopností ?"),
                      QStringLiteral("Chcete vymazat všechny notifikace DPN25 nahrané z portálu ČSSZ?"), start->files))
        return result;
    result.filed = true;

    ItemIndex items(*nemdata);
    for (std::uint32_t recno = 1; recno <= set->recordCount(); ++recno) {
        set->go(recno);
        const BenefitRow r = readBenefitRow(*set);
        const int n = int(recno) - 1;
        if (r.nezpr) {
            ledger.set(n, Outcome::Dismissed);
            continue;
        }
        if (leftOut[recno - 1] || r.ccis == 0) {
            ledger.set(n, Outcome::NotFiled);
            continue;
        }
        // the item of this decision in the open period: rows of closed periods are never opened
        const QString number = r.cislo_r.trimmed();
        // An empty decision number matches no item, so it cannot pick up an item that has no
        // number either.
        const ItemKey* item = items.find([&](const ItemKey& k) {
            return k.dprac == r.ccis && !number.isEmpty() && k.dcislo.trimmed() == number && k.dobd == settings.dobdz;
        });
        if (!item && r.podani != kCareStart && r.tagg != kMaternity) {
            app.vq->stop(QStringLiteral("Notifikaci nelze uložit, nenalezen začátek dávky !"));
            ledger.set(n, Outcome::NotFiled);
            continue;
        }
        // The request copies the item's record number, because fileThrough refreshes the index and
        // the pointer may not outlive that.
        ledger.set(n, fileThrough(host, *set, *nemdata, items, {item == nullptr, r.ccis, r.tagg, item ? item->recno : 0}));
    }
    finishImport(app, host, ledger, result);
    return result;
}

}  // namespace dufo::sickness
