// Table: key plans. Recognises the key forms that need no expression evaluation (a bare field,
// STR() of numeric fields joined by "+") and makes their keys from the record bytes.

#include "platform/table/engine/table_impl.h"

#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/value/runtime.h"

#include <cstring>

namespace dufo {

namespace {

using dbfimpl::Kind;

// Tokens of the small part of the expression syntax these forms use.
struct Token {
    // Other stands for whatever these forms do not use. No Reader method accepts it, so such an
    // expression gets no plan and is evaluated in full.
    enum Type { End, Name, Number, Open, Close, Comma, Plus, Dot, Arrow, Other } type = End;
    QString text;
};

// Splits the text into tokens one at a time. It keeps a reference to the string, which must
// outlive it.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    Token next()
    {
        while (i_ < s_.size() && (s_[i_] == u' ' || s_[i_] == u'\t'))
            ++i_;
        Token t;
        // The default token is End, and asking again at the end gives End again.
        if (i_ >= s_.size())
            return t;
        const QChar c = s_[i_];
        auto isNameChar = [](QChar x) {
            return (x >= u'A' && x <= u'Z') || (x >= u'a' && x <= u'z') || (x >= u'0' && x <= u'9') || x == u'_';
        };
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') {
            const qsizetype start = i_;
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            t.type = Token::Name;
            // Upper case here lets takeName compare exactly, so str(a) and STR(A) read alike.
            t.text = s_.mid(start, i_ - start).toUpper();
            return t;
        }
        if (c >= u'0' && c <= u'9') {
            const qsizetype start = i_;
            while (i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9')
                ++i_;
            t.type = Token::Number;
            t.text = s_.mid(start, i_ - start);
            // "6.5" or "6e2" are not the whole numbers this reader takes
            if (i_ < s_.size() && (s_[i_] == u'.' || isNameChar(s_[i_])))
                t.type = Token::Other;
            return t;
        }
        // The character is consumed before the switch, so i_ already points at the one after it;
        // that is how "->" is told from a lone minus.
        ++i_;
        switch (c.unicode()) {
        case '(': t.type = Token::Open; break;
        case ')': t.type = Token::Close; break;
        case ',': t.type = Token::Comma; break;
        case '+': t.type = Token::Plus; break;
        case '.': t.type = Token::Dot; break;
        case '-':
            if (i_ < s_.size() && s_[i_] == u'>') {
                ++i_;
                t.type = Token::Arrow;
                break;
            }
            t.type = Token::Other;
            break;
        default: t.type = Token::Other; break;
        }
        return t;
    }

private:
    const QString& s_;
    qsizetype i_ = 0;
};

// Reads with one token of lookahead and cannot go back. A method that fails may already have
// consumed tokens, so another attempt needs a new Reader. The text, the table and the alias are
// held by reference.
class Reader {
public:
    Reader(const QString& text, const DbfFile& dbf, const QString& alias)
        : lex_(text), dbf_(dbf), alias_(alias)
    {
        tok_ = lex_.next();
    }

    // A field name, "ALIAS.NAME" or "ALIAS->NAME" of this table: its index, else -1.
    int field()
    {
        if (tok_.type != Token::Name)
            return -1;
        QString name = tok_.text;
        advance();
        if (tok_.type == Token::Dot || tok_.type == Token::Arrow) {
            if (name.compare(alias_, Qt::CaseInsensitive) != 0)
                return -1;
            advance();
            if (tok_.type != Token::Name)
                return -1;
            name = tok_.text;
            advance();
        }
        return dbf_.fieldIndex(name);
    }

    bool wholeNumber(int& out)
    {
        // More than three digits are refused, so the value is at most 999 and toInt cannot
        // overflow. Callers apply their own narrower ranges.
        if (tok_.type != Token::Number || tok_.text.size() > 3)
            return false;
        out = tok_.text.toInt();
        advance();
        return true;
    }

    bool at(Token::Type type) const { return tok_.type == type; }
    bool take(Token::Type type)
    {
        if (tok_.type != type)
            return false;
        advance();
        return true;
    }
    bool takeName(const char* name)
    {
        // The given name must be in upper case, as the token's text is.
        if (tok_.type != Token::Name || tok_.text != QLatin1String(name))
            return false;
        advance();
        return true;
    }

private:
    void advance() { tok_ = lex_.next(); }
    Lexer lex_;
    const DbfFile& dbf_;
    const QString& alias_;
    Token tok_;
};

// Gives what is needed to read a field straight from the record bytes: its definition, offset and
// kind. Nothing is returned for an index out of range or for a field that cannot be read that way.
std::optional<dbfimpl::FieldInfo> fieldInfo(const DbfFile& dbf, int index)
{
    if (index < 0 || index >= dbf.fieldCount())
        return std::nullopt;
    const FieldDef& def = dbf.fields()[index];
    dbfimpl::FieldInfo f;
    f.def = def;
    f.offset = dbf.fieldOffset(index);
    f.kind = dbfimpl::kindOf(def.type, def.width, dbfimpl::isVisualVersion(dbf.version()));
    if (def.nullable || f.kind == Kind::Memo || f.kind == Kind::Var || f.kind == Kind::Raw)
        return std::nullopt;  // read through the file layer
    return f;
}

bool isNumericKind(Kind k)
{
    return k == Kind::Numeric || k == Kind::Integer || k == Kind::Currency || k == Kind::Double;
}

// term := STR(field [, width [, decimals]]) | ( terms )
bool readStrTerms(Reader& r, const DbfFile& dbf, std::vector<KeyPlan::Part>& parts, bool& fast);

// Returning false means the text is not of the STR() form. Clearing fast means something milder:
// the form is right, but a field cannot be read directly, so the key has to be evaluated.
bool readStrTerm(Reader& r, const DbfFile& dbf, std::vector<KeyPlan::Part>& parts, bool& fast)
{
    // Parentheses add nothing to the plan, since joining texts gives the same result however it is
    // grouped; the parts are simply appended in reading order.
    if (r.take(Token::Open))
        return readStrTerms(r, dbf, parts, fast) && r.take(Token::Close);
    if (!r.takeName("STR") || !r.take(Token::Open))
        return false;
    const int index = r.field();
    if (index < 0)
        return false;
    const char type = dbf.fields()[index].type;
    if (type != 'N' && type != 'F' && type != 'I' && type != 'Y' && type != 'B')
        return false;
    KeyPlan::Part part;
    // Without a width, the defaults of KeyPlan::Part stay. STR(A,0) and STR(A,256) are refused,
    // and so is a comma with no whole number after it.
    if (r.take(Token::Comma)) {
        if (!r.wholeNumber(part.width) || part.width < 1 || part.width > 255)
            return false;
        if (r.take(Token::Comma) && !r.wholeNumber(part.decimals))
            return false;
    }
    if (!r.take(Token::Close))
        return false;
    // wholeNumber lets through up to 999, so the decimals are capped at the largest scale Decimal
    // holds.
    part.decimals = std::min(part.decimals, int(Decimal::kMaxScale));
    part.index = index;
    std::optional<dbfimpl::FieldInfo> info = fieldInfo(dbf, index);
    if (info && isNumericKind(info->kind))
        part.field = *info;
    else
        fast = false;
    parts.push_back(part);
    return true;
}

bool readStrTerms(Reader& r, const DbfFile& dbf, std::vector<KeyPlan::Part>& parts, bool& fast)
{
    if (!readStrTerm(r, dbf, parts, fast))
        return false;
    while (r.take(Token::Plus))
        if (!readStrTerm(r, dbf, parts, fast))
            return false;
    return true;
}

// The text STR(value, width) gives for an N field of no decimals, straight from its bytes: they
// are the number's digits right-aligned (as written by this engine and other dBase tools).
// False when they are anything else (leading zeros, blank, a sign alone): then the value is
// decoded.
bool canonicalWhole(const char* p, int n, const char*& text, int& len)
{
    int i = 0;
    // In a field of five bytes holding "   42", the blanks are skipped, start is 3, and the result
    // is the two bytes "42" inside the record, not a copy.
    while (i < n && p[i] == ' ')
        ++i;
    if (i == n)
        return false;
    const int start = i;
    if (p[i] == '-')
        ++i;
    // "0" passes, but "007" and "-0" do not, as STR() would not repeat them as they stand.
    if (i == n || p[i] < '0' || p[i] > '9' || (p[i] == '0' && (i + 1 < n || i > start)))
        return false;
    // Anything after the digits also refuses the shortcut, so "42 " with a trailing blank is
    // decoded instead.
    for (++i; i < n; ++i)
        if (p[i] < '0' || p[i] > '9')
            return false;
    text = p + start;
    len = n - start;
    return true;
}

// Adds to the end of out without clearing it. rawText governs text and compactNumbers governs
// numbers; encodeKeyValue follows the same two flags, so a change of encoding concerns both.
void appendKeyValue(const Value& v, const KeyEncoding& enc, QByteArray& out)
{
    switch (v.type()) {
    case Value::Type::Text:
        if (enc.rawText)
            out.append(v.text().toUtf8());
        else
            Collation::czech().appendSortKey(v.text(), out);
        return;
    case Value::Type::Number:
    case Value::Type::Integer:
        if (enc.compactNumbers)
            keys::appendNumber(v.number(), out);
        else
            out.append(keys::encodeNumberFixed(v.number()));
        return;
    default:
        out.append(keys::encodeValue(v));
        return;
    }
}

}  // namespace

// Tries a bare field first, then STR() terms. A text of neither form gives a default plan with
// *raw false, and compileTag then compiles the expression.
KeyPlan planKey(const QString& keyExpr, const DbfFile& dbf, const QString& alias, bool* raw)
{
    KeyPlan plan;
    *raw = false;
    {
        Reader r(keyExpr, dbf, alias);
        const int index = r.field();
        // The name must be the whole text. For STR(A), field() reads STR as a name and stops at
        // the parenthesis, so the second attempt starts from the beginning with a new Reader.
        if (index >= 0 && r.at(Token::End)) {
            // A field that cannot be read directly still ends the search here, with a default
            // plan.
            if (std::optional<dbfimpl::FieldInfo> info = fieldInfo(dbf, index)) {
                plan.kind = KeyPlan::Kind::Field;
                plan.parts.push_back({*info, index, 0, 0});
            }
            return plan;
        }
    }
    Reader r(keyExpr, dbf, alias);
    bool fast = true;
    std::vector<KeyPlan::Part> parts;
    if (!readStrTerms(r, dbf, parts, fast) || !r.at(Token::End))
        return plan;
    *raw = true;
    // One slow part rules out the plan for the whole key, yet *raw stays true so that the
    // evaluated text is stored as the same kind of bytes.
    if (fast) {
        plan.kind = KeyPlan::Kind::Str;
        plan.parts = std::move(parts);
    }
    return plan;
}

// Makes the key of one row from its record bytes. The plan must be a Field or a Str one: for a
// default plan there are no parts, and the key would come out empty.
void planKeyBytes(const KeyPlan& plan, const KeyEncoding& enc, QByteArrayView record,
                  const dbfimpl::CodePageTable& cp, QByteArray& out)
{
    // The buffer may hold an earlier key, and the number and text encoders below append to it.
    out.resize(0);
    const char* rec = record.data();
    if (plan.kind == KeyPlan::Kind::Field) {
        const KeyPlan::Part& part = plan.parts.front();
        const dbfimpl::FieldInfo& f = part.field;
        std::int64_t m = 0;
        const int scale = f.def.decimals;
        // A plainly written number goes to the encoder as an integer with its scale, without a
        // Value being built; anything else is decoded first.
        if (f.kind == Kind::Numeric && enc.compactNumbers && dbfimpl::plainNumber(rec + f.offset, f.def.width, scale, m))
            keys::appendNumber(m, scale, out);
        else
            appendKeyValue(dbfimpl::decodeField(f, rec + f.offset, cp), enc, out);
        return;
    }
    qsizetype total = 0;
    // A STR key has a fixed length: STR(A,5)+STR(B,3) is 8 bytes in every row, with A at 0 and B
    // at 5.
    for (const KeyPlan::Part& part : plan.parts)
        total += part.width;
    out.resize(total);
    char* o = out.data();
    for (const KeyPlan::Part& part : plan.parts) {
        const dbfimpl::FieldInfo& f = part.field;
        const char* p = rec + f.offset;
        const char* text = nullptr;
        int len = 0;
        // The bytes can be copied just when neither the field nor STR() has decimals; otherwise
        // the number must be formatted.
        if (f.kind == Kind::Numeric && f.def.decimals == 0 && part.decimals == 0 &&
            canonicalWhole(p, f.def.width, text, len)) {
            // With a width of 5, "42" becomes three blanks and 42, while "123456" does not fit and
            // becomes five asterisks.
            if (len <= part.width) {
                std::memset(o, ' ', std::size_t(part.width - len));
                std::memcpy(o + part.width - len, text, std::size_t(len));
            } else {
                std::memset(o, '*', std::size_t(part.width));
            }
        } else {
            // STR() gives exactly `width` characters
            const QString s = rt::str(dbfimpl::decodeField(f, p, cp).number(), part.width, part.decimals);
            // Bounded by the width on both sides: a shorter text is padded with blanks and a
            // longer one cannot run into the next part.
            for (int i = 0; i < part.width; ++i)
                o[i] = i < s.size() ? char(s[i].unicode()) : ' ';
        }
        o += part.width;
    }
}

// Encodes one value on its own, without a record or plan. The two special cases are raw text and,
// in indexes without compact numbers, the fixed number form; other values take the general
// encoding.
QByteArray encodeKeyValue(const Value& v, const KeyEncoding& enc)
{
    if (enc.rawText && v.type() == Value::Type::Text)
        return v.text().toUtf8();
    if (!enc.compactNumbers && (v.type() == Value::Type::Number || v.type() == Value::Type::Integer))
        return keys::encodeNumberFixed(v.number());
    return keys::encodeValue(v);
}

}  // namespace dufo
