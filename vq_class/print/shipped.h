#pragma once
// The files that ship inside the program: the layouts of rep/ and their catalogue, compiled in
// as resources. They are found wherever the program is started, after every folder of the
// installation, so that a file of the same name in the user's folders wins.

#include <QString>

#include <optional>

namespace dufo::print {

// The resource folder of the shipped layouts (":/rep").
QString shippedFolder();

// The shipped file of that name, matched without regard to case: only the last component of
// `name` counts ("reports\R2PASKY" finds R2PASKY), and `defaultSuffix` is added when it has no
// extension. nullopt when the program ships no such file.
std::optional<QString> shippedFile(const QString& name, const QString& defaultSuffix = {});

}  // namespace dufo::print
