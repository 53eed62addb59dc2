/*
 * Turns the stored text of a filter into a condition on rows. readLines splits the memo into
 * lines, gen_filtr converts these into tokens, with gen_podm building the condition of each line,
 * and Parser joins them by precedence and brackets. Relation codes are positions in the name lists
 * counted from 1, and the same numbers drive the comparison switches. Building stops at the first
 * line that fails, and the Built it returns carries the message, or an empty one when a question
 * got no answer.
 */
#include "vq_class/filters/filtr.h"

#include "platform/table/engine/session.h"
#include "forms/frm_admin.h"
#include "vq_class/container/container.h"

#include <QDate>

namespace dufo::filters {
namespace {

using namespace dufo::query;

// The order is part of the stored format: code 5 is "VĚTŠÍ,ROVNO" here and ge in ordered().
// Reordering the names would change the meaning of saved filters.
const QStringList kOrdered = {
    QStringLiteral("JE ROVNO"), QStringLiteral("NENÍ ROVNO"), QStringLiteral("MENŠÍ"),
    QStringLiteral("MENŠÍ,ROVNO"), QStringLiteral("VĚTŠÍ,ROVNO"), QStringLiteral("VĚTŠÍ"),
    QStringLiteral("JE MEZI")};
// Differs from kOrdered only in code 7, which searches for a contained text instead of a range.
const QStringList kText = {
    QStringLiteral("JE ROVNO"), QStringLiteral("NENÍ ROVNO"), QStringLiteral("MENŠÍ"),
    QStringLiteral("MENŠÍ,ROVNO"), QStringLiteral("VĚTŠÍ,ROVNO"), QStringLiteral("VĚTŠÍ"),
    QStringLiteral("OBSAHUJE")};
const QStringList kLogical = {QStringLiteral("PRAVDA"), QStringLiteral("NEPRAVDA")};

bool isOrdered(char t)
{
    return t == 'N' || t == 'I' || t == 'Y' || t == 'F' || t == 'B' || t == 'D' || t == 'T';
}
bool isText(char t) { return t == 'C' || t == 'M'; }

// Pads only; a text longer than the width is kept whole.
QString pad(const QString& s, int width) { return s.leftJustified(width, u' ', false); }

QString invalidValue(const QString& field, const QString& value)
{
    return QStringLiteral("Neplatná hodnota filtru „%1“ u položky %2.").arg(value, field);
}

// An empty text succeeds with a null date, while nullopt means that the text is not a date. Both
// "05.03.2024" and "5.3.2024" are read.
std::optional<QDate> readDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

// Blank counts as zero, so an empty value compares with 0 and is not refused.
std::optional<Decimal> readNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Decimal(0);
    return Decimal::parse(t);
}

// Without a session the texts are compared by character code, which may order accented letters
// differently from the session's comparison.
int compareTexts(const DataSession* session, const QString& a, const QString& b)
{
    if (session)
        return session->compareText(a, b, true);
    return QString::compare(a, b);
}

// Both sides are trimmed and upper-cased, so blanks at the ends and letter case do not matter. A
// null field matches no code, not even "NENÍ ROVNO". The session pointer is captured, so the
// session must outlive the condition.
Cond textCond(const QString& field, int code, const QString& value, const DataSession* session)
{
    const QString want = value.trimmed().toUpper();
    return test([field, code, want, session](const Row& row) {
        const Value v = row.value(field);
        if (v.isNull())
            return false;
        const QString have = v.toText().trimmed().toUpper();
        switch (code) {
        case 1: return have == want;
        case 2: return compareTexts(session, have, want) != 0;
        case 3: return compareTexts(session, have, want) < 0;
        case 4: return compareTexts(session, have, want) <= 0;
        case 5: return compareTexts(session, have, want) >= 0;
        case 6: return compareTexts(session, have, want) > 0;
        default: return have.contains(want);
        }
    });
}

// The second value counts only for code 7, the default branch; gen_podm has already limited the
// code to 1-7.
Cond ordered(const QString& field, int code, const Value& a, const Value& b)
{
    switch (code) {
    case 1: return eq(field, a);
    case 2: return ne(field, a);
    case 3: return lt(field, a);
    case 4: return le(field, a);
    case 5: return ge(field, a);
    case 6: return gt(field, a);
    default: return between(field, a, b);
    }
}

// A date-time field compared by its day.
Cond dayCond(const QString& field, int code, const QDate& a, const QDate& b)
{
    return test([field, code, a, b](const Row& row) {
        const Value v = row.value(field);
        if (v.isNull())
            return false;
        // The time of day is dropped, so 5.3.2024 14:30 equals 5.3.2024. An empty date-time
        // becomes a null date, which Qt orders before every valid one: it equals a blank filter
        // value and is less than any given day.
        const QDate d = v.dateTime().isValid() ? v.dateTime().date() : QDate();
        const auto cmp = [](const QDate& x, const QDate& y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (code) {
        case 1: return cmp(d, a) == 0;
        case 2: return cmp(d, a) != 0;
        case 3: return cmp(d, a) < 0;
        case 4: return cmp(d, a) <= 0;
        case 5: return cmp(d, a) >= 0;
        case 6: return cmp(d, a) > 0;
        // Both limits belong to the range.
        default: return cmp(a, d) <= 0 && cmp(d, b) <= 0;
        }
    });
}

// The lines as tokens for the precedence parser.
struct Token {
    enum Kind { Cond, And, Or, Open, Close } kind;
    // Filled only for the kind Cond. Inside this struct that enumerator hides the type's name,
    // hence the qualified spelling.
    query::Cond cond;
};

// Recursive descent with one method per precedence level: orExpr joins andExpr results, and
// andExpr joins factors. A OR B AND C therefore becomes A or (B and C). The token list is held by
// reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const QList<Token>& t) : t_(t) {}
    std::optional<query::Cond> parse()
    {
        auto c = orExpr();
        // Leftover tokens mean a malformed filter: in "A )" the expression ends after A and the
        // bracket remains.
        if (!c || pos_ != t_.size())
            return std::nullopt;
        return c;
    }

private:
    std::optional<query::Cond> orExpr()
    {
        auto left = andExpr();
        while (left && at(Token::Or)) {
            ++pos_;
            auto right = andExpr();
            if (!right)
                return std::nullopt;
            left = *left || *right;
        }
        return left;
    }
    std::optional<query::Cond> andExpr()
    {
        auto left = factor();
        while (left && at(Token::And)) {
            ++pos_;
            auto right = factor();
            if (!right)
                return std::nullopt;
            left = *left && *right;
        }
        return left;
    }
    std::optional<query::Cond> factor()
    {
        if (at(Token::Open)) {
            ++pos_;
            // A bracket starts again at the lowest precedence, so "( A OR B ) AND C" joins A and B
            // first. The matching closing bracket is required.
            auto inner = orExpr();
            if (!inner || !at(Token::Close))
                return std::nullopt;
            ++pos_;
            return inner;
        }
        if (at(Token::Cond))
            return t_[pos_++].cond;
        return std::nullopt;
    }
    bool at(Token::Kind k) const { return pos_ < t_.size() && t_[pos_].kind == k; }

    const QList<Token>& t_;
    qsizetype pos_ = 0;
};

// n counts the tab-separated fields from 1.
QString field(const QString& line, int n)
{
    return forms::frm_admin::vrat_pole(Value(line), Value(n), Value(QStringLiteral("\t")));
}

}  // namespace

TypeGroup typeGroup(char type)
{
    if (type == 'L')
        return TypeGroup::Logical;
    if (isOrdered(type))
        return TypeGroup::Ordered;
    // Also the group of a type that is not known, such as the ' ' of a row whose field is not in
    // the list.
    return TypeGroup::Text;
}

QStringList relationNames(TypeGroup group)
{
    switch (group) {
    case TypeGroup::Ordered: return kOrdered;
    case TypeGroup::Logical: return kLogical;
    case TypeGroup::Text: break;
    }
    return kText;
}

// Stricter than typeGroup: only C and M use the text names. Code 7 gives "JE MEZI" for N and
// "OBSAHUJE" for C, while code 9 for C gives "C-9".
QString vrat_podminky(int code, char type)
{
    const QStringList* names = nullptr;
    if (type == 'L')
        names = &kLogical;
    else if (isOrdered(type))
        names = &kOrdered;
    else if (isText(type))
        names = &kText;
    if (names && code >= 1 && code <= names->size())
        return names->at(code - 1);
    return QString(QChar::fromLatin1(type)) + u'-' + QString::number(code);
}

int relationInRange(int code, char type)
{
    const int top = type == 'L' ? 2 : 7;
    return code >= 1 && code <= top ? code : 1;
}

QList<FilterLine> readLines(const QString& memo)
{
    QList<FilterLine> out;
    QString all = memo;
    // The pair is replaced first so that it counts as one line end; afterwards only carriage
    // returns separate the lines.
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    for (const QString& line : all.split(u'\r')) {
        if (line.size() <= 1)
            continue;
        FilterLine f;
        f.spojka = field(line, 1).toUpper();
        f.zavorka1 = field(line, 2);
        f.pole = field(line, 3).toUpper();
        bool ok = false;
        f.relace = field(line, 4).toInt(&ok);
        // An unreadable code becomes 1, but a number out of range is kept here and is corrected by
        // relationInRange when the line is used.
        if (!ok)
            f.relace = 1;
        f.hodnota1 = field(line, 5);
        f.hodnota2 = field(line, 6);
        f.zavorka2 = field(line, 7);
        out << f;
    }
    return out;
}

// Blank parts are written as blanks up to their width, so each line has all seven fields. Readers
// of the lines trim connector and brackets before comparing them.
QString writeLines(const QList<FilterLine>& lines)
{
    QString out;
    for (const FilterLine& f : lines) {
        out += pad(f.spojka.trimmed(), 3) + u'\t' + pad(f.zavorka1.trimmed(), 1) + u'\t' + pad(f.pole.trimmed(), 20)
            + u'\t' + QString::number(f.relace) + u'\t' + pad(f.hodnota1.trimmed(), 30) + u'\t'
            + pad(f.hodnota2.trimmed(), 30) + u'\t' + pad(f.zavorka2.trimmed(), 1) + u'\r';
    }
    return out;
}

QString BracketError::message() const
{
    switch (kind) {
    case Kind::ExtraOpen: return QStringLiteral("Chyba v závorkách - navíc levá závorka.");
    case Kind::ExtraClose: return QStringLiteral("Chyba v závorkách - navíc pravá závorka.");
    case Kind::Unclosed: break;
    }
    return QStringLiteral("Chyba v závorkách - neuzavřená poslední závorka.");
}

// The opening bracket of a row is examined before its closing one, so a row holding both is a
// complete pair. Rows count from 0: "( A" followed by "( B" reports ExtraOpen at row 1. Nesting is
// refused here although Parser could read it.
std::optional<BracketError> checkBrackets(const QList<FilterLine>& lines)
{
    bool open = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].zavorka1.trimmed() == u"(") {
            if (open)
                return BracketError{BracketError::Kind::ExtraOpen, i};
            open = true;
        }
        if (lines[i].zavorka2.trimmed() == u")") {
            if (!open)
                return BracketError{BracketError::Kind::ExtraClose, i};
            open = false;
        }
    }
    if (open)
        return BracketError{BracketError::Kind::Unclosed, int(lines.size()) - 1};
    return std::nullopt;
}

bool Scope::allows(const QString& name) const
{
    if (name.compare(table, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& r : related)
        if (name.compare(r, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Scope scopeOf(const QString& table)
{
    Scope s;
    s.table = table.trimmed().toUpper();
    // A table reached through several relations is entered once.
    for (const container::Relation& r : container::relationsOf(s.table))
        if (!s.related.contains(r.relatedTable))
            s.related << r.relatedTable;
    return s;
}

Built gen_podm(const QString& field, char type, int code, const QString& value1, const QString& value2,
               const DataSession* session)
{
    // Must come before the branches: their comparison switches treat whatever is not 1-6 as code
    // 7, so a stray code 9 would otherwise act as a range or a text search. For a logical field, 3
    // becomes 1, which is true.
    code = relationInRange(code, type);
    if (type == 'L')
        return {eq(field, Value(code == 1)), {}};
    if (isText(type))
        return {textCond(field, code, value1, session), {}};
    if (type == 'D' || type == 'T') {
        const std::optional<QDate> a = readDate(value1);
        if (!a)
            return {std::nullopt, invalidValue(field, value1.trimmed())};
        // Starts with a value so that it can be dereferenced below for every code. The second text
        // is read only for code 7; with other codes even an unreadable one is ignored.
        std::optional<QDate> b = QDate();
        if (code == 7 && !(b = readDate(value2)))
            return {std::nullopt, invalidValue(field, value2.trimmed())};
        // A date-time field needs the comparison by day, since the filter value carries no time.
        if (type == 'T')
            return {dayCond(field, code, *a, *b), {}};
        return {ordered(field, code, Value(*a), Value(*b)), {}};
    }
    if (isOrdered(type)) {
        const std::optional<Decimal> a = readNumber(value1);
        if (!a)
            return {std::nullopt, invalidValue(field, value1.trimmed())};
        // Same scheme as for dates: zero stands in unless code 7 needs the second number.
        std::optional<Decimal> b = Decimal(0);
        if (code == 7 && !(b = readNumber(value2)))
            return {std::nullopt, invalidValue(field, value2.trimmed())};
        return {ordered(field, code, Value(*a), Value(*b)), {}};
    }
    return {std::nullopt, QStringLiteral("Položku %1 nelze použít ve filtru.").arg(field)};
}

Built gen_filtr(const QList<FilterLine>& lines, const Scope& scope, const AskValue& ask, const DataSession* session)
{
    if (lines.isEmpty())
        return {query::Cond(), {}};
    QList<Token> tokens;
    for (int i = 0; i < lines.size(); ++i) {
        const FilterLine& l = lines[i];
        // The connector belongs in front of its own line, so the tokens come in the order
        // connector, opening bracket, condition, closing bracket. The lines "( A" and "OR B )"
        // give Open, Cond, Or, Cond, Close.
        if (i > 0)
            tokens << Token{l.spojka.trimmed().toUpper() == u"OR" ? Token::Or : Token::And, {}};
        if (l.zavorka1.trimmed() == u"(")
            tokens << Token{Token::Open, {}};
        const std::optional<container::QualifiedField> f = container::qualified(l.pole);
        // Tested before the values, so that no question is asked for a field that is refused
        // anyway.
        if (!f || !scope.allows(f->table))
            return {std::nullopt, QStringLiteral("Neznámá položka filtru: %1").arg(l.pole.trimmed())};
        QString v1 = l.hodnota1.trimmed(), v2 = l.hodnota2.trimmed();
        // Answers replace only these local copies; the stored line keeps its "?" text and the
        // question returns the next time the filter is built.
        for (QString* v : {&v1, &v2}) {
            if (!v->startsWith(u'?'))
                continue;
            // No way to ask is treated like a cancelled question: no condition and an empty
            // message.
            if (!ask)
                return {std::nullopt, {}};
            const std::optional<QString> answer = ask(kAskTitle, *v);
            if (!answer)
                return {std::nullopt, {}};
            *v = answer->trimmed();
        }
        Built one = gen_podm(f->qualified(), f->spec.type, l.relace, v1, v2, session);
        if (!one.ok())
            return one;
        tokens << Token{Token::Cond, *one.cond};
        if (l.zavorka2.trimmed() == u")")
            tokens << Token{Token::Close, {}};
    }
    // Unbalanced brackets are refused here as well, so the result does not depend on checkBrackets
    // having been called.
    std::optional<query::Cond> all = Parser(tokens).parse();
    if (!all)
        return {std::nullopt, QStringLiteral("Chyba v závorkách filtru.")};
    return {all, {}};
}

}  // namespace dufo::filters
