#pragma once
// ZIP archives of one folder's files, stored under their bare names.
//
// Writing goes to "<archive>.tmp~" beside the archive, renamed over it only when every entry
// was added and the closed archive, opened again, holds each entry with the CRC of its source
// file. A failed write leaves an existing archive of that name as it was.
//
// Reading checks the whole archive before anything is written: every entry must be a bare file
// name (no "/", "\", "..", drive or absolute name, no folder entry, no symlink or other special
// file, not encrypted), must match one of the masks, no two names may differ only in case, and
// the sizes must stay under the cap. One bad entry refuses the archive.
//
// Errors: calls return false or nullopt and set *error (Czech, for the user); nothing throws.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dufo::zip {

// Progress of a long call: entry number (from 0), entry count, entry name.
using Progress = std::function<void(int index, int count, const QString& name)>;

struct SourceFile {
    QString name;  // entry name: a bare file name
    QString path;  // the file on disk
};

// Writes the archive at `path` with the files in order, deflated at `level` (0-9).
bool writeArchive(const QString& path, const std::vector<SourceFile>& files, int level, QString* error,
                  const Progress& progress = {});

struct Entry {
    QString name;
    std::uint64_t size = 0;  // uncompressed
    std::uint32_t crc = 0;
};

struct ReadRules {
    QStringList masks;                              // "*.DBF", "*.DC*" (case-insensitive)
    std::uint64_t maxTotal = 16ull << 30;           // sum of the uncompressed sizes
    std::uint64_t maxEntries = 100000;
};

// True when `name` is a bare file name that matches one of the masks (case-insensitive).
bool matchesMasks(const QString& name, const QStringList& masks);
// True when `name` can be a file of one folder: not empty, no separator, no "..", no control
// character, not "." .
bool isBareFileName(const QString& name);

// Lists the archive's entries after checking them all; nullopt with *error on the first refusal.
std::optional<std::vector<Entry>> checkArchive(const QString& path, const ReadRules& rules, QString* error);

// Checks the archive as checkArchive does, then writes every entry as a new file into `folder`
// (which must exist; an existing file of that name is an error), verifying each entry's size
// and CRC while it is written, and syncs the files. On failure the files it made are removed; a
// file system that runs out of space is told as that, not as a damaged entry.
bool extractArchive(const QString& path, const QString& folder, const ReadRules& rules, QString* error,
                    const Progress& progress = {});

// Extracts the one entry `name` (matched case-insensitively) into `folder`, as extractArchive.
bool extractEntry(const QString& path, const QString& name, const QString& folder, const ReadRules& rules,
                  QString* error);

}  // namespace dufo::zip
