/*
 * Imports sick-note notifications in two passes. The first reads the files, marks the
 * notifications of another period and stores them all in a working set; after the user agrees, the
 * second goes through the set in its own order and files each one into the sick-pay items. Each
 * notification is matched to an employee and then, by its kind, to an item through an index of
 * NEMDATA. The ledger collects the outcome for each notification and is used to finish the import.
 */
#include "sickness/imports/dzdpn.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "sickness/imports/import_host.h"
#include "sickness/imports/notification_reader.h"
#include "sickness/imports/xml_data.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

// The day whose period decides whether a notification belongs to the current period; kinds 5
// and 6 are not tested.
std::optional<QDate> testDate(const SickNoteRow& r)
{
    // Kinds 1 and 2 are judged by the start of the illness, 3 by the date it is confirmed to last,
    // 4 by its end.
    switch (r.tagg) {
    case 1:
    case 2:
        return r.nemoc_od;
    case 3:
        return r.trvani;
    case 4:
        return r.nemoc_do;
    default:
        return std::nullopt;
    }
}

QString person(const SickNoteRow& r)
{
    return r.jmeno.trimmed() + QLatin1Char(' ') + r.prijmeni.trimmed();
}

// Files single notifications against an index of items and a list of active employees, both built
// once at the start. The index has to follow the changes made while filing, since later
// notifications search it: a deleted item is removed here, and fileThrough is handed the index
// together with the item to open.
class SickNoteFiling {
public:
    SickNoteFiling(AppState& app, ImportHost& host, WorkArea& set, WorkArea& prac, WorkArea& nemdata, int dobdz)
        : app_(app), host_(host), set_(set), nemdata_(nemdata), items_(nemdata), employees_(activeEmployees(prac)),
          dobdz_(dobdz)
    {
    }

    // One notification not excluded, XML_DATA on its row.
    Outcome file(const SickNoteRow& r)
    {
        const qint64 employee =
            identifyEmployee(app_, host_, matchingEmployees(employees_, r.jmeno, r.prijmeni, r.dat_nar), r.jmeno, r.prijmeni);
        if (employee == 0)
            return Outcome::NotFiled;
        const QString number = r.cislo_r.trimmed();
        // Changes and cancellations find their item by the employee and the confirmation number.
        // An empty number matches nothing, and items of periods before the current one are not
        // touched.
        const auto ofNumber = [&](const ItemKey& k) {
            return k.dprac == employee && !number.isEmpty() && k.dcislo.trimmed() == number && k.dobd >= dobdz_;
        };
        switch (r.tagg) {
        case 5: {
            const ItemKey* item = items_.find(ofNumber);
            if (!item)
                return Outcome::NotFiled;
            // Nothing has to change when the start agrees and the end either agrees or is not
            // given. The same start with a different valid end still opens the item for checking.
            if (item->datod == r.nemoc_od && (!r.nemoc_do.isValid() || r.nemoc_do == item->datdo))
                return Outcome::Dismissed;
            app_.vq->stop(QStringLiteral("U pracovníka - ") + person(r)
                          + QStringLiteral(" došlo ke změně začátku nebo konce data neschopnosti, prosím zkontrolujte ! "));
            return edit(employee, item->recno);
        }
        case 6: {
            const ItemKey* item = items_.find(ofNumber);
            if (!item)
                return Outcome::NotFiled;
            // The record number is copied first, because the item pointer leads into the index
            // from which the entry is then removed.
            const qint64 recno = item->recno;
            app_.vq->stop(QStringLiteral("Neschopnost pracovníka - ") + person(r)
                          + QStringLiteral(" byla podle notifikace stornována ! "));
            // If the deletion does not succeed, the index keeps the item and the notification
            // stays unfiled.
            if (!deleteItem(app_, nemdata_, recno))
                return Outcome::NotFiled;
            items_.remove(recno);
            return Outcome::Filed;
        }
        default: {
            // The other kinds are matched by the first day of illness instead of the number.
            // Without a valid first day no item can match.
            const ItemKey* item = items_.find([&](const ItemKey& k) {
                return k.dprac == employee && r.nemoc_od.isValid() && k.datod == r.nemoc_od && k.dobd >= dobdz_;
            });
            if (item)
                return edit(employee, item->recno);
            // Only kinds 1 and 2 may start a new item, and record number 0 asks for one. A
            // continuation or an end without its item is reported and left unfiled.
            if (r.tagg == 1 || r.tagg == 2)
                return edit(employee, 0);
            app_.vq->stop(QStringLiteral("Notifikaci nelze uložit, nenalezen začátek nemoci !"));
            return Outcome::NotFiled;
        }
        }
    }

private:
    Outcome edit(qint64 employee, qint64 recno)
    {
        return fileThrough(host_, set_, nemdata_, items_, {recno == 0, employee, QString(), recno});
    }

    AppState& app_;
    ImportHost& host_;
    WorkArea& set_;
    WorkArea& nemdata_;
    ItemIndex items_;
    std::vector<EmployeeName> employees_;
    int dobdz_;
};

}  // namespace

QString sickNotePeriodRemark(int tagg, int dobdz)
{
    static const char* const kinds[] = {"OZNÁMENÍ", "INFORMACE", "TRVÁNÍ", "UKONČENÍ"};
    // The kinds count from 1 and the names from 0, so kind 3 takes "TRVÁNÍ"; kinds outside 1 to 4
    // have no remark.
    if (tagg < 1 || tagg > 4)
        return {};
    return QStringLiteral(" Notifikace ") + QString::fromUtf8(kinds[tagg - 1]) + QStringLiteral(" nepatří do období:")
           + QString::number(dobdz) + QStringLiteral(" - NEULOŽENA !");
}

// The early returns leave different results: without a start or with notifications that fail the
// company check, ran stays false; when the user declines the filing, ran and the count are set but
// filed stays false.
ImportResult dzdpn(AppState& app, DataSession& session, ImportHost& host)
{
    ImportResult result;
    ServiceSession serviceSession(app, session);
    const std::optional<ImportStart> start = startImport(
        app, session, false,
        QStringLiteral("Nemáte nastavenu cestu pro import oznámení DPN - nastavíte v nabídce Nastavení -  "
                       "Informace o firmě - složka cesty !"),
        &createSickNoteSet);
    if (!start)
        return result;
    const ImportSettings& settings = start->settings;
    WorkArea* set = start->set;
    ImportLedger ledger;
    QList<SickNoteRow> rows =
        readFiles<SickNoteRow>(app, start->files, ledger, [](const QString& t) { return readSickNotes(t); });
    if (!companysOwn(app, rows, settings.dvars))
        return result;
    for (SickNoteRow& r : rows) {
        const std::optional<QDate> date = testDate(r);
        // A notification of another period is still stored, with its remark, so that it can be
        // seen in the list; the mark set here makes the second pass dismiss it.
        if (date && periodOf(*date) != settings.dobdz) {
            r.nezpr = true;
            r.pozn = sickNotePeriodRemark(r.tagg, settings.dobdz);
        }
        appendRow(*set, r);
    }
    result.ran = true;
    result.notifications = int(rows.size());
    if (!decideFiling(app, session, host, QStringLiteral("notifikace20"),
                      QStringLiteral("Chcete  provést zařazení notifikací DPN z portálu ČSSZ do neschopností ?"),
                      QStringLiteral("Chcete vymazat všechny notifikace DPN nahrané z portálu ČSSZ?"), start->files))
        return result;
    result.filed = true;

    // by surname and kind: a person's start before its continuation, end, change and cancellation
    std::vector<qint64> order;
    // The record numbers are collected before any filing, because filing works with the same area
    // and may move it or change its rows.
    for (bool more = set->goTop(); more && !set->eof(); more = set->skip(1))
        order.push_back(set->recno());
    SickNoteFiling filing(app, host, *set, *start->prac, *start->nemdata, settings.dobdz);
    for (const qint64 recno : order) {
        set->go(recno);
        const SickNoteRow r = readSickNoteRow(*set);
        // The ledger counts from 0 in the order the notifications were read, which is also the
        // order they were appended: record 3 is entry 2, wherever the sorted walk meets it.
        ledger.set(int(recno) - 1, r.nezpr ? Outcome::Dismissed : filing.file(r));
    }
    finishImport(app, host, ledger, result);
    return result;
}

}  // namespace dufo::sickness
