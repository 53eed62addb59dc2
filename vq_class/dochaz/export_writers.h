#pragma once
// Writers of an export result set (ExportSet: the rows of expX and the names of its columns).
// Each replaces the file atomically (a temporary file beside it renamed over it), so a failure
// leaves the old file or none; each returns false with a reason (not for the user).
//
// Values in the text formats: texts without trailing blanks, numbers with their field's decimals
// and a decimal comma (XML: a point), dates DD.MM.YYYY (XML: YYYY-MM-DD), date-times with the
// time, logicals "ANO"/"NE" (XML: true/false), a null or an empty date as nothing.
//
//   Xlsx  a spreadsheet package: the column names in row 1, then the values (platform/xlsx)
//   Csv   UTF-8 with a byte-order mark, CR LF, the names in the first line; a field holding a
//         comma, a quote or a line break is quoted, its quotes doubled (RFC 4180)
//   Html  exp_htm: an HTML table, UTF-8 declared, every value and the title escaped
//   Xml   UTF-8 declared; a root <data>, one <expx> per row, one element per column named by
//         the column name ("_" in front when it does not begin with a letter)
//   Txt   UTF-8, one line per row, values separated by tabs, no line of names (tabs and line
//         breaks inside a value become blanks)

#include "vq_class/dochaz/grid_export.h"

#include <QString>

namespace dufo::dochaz {

enum class ExportFormat { Unknown, Xlsx, Csv, Html, Xml, Txt };

// By the file's extension, letter case ignored: XLS and XLSX, CSV, HTM and HTML, XML, TXT.
ExportFormat formatOf(const QString& file);

bool writeXlsx(const ExportSet& set, const QString& file, QString* error = nullptr);
bool writeCsv(const ExportSet& set, const QString& file, QString* error = nullptr);
bool exp_htm(const ExportSet& set, const QString& file, const QString& title, QString* error = nullptr);
bool writeXml(const ExportSet& set, const QString& file, QString* error = nullptr);
bool writeTxt(const ExportSet& set, const QString& file, QString* error = nullptr);

// The writer of `format` (HTML titled `title`); false for Unknown.
bool writeExport(ExportFormat format, const ExportSet& set, const QString& file, const QString& title,
                 QString* error = nullptr);

}  // namespace dufo::dochaz
