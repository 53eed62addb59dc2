#pragma once
// The folders of an installation under its start folder.

#include <QString>

namespace dufo {

struct Installation {
    QString startFolder;   // icesty.cfg, chyby.!!!, LOGIN.CFG live here
    QString settingsFolder() const { return startFolder + QStringLiteral("/DATA_NAST"); }
    QString companyFolder() const { return startFolder + QStringLiteral("/DATA"); }
    QString workFolder() const { return startFolder + QStringLiteral("/PRAC"); }

    // Creates the folders that are missing; false (with *error) when one cannot be made.
    bool ensureFolders(QString* error = nullptr) const;
};

// The demo installation's start folder: $DUFO_DEMO_DIR, else ~/.local/share/dufo/demo.
QString demoStartFolder();

}  // namespace dufo
