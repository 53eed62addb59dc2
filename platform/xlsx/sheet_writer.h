#pragma once
// A work area (a table or a temporary result set) written to an .xlsx worksheet: a header row of
// field names, then one row per visible record from the top in the area's order and filter.
//
// Formatted (the spreadsheet export): header cells bold, every cell font size 8. Columns for the
// field types C, N (and F), I, Y, D, T and L, in field order; a field of any other type (memo,
// binary, double, general ...) is left out without a gap and reported once through
// `unknownType`. Cells:
//   C         the text as stored, trailing blanks kept; always a string cell, never a formula
//   N, F      the number; "#0", "#,##0.0", "#,##0.00" or "#,##0.000" by 0, 1, 2, 3+ decimals
//   I         the number, "#0";   Y  the number, "#,##0.00"
//   D, T      the day number (excelDayNumber) in the spreadsheet's short-date format; an empty
//             date is a blank cell in that format
//   L         the text "PRAVDA" or "NEPRAVDA"
//   a null value is a blank cell in the column's format.
// Plain (the table runtime's copy): the header without formatting, numbers without a number
// format, dates in the short-date format, logicals as logical cells; other types left out
// silently.
//
// Numbers leave the exact decimal at this edge: a cell holds a binary double by the file format.
// Nothing throws; the first failure ends the writing and is returned.

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace dufo {
class WorkArea;
}

namespace dufo::xlsx {

enum class SheetStyle { Formatted, Plain };

struct SheetOptions {
    SheetStyle style = SheetStyle::Formatted;
    QString sheetName = QStringLiteral("List1");
    // A field whose type has no column (Formatted only), with its type letter.
    std::function<void(const QString& field, QChar type)> unknownType;
    // After each data row, with its sheet row number (2 for the first record).
    std::function<void(int sheetRow)> rowWritten;
    // Folder for the writer's own temporary files (empty: the system's).
    QString tmpFolder;
    // The header text of each field by field index (missing or empty: the field's name).
    QStringList headers;
};

struct SheetResult {
    bool ok = false;
    int rows = 0;       // data rows written
    QString error;      // the writer's or the table's message (not for the user)
};

// Writes the sheet to a new .xlsx file at `path` (replaced when it exists); after a failure
// nothing is left there.
SheetResult writeSheet(WorkArea& area, const QString& path, const SheetOptions& options = {});

// The spreadsheet's day number of a date: the days from 1 January 1900 plus 2, which is the
// serial number of every date from 1 March 1900 on (the spreadsheet counts a 29 February 1900).
int excelDayNumber(const QDate& date);

}  // namespace dufo::xlsx
