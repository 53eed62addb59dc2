#pragma once
// The runtime's text and number functions that stored keys, files and reports depend on.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QString>
#include <QStringView>

namespace dufo::rt {

// STR(n, width, decimals): right-aligned, rounded half away to `decimals`; a number that does
// not fit shows as `width` asterisks. A value that fits only with fewer decimals loses them,
// one at a time, each time rounded afresh from n (the runtime's rule: STR(12345.67, 6, 2) =
// " 12346", STR(12345.67, 7, 2) = "12345.7"). The sign counts in the width; never "-0".
// Width <= 0 gives "".
QString str(const Decimal& n, int width = 10, int decimals = 0);
// VAL: leading blanks, a sign, digits, one decimal separator ("." or ","), and stops at the first
// other character; blanks between digit groups are skipped ("1 000,50" = 1000.50). "" = 0.
// More than 18 decimals are rounded half away; a number beyond Decimal's range reads as 0.
Decimal val(QStringView text);

QString padl(const QString& s, int width, QChar fill = QLatin1Char(' '));  // cuts from the right when longer (keeps the left part)
QString padr(const QString& s, int width, QChar fill = QLatin1Char(' '));  // cuts from the right when longer
QString padc(const QString& s, int width, QChar fill = QLatin1Char(' '));  // odd fill goes right; cuts from the right
// Trims blanks and tabs.
QString alltrim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);
// Trims trailing blanks only, the padding of a C field (a tab stays).
QString rtrimBlanks(const QString& s);
QString upper(const QString& s);    // Czech and Slovak letters included; letter by letter, same length
QString lower(const QString& s);
QString replicate(const QString& s, int times);
QString space(int n);
QString substr(const QString& s, int start1, int length = -1);  // 1-based like SUBSTR; start < 1 counts as 1
QString left(const QString& s, int n);
QString right(const QString& s, int n);
// The text with Czech and Slovak diacritics removed ("Žluťoučký kůň" -> "Zlutoucky kun"); other
// Latin letters with a canonical decomposition lose their marks too. Same length.
QString withoutDiacritics(const QString& s);

// TRANSFORM with the picture masks the system uses: "999 999.99", "9 999 999", "99 999 999.99",
// "9999/99", "99.99.9999", "!" (upper case), "@Z" (blank when zero, may precede a mask, e.g.
// "@Z 999 999.99"), "@!" . In a numeric mask "9" is a digit, "." the decimal point (shown as a
// comma in the Czech setting when `czech`), blanks and other characters stay; a number too wide
// gives asterisks. Dates format as DD.MM.YYYY.
// In detail:
// - Numbers: "9" and "#" are digit positions; a mask with exactly one "." has a decimal point
//   there, one with several (as "99.99.9999") has only literals. The number is rounded half away
//   to the positions after the point, a "-" takes a digit position, a whole part of 0 shows as
//   "0". Literals and "," (a thousands mark: "." in the Czech setting) left of the first shown
//   digit become blanks. "9999/99" of 202501 is "2025/01"; "99.99.9999" of 1022025 is
//   " 1.02.2025". Too wide: the whole mask in asterisks. No digit position: the number as text.
// - "@Z": a zero number (or the empty date) gives blanks of the width it would take.
// - Text: the mask "!" upper-cases the whole text; another mask goes position by position ("!"
//   upper-cases, "X", "9", "#", "A", "N" copy a character, anything else is inserted) and the
//   text is cut to the mask. "@!" upper-cases the result.
// - Null gives blanks of the mask's width; logicals and date-times their toText().
QString transform(const Value& v, const QString& picture, bool czech = true);

// SYS(2015): "_" and nine characters [0-9A-Z] made from the time; see the implementation
// for how it stays unique between processes and workstations.
QString uniqueName();

}  // namespace dufo::rt
