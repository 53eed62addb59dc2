#pragma once
// A workbook from a work area to its file, with or without an opening password.
//
//   auto pkg = buildWorkbook(area, options);          // in a private temporary folder
//   saveWorkbook(pkg->bytes, "/x/EXPORT.xlsx", pw);   // encrypted when pw is not empty
//
// The plain package exists on disk only in a private temporary folder (mode 0700) while the
// writer builds it, and is removed before buildWorkbook returns. The target is written
// atomically (a temporary file beside it renamed over it), so a failed save leaves no file or
// the old one. The bytes are checked (a complete package, or a complete encrypted compound
// file) before they are written, and read back and compared after.

#include "platform/xlsx/sheet_writer.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace dufo::xlsx {

struct Workbook {
    QByteArray bytes;   // the .xlsx package
    SheetResult sheet;
};

// The package of the work area's sheet, built in options.tmpFolder (which must then be private to
// the caller) or in a private temporary folder of its own; nullopt when writing failed (the
// reason in *failure).
std::optional<Workbook> buildWorkbook(WorkArea& area, const SheetOptions& options = {},
                                      SheetResult* failure = nullptr);

// Writes `package` to `path` (an empty password: as it is; else encrypted under the password)
// and checks the file. false with *error (not for the user) when any step failed.
bool saveWorkbook(const QByteArray& package, const QString& path, const QString& password,
                  QString* error = nullptr);

// Whether the file at `path` is a complete spreadsheet package (a ZIP archive whose entries are
// consistent, with [Content_Types].xml and xl/workbook.xml).
bool isWorkbookPackage(const QString& path);
bool isWorkbookPackage(const QByteArray& bytes);

}  // namespace dufo::xlsx
