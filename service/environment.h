#pragma once
// What the window "Informace o prostředí" shows about the workstation and the runtime, taken
// once when asked.

#include <QString>
#include <QtGlobal>

namespace dufo {

struct AppState;

struct EnvironmentInfo {
    QString runtimeCaption;  // "Verze" with the runtime's name
    QString runtimeVersion;
    QString drive;           // the root of the current folder's file system
    qint64 freeKb = 0;       // free bytes there / 1024
    QString currentFolder;
    QString resourceFile;    // the program file
    QString searchPath;      // the work folder and the company folder, as searched
    QString station;         // the workstation's network name
};

EnvironmentInfo environmentInfo(const AppState& app);

// A number in the mask "999 999 999 999": right-aligned in 15 characters, groups of three
// separated by a blank; a wider number is written in full.
QString freeSpaceText(qint64 kb);

}  // namespace dufo
