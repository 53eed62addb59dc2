/*
 * Finds the transport program's folder, opens its two tables, lists the vehicles and records an
 * assignment. loadVehicles comes before zapsat: on success it leaves RID_VOZ open in the service
 * object's session, and zapsat looks it up there by alias. The selected area is put back after the
 * tables are opened, so the caller's selection does not change.
 */
#include "employees/transport/vehicles.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/decimal.h"
#include "records/d_cesty.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace dufo::employees::transport {

using DcestyF = rec::D_CESTY::F;
using PracF = rec::PRAC::F;

namespace {

const QString kVehicles = QStringLiteral("VOZIDLA");
const QString kAssignments = QStringLiteral("RID_VOZ");
const QString kCaption = QStringLiteral("Upozornění ...");

// The file of that name in the folder, whatever the case of its name.
QString findFile(const QString& folder, const QString& name)
{
    // The folder is held with backslashes, which QDir takes as separators only on Windows, so they
    // become slashes here. The listing is compared without case because "vozidla.dbf" would
    // otherwise be missed on a case-sensitive file system.
    QDir dir(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!dir.exists())
        return {};
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        if (f.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    return {};
}

QString field(WorkArea& a, const char* name)
{
    return a.value(QString::fromLatin1(name)).value_or(Value()).text();
}

}  // namespace

QString transportFolder(AppState& app)
{
    WorkArea* c = app.vq->session().area(QStringLiteral("D_CESTY"));
    if (!c || c->fieldIndex(DcestyF::karvelo) < 0)
        return {};
    // An area standing before its first row or after its last has no current row to read, so it is
    // moved to the first one.
    if (c->eof() || c->bof())
        c->goTop();
    QString folder = rec::get(*c, DcestyF::karvelo).trimmed();
    if (folder.isEmpty())
        return {};
    // Either separator at the end is accepted; otherwise a backslash is added, so "D:/KARS"
    // becomes "D:/KARS" plus one backslash.
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('\\');
    return folder;
}

QString vehicleText(const QString& plate, const QString& description)
{
    const QString p = plate.trimmed();
    return (p.isEmpty() ? QStringLiteral("ZZZ-bez") : p) + QLatin1Char(' ') + description.trimmed();
}

VehicleList loadVehicles(AppState& app, const QString& folder)
{
    VehicleList list;
    // No folder is not an error: the list keeps its single "žádné" entry, and no message is shown.
    if (folder.trimmed().isEmpty())
        return list;
    const QString vehicles = findFile(folder, QStringLiteral("VOZIDLA.DBF"));
    const QString assignments = findFile(folder, QStringLiteral("RID_VOZ.DBF"));
    // Only VOZIDLA is read for the list, but RID_VOZ is required as well, since an assignment
    // cannot be stored without it.
    if (vehicles.isEmpty() || assignments.isEmpty()) {
        app.vq->stop(QStringLiteral("Nenašel soubory VOZIDLA.DBF a RID_VOZ.DBF."), kCaption);
        return list;
    }
    DataSession& s = app.vq->session();
    const int selected = s.currentSlot();
    const bool ok = app.vq->use(kVehicles, vehicles) && app.vq->use(kAssignments, assignments);
    if (!ok) {
        // Both aliases are closed whichever one failed, so that no half of the pair stays open.
        app.vq->closeReported(s, kVehicles, QStringLiteral("VOZIDLA"));
        app.vq->closeReported(s, kAssignments, QStringLiteral("VOZIDLA"));
        s.select(selected);
        return list;
    }
    WorkArea& v = *s.area(kVehicles);
    std::vector<Vehicle> found;
    for (v.goTop(); !v.eof(); v.skip(1)) {
        // A table without VYRAZENO, or a value that cannot be read, counts as not retired, so the
        // vehicle is listed.
        if (v.isDeleted().value_or(false) || v.value(u"VYRAZENO").value_or(Value(false)).logical())
            continue;
        found.push_back({vehicleText(field(v, "SPZ"), field(v, "POPIS")),
                         v.value(u"ID").value_or(Value()).number().toInt64()});
    }
    // Vehicles with equal texts keep the order of the walk. The sort runs before the rows are
    // added to the list, which keeps "žádné" in first place.
    std::stable_sort(found.begin(), found.end(), [](const Vehicle& a, const Vehicle& b) { return a.text < b.text; });
    list.items.insert(list.items.end(), found.begin(), found.end());
    // Taken from the rows found, because items is never empty: it already holds "žádné".
    list.available = !found.empty();
    s.select(selected);
    return list;
}

bool zapsat(AppState& app, WorkArea& prac, qint64 employee, qint64 vehicle, const QDate& date)
{
    // 0 is the id of the "žádné" entry, so choosing that entry is refused. Both refusals come
    // before anything is written.
    if (vehicle == 0) {
        app.vq->warning(QStringLiteral("Vyberte přidělené vozidlo."), kCaption);
        return false;
    }
    if (!date.isValid()) {
        app.vq->warning(QStringLiteral("Zadejte datum, od kterého je vozidlo přiděleno."), kCaption);
        return false;
    }
    // Null when loadVehicles did not leave the table open; tested before the PRAC row is touched.
    WorkArea* r = app.vq->session().area(kAssignments);
    if (!r)
        return false;
    prac.replace(PracF::d_id_voz, Value(vehicle));
    prac.replace(PracF::d_dat, Value(date));
    // In a buffered session the appended row would wait in the buffer, so it is written at once.
    // The write is tried only after a successful append, and success is reported only after both.
    const bool appended = r->append({{r->fieldIndex(u"DATUM"), Value(date)},
                                     {r->fieldIndex(u"CISLO_RID"), Value(Decimal(employee))},
                                     {r->fieldIndex(u"ID_VOZIDLO"), Value(Decimal(vehicle))}})
        && (r->buffering() == Buffering::None || r->write(true, true).ok());
    if (!appended)
        return false;
    app.vq->zprava({QStringLiteral("Přidělení vozidla bylo zapsáno."), QStringLiteral("Informace"),
                    ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

}  // namespace dufo::employees::transport
