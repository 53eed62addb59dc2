#pragma once
// The employee import from the attendance system (the "Doch." button of the employee list):
// the worker files of the FTP folder "worker" are downloaded into a work folder of their own,
// each file is read and its workers are handed, one at a time, to the employee card; only a
// card that is saved stores the values. A file is deleted on the server only once it has been
// imported; a file that cannot be read stays there and is reported.

#include "employees/import/worker_file.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <functional>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::employees {

struct CardValue {
    QString field;  // a field of PRAC
    Value value;
};

// What the card is opened with.
struct ImportedWorker {
    qint64 number = 0;
    bool isNew = false;
    QString note;              // shown read-only, kept in TXT_DOCH
    QList<CardValue> values;   // written into the card's copy of the row; never an empty value
    bool storedByCard = false; // the card stored the row itself when it was saved
};

// Shows the card of `worker` (modal) with its values filled in. Returns true when the user
// saved it. A card that stored the row itself sets worker.storedByCard; otherwise it leaves in
// worker.values what was saved (the user's corrections), and the import stores them. False:
// nothing is stored.
using OpenWorkerCard = std::function<bool(ImportedWorker& worker)>;

// The notes and values of one staging row.
QString newWorkerNote(const DochRow& row);
ImportedWorker newWorker(const DochRow& row);
// `prac` positioned on the existing employee.
ImportedWorker changedWorker(const DochRow& row, const std::function<Value(const char*)>& current);

struct ImportOptions {
    int port = 21;
    int timeoutSeconds = 30;
    qint64 maxFileBytes = 4 * 1024 * 1024;
};

struct ImportSummary {
    QStringList imported;   // files imported and deleted on the server
    QStringList broken;     // files that could not be read (kept on the server)
    QStringList refused;    // listed names that were not plain file names
    int saved = 0;          // cards saved
};

// "DOCH_PRAC" under the start folder.
QString workerImportFolder(const AppState& app);

// Runs the import on DOD and PRAC of `session`. False when it stopped before any file was
// imported (its messages shown).
bool importWorkers(AppState& app, DataSession& session, const OpenWorkerCard& openCard,
                   const ImportOptions& options = {}, ImportSummary* summary = nullptr);

// Stores a saved card's values: appends the new employee or changes the current row of
// `prac`, with TXT_DOCH (cut to its width) and the record stamps. A refused write is shown.
bool storeImportedWorker(AppState& app, DataSession& session, const ImportedWorker& worker);

}  // namespace dufo::employees
