#pragma once
// The folder globals of start-up: their defaults, icesty.cfg over them, the "/I" switch of the
// folder dialog, the derived globals, and the path and version helpers (the folders as paths:
// vq_class/folders.h).

#include "vq_class/folders.h"

#include <QString>
#include <QtGlobal>

namespace dufo {

struct AppState;

// ccfnas "DATA_NAST\", ccfdef "DATA_DEF\", ccfcis "DATA\", ccfimp "IMPORT\", ccfexp "EXPORT\",
// ccfrep "REP\", ccfzal "ZAL\", ccfexe "", ccfhlp "help\dufo.chm", ccfcfi 0.
void setFolderDefaults(AppState& app);

// Reads the saved folder variables over the globals. A text global takes only a stored text and
// ccfcfi only a whole number 0 to 9; any other stored value is ignored and the global keeps what
// it had. False when the file is missing or unreadable (nothing changed then).
bool readFolderSettings(AppState& app, const QString& file);
// Writes every folder global (the ten edited ones and ccfuzi), replacing the file.
bool writeFolderSettings(const AppState& app, const QString& file);
// The file of the start folder: icesty.cfg.
QString folderSettingsFile(const AppState& app);

// Whether the start argument asks for the folder dialog: it begins with "/I" in either case.
bool asksForFolderSettings(const QString& argument);

// ccfcis trimmed and ended with a backslash; ccfuzi, cappuziv and cesta_h from ccfnas.
void deriveFolders(AppState& app);

// The parent folder of `path`, with a trailing backslash; "" when it has none.
// "C:\DATA\DATA_NAST\" -> "C:\DATA\", "DATA_NAST\" -> "".
QString vrat_cestu_h(const QString& path);

// A version text a.b.c as a * 1000000 + b * 1000 + c ("9.25.10" -> 9025010); each part is the
// leading digits of at most three characters. One dot: a * 1000000 + b * 1000; no dot: the
// text's whole number times 1000000.
qint64 trverze(const QString& version);

}  // namespace dufo
