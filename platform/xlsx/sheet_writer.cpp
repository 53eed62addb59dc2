/*
 * Streams the records of a work area into an .xlsx file through libxlsxwriter, one row at a time.
 * writeSheet runs a Writer made for that single call: header() chooses the columns and their
 * formats and writes row 0, then rows() walks the area from the top and fills those columns, so
 * the order of the two is fixed. Failures collect in result_, where the first message wins, and
 * run() then closes the workbook and deletes the file. The walk moves the area's record position
 * and does not restore it.
 */
#include "platform/xlsx/sheet_writer.h"

#include "platform/table/engine/workarea.h"

#include <xlsxwriter.h>

#include <QFile>
#include <vector>

namespace dufo::xlsx {

namespace {

constexpr int kShortDateFormat = 14;  // the spreadsheet's built-in short date (m/d/yyyy)

enum class Kind { Text, Number, Date, Logical };

// One sheet column. `field` is the index in the work area, which runs ahead of the sheet column
// once a field has been left out; a null `format` means the workbook's default.
struct Column {
    int field = 0;
    Kind kind = Kind::Text;
    lxw_format* format = nullptr;
};

bool hasColumn(char type)
{
    switch (type) {
    case 'C': case 'N': case 'F': case 'I': case 'Y': case 'D': case 'T': case 'L':
        return true;
    default:
        return false;
    }
}

// Called after hasColumn() has accepted the type, so the default case stands for 'C'.
Kind kindOf(char type)
{
    switch (type) {
    case 'N': case 'F': case 'I': case 'Y':
        return Kind::Number;
    case 'D': case 'T':
        return Kind::Date;
    case 'L':
        return Kind::Logical;
    default:
        return Kind::Text;
    }
}

const char* numberFormat(const FieldDef& f)
{
    if (f.type == 'I')
        return "#0";
    if (f.type == 'Y')
        return "#,##0.00";
    // Affects the display alone: a field with 5 decimals shows 3, while the cell keeps the number
    // it was given.
    switch (f.decimals) {
    case 0: return "#0";
    case 1: return "#,##0.0";
    case 2: return "#,##0.00";
    default: return "#,##0.000";
    }
}

class Writer {
public:
    Writer(WorkArea& area, const SheetOptions& o) : area_(area), o_(o) {}

    SheetResult run(const QString& path)
    {
        SheetResult r = write(path);
        if (!r.ok) {
            // wb_ is still set when writing stopped before the close. Closing frees the workbook
            // but also writes a file, so the removal has to come after it.
            if (wb_)
                workbook_close(wb_);
            wb_ = nullptr;
            QFile::remove(path);
        }
        return r;
    }

private:
    SheetResult write(const QString& path)
    {
        const QByteArray file = QFile::encodeName(path);
        const QByteArray tmp = QFile::encodeName(o_.tmpFolder);
        lxw_workbook_options opt{};
        // In this mode the library keeps just the current row in memory and flushes it when a
        // later row begins, so cells must be written in ascending row order.
        opt.constant_memory = LXW_TRUE;
        opt.tmpdir = o_.tmpFolder.isEmpty() ? nullptr : const_cast<char*>(tmp.constData());
        wb_ = workbook_new_opt(file.constData(), &opt);
        if (!wb_)
            return fail(QStringLiteral("workbook_new"));
        ws_ = workbook_add_worksheet(wb_, o_.sheetName.toUtf8().constData());
        if (!ws_)
            return fail(QStringLiteral("workbook_add_worksheet"));
        if (!header() || !rows())
            return result_;
        const lxw_error e = workbook_close(wb_);
        // workbook_close frees the workbook even when it reports an error; clearing the pointer
        // first keeps run() from closing it twice.
        wb_ = nullptr;
        if (e != LXW_NO_ERROR)
            return fail(QString::fromUtf8(lxw_strerror(e)));
        result_.ok = true;
        return result_;
    }

    SheetResult fail(const QString& text)
    {
        result_.ok = false;
        // Keeps the first message, the one nearest the cause.
        if (result_.error.isEmpty())
            result_.error = text;
        return result_;
    }

    bool check(lxw_error e)
    {
        if (e == LXW_NO_ERROR)
            return true;
        fail(QString::fromUtf8(lxw_strerror(e)));
        return false;
    }

    // Null means the default format, returned when Plain asks for nothing special. An index of 0
    // stands for no built-in format. The workbook owns the formats and frees them on close.
    lxw_format* format(const char* numFormat, int index, bool bold)
    {
        if (plain() && !numFormat && index == 0 && !bold)
            return nullptr;
        lxw_format* f = workbook_add_format(wb_);
        if (!plain())
            format_set_font_size(f, 8);
        if (bold)
            format_set_bold(f);
        if (numFormat)
            format_set_num_format(f, numFormat);
        if (index)
            format_set_num_format_index(f, uint8_t(index));
        return f;
    }

    bool plain() const { return o_.style == SheetStyle::Plain; }

    bool header()
    {
        lxw_format* head = format(nullptr, 0, !plain());
        lxw_format* text = format(nullptr, 0, false);
        lxw_format* date = format(nullptr, kShortDateFormat, false);
        const QList<FieldDef>& fields = area_.fields();
        for (int i = 0; i < fields.size(); ++i) {
            const FieldDef& f = fields[i];
            if (!hasColumn(f.type)) {
                if (!plain() && o_.unknownType)
                    o_.unknownType(f.name, QChar::fromLatin1(f.type));
                continue;
            }
            Column c{i, kindOf(f.type), text};
            if (c.kind == Kind::Date)
                c.format = date;
            else if (c.kind == Kind::Number && !plain())
                c.format = format(numberFormat(f), 0, false);
            else if (c.kind == Kind::Number)
                c.format = nullptr;
            columns_.push_back(c);
            // Header texts are looked up by field index, not by sheet column. With fields of types
            // C, M, N the third goes to sheet column 1 but takes headers[2].
            const QString name = o_.headers.value(i).isEmpty() ? f.name : o_.headers.value(i);
            if (!check(worksheet_write_string(ws_, 0, lxw_col_t(columns_.size() - 1), name.toUtf8().constData(), head)))
                return false;
        }
        return true;
    }

    bool cell(lxw_row_t row, lxw_col_t col, const Column& c, const Value& v)
    {
        // libxlsxwriter skips a blank cell that has no format, so in Plain a null text, number or
        // logical leaves no cell at all.
        if (v.isNull())
            return check(worksheet_write_blank(ws_, row, col, c.format));
        switch (c.kind) {
        case Kind::Text:
            return check(worksheet_write_string(ws_, row, col, v.text().toUtf8().constData(), c.format));
        case Kind::Number:
            return check(worksheet_write_number(ws_, row, col, v.number().toDoubleAtEdge(), c.format));
        case Kind::Date: {
            // The time of day of a DateTime is dropped.
            const QDate d = v.type() == Value::Type::DateTime ? v.dateTime().date() : v.date();
            if (!d.isValid())
                return check(worksheet_write_blank(ws_, row, col, c.format));
            return check(worksheet_write_number(ws_, row, col, excelDayNumber(d), c.format));
        }
        case Kind::Logical:
            if (plain())
                return check(worksheet_write_boolean(ws_, row, col, v.logical(), c.format));
            return check(worksheet_write_string(ws_, row, col, v.logical() ? "PRAVDA" : "NEPRAVDA", c.format));
        }
        return true;
    }

    bool rows()
    {
        // fail() returns a SheetResult; the comma operator discards it and yields the false that
        // this method returns.
        if (!area_.goTop())
            return fail(area_.lastError()), false;
        lxw_row_t row = 1;
        while (!area_.eof()) {
            for (std::size_t col = 0; col < columns_.size(); ++col) {
                // An absent optional is a read error; a null field arrives as a Value whose
                // isNull() is true.
                const std::optional<Value> v = area_.value(columns_[col].field);
                if (!v)
                    return fail(area_.lastError()), false;
                if (!cell(row, lxw_col_t(col), columns_[col], *v))
                    return false;
            }
            ++result_.rows;
            // `row` counts from 0 with the header at 0, so the first record, at 1, is reported as
            // 2.
            if (o_.rowWritten)
                o_.rowWritten(int(row) + 1);
            ++row;
            // A false from skip is expected on reaching the end; it is an error only while the
            // area is not at eof.
            if (!area_.skip(1) && !area_.eof())
                return fail(area_.lastError()), false;
        }
        return true;
    }

    WorkArea& area_;
    const SheetOptions& o_;
    lxw_workbook* wb_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
    std::vector<Column> columns_;
    SheetResult result_;
};

}  // namespace

int excelDayNumber(const QDate& date)
{
    // 1 March 1900 is 59 days after 1 January, giving 61; 1 January 2000 gives 36524 + 2 = 36526.
    // An invalid date would give 2, since daysTo returns 0 for it, so cell() tests validity first.
    return int(QDate(1900, 1, 1).daysTo(date)) + 2;
}

SheetResult writeSheet(WorkArea& area, const QString& path, const SheetOptions& options)
{
    return Writer(area, options).run(path);
}

}  // namespace dufo::xlsx
