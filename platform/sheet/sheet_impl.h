#pragma once
// Inside the sheet reader: the two formats and the shared limits and messages.

#include "platform/sheet/sheet.h"

namespace dufo::sheet::detail {

constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;    // the file as read
constexpr qint64 kMaxPartBytes = 128ll * 1024 * 1024;   // one unpacked part of a package
constexpr qsizetype kMaxCells = 2'000'000;              // cells kept
constexpr int kMaxRow = 1'048'576;
constexpr int kMaxColumn = 16'384;

ReadResult readXlsx(const QByteArray& bytes, const QString& name, const ReadOptions& options);
ReadResult readXls(const QString& path, const QString& name, const ReadOptions& options);

ReadResult failure(ReadError error, const QString& name, const QString& sheetName = {});

// "2025-03-05" or "2025-03-05T10:30:00" as a date and time; invalid for anything else.
QDateTime dateOfText(const QString& iso);
// A spreadsheet's serial day number (1 is 1 January 1900, with the leap day 1900 it counts) as
// a date and time to the second; invalid out of range.
QDateTime dateOfSerial(const Decimal& serial);
// Whether a number format shows a date: the built-in date formats, or a format code with a day,
// month or year outside quotes and brackets.
bool isDateFormat(int id, const QString& code);

// "A1" style reference to row and column (from 1); false when it is not one.
bool parseReference(QStringView ref, int* row, int* column);

}  // namespace dufo::sheet::detail
