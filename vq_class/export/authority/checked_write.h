#pragma once
// The checked write of a finished file: a temporary file in the target's folder, the bytes
// written, flushed to the disk (fsync), then renamed over the target and the folder synced. The
// old file is replaced only when all of that succeeded; on any failure the temporary file is
// removed, the old file stays as it was, and the reason is returned in Czech.

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

namespace dufo::authority {

bool writeChecked(const QString& target, const QByteArray& bytes, QString* error = nullptr);

// The system call that writes the temporary file's bytes (write(2)); tests put a failing one
// here (a full disk) and restore it with an empty function.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;
void setWriteCall(WriteCall call);

}  // namespace dufo::authority
