#pragma once
// One worksheet of a spreadsheet file, read by its name: an .xlsx package (shared strings,
// inline strings, numbers, logicals, cell references) or an old .xls workbook (BIFF, by libfreexl).
// The kind is told by the file's first bytes, not by its name.
//
//   auto r = sheet::readSheet(path);            // the sheet "List1"
//   if (!r.ok()) { show r.message; return; }
//   r.sheet.cell(3, 1).number                   // row 3, column A (both from 1)
//
// Files come from outside: every size is capped, nothing is evaluated (formulas are read as
// their cached values), and a broken file gives a Czech message, never a crash or a throw.

#include "platform/value/decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace dufo::sheet {

struct Cell {
    // Date only when the reading asks for dates (ReadOptions::dates).
    enum class Type { Empty, Number, Text, Logical, Error, Date };
    Type type = Type::Empty;
    Decimal number;   // Number; Logical as 1 or 0; Date: the stored serial number (XLSX)
    QString text;     // Text; the error code ("#DIV/0!") for Error; Date: ISO 8601
    QDateTime date;   // Date: the day and time; a date without a time is at midnight

    bool isEmpty() const { return type == Type::Empty; }
};

class Sheet {
public:
    // Row and column from 1; a cell never set is empty.
    Cell cell(int row, int column) const;
    void set(int row, int column, Cell cell);
    int rowCount() const { return rows_; }       // the highest row that holds a cell
    int columnCount() const { return columns_; }
    qsizetype cellCount() const { return cells_.size(); }

private:
    QHash<quint64, Cell> cells_;
    int rows_ = 0;
    int columns_ = 0;
};

enum class ReadError { None, Missing, Unreadable, NoSheet, TooLarge };

struct ReadOptions {
    QString sheetName = QStringLiteral("List1");   // compared without regard to case
    bool firstSheet = false;                        // the workbook's first sheet, whatever its name
    bool dates = false;                             // number cells formatted as dates come as Date
    int maxRows = 0;                                // rows past it are skipped; 0 = every row
};

struct ReadResult {
    ReadError error = ReadError::None;
    QString message;   // Czech, for the user
    Sheet sheet;
    bool ok() const { return error == ReadError::None; }
};

ReadResult readSheet(const QString& path, const ReadOptions& options = {});

// The same from bytes already read (an .xlsx package or an .xls compound file); `name` is the
// file name for the messages.
ReadResult readSheetBytes(const QByteArray& bytes, const QString& name, const ReadOptions& options = {});

// A number as an XLSX cell stores it ("1234.5", "-1.25E-3"), exactly; nullopt for anything else.
std::optional<Decimal> parseStoredNumber(QStringView text);

}  // namespace dufo::sheet
