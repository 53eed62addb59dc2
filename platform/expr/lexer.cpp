// Tokens of the expression language.
#include "platform/expr/lexer.h"

#include "platform/value/decimal.h"

#include <QDateTime>

namespace dufo::expr::detail {

namespace {

constexpr int kMaxIntDigits = 38;

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class Lexer {
public:
    Lexer(const QString& s, std::vector<Token>& out) : s_(s), out_(out) {}

    bool run(QString& message, int& position) {
        while (true) {
            skipBlanks();
            if (i_ >= n_) {
                push(Tok::End, i_, i_);
                return true;
            }
            if (!next()) {
                message = message_;
                position = errPos_;
                return false;
            }
        }
    }

private:
    QChar at(int k) const { return k < n_ ? s_[k] : QChar(); }

    void skipBlanks() {
        while (i_ < n_ && (s_[i_] == QLatin1Char(' ') || s_[i_] == QLatin1Char('\t') ||
                           s_[i_] == QLatin1Char('\r') || s_[i_] == QLatin1Char('\n')))
            ++i_;
    }

    Token& push(Tok k, int pos, int end) {
        Token t;
        t.kind = k;
        t.pos = pos;
        t.end = end;
        out_.push_back(std::move(t));
        return out_.back();
    }

    bool fail(int pos, const QString& msg) {
        errPos_ = pos;
        message_ = msg;
        return false;
    }

    // ".T." ".AND." ...: the keyword at i_ (which is '.'), or End when there is none.
    Tok dotted(int& end) const {
        int k = i_ + 1;
        while (k < n_ && k - i_ <= 5 && s_[k].isLetter())
            ++k;
        if (k == i_ + 1 || at(k) != QLatin1Char('.'))
            return Tok::End;
        const QString word = s_.mid(i_ + 1, k - i_ - 1).toUpper();
        end = k + 1;
        if (word == u"T" || word == u"Y")
            return Tok::True;
        if (word == u"F" || word == u"N")
            return Tok::False;
        if (word == u"NULL")
            return Tok::Null;
        if (word == u"AND")
            return Tok::And;
        if (word == u"OR")
            return Tok::Or;
        if (word == u"NOT")
            return Tok::Not;
        return Tok::End;
    }

    bool number() {
        const int start = i_;
        Decimal::Mantissa m = 0;
        int intDigits = 0, scale = 0;
        while (i_ < n_ && isDigit(s_[i_])) {
            if (m != 0 || s_[i_] != QLatin1Char('0'))
                ++intDigits;
            if (intDigits > kMaxIntDigits)
                return fail(start, QStringLiteral("number too large"));
            m = m * 10 + (s_[i_].unicode() - '0');
            ++i_;
        }
        if (at(i_) == QLatin1Char('.')) {
            int end;
            const bool keyword = at(i_ + 1).isLetter() && dotted(end) != Tok::End;
            if (!keyword) {
                ++i_;
                bool roundUp = false, seenRest = false;
                while (i_ < n_ && isDigit(s_[i_])) {
                    const int d = s_[i_].unicode() - '0';
                    if (scale < Decimal::kMaxScale && intDigits + scale < kMaxIntDigits) {
                        m = m * 10 + d;
                        ++scale;
                    } else if (!seenRest) {
                        roundUp = d >= 5;
                        seenRest = true;
                    }
                    ++i_;
                }
                if (roundUp)
                    m += 1;
            }
        }
        if (i_ < n_ && isIdentStart(s_[i_]))
            return fail(i_, QStringLiteral("malformed number"));
        Token& t = push(Tok::Number, start, i_);
        t.value = Value(Decimal::fromMantissa(m, scale));
        return true;
    }

    bool string(QChar close) {
        const int start = i_;
        const int endQuote = s_.indexOf(close, i_ + 1);
        if (endQuote < 0)
            return fail(start, QStringLiteral("unterminated text literal"));
        Token& t = push(Tok::String, start, endQuote + 1);
        t.value = Value(s_.mid(start + 1, endQuote - start - 1));
        i_ = endQuote + 1;
        return true;
    }

    // Reads 1..maxDigits digits at k.
    bool digits(int& k, int maxDigits, int& value) const {
        const int from = k;
        value = 0;
        while (k < n_ && isDigit(s_[k]) && k - from < maxDigits)
            value = value * 10 + (s_[k++].unicode() - '0');
        return k > from;
    }

    bool date() {
        const int start = i_;
        const int close = s_.indexOf(QLatin1Char('}'), i_ + 1);
        if (close < 0)
            return fail(start, QStringLiteral("unterminated date literal"));
        const QString body = s_.mid(i_ + 1, close - i_ - 1).trimmed();
        Value v;
        if (body.isEmpty() || body.startsWith(QLatin1Char('/')) || body.startsWith(QLatin1Char('.')) ||
            body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char(':'))) {
            for (QChar c : body)
                if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('.') &&
                    c != QLatin1Char('-') && c != QLatin1Char(':'))
                    return fail(start, QStringLiteral("malformed date literal"));
            v = Value(QDate());
        } else if (body.startsWith(QLatin1Char('^'))) {
            if (!isoDate(start + 1, close, v))
                return fail(start, QStringLiteral("invalid date literal"));
        } else {
            return fail(start, QStringLiteral("date literals are written {^YYYY-MM-DD}"));
        }
        Token& t = push(Tok::Date, start, close + 1);
        t.value = v;
        i_ = close + 1;
        return true;
    }

    // {^YYYY-MM-DD[ HH:MM[:SS]]} between from and close.
    bool isoDate(int from, int close, Value& v) const {
        int k = s_.indexOf(QLatin1Char('^'), from) + 1;
        auto blanks = [&] {
            while (k < close && s_[k] == QLatin1Char(' '))
                ++k;
        };
        auto sep = [&] {
            if (k < close && (s_[k] == QLatin1Char('-') || s_[k] == QLatin1Char('/') || s_[k] == QLatin1Char('.'))) {
                ++k;
                return true;
            }
            return false;
        };
        blanks();
        int y, m, d;
        if (!digits(k, 4, y) || !sep() || !digits(k, 2, m) || !sep() || !digits(k, 2, d))
            return false;
        const QDate date(y, m, d);
        if (!date.isValid() || y < 1)
            return false;
        blanks();
        if (k < close && s_[k] == QLatin1Char(','))
            ++k;
        blanks();
        if (k == close) {
            v = Value(date);
            return true;
        }
        int hh, mm, ss = 0;
        if (!digits(k, 2, hh) || at(k) != QLatin1Char(':') || !digits(++k, 2, mm))
            return false;
        if (k < close && s_[k] == QLatin1Char(':') && !digits(++k, 2, ss))
            return false;
        blanks();
        const QTime time(hh, mm, ss);
        if (k != close || !time.isValid())
            return false;
        v = Value(QDateTime(date, time));
        return true;
    }

    bool next() {
        const QChar c = s_[i_];
        const int start = i_;
        auto op = [&](Tok k, int len) {
            i_ += len;
            push(k, start, i_);
            return true;
        };
        if (isDigit(c) || (c == QLatin1Char('.') && isDigit(at(i_ + 1))))
            return number();
        if (isIdentStart(c)) {
            while (i_ < n_ && isIdentPart(s_[i_]))
                ++i_;
            const QString word = s_.mid(start, i_ - start).toUpper();
            Tok k = Tok::Ident;
            if (word == u"AND")
                k = Tok::And;
            else if (word == u"OR")
                k = Tok::Or;
            else if (word == u"NOT")
                k = Tok::Not;
            Token& t = push(k, start, i_);
            if (k == Tok::Ident)
                t.text = word;
            return true;
        }
        switch (c.unicode()) {
        case '\'':
        case '"':
            return string(c);
        case '[':
            return string(QLatin1Char(']'));
        case '{':
            return date();
        case '.': {
            int end = 0;
            const Tok k = dotted(end);
            if (k != Tok::End)
                return op(k, end - i_);
            return op(Tok::Dot, 1);
        }
        case '+':
            return op(Tok::Plus, 1);
        case '-':
            return at(i_ + 1) == QLatin1Char('>') ? op(Tok::Arrow, 2) : op(Tok::Minus, 1);
        case '*':
            return at(i_ + 1) == QLatin1Char('*') ? op(Tok::Power, 2) : op(Tok::Star, 1);
        case '/':
            return op(Tok::Slash, 1);
        case '%':
            return op(Tok::Percent, 1);
        case '^':
            return op(Tok::Power, 1);
        case '=':
            return at(i_ + 1) == QLatin1Char('=') ? op(Tok::ExactEq, 2) : op(Tok::Eq, 1);
        case '#':
            return op(Tok::Ne, 1);
        case '!':
            return at(i_ + 1) == QLatin1Char('=') ? op(Tok::Ne, 2) : op(Tok::Not, 1);
        case '<':
            if (at(i_ + 1) == QLatin1Char('>'))
                return op(Tok::Ne, 2);
            return at(i_ + 1) == QLatin1Char('=') ? op(Tok::Le, 2) : op(Tok::Lt, 1);
        case '>':
            return at(i_ + 1) == QLatin1Char('=') ? op(Tok::Ge, 2) : op(Tok::Gt, 1);
        case '$':
            return op(Tok::Dollar, 1);
        case '(':
            return op(Tok::LParen, 1);
        case ')':
            return op(Tok::RParen, 1);
        case ',':
            return op(Tok::Comma, 1);
        default:
            break;
        }
        if (c.isPrint())
            return fail(start, QStringLiteral("unexpected character '%1'").arg(c));
        return fail(start, QStringLiteral("unexpected character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }

    const QString& s_;
    std::vector<Token>& out_;
    int i_ = 0;
    const int n_ = static_cast<int>(s_.size());
    QString message_;
    int errPos_ = 0;
};

}  // namespace

bool tokenize(const QString& src, std::vector<Token>& out, QString& message, int& position) {
    out.clear();
    Lexer lx(src, out);
    return lx.run(message, position);
}

const char* tokenName(Tok t) {
    switch (t) {
    case Tok::End: return "end of expression";
    case Tok::Number: return "number";
    case Tok::String: return "text";
    case Tok::Date: return "date";
    case Tok::Ident: return "name";
    case Tok::True: return ".T.";
    case Tok::False: return ".F.";
    case Tok::Null: return ".NULL.";
    case Tok::And: return "AND";
    case Tok::Or: return "OR";
    case Tok::Not: return "NOT";
    case Tok::Plus: return "'+'";
    case Tok::Minus: return "'-'";
    case Tok::Star: return "'*'";
    case Tok::Slash: return "'/'";
    case Tok::Percent: return "'%'";
    case Tok::Power: return "'^'";
    case Tok::Eq: return "'='";
    case Tok::ExactEq: return "'=='";
    case Tok::Ne: return "'<>'";
    case Tok::Lt: return "'<'";
    case Tok::Le: return "'<='";
    case Tok::Gt: return "'>'";
    case Tok::Ge: return "'>='";
    case Tok::Dollar: return "'$'";
    case Tok::LParen: return "'('";
    case Tok::RParen: return "')'";
    case Tok::Comma: return "','";
    case Tok::Dot: return "'.'";
    case Tok::Arrow: return "'->'";
    }
    return "?";
}

}  // namespace dufo::expr::detail
