// The .xlsx package: xl/workbook.xml names the sheets and their relationship ids,
// xl/_rels/workbook.xml.rels maps the ids to the parts, xl/sharedStrings.xml holds the texts
// that cells of type "s" point to.

#include "platform/sheet/sheet_impl.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

#include <memory>

namespace dufo::sheet::detail {

namespace {

// zip_discard closes the archive without writing anything back, and releases the source the
// archive took over in readXlsx.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// Absent is kept apart from Broken because a workbook may do without some parts: readXlsx accepts
// a missing sharedStrings.xml.
enum class Part { Ok, Absent, Broken, TooLarge };

// One part of the package, unpacked with a cap on its size.
Part readPart(zip_t* z, const QString& name, QByteArray* out)
{
    const QByteArray n = name.toUtf8();
    const zip_int64_t index = zip_name_locate(z, n.constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return Part::Absent;
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(index), 0);
    if (!f)
        return Part::Broken;
    // A caller may reuse one buffer. It is emptied only once the part is open, so its content
    // counts only when the result is Ok.
    out->clear();
    char buf[65536];
    Part result = Part::Ok;
    for (;;) {
        const zip_int64_t got = zip_fread(f, buf, sizeof buf);
        if (got < 0) {
            result = Part::Broken;
            break;
        }
        if (got == 0)
            break;
        // The cap counts bytes as they unpack, not the size the archive declares, so a small part
        // that expands hugely stops here.
        if (out->size() + got > kMaxPartBytes) {
            result = Part::TooLarge;
            break;
        }
        out->append(buf, qsizetype(got));
    }
    zip_fclose(f);
    return result;
}

// A reader that refuses document type declarations (no entities of the file's own).
class Xml {
public:
    explicit Xml(const QByteArray& bytes) : r_(bytes) {}
    // Steps to the next start tag, end tag or text and skips comments and the like. False means
    // the end, a parse error or a refused declaration; failed() tells the end from the other two,
    // and failed_ stays set even if the caller reads on.
    bool next()
    {
        for (;;) {
            if (r_.atEnd())
                return false;
            const auto t = r_.readNext();
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
                failed_ = true;
                return false;
            }
            if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::EndElement
                || t == QXmlStreamReader::Characters)
                return true;
        }
    }
    bool failed() const { return failed_ || r_.hasError(); }
    QXmlStreamReader& r() { return r_; }
    // name() comes without the namespace prefix, so elements match whatever prefix the file uses.
    // attr works likewise: r:id is found as id.
    bool start(QStringView name) const { return r_.isStartElement() && r_.name() == name; }
    bool end(QStringView name) const { return r_.isEndElement() && r_.name() == name; }
    QString attr(QStringView name) const
    {
        for (const auto& a : r_.attributes())
            if (a.name() == name)
                return a.value().toString();
        return {};
    }

private:
    QXmlStreamReader r_;
    bool failed_ = false;
};

// The text of an <si> or <is> element: its <t> and the <t> of its runs, not of phonetic runs.
QString richText(Xml& x, QStringView element)
{
    // The reader stands on the element's start tag and is left on its end tag. Runs are joined: ab
    // and cd give abcd. Text outside t elements, such as line breaks between tags, is dropped.
    QString text;
    bool inT = false;
    int phonetic = 0;
    while (x.next()) {
        if (x.end(element))
            break;
        if (x.start(u"rPh"))
            ++phonetic;
        else if (x.end(u"rPh"))
            --phonetic;
        else if (x.start(u"t"))
            inT = true;
        else if (x.end(u"t"))
            inT = false;
        else if (inT && phonetic == 0 && x.r().isCharacters())
            text += x.r().text();
        if (text.size() > 32767)   // a cell's limit
            text.truncate(32767);
    }
    return text;
}

bool readSharedStrings(const QByteArray& bytes, QStringList* out)
{
    Xml x(bytes);
    while (x.next()) {
        if (x.start(u"si")) {
            // Empty texts are added too, since cells refer to a text by its place in this list.
            out->append(richText(x, u"si"));
            // readXlsx sees from the list's size that this false means too many strings and not
            // bad XML.
            if (out->size() > kMaxCells)
                return false;
        }
    }
    return !x.failed();
}

// The part of the named sheet (the first one for a null name), or empty with *noSheet when the workbook has no such sheet.
QString sheetPart(zip_t* z, const QString& sheetName, bool* noSheet, Part* state)
{
    QByteArray bytes;
    *state = readPart(z, QStringLiteral("xl/workbook.xml"), &bytes);
    if (*state != Part::Ok)
        return {};
    QString relId;
    bool found = false;
    {
        Xml x(bytes);
        while (x.next()) {
            if (x.start(u"sheet") && (sheetName.isNull() || x.attr(u"name").compare(sheetName, Qt::CaseInsensitive) == 0)) {
                relId = x.attr(u"id");
                found = true;
                break;
            }
        }
        // A workbook that breaks off before the sheet is found is Broken; a missing sheet is
        // reported only when the XML was read to its end.
        if (!found && x.failed()) {
            *state = Part::Broken;
            return {};
        }
    }
    if (!found) {
        *noSheet = true;
        return {};
    }
    *state = readPart(z, QStringLiteral("xl/_rels/workbook.xml.rels"), &bytes);
    if (*state != Part::Ok)
        return {};
    Xml x(bytes);
    while (x.next()) {
        if (x.start(u"Relationship") && x.attr(u"Id") == relId) {
            QString target = x.attr(u"Target").replace(u'\\', u'/');
            // A target is relative to xl/ unless it starts with a slash: worksheets/sheet1.xml and
            // /xl/worksheets/sheet1.xml both become xl/worksheets/sheet1.xml. cleanPath then
            // resolves .. steps, which the lookup by name in the archive would not.
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            return QDir::cleanPath(target);
        }
    }
    *state = Part::Broken;
    return {};
}

Cell numberCell(const QString& v)
{
    Cell c;
    // A blank value stays Empty and is skipped by readCells; other text that does not parse is
    // kept in an Error cell.
    if (auto d = parseStoredNumber(v)) {
        c.type = Cell::Type::Number;
        c.number = *d;
    } else if (!v.trimmed().isEmpty()) {
        c.type = Cell::Type::Error;
        c.text = v.left(255);
    }
    return c;
}

// For each cell style (cellXfs) whether it shows a date.
QList<bool> readDateStyles(const QByteArray& bytes)
{
    QHash<int, QString> codes;
    QList<bool> out;
    Xml x(bytes);
    bool inXfs = false;
    while (x.next()) {
        if (x.start(u"numFmt"))
            codes.insert(x.attr(u"numFmtId").toInt(), x.attr(u"formatCode"));
        else if (x.start(u"cellXfs"))
            inXfs = true;
        else if (x.end(u"cellXfs"))
            inXfs = false;
        else if (inXfs && x.start(u"xf")) {
            // Only xf elements inside cellXfs count: a cell's s attribute is an index into that
            // list, so an xf from elsewhere would shift the rest. The codes are looked up at once,
            // which relies on the numFmt elements coming earlier in the part, as the format orders
            // them.
            const int id = x.attr(u"numFmtId").toInt();
            out << isDateFormat(id, codes.value(id));
            if (out.size() > 65536)
                break;
        }
    }
    return out;
}

// The cells of a worksheet part. false when the part is not well-formed. A number cell of a
// style that dateStyles marks is a date.
bool readCells(const QByteArray& bytes, const QStringList& shared, int maxRows, Sheet* sheet, bool* tooLarge,
               const QList<bool>& dateStyles = {})
{
    Xml x(bytes);
    int row = 0;            // the current <row>
    int column = 0;         // the last cell's column in it
    while (x.next()) {
        if (x.start(u"row")) {
            bool okNumber = false;
            const int r = x.attr(u"r").toInt(&okNumber);
            row = okNumber && r >= 1 && r <= kMaxRow ? r : row + 1;
            column = 0;
            continue;
        }
        if (!x.start(u"c"))
            continue;
        // A cell without a reference takes the column after the last one: in row 5, the cell after
        // C5 is D5.
        int r = row, c = column + 1;
        const QString ref = x.attr(u"r");
        if (!ref.isEmpty() && !parseReference(ref, &r, &c))
            r = 0;   // a broken reference: the cell is read and dropped
        if (r == 0 && ref.isEmpty())
            r = 1;   // a cell outside any <row>
        // After a broken reference c is still column + 1, so a following cell without a reference
        // keeps its place.
        column = c;
        const QString type = x.attr(u"t");
        const int style = x.attr(u"s").toInt();
        QString v;
        QString inlineText;
        bool hasInline = false;
        // Runs to the cell's end tag even for a cell dropped below, so the outer loop resumes
        // after it.
        while (x.next()) {
            if (x.end(u"c"))
                break;
            if (x.start(u"v")) {
                v = x.r().readElementText(QXmlStreamReader::SkipChildElements);
            } else if (x.start(u"is")) {
                inlineText = richText(x, u"is");
                hasInline = true;
            }
        }
        if (x.failed())
            return false;
        // Rows past maxRows are read over but not stored, so they do not count towards kMaxCells.
        if (r < 1 || c < 1 || c > kMaxColumn || (maxRows > 0 && r > maxRows))
            continue;
        Cell cell;
        if (type == u"s") {
            bool okIndex = false;
            const int i = v.trimmed().toInt(&okIndex);
            // An index outside the list leaves the cell Empty, and it is skipped.
            if (okIndex && i >= 0 && i < shared.size()) {
                cell.type = Cell::Type::Text;
                cell.text = shared.at(i);
            }
        } else if (type == u"inlineStr" || (hasInline && type.isEmpty())) {
            cell.type = Cell::Type::Text;
            cell.text = inlineText;
        } else if (type == u"str" || type == u"d") {
            cell.type = Cell::Type::Text;
            cell.text = v.left(32767);
        } else if (type == u"b") {
            cell.type = Cell::Type::Logical;
            cell.number = v.trimmed() == u"1" ? 1 : 0;
        } else if (type == u"e") {
            cell.type = Cell::Type::Error;
            cell.text = v.left(255);
        } else {
            cell = numberCell(v);
            // dateStyles is empty unless dates were asked for, and the cell then stays a Number.
            // In a date style 45721.4375 becomes 2025-03-05T10:30:00 and keeps its serial in
            // number; a serial that dateOfSerial refuses stays a Number as well.
            if (cell.type == Cell::Type::Number && style >= 0 && style < dateStyles.size() && dateStyles[style]) {
                cell.date = dateOfSerial(cell.number);
                if (cell.date.isValid()) {
                    cell.type = Cell::Type::Date;
                    cell.text = cell.date.toString(Qt::ISODate);
                }
            }
        }
        if (cell.isEmpty())
            continue;
        // Returns true because the XML is not at fault; the caller must look at tooLarge as well.
        if (sheet->cellCount() >= kMaxCells) {
            *tooLarge = true;
            return true;
        }
        sheet->set(r, c, std::move(cell));
    }
    return !x.failed();
}

}  // namespace

ReadResult readXlsx(const QByteArray& bytes, const QString& name, const ReadOptions& options)
{
    zip_error_t err;
    zip_error_init(&err);
    // The 0 tells the library not to free the buffer. It is not copied either, so bytes must
    // outlive the archive, which holds since z ends with this function.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &err);
    if (!src) {
        zip_error_fini(&err);
        return failure(ReadError::Unreadable, name);
    }
    Zip z(zip_open_from_source(src, ZIP_RDONLY, &err));
    zip_error_fini(&err);
    if (!z) {
        // The archive takes the source over only when it opens; after a failure it is still ours
        // to free.
        zip_source_free(src);
        return failure(ReadError::Unreadable, name);
    }
    auto partFailure = [&](Part p) {
        return failure(p == Part::TooLarge ? ReadError::TooLarge : ReadError::Unreadable, name);
    };

    bool noSheet = false;
    Part state = Part::Ok;
    const QString part = sheetPart(z.get(), options.firstSheet ? QString() : options.sheetName, &noSheet, &state);
    if (noSheet)
        return failure(ReadError::NoSheet, name, options.sheetName);
    if (part.isEmpty())
        return partFailure(state);

    QStringList shared;
    QByteArray partBytes;
    state = readPart(z.get(), QStringLiteral("xl/sharedStrings.xml"), &partBytes);
    if (state == Part::Ok) {
        if (!readSharedStrings(partBytes, &shared))
            return failure(shared.size() > kMaxCells ? ReadError::TooLarge : ReadError::Unreadable, name);
    } else if (state != Part::Absent) {
        return partFailure(state);
    }

    QList<bool> dateStyles;
    // A missing or unreadable styles part is no error; date cells then come as plain numbers.
    if (options.dates && readPart(z.get(), QStringLiteral("xl/styles.xml"), &partBytes) == Part::Ok)
        dateStyles = readDateStyles(partBytes);
    state = readPart(z.get(), part, &partBytes);
    // Here Absent is a failure too: the workbook pointed to this part, so partFailure reports it
    // as Unreadable.
    if (state != Part::Ok)
        return partFailure(state);
    ReadResult result;
    bool tooLarge = false;
    if (!readCells(partBytes, shared, options.maxRows, &result.sheet, &tooLarge, dateStyles))
        return failure(ReadError::Unreadable, name);
    if (tooLarge)
        return failure(ReadError::TooLarge, name);
    return result;
}

}  // namespace dufo::sheet::detail
