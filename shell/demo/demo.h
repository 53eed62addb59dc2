#pragma once
// The demo installation: a start folder with the settings tables (an administrator without a
// password, the program settings row, a company list of one company) and a generated company,
// made once, the first time the demo is started.

#include <QString>

namespace dufo::demo {

struct DemoOptions {
    QString version;        // PRG_NAST.VERZE: the running version
    int period = 202511;    // the company's DOBDZ
    int employees = 60;
};

// What the demo holds, for its callers and tests.
inline constexpr int ADMIN_NUMBER = 1;
QString adminName();         // "Správce"
QString companyName();       // "Demo s.r.o."
QString companyFolderName(); // "DATA": the default company folder, a valid CESTA

// Makes the demo installation in startFolder unless it is there already (its users table
// exists: then nothing is touched). It is built in a folder beside startFolder and renamed into
// place, so a start folder either holds a whole demo or none. An existing startFolder that holds
// files but no demo is refused. True when the demo is there afterwards; false with *error.
bool ensureDemo(const QString& startFolder, const DemoOptions& options, QString* error = nullptr);

// Whether startFolder holds a demo installation (its settings folder has the users table).
bool demoExists(const QString& startFolder);

}  // namespace dufo::demo
