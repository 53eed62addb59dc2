#pragma once
// File names as settings and tables store them: "\" or "/" as the folder separator, any case.
//
// Resolution walks the given path one component at a time. Each component is looked up in the
// folder reached so far: the exact spelling first, then a case-insensitive match (the first in
// name order when several differ only in case). Nothing is searched outside the folders the path
// names: no search path, no recursion; "." is skipped and ".." goes to the parent, as written.
// A relative path starts at `baseDir` (the current folder when empty).

#include <QString>
#include <optional>

namespace dufo::paths {

// "DATA\PRAC" -> "DATA/PRAC"; repeated separators collapse.
QString normalizeSeparators(const QString& name);

// Appends "." + suffix when the last component has no extension ("prac" -> "prac.dbf").
QString withDefaultSuffix(const QString& name, const QString& suffix);

// The existing file or folder the name denotes ("DATA\PRAC" finds data/prac.dbf when
// defaultSuffix is "dbf"). nullopt when some component does not exist.
std::optional<QString> resolveExisting(const QString& name, const QString& baseDir = {},
                                       const QString& defaultSuffix = {});

// The path at which to create a file: the folders resolved as above (they must exist), the last
// component as written, unless a file differing only in case exists (then that file).
std::optional<QString> resolveForCreate(const QString& name, const QString& baseDir = {},
                                        const QString& defaultSuffix = {});

// For names from outside input (import files, archive entries, FTP listings): like
// resolveExisting, but the name must stay inside baseDir: no absolute path, no drive prefix, no
// ".." component, no NUL, and no symbolic link on the way that leads out of baseDir. nullopt
// otherwise.
std::optional<QString> resolveInside(const QString& baseDir, const QString& name,
                                     const QString& defaultSuffix = {});
// The same for a file to be written (an archive entry restored, a file fetched): like
// resolveForCreate, with the folders and any existing entry of that name inside baseDir.
std::optional<QString> resolveForCreateInside(const QString& baseDir, const QString& name,
                                              const QString& defaultSuffix = {});

// The last component of a path ("/d/PRAC.DBF" -> "PRAC.DBF") and the folder before it ("/d";
// "." for a bare name, "/" at the root), as QFileInfo gives them, without touching the disk.
QString fileNameOf(const QString& path);
QString folderOf(const QString& path);

// A file beside `path` with the same stem and another extension, found case-insensitively
// ("/d/PRAC.DBF", "fpt" finds "/d/prac.fpt"). nullopt when there is none.
std::optional<QString> sibling(const QString& path, const QString& extension);

}  // namespace dufo::paths
