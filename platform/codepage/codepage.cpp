// Code-page conversions at the boundary between QString and bytes on disk.
#include "platform/codepage/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dufo {
namespace {

using Table = std::array<char16_t, 128>;

// Bytes 0x80..0xFF. Bytes 0x00..0x7F are ASCII in both code pages.
// The five bytes windows-1250 leaves undefined (81 83 88 90 98) decode to the C1 control of the
// same number, so that any byte string survives decode and encode unchanged.
constexpr Table kWin1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 8x
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 9x
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // Ax
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // Bx
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // Cx
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // Dx
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // Ex
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // Fx
};

constexpr Table kCp852 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,  // 8x
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, 0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,  // 9x
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,  // Ax
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,  // Bx
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // Cx
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,  // Dx
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,  // Ex
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,  // Fx
};

// Code point to byte, sorted by code point, for encoding.
struct Reverse {
    std::array<std::pair<char16_t, unsigned char>, 128> entries;

    explicit Reverse(const Table& t)
    {
        for (int i = 0; i < 128; ++i)
            entries[i] = {t[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }

    // The byte for `c`, or -1 when the code page lacks it.
    int find(char16_t c) const
    {
        if (c < 0x80)
            return c;
        auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char16_t, unsigned char>(c, 0));
        return (it != entries.end() && it->first == c) ? it->second : -1;
    }
};

const Table* tableOf(CodePage cp)
{
    switch (cp) {
    case CodePage::Windows1250: return &kWin1250;
    case CodePage::Cp852: return &kCp852;
    case CodePage::Utf8: break;
    }
    return nullptr;
}

const Reverse& reverseOf(CodePage cp)
{
    static const Reverse win(kWin1250);
    static const Reverse dos(kCp852);
    return cp == CodePage::Cp852 ? dos : win;
}

void markLost(bool* lost)
{
    if (lost)
        *lost = true;
}

QByteArray encodeSingleByte(QStringView text, CodePage cp, bool* lost)
{
    const Reverse& rev = reverseOf(cp);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int b = c.isSurrogate() ? -1 : rev.find(c.unicode());
        if (b >= 0) {
            out.append(static_cast<char>(b));
            continue;
        }
        // A character outside the BMP is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append('?');
        markLost(lost);
    }
    return out;
}

QByteArray encodeUtf8(QStringView text, bool* lost)
{
    // A lone surrogate has no UTF-8 form; Qt writes a replacement for it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            markLost(lost);
            break;
        }
    }
    return text.toUtf8();
}

// Byte-to-byte table between the two single-byte code pages; -1 where the target lacks it.
using ByteMap = std::array<short, 256>;

ByteMap makeByteMap(CodePage from, CodePage to)
{
    ByteMap m{};
    const Table& src = *tableOf(from);
    const Reverse& rev = reverseOf(to);
    for (int b = 0; b < 256; ++b)
        m[b] = static_cast<short>(b < 0x80 ? b : rev.find(src[b - 0x80]));
    return m;
}

// The map from `from` to the other single-byte code page.
const ByteMap& byteMap(CodePage from)
{
    static const ByteMap dosToWin = makeByteMap(CodePage::Cp852, CodePage::Windows1250);
    static const ByteMap winToDos = makeByteMap(CodePage::Windows1250, CodePage::Cp852);
    return from == CodePage::Cp852 ? dosToWin : winToDos;
}

}  // namespace

QByteArray encode(QStringView text, CodePage cp, bool* lost)
{
    if (cp == CodePage::Utf8)
        return encodeUtf8(text, lost);
    return encodeSingleByte(text, cp, lost);
}

QString decode(QByteArrayView bytes, CodePage cp)
{
    const Table* t = tableOf(cp);
    if (!t)
        return QString::fromUtf8(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        p[i] = QChar(b < 0x80 ? char16_t(b) : (*t)[b - 0x80]);
    }
    return out;
}

QByteArray convert(QByteArrayView bytes, CodePage from, CodePage to, bool* lost)
{
    if (from == to)
        return bytes.toByteArray();
    if (from == CodePage::Utf8 || to == CodePage::Utf8)
        return encode(decode(bytes, from), to, lost);
    const ByteMap& m = byteMap(from);
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const short b = m[static_cast<unsigned char>(bytes[i])];
        if (b < 0)
            markLost(lost);
        out[i] = b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

unsigned char dbfCodePageMark(CodePage cp)
{
    switch (cp) {
    case CodePage::Windows1250: return 0xC8;
    case CodePage::Cp852: return 0x64;
    case CodePage::Utf8: break;
    }
    return 0;
}

CodePage codePageFromDbfMark(unsigned char mark, CodePage fallback)
{
    switch (mark) {
    case 0xC8: return CodePage::Windows1250;
    case 0x64:
    case 0x87:  // 852 as well (the Slovenian variant of the mark)
        return CodePage::Cp852;
    default: return fallback;
    }
}

}  // namespace dufo
