/*
 * Opens a spreadsheet from a path or from bytes and keeps its cells in a hash under one 64-bit key
 * per position. readSheet checks presence and size, then looks at the first bytes: a compound file
 * goes to detail::readXls by its path, and the rest is read into memory for readSheetBytes, which
 * hands a zip to detail::readXlsx. The two format readers lean on the helpers here for cell
 * references, dates and failure results. parseStoredNumber turns stored text into a Decimal
 * without passing through a double.
 */
#include "platform/sheet/sheet.h"

#include "platform/sheet/sheet_impl.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace dufo::sheet {

namespace {
// The casts to quint32 keep a negative column from spreading its sign bits over the row half. Row
// 3, column 1 gives 0x300000001.
quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

bool isZip(const QByteArray& head) { return head.startsWith("PK\x03\x04"); }
bool isCompoundFile(const QByteArray& head) { return head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"); }
}  // namespace

Cell Sheet::cell(int row, int column) const { return cells_.value(key(row, column)); }

void Sheet::set(int row, int column, Cell cell)
{
    if (row < 1 || column < 1)
        return;
    if (cell.isEmpty()) {
        cells_.remove(key(row, column));
        return;
    }
    cells_.insert(key(row, column), std::move(cell));
    rows_ = std::max(rows_, row);
    columns_ = std::max(columns_, column);
}

namespace detail {

ReadResult failure(ReadError error, const QString& name, const QString& sheetName)
{
    ReadResult r;
    r.error = error;
    switch (error) {
    case ReadError::None:
        break;
    case ReadError::Missing:
        r.message = QStringLiteral("Soubor %1 nebyl nalezen.").arg(name);
        break;
    case ReadError::Unreadable:
        r.message = QStringLiteral("Soubor %1 není čitelný sešit XLS ani XLSX.").arg(name);
        break;
    case ReadError::NoSheet:
        // Both names go in with one arg call, so a %2 inside the file name is not taken for the
        // sheet's place.
        r.message = QStringLiteral("V sešitu %1 není list %2.").arg(name, sheetName);
        break;
    case ReadError::TooLarge:
        r.message = QStringLiteral("Sešit %1 je příliš velký pro načtení.").arg(name);
        break;
    }
    return r;
}

QDateTime dateOfText(const QString& iso)
{
    if (iso.size() == 10)
        return QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0));
    // Characters past the seconds, such as a fraction or a zone, are cut off before parsing.
    const QDateTime t = QDateTime::fromString(iso.left(19), Qt::ISODate);
    return t.isValid() ? t : QDateTime();
}

QDateTime dateOfSerial(const Decimal& serial)
{
    if (serial.isNegative() || serial > Decimal(2958465))   // 31 December 9999
        return {};
    const qint64 days = serial.trunc().toInt64();
    // A fraction just under a full day can round to 86400 seconds; the min below holds it at
    // 23:59:59 instead of moving to the next day.
    const qint64 seconds = ((serial - Decimal(days)) * Decimal(86400)).round().toInt64();
    // day 60 is the 29 February 1900 that never was; the days after it count one too many
    const QDate base = days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return QDateTime(base.addDays(days), QTime(0, 0)).addSecs(std::min<qint64>(seconds, 86399));
}

bool isDateFormat(int id, const QString& code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    // Letters count only outside quotes, brackets and backslash escapes: [Red]0.00 has a d in its
    // bracket and is no date, while yyyy-mm-dd is one at its first letter.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\')
            ++i;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = std::max(bracket - 1, 0);
        else if (bracket == 0 && (c.toLower() == u'd' || c.toLower() == u'm' || c.toLower() == u'y'))
            return true;
    }
    return false;
}

// The outputs are written only on success; readCells counts on its own column staying as it was
// after a broken reference.
bool parseReference(QStringView ref, int* row, int* column)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // Letters are digits of base 26 from 1 to 26: AB is 1 * 26 + 2 = 28. The limit is tested
        // at each letter, so a long run cannot overflow.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxColumn)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        const char16_t ch = ref[i].unicode();
        if (ch < '0' || ch > '9')
            return false;
        r = r * 10 + (ch - '0');
        if (r > kMaxRow)
            return false;
    }
    if (r < 1)
        return false;
    *row = int(r);
    *column = int(c);
    return true;
}

}  // namespace detail

std::optional<Decimal> parseStoredNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    Decimal::Mantissa mantissa = 0;
    int digits = 0;       // significant digits kept
    int scale = 0;        // digits after the point
    int dropped = 0;      // integer digits past the kept ones (a power of ten)
    bool any = false, point = false;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9')
            break;
        any = true;
        // Leading zeros take no place among the 36 digits, but after the point they still count in
        // scale: 0.0012 gives mantissa 12, scale 4.
        if (mantissa == 0 && ch == '0') {
            if (point)
                ++scale;
            continue;
        }
        if (digits < 36) {
            mantissa = mantissa * 10 + (ch - '0');
            ++digits;
            if (point)
                ++scale;
        } else if (!point) {
            ++dropped;
        }
    }
    if (!any)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            expNegative = text[i++] == u'-';
        bool expAny = false;
        for (; i < text.size(); ++i) {
            const char16_t ch = text[i].unicode();
            if (ch < '0' || ch > '9')
                return std::nullopt;
            expAny = true;
            // The cap keeps a long exponent from overflowing int.
            exponent = std::min(exponent * 10 + (ch - '0'), 10000);
        }
        if (!expAny)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    // -1.25E-3 has mantissa 125, scale 2 and exponent -3, so the exponent becomes -5 and the
    // result -0.00125.
    exponent += dropped;
    exponent -= scale;   // value = mantissa * 10^exponent
    if (mantissa == 0)
        return Decimal(0);
    // Move powers of ten into the mantissa while it stays within 10^36.
    while (exponent > 0) {
        // The product is 10^35: a mantissa below it can take one more factor of ten. 1e35 still
        // fits, 1e36 gives nullopt.
        if (mantissa >= Decimal::Mantissa(1000000000000000000ll) * Decimal::Mantissa(100000000000000000ll))
            return std::nullopt;
        mantissa *= 10;
        --exponent;
    }
    // Too many decimals: round half away to kMaxScale.
    while (exponent < -Decimal::kMaxScale) {
        const int last = int(mantissa % 10);
        mantissa /= 10;
        if (last >= 5)
            ++mantissa;
        ++exponent;
        if (mantissa == 0)
            return Decimal(0);
    }
    if (negative)
        mantissa = -mantissa;
    return Decimal::fromMantissa(mantissa, -exponent);
}

ReadResult readSheetBytes(const QByteArray& bytes, const QString& name, const ReadOptions& options)
{
    if (bytes.size() > detail::kMaxFileBytes)
        return detail::failure(ReadError::TooLarge, name);
    if (isZip(bytes))
        return detail::readXlsx(bytes, name, options);
    if (!isCompoundFile(bytes))
        return detail::failure(ReadError::Unreadable, name);
    // The BIFF reader takes a path: a private copy.
    QTemporaryFile copy;
    // The flush matters: readXls opens the file by name and would miss bytes still in this
    // object's buffer. The copy lives until readXls returns, and its destructor then removes it.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return detail::failure(ReadError::Unreadable, name);
    return detail::readXls(copy.fileName(), name, options);
}

ReadResult readSheet(const QString& path, const ReadOptions& options)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return detail::failure(ReadError::Missing, name.isEmpty() ? path : name);
    if (file.size() > detail::kMaxFileBytes)
        return detail::failure(ReadError::TooLarge, name);
    if (!file.open(QIODevice::ReadOnly))
        return detail::failure(ReadError::Unreadable, name);
    // peek leaves the position at the start, so the read below still begins with the first byte.
    const QByteArray head = file.peek(8);
    if (isCompoundFile(head)) {
        file.close();
        return detail::readXls(path, name, options);
    }
    // One byte over the limit is asked for, so a file that grew after the size check comes back
    // too long and readSheetBytes refuses it as TooLarge.
    const QByteArray bytes = file.read(detail::kMaxFileBytes + 1);
    return readSheetBytes(bytes, name, options);
}

}  // namespace dufo::sheet
