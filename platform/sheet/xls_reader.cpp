// Old .xls workbooks (BIFF5 and BIFF8 in a compound file) through libfreexl.

#include "platform/sheet/sheet_impl.h"

#include <QFile>
#include <QLocale>
#include <freexl.h>

namespace dufo::sheet::detail {

namespace {

struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

// A binary double as the shortest decimal text that reads back as it (1234.5, not 1234.4999...).
Cell numberCell(double v)
{
    Cell c;
    if (auto d = parseStoredNumber(QString::number(v, 'g', QLocale::FloatingPointShortest))) {
        c.type = Cell::Type::Number;
        c.number = *d;
    } else {
        c.type = Cell::Type::Error;
        c.text = QStringLiteral("#NUM!");
    }
    return c;
}

}  // namespace

ReadResult readXls(const QString& path, const QString& name, const ReadOptions& options)
{
    Handle handle;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), &handle.h) != FREEXL_OK || !handle.h)
        return failure(ReadError::Unreadable, name);
    unsigned int sheets = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    int index = -1;
    for (unsigned int i = 0; i < sheets && i < 65535; ++i) {
        const char* sheetName = nullptr;
        if (freexl_get_worksheet_name(handle.h, (unsigned short)i, &sheetName) != FREEXL_OK || !sheetName)
            continue;
        if (QString::fromUtf8(sheetName).compare(options.sheetName, Qt::CaseInsensitive) == 0) {
            index = int(i);
            break;
        }
    }
    if (index < 0)
        return failure(ReadError::NoSheet, name, options.sheetName);
    if (freexl_select_active_worksheet(handle.h, (unsigned short)index) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK)
        return failure(ReadError::Unreadable, name);
    unsigned int lastRow = std::min<unsigned int>(rows, kMaxRow);
    if (options.maxRows > 0)
        lastRow = std::min<unsigned int>(lastRow, unsigned(options.maxRows));

    ReadResult result;
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned short c = 0; c < columns && c < kMaxColumn; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK)
                continue;
            Cell cell;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.type = Cell::Type::Number;
                cell.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell = numberCell(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value) {
                    cell.type = Cell::Type::Text;
                    cell.text = QString::fromUtf8(v.value.text_value).left(32767);
                }
                break;
            default:
                break;
            }
            if (cell.isEmpty())
                continue;
            if (result.sheet.cellCount() >= kMaxCells)
                return failure(ReadError::TooLarge, name);
            result.sheet.set(int(r) + 1, int(c) + 1, std::move(cell));
        }
    }
    return result;
}

}  // namespace dufo::sheet::detail
