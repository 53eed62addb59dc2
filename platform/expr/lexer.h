#pragma once
// Tokens of the expression language.

#include "platform/value/value.h"

#include <QString>
#include <vector>

namespace dufo::expr::detail {

enum class Tok {
    End,
    Number,
    String,
    Date,      // value holds a Date or a DateTime
    Ident,     // text upper-case
    True,
    False,
    Null,
    And,
    Or,
    Not,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,     // ^ **
    Eq,        // =
    ExactEq,   // ==
    Ne,        // <> # !=
    Lt,
    Le,
    Gt,
    Ge,
    Dollar,
    LParen,
    RParen,
    Comma,
    Dot,
    Arrow,     // ->
};

struct Token {
    Tok kind = Tok::End;
    int pos = 0;
    int end = 0;     // one past the last character
    QString text;    // identifiers (upper-case)
    Value value;     // literals
};

// Splits `src` into tokens ending with Tok::End. On malformed input returns false with a
// message and position.
bool tokenize(const QString& src, std::vector<Token>& out, QString& message, int& position);

const char* tokenName(Tok t);

}  // namespace dufo::expr::detail
