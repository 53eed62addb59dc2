#pragma once
// The path box vq_getdir without its display: the short form of a path and what happens when the
// box is left or a folder has been chosen. Paths are stored as the settings store them
// ("HELP\", "..\DATA\"), upper case, with "\" between folders; "\" and "/" are read alike and
// names are found whatever their case.

#include "platform/value/value.h"

#include <QString>

namespace dufo {
class vq_proc;
}

namespace dufo::controls {

// mincesta: the trimmed upper-case path relative to `base` (the start folder) in its shortest
// form when a file or folder of that name exists (a folder with a closing "\"), else the
// trimmed upper-case path. A value that is not text gives " ".
QString mincesta(const Value& path, const QString& base);

// The box is left with `typed` in it: the value it holds afterwards. `soubor` is the file the
// box names (empty: a folder). Messages and the create question go through vq.
QString getdirLeave(vq_proc& vq, const QString& typed, const QString& soubor, const QString& base);

// A folder was chosen in the folder dialog: the text the box takes, or nullopt when the file
// named by `soubor` is missing there (the message has been shown; the box keeps its text).
std::optional<QString> getdirChosen(vq_proc& vq, const QString& folder, const QString& soubor,
                                    const QString& base);

}  // namespace dufo::controls
