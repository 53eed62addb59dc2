/*
 * Writes the rows of an export set to a workbook, CSV, HTML, XML or tab-separated text file.
 * formatOf picks the format from the file name and writeExport passes the set to the matching
 * writer. The four text writers share one path: eachRow walks the work area, text() turns each
 * value into a string, and save() stores the finished bytes. The workbook goes through the xlsx
 * library instead. Names, fields and row values are matched by position, so they must be in the
 * same order. The text writers move the area's current row and do not put it back.
 */
#include "vq_class/dochaz/export_writers.h"

#include "platform/table/engine/workarea.h"
#include "platform/xlsx/workbook_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringBuilder>
#include <QXmlStreamWriter>

#include <functional>
#include <optional>
#include <vector>

namespace dufo::dochaz {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Czech serves CSV, HTML and plain text with dates as 31.12.2024 and ANO or NE; Xml gives
// 2024-12-31 and true or false.
enum class Style { Czech, Xml };

QString rightTrimmed(const QString& s)
{
    // Only the end is trimmed; leading blanks are part of the value.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

// A value as the text formats write it.
QString text(const FieldDef& f, const Value& v, Style style)
{
    // A null gives empty text, so it stays distinct from zero or NE.
    if (v.isNull())
        return {};
    const bool xml = style == Style::Xml;
    switch (f.type) {
    case 'C':
        return rightTrimmed(v.text());
    // Unlike type C, this text keeps its trailing blanks and its line breaks.
    case 'M':
        return v.text();
    case 'N': case 'F': case 'B': case 'Y': case 'I': {
        const int places = f.type == 'Y' ? 4 : f.type == 'I' ? 0 : f.decimals;
        const Decimal d = v.number();
        return xml ? d.toString(places) : d.format(places, false);
    }
    case 'D':
        // An empty date becomes empty text.
        if (!v.date().isValid())
            return {};
        return v.date().toString(xml ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
    case 'T':
        if (!v.dateTime().isValid())
            return {};
        return v.dateTime().toString(xml ? QStringLiteral("yyyy-MM-ddTHH:mm:ss") : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case 'L':
        return xml ? (v.logical() ? QStringLiteral("true") : QStringLiteral("false"))
                   : (v.logical() ? QStringLiteral("ANO") : QStringLiteral("NE"));
    default:
        return v.toText();
    }
}

// Calls `row` with each row of the set from the top; false with *error when reading failed.
bool eachRow(const ExportSet& set, const std::function<void(const std::vector<Value>&)>& row, QString* error)
{
    // The area and `error` are used unchecked here: writeExport refuses a null area, and save()
    // supplies a valid error pointer.
    WorkArea& a = *set.area;
    if (!a.goTop())
        return *error = a.lastError(), false;
    while (!a.eof()) {
        const std::optional<std::vector<Value>> values = a.values();
        // Values are fetched as a whole row; a failed read stops the export, and the comma
        // expression sets the message and returns false.
        if (!values)
            return *error = a.lastError(), false;
        row(*values);
        if (!a.skip(1))
            return *error = a.lastError(), false;
    }
    return true;
}

// Writes the bytes that `build` gives to `file`, replacing it atomically.
bool save(const QString& file, const std::function<bool(QByteArray&, QString*)>& build, QString* error)
{
    QString why;
    // Lets the builders write a message even when the caller passed no error pointer.
    QString* err = error ? error : &why;
    QByteArray bytes;
    // The content is built completely in memory before the file is opened, so a failed read leaves
    // an existing file as it was.
    if (!build(bytes, err))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return *err = out.errorString(), false;
    // QSaveFile writes to a temporary file that replaces the target only in commit(); after a
    // short write it is discarded.
    if (out.write(bytes) != bytes.size() || !out.commit())
        return *err = out.errorString(), false;
    return true;
}

QString csvField(const QString& s)
{
    // Only a comma, a quote or a line break forces quoting. Inner quotes are doubled, so a"b
    // becomes "a""b".
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r')))
        return s;
    QString quoted = s;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString htmlEscaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    // Escaping character by character in one pass means that the "&" of an inserted entity is not
    // escaped again.
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString htmlCell(const FieldDef& f, const Value& v)
{
    switch (f.type) {
    case 'C': case 'N': case 'F': case 'B': case 'I': case 'Y': case 'D': case 'L': break;
    default: return QStringLiteral("<td>\?\?\?</td>");
    }
    // Leading blanks go too, because the cell's alignment places the text.
    const QString t = htmlEscaped(text(f, v, Style::Czech).trimmed());
    if (f.type == 'C' || f.type == 'D' || f.type == 'L')
        return QStringLiteral("<td>") + t + QStringLiteral("</td>");
    return QStringLiteral("<td align=\"right\">") + t + QStringLiteral("</td>");
}

// Drops what XML 1.0 cannot carry (controls but tab, LF and CR; lone surrogates; U+FFFE/FFFF).
QString xmlSafe(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A valid pair is copied whole and its second half skipped, so any surrogate that reaches
        // the test below stands alone.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
            continue;
        }
        const ushort u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD))
            continue;
        out += c;
    }
    return out;
}

// A column name as an XML element name (column names hold letters, digits and "_").
QString elementName(const QString& column)
{
    // An element name may not start with a digit, so "1ROK" becomes "_1ROK"; an empty name becomes
    // "_".
    return column.isEmpty() || !(column[0].isLetter() || column[0] == QLatin1Char('_')) ? QLatin1Char('_') + column
                                                                                       : column;
}

}  // namespace

ExportFormat formatOf(const QString& file)
{
    // Only the part after the last dot counts, whatever its case: "vypis.2024.csv" is CSV. XLS and
    // XLSX both lead to the same workbook writer.
    const QString ext = QFileInfo(file.trimmed()).suffix().toUpper();
    if (ext == u"XLS" || ext == u"XLSX")
        return ExportFormat::Xlsx;
    if (ext == u"CSV")
        return ExportFormat::Csv;
    if (ext == u"HTM" || ext == u"HTML")
        return ExportFormat::Html;
    if (ext == u"XML")
        return ExportFormat::Xml;
    if (ext == u"TXT")
        return ExportFormat::Txt;
    return ExportFormat::Unknown;
}

bool writeXlsx(const ExportSet& set, const QString& file, QString* error)
{
    xlsx::SheetOptions o;
    o.style = xlsx::SheetStyle::Plain;
    // The header row takes the set's names rather than the names of the area's fields.
    o.headers = set.names;
    xlsx::SheetResult failure;
    const std::optional<xlsx::Workbook> wb = xlsx::buildWorkbook(*set.area, o, &failure);
    // The reason comes back in `failure` and is copied only when the caller wants it.
    if (!wb) {
        if (error)
            *error = failure.error;
        return false;
    }
    return xlsx::saveWorkbook(wb->bytes, file, QString(), error);
}

bool writeCsv(const ExportSet& set, const QString& file, QString* error)
{
    return save(
        file,
        [&](QByteArray& bytes, QString* err) {
            const QList<FieldDef>& fields = set.area->fields();
            QStringList line;
            for (const QString& n : set.names)
                line << csvField(n);
            // The leading U+FEFF becomes the UTF-8 byte order mark, by which spreadsheet programs
            // recognise the encoding. Column names are quoted by the same rule as values.
            QString out = QChar(0xFEFF) + line.join(QLatin1Char(',')) + kCrLf;
            const bool ok = eachRow(
                set,
                [&](const std::vector<Value>& row) {
                    // The list is reused for each record; the header was already joined into
                    // `out`, so clearing it loses nothing.
                    line.clear();
                    for (std::size_t i = 0; i < row.size(); ++i)
                        line << csvField(text(fields[int(i)], row[i], Style::Czech));
                    out += line.join(QLatin1Char(',')) + kCrLf;
                },
                err);
            // The bytes are set even after a failed read, but save() ignores them when the builder
            // returns false.
            bytes = out.toUtf8();
            return ok;
        },
        error);
}

bool exp_htm(const ExportSet& set, const QString& file, const QString& title, QString* error)
{
    return save(
        file,
        [&](QByteArray& bytes, QString* err) {
            const QList<FieldDef>& fields = set.area->fields();
            // Escaped once and used for both the page title and the heading.
            const QString t = htmlEscaped(title);
            QStringList lines{
                QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
                QStringLiteral("<html>"),
                QStringLiteral("<head>"),
                QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
                QStringLiteral("<title>") + t + QStringLiteral("</title>"),
                QStringLiteral("</head>"),
                QStringLiteral(" "),
                QStringLiteral("<body>"),
                QStringLiteral("<h1>") + t + QStringLiteral("</h1>"),
                QStringLiteral("<table border=\"1\">"),
                QStringLiteral(" "),
                QStringLiteral("<tr>"),
            };
            QString cells;
            // The header uses ordinary cells, and every cell is followed by a blank, as in the
            // data rows below.
            for (const QString& n : set.names)
                cells += QStringLiteral("<td>") + htmlEscaped(n) + QStringLiteral("</td> ");
            lines << cells << QStringLiteral("</tr>") << QStringLiteral(" ");
            const bool ok = eachRow(
                set,
                [&](const std::vector<Value>& row) {
                    QString c;
                    for (std::size_t i = 0; i < row.size(); ++i)
                        c += htmlCell(fields[int(i)], row[i]) + QLatin1Char(' ');
                    lines << QStringLiteral("<tr>") << c << QStringLiteral("</tr>") << QStringLiteral(" ");
                },
                err);
            lines << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
            // The encoding has to stay UTF-8, as the meta line above declares it.
            bytes = (lines.join(kCrLf) + kCrLf).toUtf8();
            return ok;
        },
        error);
}

bool writeXml(const ExportSet& set, const QString& file, QString* error)
{
    return save(
        file,
        [&](QByteArray& bytes, QString* err) {
            const QList<FieldDef>& fields = set.area->fields();
            QStringList names;
            // Names are converted once, before the rows, and then picked by column index for every
            // record.
            for (const QString& n : set.names)
                names << elementName(n);
            // Each record becomes one element named after the area's alias in lower case, inside
            // the root element "data".
            const QString row = set.area->alias().toLower();
            QXmlStreamWriter w(&bytes);
            w.setAutoFormatting(true);
            w.writeStartDocument();  // version 1.0, UTF-8
            w.writeStartElement(QStringLiteral("data"));
            const bool ok = eachRow(
                set,
                [&](const std::vector<Value>& values) {
                    w.writeStartElement(row);
                    // The writer escapes markup characters itself, so xmlSafe only has to remove
                    // those that XML cannot hold even when escaped.
                    for (std::size_t i = 0; i < values.size(); ++i)
                        w.writeTextElement(names[int(i)], xmlSafe(text(fields[int(i)], values[i], Style::Xml)));
                    w.writeEndElement();
                },
                err);
            // Also closes elements that are still open, the root among them.
            w.writeEndDocument();
            // The writer ends its lines with a bare LF; this brings them to the CR LF of the other
            // text formats.
            bytes.replace("\n", "\r\n");
            return ok;
        },
        error);
}

bool writeTxt(const ExportSet& set, const QString& file, QString* error)
{
    return save(
        file,
        [&](QByteArray& bytes, QString* err) {
            const QList<FieldDef>& fields = set.area->fields();
            // Neither a header row nor a byte order mark is written in this format.
            QString out;
            const bool ok = eachRow(
                set,
                [&](const std::vector<Value>& row) {
                    QStringList line;
                    for (std::size_t i = 0; i < row.size(); ++i) {
                        QString t = text(fields[int(i)], row[i], Style::Czech);
                        // A tab or line break inside a value would shift columns or split the
                        // record. Each such character becomes one blank, so CR LF turns into two.
                        for (QChar& c : t)
                            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                                c = QLatin1Char(' ');
                        line << t;
                    }
                    out += line.join(QLatin1Char('\t')) + kCrLf;
                },
                err);
            bytes = out.toUtf8();
            return ok;
        },
        error);
}

bool writeExport(ExportFormat format, const ExportSet& set, const QString& file, const QString& title, QString* error)
{
    // Checked once here because the writers use the area without testing it.
    if (!set.area)
        return false;
    switch (format) {
    case ExportFormat::Xlsx: return writeXlsx(set, file, error);
    case ExportFormat::Csv: return writeCsv(set, file, error);
    // The title is used by this format alone.
    case ExportFormat::Html: return exp_htm(set, file, title, error);
    case ExportFormat::Xml: return writeXml(set, file, error);
    case ExportFormat::Txt: return writeTxt(set, file, error);
    // An unknown format writes nothing and returns false, with *error left as it was.
    case ExportFormat::Unknown: break;
    }
    return false;
}

}  // namespace dufo::dochaz
