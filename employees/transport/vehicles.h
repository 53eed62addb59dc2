#pragma once
// The vehicles of the transport program (its VOZIDLA.DBF, read) and the assignment of a vehicle
// to a driver (a row appended to its RID_VOZ.DBF). The program's folder is D_CESTY's KARVELO.

#include <QDate>
#include <QString>

#include <vector>

namespace dufo {

struct AppState;
class WorkArea;

namespace employees::transport {

struct Vehicle {
    QString text;
    qint64 id = 0;
};

struct VehicleList {
    std::vector<Vehicle> items{{QStringLiteral("žádné"), 0}};
    bool available = false;  // at least one vehicle of the transport program
};

// The transport program's data folder from the open D_CESTY (with a trailing backslash), or
// empty when none is named.
QString transportFolder(AppState& app);

// Opens VOZIDLA and RID_VOZ of `folder` in the service object's session and lists the vehicles
// that are not retired, ordered by their text. Missing files: "Nenašel soubory ..." (stop).
VehicleList loadVehicles(AppState& app, const QString& folder);

// The text of one vehicle: the plate ("ZZZ-bez" when empty), a blank and the description.
QString vehicleText(const QString& plate, const QString& description);

// " zapsat": refuses no vehicle or no date with a message; otherwise puts the vehicle and the date
// into the card's PRAC row (buffered), appends the assignment to RID_VOZ (stored at once) and
// reports it. False when refused or the append failed.
bool zapsat(AppState& app, WorkArea& prac, qint64 employee, qint64 vehicle, const QDate& date);

}  // namespace employees::transport
}  // namespace dufo
