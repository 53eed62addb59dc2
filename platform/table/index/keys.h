#pragma once
// Order-preserving key encodings for index tags: comparing two encoded keys bytewise (a key that
// is a prefix of another sorts first) gives the order of the values they encode.
//
// Within one tag all keys have one type. Descending order is not a key transform: a tag always
// stores its keys ascending and a cursor walks it backwards (see IndexCursor).

#include "platform/value/decimal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QStringView>

#include <optional>

namespace dufo {

class Value;

namespace keys {

constexpr int kMaxNumberSize = 25;
constexpr int kFixedNumberSize = 24;
constexpr int kDateSize = 8;
constexpr int kIntegerSize = 8;

// Czech collation sort key (see Collation); trailing blanks are kept.
QByteArray encodeText(QStringView text);
// Exact for every Decimal: the value at 18 decimals as a 192-bit magnitude M, stored as one
// length byte and M's significant bytes big-endian: 0x80 + n and the n bytes for a positive
// value, 0x80 - n and the n bytes inverted for a negative one, 0x80 alone for zero (1 to 25 bytes).
// The first byte tells the length, so keys stay in order when put one after another. 1.5 and
// 1.50 give the same key.
QByteArray encodeNumber(const Decimal& d);
// The same key appended to `out`; the second form for mantissa x 10^-scale.
void appendNumber(const Decimal& d, QByteArray& out);
void appendNumber(std::int64_t mantissa, int scale, QByteArray& out);
// The same key into out (room for kMaxNumberSize bytes); returns its length.
int writeNumber(const Decimal& d, char* out);
int writeNumber(std::int64_t mantissa, int scale, char* out);
// The fixed form of older indexes (key formats 0 and 1): M as a 192-bit two's complement
// number with the sign bit flipped, big-endian, 24 bytes.
QByteArray encodeNumberFixed(const Decimal& d);
// Milliseconds of the wall-clock date and time (the time spec is not looked at), offset so that
// the empty date (null or invalid) gives eight zero bytes and sorts first. A date is its
// midnight, so dates and date-times of one tag order together. Years beyond about ±100 million
// are clamped.
QByteArray encodeDate(const QDate& d);
QByteArray encodeDateTime(const QDateTime& dt);
// .F. = 0x00, .T. = 0x01.
QByteArray encodeLogical(bool b);
// Signed 64-bit, sign bit flipped, big-endian. Does not mix with encodeNumber: use it only for a
// tag whose keys are all integers. encodeValue uses encodeNumber for integers.
QByteArray encodeInteger(qint64 i);

// Encodes by the value's type: text -> encodeText, number and integer -> encodeNumber (so that
// numeric keys of either type order together), date -> encodeDate, date-time -> encodeDateTime,
// logical -> encodeLogical, null -> the empty key (before everything).
QByteArray encodeValue(const Value& v);

// Inverse of encodeNumber (for tests and diagnostics), at the smallest scale that is exact;
// nullopt when the bytes are not such a key or the value does not fit a Decimal.
std::optional<Decimal> decodeNumber(QByteArrayView key);

}  // namespace keys
}  // namespace dufo
