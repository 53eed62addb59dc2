#pragma once
// The attendance system's worker file: a JSON array of worker objects, read into the staging
// rows P_DOCH. Keys are matched without regard to case; a missing or null key gives the empty
// value of its column. Outside input: parsed, never evaluated.

#include "platform/value/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace dufo::employees {

struct DochRow {
    int novy = 0;       // 1: a new worker
    qint64 ccis = 0;
    QString cjme, cpri;
    QDate cnar;
    QString ctel, email, crodc, cuct, culi, culic;
    int cpsc = 0;       // 0 when the text is not five digits
    QString cobe, cnarm, cpoj;
    bool sleva = false;
    QString duchod, vzdelani;
    QDate cdatz, cdatk;
    QString pozice, pozicep, stred;
    bool agency = false;
    QString smlouva, ostatni;
    Decimal hodm;
    Decimal fond;       // hours a week
};

using P_DOCH = QList<DochRow>;

// A date from a text that begins with YYYY-MM-DD; an empty date otherwise (null included).
QDate datum2(const QJsonValue& value);

// "110 00", "11000" -> 11000; anything but five digits once blanks are dropped -> 0.
int postcodeFromText(const QString& text);

// "40", "37.5", "37,5" -> the hours; anything else -> 0.
Decimal hoursFromText(const QString& text);

// The rows of one file, in the order of the array (null elements skipped); nullopt with a
// Czech reason when the text is not a JSON array of objects.
std::optional<P_DOCH> readWorkerFile(const QByteArray& content, QString* error = nullptr);

}  // namespace dufo::employees
