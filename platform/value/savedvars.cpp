// Saved-variable files.
#include "platform/value/savedvars.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace dufo {
namespace {

// Keeps typed variables in a map under upper-cased names and turns them into text and back.
// Writing runs from write() through serialize() to appendValue(), which marks each value with its
// type. Reading runs from read() through overlay(), which gives each line that is neither blank
// nor a # comment to a LineParser and stores the variable only when the whole line parsed. The two
// directions must stay in step, so a new form in appendValue() needs its counterpart in
// readValue(). overlay(), read() and write() each clear the shared error_ first, so errorText()
// must be taken before the next such call.
constexpr int kMaxNameLength = 128;
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;  // far beyond any settings file

// Every access to vars_ goes through this, so "Path" and "PATH" are one variable; a lookup that
// skipped it would miss names given in lower case.
QString key(const QString& name) { return name.toUpper(); }

// QChar::isDigit() would also accept the digits of other scripts, which the number and name rules
// here do not allow.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// --- writing ---

bool needsEscape(QChar c)
{
    // Control characters and line separators could break the one-variable-a-line layout. Half of a
    // surrogate pair has no UTF-8 form and would be lost in toUtf8(), so it is escaped as well;
    // appendText() takes whole pairs out before asking.
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029
        || u == 0xFEFF || c.isSurrogate();
}

void appendText(QString& out, const QString& s)
{
    out += u'"';
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A complete pair is copied as two units and the index moves past both; tested one by one,
        // each half would be escaped.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
        } else if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += u"\\n";
        } else if (c == u'\r') {
            out += u"\\r";
        } else if (c == u'\t') {
            out += u"\\t";
        } else if (needsEscape(c)) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += u'"';
}

void appendValue(QString& out, const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: out += u".NULL."; break;
    case Value::Type::Text: appendText(out, v.text()); break;
    case Value::Type::Number:
        out += u"N:";
        out += v.number().toString();
        break;
    case Value::Type::Integer:
        out += u"I:";
        out += QString::number(v.integer());
        break;
    // An empty date keeps its bare "D:", so it comes back as an empty date and not as null;
    // date-times do the same with "T:".
    case Value::Type::Date: {
        const QDate d = v.date();
        out += u"D:";
        if (d.isValid())
            out += d.toString(QStringLiteral("yyyyMMdd"));
        break;
    }
    case Value::Type::DateTime: {
        const QDateTime dt = v.dateTime();
        out += u"T:";
        if (dt.isValid())
            out += dt.toString(Qt::ISODateWithMs);
        break;
    }
    case Value::Type::Logical: out += QStringView(v.logical() ? u".T." : u".F."); break;
    }
}

// --- reading ---

class LineParser {
public:
    // The parser keeps only a view, so the text behind it must outlive the parser. One object
    // parses one line, since pos_ moves forward and is not reset.
    explicit LineParser(QStringView line) : s_(line) {}

    // Fills `name` and `var`; on failure returns false and sets `why`.
    bool parse(QString& name, SavedVars::Var& var, QString& why)
    {
        // The name ends at "[", "=" or a blank, so "A=I:1" and "A = I:1" read alike. A tab does
        // not end it and makes the name invalid.
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_] != u'[' && s_[pos_] != u'=' && s_[pos_] != u' ')
            ++pos_;
        name = s_.mid(start, pos_ - start).toString();
        if (!SavedVars::isValidName(name))
            return fail(why, QStringLiteral("bad name"));
        // rows stays 0 for a scalar, and that is what tells "A = I:1" from the one-element array
        // "A[1] = I:1".
        int rows = 0, cols = 0;
        if (peek(u'[')) {
            ++pos_;
            if (!readDimension(rows))
                return fail(why, QStringLiteral("bad dimensions"));
            cols = 1;
            if (peek(u',')) {
                ++pos_;
                if (!readDimension(cols))
                    return fail(why, QStringLiteral("bad dimensions"));
            }
            if (!peek(u']'))
                return fail(why, QStringLiteral("bad dimensions"));
            ++pos_;
            // Multiplied as qint64: two dimensions of up to 999999 each would overflow an int
            // before the limit could refuse them.
            if (qint64(rows) * cols > SavedVars::kMaxArrayItems)
                return fail(why, QStringLiteral("array too large"));
        }
        skipBlanks();
        if (!peek(u'='))
            return fail(why, QStringLiteral("\"=\" expected"));
        ++pos_;

        QList<Value> items;
        // A scalar needs exactly one value and an array rows * cols of them; "A[2,3]" must be
        // followed by six.
        const qint64 wanted = rows > 0 ? qint64(rows) * cols : 1;
        for (;;) {
            skipBlanks();
            if (pos_ >= s_.size())
                break;
            // Checked before the next value is read, so a line cannot collect more items than its
            // dimensions announce.
            if (items.size() >= wanted)
                return fail(why, QStringLiteral("too many values"));
            std::optional<Value> v = readValue();
            if (!v)
                return fail(why, QStringLiteral("bad value"));
            // A bare token ends at a blank anyway; this catches text with something directly after
            // its closing quote, such as "a""b".
            if (pos_ < s_.size() && s_[pos_] != u' ')
                return fail(why, QStringLiteral("bad value"));
            items.append(*v);
        }
        if (items.size() != wanted)
            return fail(why, QStringLiteral("too few values"));

        // The result is assigned only once the whole line has passed, so a failure leaves the
        // caller's var as it was. Starting from a new Var also clears the fields that the other
        // kind, scalar or array, would use.
        var = SavedVars::Var();
        if (rows > 0) {
            var.array = items;
            var.rows = rows;
            var.cols = cols;
        } else {
            var.value = items.front();
        }
        return true;
    }

private:
    static bool fail(QString& why, const QString& text)
    {
        why = text;
        return false;
    }

    bool peek(QChar c) const { return pos_ < s_.size() && s_[pos_] == c; }

    void skipBlanks()
    {
        while (peek(u' '))
            ++pos_;
    }

    // Takes at most six digits and refuses a seventh, so toInt() cannot overflow. "0" and a
    // missing number fail too, which keeps rows > 0 a sure sign of an array.
    bool readDimension(int& out)
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && isAsciiDigit(s_[pos_]) && pos_ - start < 6)
            ++pos_;
        bool ok = false;
        out = s_.mid(start, pos_ - start).toInt(&ok);
        return ok && out >= 1 && !(pos_ < s_.size() && isAsciiDigit(s_[pos_]));
    }

    // The rest of a bare token (up to a blank or the end).
    QStringView bareToken()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_] != u' ')
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    // Accepts an optional "-", at least one digit and, if allowed, a point followed by at least
    // one digit. "-12.50" passes; "+5", ".5", "5." and "1e3" do not.
    static bool isNumberText(QStringView t, bool allowFraction)
    {
        qsizetype i = 0;
        if (i < t.size() && t[i] == u'-')
            ++i;
        const qsizetype digitsStart = i;
        while (i < t.size() && isAsciiDigit(t[i]))
            ++i;
        if (i == digitsStart)
            return false;
        if (allowFraction && i < t.size() && t[i] == u'.') {
            const qsizetype fracStart = ++i;
            while (i < t.size() && isAsciiDigit(t[i]))
                ++i;
            if (i == fracStart)
                return false;
        }
        return i == t.size();
    }

    // Quoted text has to be recognised first, because it may contain blanks, where bareToken()
    // would cut it.
    std::optional<Value> readValue()
    {
        if (peek(u'"'))
            return readText();
        const QStringView t = bareToken();
        if (t == u".T.")
            return Value(true);
        if (t == u".F.")
            return Value(false);
        if (t == u".NULL.")
            return Value();
        // The length is tested before t[1] is read; a one-character token would otherwise be
        // indexed past its end.
        if (t.size() < 2 || t[1] != u':')
            return std::nullopt;
        const QStringView body = t.mid(2);
        switch (t[0].unicode()) {
        case u'N': {
            if (!isNumberText(body, true))
                return std::nullopt;
            const std::optional<Decimal> d = Decimal::parse(body);
            if (!d)
                return std::nullopt;
            return Value(*d);
        }
        case u'I': {
            bool ok = false;
            const qint64 i = body.toLongLong(&ok);
            // toLongLong() alone would also take a leading "+", while its ok flag catches what the
            // pattern cannot, a number beyond the qint64 range.
            if (!ok || !isNumberText(body, false))
                return std::nullopt;
            return Value(i);
        }
        case u'D': {
            if (body.isEmpty())
                return Value(QDate());
            // Only the full YYYYMMDD form is taken, and fromString() then refuses days that do not
            // exist, such as 20240230.
            if (body.size() != 8)
                return std::nullopt;
            const QDate d = QDate::fromString(body.toString(), QStringLiteral("yyyyMMdd"));
            if (!d.isValid())
                return std::nullopt;
            return Value(d);
        }
        case u'T': {
            if (body.isEmpty())
                return Value(QDateTime());
            const QDateTime dt = QDateTime::fromString(body.toString(), Qt::ISODateWithMs);
            if (!dt.isValid())
                return std::nullopt;
            return Value(dt);
        }
        default: return std::nullopt;
        }
    }

    static int hexDigit(QChar c)
    {
        if (isAsciiDigit(c))
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    // Undoes appendText() and leaves pos_ just after the closing quote. An unknown escape, a
    // cut-off one or a missing quote fails the whole value instead of giving part of the text.
    std::optional<Value> readText()
    {
        ++pos_;  // opening quote
        QString out;
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_++];
            if (c == u'"')
                return Value(out);
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return std::nullopt;
            const QChar e = s_[pos_++];
            switch (e.unicode()) {
            case u'\\': out += u'\\'; break;
            case u'"': out += u'"'; break;
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            case u't': out += u'\t'; break;
            case u'u': {
                // All four digits must be there before the loop starts, since the loop indexes s_
                // without a check of its own.
                if (pos_ + 4 > s_.size())
                    return std::nullopt;
                int code = 0;
                for (int k = 0; k < 4; ++k) {
                    const int h = hexDigit(s_[pos_++]);
                    if (h < 0)
                        return std::nullopt;
                    code = code * 16 + h;
                }
                // Adds one UTF-16 unit, so a character above U+FFFF can be spelled as two escapes
                // in a row, high half first.
                out += QChar(char16_t(code));
                break;
            }
            default: return std::nullopt;
            }
        }
        return std::nullopt;  // no closing quote
    }

    QStringView s_;
    qsizetype pos_ = 0;
};

}  // namespace

bool SavedVars::isValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // Letters of any script pass, digits only after the first place: "_1" and "A1" are names,
        // "1A" is not. A blank, "[" or "=" must stay out, as the parser ends the name there.
        const bool ok = c == u'_' || c.isLetter() || (i > 0 && isAsciiDigit(c));
        if (!ok)
            return false;
    }
    return true;
}

void SavedVars::set(const QString& name, const Value& v)
{
    if (!isValidName(name))
        return;
    Var var;
    var.value = v;
    vars_.insert(key(name), var);
}

void SavedVars::setArray(const QString& name, const QList<Value>& items, int rows, int cols)
{
    // Raised to 1 before the product is formed, so a zero or negative dimension cannot slip under
    // the limit or make a Var that looks like a scalar.
    rows = qMax(rows, 1);
    cols = qMax(cols, 1);
    if (!isValidName(name) || qint64(rows) * cols > kMaxArrayItems)
        return;
    Var var;
    var.rows = rows;
    var.cols = cols;
    // The product fits an int here because the limit was checked above. Three items for a 2 x 2
    // array get one .F. at the end; of five, the last is dropped.
    var.array = items.mid(0, rows * cols);
    while (var.array.size() < rows * cols)
        var.array.append(Value(false));
    vars_.insert(key(name), var);
}

bool SavedVars::contains(const QString& name) const { return vars_.contains(key(name)); }

Value SavedVars::value(const QString& name, const Value& fallback) const
{
    const Var* v = var(name);
    if (!v)
        return fallback;
    return v->isArray() ? v->array.value(0) : v->value;
}

// The pointer leads into vars_ and is null for a missing name. Do not keep it across a call that
// changes the variables.
const SavedVars::Var* SavedVars::var(const QString& name) const
{
    const auto it = vars_.constFind(key(name));
    return it == vars_.cend() ? nullptr : &it.value();
}

// Upper-case names in the map's sorted order, not in the order they were set.
QStringList SavedVars::names() const { return vars_.keys(); }

void SavedVars::remove(const QString& name) { vars_.remove(key(name)); }

QString SavedVars::serialize() const
{
    QString out;
    // Goes in key order, so the same variables give the same text however they were set.
    for (auto it = vars_.cbegin(); it != vars_.cend(); ++it) {
        const Var& v = it.value();
        out += it.key();
        if (v.isArray()) {
            out += u'[' + QString::number(v.rows);
            // A single column is left out, and the parser fills in 1: three rows give "A[3]", two
            // by three "A[2,3]".
            if (v.cols != 1)
                out += u',' + QString::number(v.cols);
            out += u']';
            out += u" =";
            for (const Value& item : v.array) {
                out += u' ';
                appendValue(out, item);
            }
        } else {
            out += u" = ";
            appendValue(out, v.value);
        }
        out += u'\n';
    }
    return out;
}

// Good lines take effect even when others fail, so false does not mean that nothing changed. If a
// name occurs twice, the later line wins.
bool SavedVars::overlay(const QString& text)
{
    error_.clear();
    int skipped = 0;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // trimmed() does not remove a byte order mark, which would become part of the first name
        // and make it invalid.
        if (n == 0 && line.startsWith(QChar(0xFEFF)))
            line = line.mid(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        QString name, why;
        Var var;
        if (LineParser(trimmed).parse(name, var, why)) {
            vars_.insert(key(name), var);
        } else {
            if (skipped++ == 0)
                error_ = QStringLiteral("line %1: %2").arg(n + 1).arg(why);
        }
    }
    if (skipped > 1)
        error_ += QStringLiteral(" (%1 lines skipped)").arg(skipped);
    return skipped == 0;
}

bool SavedVars::read(const QString& path)
{
    error_.clear();
    QFile f(path);
    if (!f.exists()) {
        error_ = QStringLiteral("%1: file not found").arg(path);
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        // Both texts go in with one arg() call, so a "%1" or "%2" inside the path is not taken for
        // a placeholder.
        error_ = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    if (f.size() > kMaxFileSize) {
        error_ = QStringLiteral("%1: file too large").arg(path);
        return false;
    }
    // Asks for one byte above the limit, so a file that grew after the size check is still
    // noticed.
    const QByteArray bytes = f.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        error_ = QStringLiteral("%1: file too large").arg(path);
        return false;
    }
    // overlay() clears error_ and sets its own message, so the path can be put in front only
    // afterwards.
    if (!overlay(QString::fromUtf8(bytes))) {
        error_ = path + QStringLiteral(", ") + error_;
        return false;
    }
    return true;
}

bool SavedVars::write(const QString& path) const
{
    error_.clear();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray bytes = serialize().toUtf8();
    // commit() does the replacing. If the write falls short, it is not reached, and the QSaveFile
    // drops its temporary file while the old one stays.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        error_ = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

}  // namespace dufo
