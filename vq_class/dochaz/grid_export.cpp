/*
 * Turns the visible grid columns into a result set and has it written to a chosen file. exportGrid
 * drives the steps: file name, column list, selected rows, writer; a step that yields nothing ends
 * the call early. The selection walks the source area once when the columns are its own fields,
 * and twice when there are expressions, because their types and widths must be known before the
 * result cursor is created. Both walks fill the same row buffer and put the source's record
 * pointer back.
 */
#include "vq_class/dochaz/grid_export.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/export_writers.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace dufo::dochaz {

namespace {

// The accented letters of windows-1250 that a column name keeps.
const QSet<QChar>& accentedLetters()
{
    // Decoded on the first call only; later calls share the same set.
    static const QSet<QChar> letters = [] {
        QByteArray bytes;
        for (int c : {138, 140, 141, 142, 143, 154, 156, 157, 158, 159})
            bytes += char(c);
        for (int c = 191; c <= 254; ++c)
            if (c != 215 && c != 247)
                bytes += char(c);
        QSet<QChar> set;
        for (QChar ch : decode(bytes, CodePage::Windows1250))
            set.insert(ch);
        return set;
    }();
    return letters;
}

// "_" is not accepted here, so in a caption only blanks turn into underscores: "Čas od-do" becomes
// "Čas_oddo".
bool keptAsIs(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || accentedLetters().contains(c);
}

// Makes `name` unique among `used` (letter case ignored) by "_2", "_3" ...
QString unique(const QString& name, QSet<QString>& used)
{
    QString candidate = name;
    for (int k = 2; used.contains(candidate.toUpper()); ++k)
        candidate = name + QLatin1Char('_') + QString::number(k);
    // The suffixed name is reserved too. After "Kód" and "KÓD" have given "Kód" and "KÓD_2", a
    // caption "Kód 2" arrives as "Kód_2", collides with the second and becomes "Kód_2_2".
    used.insert(candidate.toUpper());
    return candidate;
}

// A dBase field name for a column name: plain letters, digits and "_", from a letter, ten at most.
QString fieldName(const QString& column, QSet<QString>& used)
{
    QString plain;
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // filter below drops the mark: "Příjmení" gives "PRIJMENI".
    for (QChar c : column.normalized(QString::NormalizationForm_D)) {
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_')
            plain += c.toUpper();
    }
    // "_2024" gets the letter in front and becomes "F_2024"; a name with nothing left becomes "F".
    if (plain.isEmpty() || !plain[0].isLetter())
        plain.prepend(QLatin1Char('F'));
    plain.truncate(10);
    QString name = plain;
    for (int k = 2; used.contains(name); ++k) {
        const QString tail = QString::number(k);
        // The number replaces the end of the name instead of lengthening it, which keeps the limit
        // of ten: a second "PRIJMENI_Z" becomes "PRIJMENI_2".
        name = plain.left(10 - int(tail.size())) + tail;
    }
    used.insert(name);
    return name;
}

// What a column of expX is made of.
struct Source {
    // -1 marks a column computed by `expression`; otherwise the value is read straight from this
    // field and the measuring members below stay unused.
    int field = -1;                           // a field of the source area
    std::unique_ptr<expr::Expression> expression;
    FieldDef def;                             // the result field (for an expression: found in a first walk)
    std::optional<Value::Type> seen;          // an expression's type so far
    int intDigits = 1, decimals = 0, textWidth = 1;
    bool integerFits = true;
};

bool sameArea(const QString& alias, WorkArea& area)
{
    return alias.isEmpty() || alias.compare(area.alias(), Qt::CaseInsensitive) == 0
           || alias.compare(area.table().alias(), Qt::CaseInsensitive) == 0;
}

// A field of the area named bare or by its own alias; -1 otherwise.
int ownField(const QString& text, WorkArea& area)
{
    // Text without a dot counts as a bare field name. Something like "A.B+1" leaves "B+1", which
    // names no field, so the caller compiles the whole text as an expression.
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString alias = dot < 0 ? QString() : text.left(dot).trimmed();
    const QString name = dot < 0 ? text : text.mid(dot + 1).trimmed();
    if (!sameArea(alias, area))
        return -1;
    return area.fieldIndex(name);
}

// Grows the measurements to hold one more value and never shrinks them, so after the first walk
// they fit the widest value of each kind.
void widen(Source& s, const Value& v)
{
    switch (v.type()) {
    case Value::Type::Text:
        s.textWidth = std::max(s.textWidth, int(v.text().size()));
        break;
    case Value::Type::Integer:
    case Value::Type::Number: {
        const Decimal d = v.number();
        const QString digits = d.toString();
        const int point = int(digits.indexOf(QLatin1Char('.')));
        // Digits before the point without the sign: "-12.50" counts 2.
        const int whole = int((point < 0 ? digits.size() : point) - (digits.startsWith(QLatin1Char('-')) ? 1 : 0));
        s.intDigits = std::max(s.intDigits, whole);
        s.decimals = std::max(s.decimals, d.scale());
        // One value outside the range, or one that is not an integer, rules out an integer field
        // for the whole column.
        if (v.type() == Value::Type::Number || v.integer() > 2147483647 || v.integer() < -2147483647)
            s.integerFits = false;
        break;
    }
    default:
        break;
    }
}

// Derives the result field from what the first walk measured. An expression that was null in each
// row, or had no rows, has no type and becomes a text field of width 1. Texts over 254 characters
// need a memo field.
FieldDef resultField(const Source& s)
{
    FieldDef f;
    switch (s.seen.value_or(Value::Type::Text)) {
    case Value::Type::Null:
    case Value::Type::Text:
        if (s.textWidth > 254)
            f.type = 'M';
        else
            f.type = 'C', f.width = s.textWidth;
        break;
    case Value::Type::Integer:
    case Value::Type::Number:
        if (s.seen == Value::Type::Integer && s.integerFits) {
            f.type = 'I';
        } else {
            f.type = 'N';
            f.decimals = std::min(s.decimals, 18);
            // Room for the digits, a sign, and the point with its decimals: 3 whole digits and 2
            // decimals give 3 + 1 + 3 = 7, enough for "-123.45". The cap is 20.
            f.width = std::min(20, s.intDigits + 1 + (f.decimals ? f.decimals + 1 : 0));
            f.width = std::max(f.width, f.decimals + 2);
        }
        break;
    case Value::Type::Date:
        f.type = 'D';
        break;
    case Value::Type::DateTime:
        f.type = 'T';
        break;
    case Value::Type::Logical:
        f.type = 'L';
        break;
    }
    // Null values pass through the selection, so the result field has to accept them whatever the
    // source field's definition says for expressions.
    f.nullable = true;
    return f;
}

// The rows of `area` that it shows, from the top; the pointer is put back afterwards.
class RowWalk {
public:
    explicit RowWalk(WorkArea& area) : area_(area), recno_(area.recno()), eof_(area.eof()) {}
    ~RowWalk()
    {
        if (eof_)
            area_.goBottom(), area_.skip(1);
        else
            area_.go(recno_);
    }

    // `row` for each visible row; false with *error when a movement or `row` failed.
    template <class F>
    bool each(F&& row, QString* error)
    {
        if (!area_.goTop())
            return *error = area_.lastError(), false;
        while (!area_.eof()) {
            // The callback has already stored its own reason; the area's last error would
            // overwrite it.
            if (!row())
                return false;
            if (!area_.skip(1))  // reaching the end is no failure
                return *error = area_.lastError(), false;
        }
        return true;
    }

private:
    WorkArea& area_;
    qint64 recno_;
    bool eof_;
};

}  // namespace

// Makes a column name from a caption: blanks become "_", other signs are dropped, and a name
// starting with a nonzero number gets "_" in front. "2024 rok" gives "_2024_rok" and "007" gives
// "_007", while "0" stays as it is. The result can be empty.
QString uprav_head(const QString& caption)
{
    QString out;
    for (QChar c : caption.trimmed()) {
        if (c == QLatin1Char(' '))
            out += QLatin1Char('_');
        else if (keptAsIs(c))
            out += c;
    }
    // VAL() of the name is not zero: a run of leading digits with one that is not 0
    for (QChar c : out) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        if (c != QLatin1Char('0'))
            return QLatin1Char('_') + out;
    }
    return out;
}

QList<ExportField> exportFields(const QList<GridColumn>& columns, const QList<GridSubstitution>& nahrada)
{
    QList<ExportField> out;
    QSet<QString> used;
    // Walks the display positions, not the list order. Where two columns share a position, only
    // the first found is taken, and a position above the number of columns is not reached.
    for (int p = 1; p <= columns.size(); ++p) {
        const auto it = std::find_if(columns.begin(), columns.end(), [p](const GridColumn& c) { return c.order == p; });
        if (it == columns.end() || !it->visible)
            continue;
        QString expression = it->source.trimmed();
        const auto sub = std::find_if(nahrada.begin(), nahrada.end(),
                                      [&](const GridSubstitution& s) { return s.column == it->number; });
        if (sub != nahrada.end()) {
            if (sub->expression.type() != Value::Type::Text)
                continue;
            expression = sub->expression.text().trimmed();
        }
        // Columns are dropped before a name is reserved, so they cause no suffixes in the names of
        // those that remain.
        if (expression.isEmpty())
            continue;
        QString name = uprav_head(it->caption);
        // A caption made only of signs, such as "%", still needs a name; the next one like it
        // becomes "x_2".
        if (name.isEmpty())
            name = QStringLiteral("x");
        out << ExportField{unique(name, used), expression};
    }
    return out;
}

// Copies the source's visible rows into a cursor with one field per export column. On failure the
// error is filled, the names are emptied and no area is handed over.
ExportSet selectExport(WorkArea& source, const QList<ExportField>& fields)
{
    ExportSet set;
    DataSession& session = source.session();
    SessionContext context(session, &source);
    std::vector<Source> sources(std::size_t(fields.size()));
    bool walkFirst = false;
    for (int i = 0; i < fields.size(); ++i) {
        Source& s = sources[std::size_t(i)];
        s.field = ownField(fields[i].expression, source);
        if (s.field >= 0) {
            // A field brings its own type and width, so it needs no measuring.
            s.def = source.fields()[s.field];
            continue;
        }
        QString why;
        s.expression = session.compile(fields[i].expression, context, &why);
        if (!s.expression) {
            set.error = fields[i].expression + QStringLiteral(": ") + why;
            return set;
        }
        walkFirst = true;
    }

    std::vector<Value> row(sources.size());
    // Fills `row` from the record the source stands on; the contents hold only until the next
    // call.
    const auto evaluate = [&](QString* error) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            Source& s = sources[i];
            std::optional<Value> v;
            if (s.field >= 0) {
                v = source.value(s.field);
                if (!v)
                    return *error = source.lastError(), false;
            } else {
                expr::Error e;
                v = s.expression->evaluate(context, &e);
                if (!v)
                    return *error = fields[int(i)].expression + QStringLiteral(": ") + e.message, false;
            }
            row[i] = *v;
        }
        return true;
    };

    QString error;
    if (walkFirst) {
        RowWalk walk(source);
        const bool ok = walk.each(
            [&] {
                if (!evaluate(&error))
                    return false;
                for (std::size_t i = 0; i < sources.size(); ++i) {
                    Source& s = sources[i];
                    // A null tells nothing about the type, so it neither fixes nor contradicts it.
                    if (s.field >= 0 || row[i].isNull())
                        continue;
                    Value::Type t = row[i].type();
                    if (s.seen && *s.seen != t) {
                        const bool numbers = row[i].isNumeric()
                                             && (*s.seen == Value::Type::Number || *s.seen == Value::Type::Integer);
                        const bool dates = (t == Value::Type::Date || t == Value::Type::DateTime)
                                           && (*s.seen == Value::Type::Date || *s.seen == Value::Type::DateTime);
                        if (!numbers && !dates) {
                            error = fields[int(i)].expression + QStringLiteral(": data type mismatch");
                            return false;
                        }
                        // Mixed numbers widen to Number and mixed dates to DateTime; any other
                        // mixture ends the selection. An expression giving 5 and then 2.5 ends as
                        // a numeric field of width 4 with 1 decimal.
                        t = numbers ? Value::Type::Number : Value::Type::DateTime;
                    }
                    s.seen = t;
                    widen(s, row[i]);
                }
                return true;
            },
            &error);
        if (!ok) {
            set.error = error;
            return set;
        }
        for (Source& s : sources)
            if (s.field < 0)
                s.def = resultField(s);
    }

    QList<FieldDef> defs;
    QSet<QString> usedFields;
    for (int i = 0; i < fields.size(); ++i) {
        FieldDef f = sources[std::size_t(i)].def;
        // The cursor gets the short field name, while set.names keeps the full column name at the
        // same index for the writers.
        f.name = fieldName(fields[i].name, usedFields);
        defs << f;
        set.names << fields[i].name;
    }
    // Reading goes on in the source; the result set must not take its alias.
    if (source.alias().compare(kExportAlias, Qt::CaseInsensitive) == 0) {
        set.error = QStringLiteral("the record source is %1 itself").arg(kExportAlias);
        set.names.clear();
        return set;
    }
    // Noted before the cursor is created, so the caller's selected area can be chosen again after
    // the copying, whether it succeeds or fails.
    const int selected = session.currentSlot();
    WorkArea* expx = session.createCursor(kExportAlias, defs);
    if (!expx) {
        set.error = session.lastError();
        set.names.clear();
        return set;
    }
    {
        // The block ends the walk before the final steps, so the source is back on its record when
        // the result is handed over.
        RowWalk walk(source);
        const bool ok = walk.each(
            [&] {
                if (!evaluate(&error))
                    return false;
                FieldValues values;
                // Field numbers of the cursor follow the order of `fields`, as `defs` was built in
                // that order.
                for (std::size_t i = 0; i < row.size(); ++i)
                    values.emplace_back(int(i), row[i]);
                if (!expx->append(values))
                    return error = expx->lastError(), false;
                ++set.rows;
                return true;
            },
            &error);
        if (!ok) {
            static_cast<void>(session.close(kExportAlias));  // discarded rows; the error above is the one to tell
            session.select(selected);
            set.error = error;
            set.names.clear();
            set.rows = 0;
            return set;
        }
    }
    expx->goTop();
    session.select(selected);
    // Set last, after all rows are in.
    set.area = expx;
    return set;
}

QStringList exportTypes()
{
    return {QStringLiteral("XLSX"), QStringLiteral("CSV"), QStringLiteral("HTM"), QStringLiteral("HTML"),
            QStringLiteral("XML"), QStringLiteral("TXT")};
}

// Runs the whole export and tells the user how it ended. The caller can follow it from the
// outcome: the file is known once one was chosen, the rows once the selection succeeded, and
// `written` holds the writer's result.
ExportOutcome exportGrid(AppState& app, const GridExport& grid, const ChooseExportFile& choose)
{
    ExportOutcome out;
    vq_proc& vq = *app.vq;
    // A missing chooser counts the same as a cancelled choice.
    QString file = choose ? choose(QStringLiteral("Exportní soubor"), QStringLiteral("EXPORT"), exportTypes()).trimmed()
                          : QString();
    if (file.isEmpty()) {
        vq.wait(QStringLiteral("Export nebyl proveden"), 2000);
        return out;
    }
    const ExportFormat format = formatOf(file);
    // The format was taken from the name before this change, and both extensions mean the same
    // writer: "vykaz.xls" is written as "vykaz.xlsx".
    if (format == ExportFormat::Xlsx && QFileInfo(file).suffix().compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        file += QLatin1Char('x');  // the package is an .xlsx, and spreadsheet programs go by the name
    out.file = QFileInfo(file).absoluteFilePath();
    // Without a source the call ends with no message; only the file name is reported back.
    if (!grid.source)
        return out;

    vq.wait(QStringLiteral("Připravuji data"));
    const QList<ExportField> fields = exportFields(grid.columns, grid.nahrada);
    if (fields.isEmpty()) {  // no column to export: no row either
        vq.wait(QStringLiteral("Žádná data nebyla exportována"), 2000);
        return out;
    }
    const ExportSet set = selectExport(*grid.source, fields);
    if (!set) {
        vq.wait(QString());
        vq.chyba(1, set.error, QStringLiteral("VQ_GRID.EXPORT"), true);
        return out;
    }
    out.rows = set.rows;
    if (set.rows == 0) {
        vq.wait(QStringLiteral("Žádná data nebyla exportována"), 2000);
        return out;
    }

    vq.wait(QStringLiteral("Exportuji data"));
    // Tested after the selection, so an unknown extension with no rows gets the notice about no
    // data instead, and here out.rows is already filled.
    if (format == ExportFormat::Unknown) {
        vq.wait(QString());
        vq.zprava({QStringLiteral("Neznámý typ souboru."), app.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return out;
    }
    QString why;  // the writer's reason, for no one's eyes but a debugger's
    out.written = writeExport(format, set, out.file, grid.title, &why);
    vq.wait(QString());
    if (!out.written) {
        vq.zprava({QStringLiteral("Exportní soubor %1 se nepodařilo vytvořit.").arg(out.file), app.msgcap, ui::Icon::Stop,
                   ui::Buttons::Ok, ui::Answer::Ok});
        return out;
    }
    vq.zprava({QStringLiteral("Export byl uložen do souboru:") + out.file, app.msgcap, ui::Icon::Information,
               ui::Buttons::Ok, ui::Answer::Ok});
    return out;
}

}  // namespace dufo::dochaz
