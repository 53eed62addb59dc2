// Code-page conversions at the boundary between QString and bytes on disk.
#include "platform/codepage/codepage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <array>
#include <atomic>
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

// The bytes 0x80..0xFF of Mac Greek (10006), which iconv lacks.
constexpr Table kMacGreek = {
    0x00C4, 0x00B9, 0x00B2, 0x00C9, 0x00B3, 0x00D6, 0x00DC, 0x0385, 0x00E0, 0x00E2, 0x00E4, 0x0384, 0x00A8, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00A3, 0x2122, 0x00EE, 0x00EF, 0x2022, 0x00BD, 0x2030, 0x00F4, 0x00F6, 0x00A6, 0x20AC, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x0393, 0x0394, 0x0398, 0x039B, 0x039E, 0x03A0, 0x00DF, 0x00AE, 0x00A9, 0x03A3, 0x03AA, 0x00A7, 0x2260, 0x00B0, 0x00B7,
    0x0391, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x0392, 0x0395, 0x0396, 0x0397, 0x0399, 0x039A, 0x039C, 0x03A6, 0x03AB, 0x03A8, 0x03A9,
    0x03AC, 0x039D, 0x00AC, 0x039F, 0x03A1, 0x2248, 0x03A4, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x03A5, 0x03A7, 0x0386, 0x0388, 0x0153,
    0x2013, 0x2015, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x0389, 0x038A, 0x038C, 0x038E, 0x03AD, 0x03AE, 0x03AF, 0x03CC, 0x038F,
    0x03CD, 0x03B1, 0x03B2, 0x03C8, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03BE, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    0x03C0, 0x03CE, 0x03C1, 0x03C3, 0x03C4, 0x03B8, 0x03C9, 0x03C2, 0x03C7, 0x03C5, 0x03B6, 0x03CA, 0x03CB, 0x0390, 0x03B0, 0x00AD,
};

// Kamenicky (895) and Mazovia (620) are 437 with letters of their languages in 0x80..0xAF.
constexpr std::array<char16_t, 48> kKamenicky = {
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139, 0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1,
    0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3, 0x016F, 0x00DA, 0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159, 0x0155, 0x0154, 0x00BC, 0x00A7, 0x00AB, 0x00BB,
};
constexpr std::array<char16_t, 48> kMazovia = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x0105, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x0107, 0x00C4, 0x0104,
    0x0118, 0x0119, 0x0142, 0x00F4, 0x00F6, 0x0106, 0x00FB, 0x00F9, 0x015A, 0x00D6, 0x00DC, 0x00A2, 0x0141, 0x00A5, 0x015B, 0x0192,
    0x0179, 0x017B, 0x00F3, 0x00D3, 0x0144, 0x0143, 0x017A, 0x017C, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
};

constexpr int kPages = int(CodePage::MacCentralEurope) + 1;

// The iconv name of a code page read through iconv; null for the embedded ones and UTF-8.
const char* iconvName(CodePage cp)
{
    switch (cp) {
    case CodePage::Cp437: return "CP437";
    case CodePage::Cp737: return "CP737";
    case CodePage::Cp850: return "CP850";
    case CodePage::Cp857: return "CP857";
    case CodePage::Cp860: return "CP860";
    case CodePage::Cp861: return "CP861";
    case CodePage::Cp863: return "CP863";
    case CodePage::Cp865: return "CP865";
    case CodePage::Cp866: return "CP866";
    case CodePage::Cp874: return "CP874";
    case CodePage::Windows1251: return "CP1251";
    case CodePage::Windows1252: return "CP1252";
    case CodePage::Windows1253: return "CP1253";
    case CodePage::Windows1254: return "CP1254";
    case CodePage::Windows1255: return "CP1255";
    case CodePage::Windows1256: return "CP1256";
    case CodePage::Windows1257: return "CP1257";
    case CodePage::MacRoman: return "MACINTOSH";
    case CodePage::MacCyrillic: return "MAC-CYRILLIC";
    case CodePage::MacCentralEurope: return "MAC-CENTRALEUROPE";
    default: return nullptr;
    }
}

// Bytes 0x80..0xFF through iconv. A byte the code page leaves undefined decodes to the C1
// control or Latin-1 character of its number, or to U+F700 + the byte where the code page has
// that character elsewhere, so that every byte survives decode and encode.
Table tableFromIconv(const char* name)
{
    Table t{};
    std::array<bool, 128> defined{};
    iconv_t cd = iconv_open("UTF-32LE", name);
    for (int i = 0; i < 128 && cd != iconv_t(-1); ++i) {
        char in = char(0x80 + i);
        unsigned char out[16];
        char* ip = &in;
        char* op = reinterpret_cast<char*>(out);
        std::size_t il = 1, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // code pages with combining marks (1255) hold a letter back until the flush
        if (iconv(cd, &ip, &il, &op, &ol) == std::size_t(-1) || iconv(cd, nullptr, nullptr, &op, &ol) == std::size_t(-1)
            || sizeof out - ol != 4)
            continue;
        const std::uint32_t u = out[0] | (out[1] << 8) | (out[2] << 16) | (std::uint32_t(out[3]) << 24);
        if (u < 0x10000 && (u < 0xD800 || u > 0xDFFF)) {
            t[std::size_t(i)] = char16_t(u);
            defined[std::size_t(i)] = true;
        }
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    for (int i = 0; i < 128; ++i) {
        if (defined[std::size_t(i)])
            continue;
        const auto own = char16_t(0x80 + i);
        const bool taken = std::find(t.begin(), t.end(), own) != t.end();
        t[std::size_t(i)] = taken ? char16_t(0xF700 + 0x80 + i) : own;
    }
    return t;
}

// Code point to byte, sorted by code point, for encoding.
struct Reverse {
    std::array<std::pair<char16_t, unsigned char>, 128> entries;

    Reverse() = default;
    explicit Reverse(const Table& t)
    {
        for (int i = 0; i < 128; ++i)
            entries[i] = {t[i], static_cast<unsigned char>(0x80 + i)};
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The byte for `c`, or -1 when the code page lacks it (the first byte of a character wins).
    int find(char16_t c) const
    {
        if (c < 0x80)
            return c;
        auto it = std::lower_bound(entries.begin(), entries.end(), c,
                                   [](const auto& e, char16_t v) { return e.first < v; });
        return (it != entries.end() && it->first == c) ? it->second : -1;
    }
};

struct SingleByte {
    Table table{};
    Reverse reverse;
};

// The table of one single-byte code page (null for UTF-8 and numbers outside the list).
SingleByte* makeSingleByte(CodePage cp)
{
    Table t{};
    if (cp == CodePage::Windows1250)
        t = kWin1250;
    else if (cp == CodePage::Cp852)
        t = kCp852;
    else if (cp == CodePage::MacGreek)
        t = kMacGreek;
    else if (cp == CodePage::Cp895 || cp == CodePage::Cp620) {
        t = tableFromIconv("CP437");
        const auto& letters = cp == CodePage::Cp895 ? kKamenicky : kMazovia;
        std::copy(letters.begin(), letters.end(), t.begin());
    } else if (const char* name = iconvName(cp)) {
        t = tableFromIconv(name);
        // the current Apple mappings where iconv keeps older ones
        if (cp == CodePage::MacRoman) {
            t[0xC6 - 0x80] = 0x2206;
            t[0xF0 - 0x80] = 0xF8FF;
        } else if (cp == CodePage::MacCyrillic) {
            t[0xFF - 0x80] = 0x20AC;
        }
    } else
        return nullptr;  // UTF-8
    return new SingleByte{t, Reverse(t)};
}

// Each code page's table is made the first time it is asked for: a page read through iconv
// loads that page's conversion module, and loading all of them cost most of a cold start.
const SingleByte& singleByte(CodePage cp)
{
    static const SingleByte none{};
    if (cp == CodePage::Utf8 || int(cp) < 0 || int(cp) >= kPages)
        return none;
    static std::array<std::atomic<const SingleByte*>, kPages> made{};
    std::atomic<const SingleByte*>& slot = made[std::size_t(cp)];
    if (const SingleByte* ready = slot.load(std::memory_order_acquire))
        return *ready;
    const SingleByte* built = makeSingleByte(cp);
    const SingleByte* expected = nullptr;
    if (!slot.compare_exchange_strong(expected, built, std::memory_order_acq_rel)) {
        delete built;  // another thread made it first
        return *expected;
    }
    return *built;
}

const Table* tableOf(CodePage cp)
{
    if (cp == CodePage::Utf8 || int(cp) < 0 || int(cp) >= kPages)
        return nullptr;
    return &singleByte(cp).table;
}

// Pages without a single-byte table encode as windows-1250.
const Reverse& reverseOf(CodePage cp)
{
    const bool own = cp != CodePage::Utf8 && int(cp) >= 0 && int(cp) < kPages;
    return singleByte(own ? cp : CodePage::Windows1250).reverse;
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

// Byte-to-byte table between two single-byte code pages; -1 where the target lacks it.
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

// The maps between 852 and windows-1250 are kept; others are made for the call.
ByteMap byteMap(CodePage from, CodePage to)
{
    static const ByteMap dosToWin = makeByteMap(CodePage::Cp852, CodePage::Windows1250);
    static const ByteMap winToDos = makeByteMap(CodePage::Windows1250, CodePage::Cp852);
    if (from == CodePage::Cp852 && to == CodePage::Windows1250)
        return dosToWin;
    if (from == CodePage::Windows1250 && to == CodePage::Cp852)
        return winToDos;
    return makeByteMap(from, to);
}

struct MarkEntry {
    unsigned char mark;
    CodePage cp;
};

// The code-page marks of the FoxPro code-page table with a single-byte code page.
constexpr MarkEntry kMarks[] = {
    {0x01, CodePage::Cp437}, {0x02, CodePage::Cp850}, {0x03, CodePage::Windows1252},
    {0x04, CodePage::MacRoman}, {0x08, CodePage::Cp865}, {0x09, CodePage::Cp437},
    {0x0A, CodePage::Cp850}, {0x0B, CodePage::Cp437}, {0x0D, CodePage::Cp437},
    {0x0E, CodePage::Cp850}, {0x0F, CodePage::Cp437}, {0x10, CodePage::Cp850},
    {0x11, CodePage::Cp437}, {0x12, CodePage::Cp850}, {0x14, CodePage::Cp850},
    {0x15, CodePage::Cp437}, {0x16, CodePage::Cp850}, {0x17, CodePage::Cp865},
    {0x18, CodePage::Cp437}, {0x19, CodePage::Cp437}, {0x1A, CodePage::Cp850},
    {0x1B, CodePage::Cp437}, {0x1C, CodePage::Cp863}, {0x1D, CodePage::Cp850},
    {0x1F, CodePage::Cp852}, {0x22, CodePage::Cp852}, {0x23, CodePage::Cp852},
    {0x24, CodePage::Cp860}, {0x25, CodePage::Cp850}, {0x26, CodePage::Cp866},
    {0x37, CodePage::Cp850}, {0x40, CodePage::Cp852}, {0x50, CodePage::Cp874},
    {0x57, CodePage::Windows1252}, {0x58, CodePage::Windows1252}, {0x59, CodePage::Windows1252},
    {0x64, CodePage::Cp852}, {0x65, CodePage::Cp866}, {0x66, CodePage::Cp865},
    {0x67, CodePage::Cp861}, {0x68, CodePage::Cp895}, {0x69, CodePage::Cp620},
    {0x6A, CodePage::Cp737}, {0x6B, CodePage::Cp857}, {0x6C, CodePage::Cp863},
    {0x7C, CodePage::Cp874}, {0x7D, CodePage::Windows1255}, {0x7E, CodePage::Windows1256},
    {0x86, CodePage::Cp737}, {0x87, CodePage::Cp852}, {0x88, CodePage::Cp857},
    {0x96, CodePage::MacCyrillic}, {0x97, CodePage::MacCentralEurope}, {0x98, CodePage::MacGreek},
    {0xC8, CodePage::Windows1250}, {0xC9, CodePage::Windows1251}, {0xCA, CodePage::Windows1254},
    {0xCB, CodePage::Windows1253}, {0xCC, CodePage::Windows1257},
};

// The marks of multi-byte code pages, with their numbers.
// The marks of multi-byte code pages; the Windows marks first (the ones written).
constexpr MarkEntry kMultiByteMarks[] = {
    {0x7B, CodePage::Cp932}, {0x7A, CodePage::Cp936}, {0x79, CodePage::Cp949}, {0x78, CodePage::Cp950},
    {0x13, CodePage::Cp932}, {0x4D, CodePage::Cp936}, {0x4E, CodePage::Cp949}, {0x4F, CodePage::Cp950},
};

const char* multiByteName(CodePage cp)
{
    switch (cp) {
    case CodePage::Cp932: return "CP932";
    case CodePage::Cp936: return "CP936";
    case CodePage::Cp949: return "CP949";
    case CodePage::Cp950: return "CP950";
    default: return "ASCII";
    }
}

// A converter of this thread between a multi-byte code page and UTF-16LE, kept open.
iconv_t multiByteConverter(CodePage cp, bool toUnicode)
{
    constexpr int n = int(CodePage::Cp950) - int(CodePage::Cp932) + 1;
    struct Converters {
        std::array<iconv_t, 2 * n> cd;
        Converters() { cd.fill(iconv_t(-1)); }
        ~Converters()
        {
            for (iconv_t c : cd)
                if (c != iconv_t(-1))
                    iconv_close(c);
        }
    };
    thread_local Converters open;
    const int i = 2 * (int(cp) - int(CodePage::Cp932)) + (toUnicode ? 1 : 0);
    if (i < 0 || i >= 2 * n)
        return iconv_t(-1);
    iconv_t& c = open.cd[std::size_t(i)];
    if (c == iconv_t(-1))
        c = toUnicode ? iconv_open("UTF-16LE", multiByteName(cp)) : iconv_open(multiByteName(cp), "UTF-16LE");
    return c;
}

// Bytes of a multi-byte code page; a sequence that is not valid (or cut at the end) is U+FFFD.
QString decodeMultiByte(QByteArrayView bytes, CodePage cp)
{
    iconv_t cd = multiByteConverter(cp, true);
    QString out;
    out.reserve(bytes.size());
    if (cd == iconv_t(-1)) {
        for (char b : bytes)
            out.append(static_cast<unsigned char>(b) < 0x80 ? QChar(char16_t(b)) : QChar(0xFFFD));
        return out;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = std::size_t(bytes.size());
    char16_t buf[256];
    while (inLeft > 0) {
        char* op = reinterpret_cast<char*>(buf);
        std::size_t outLeft = sizeof buf;
        const std::size_t r = iconv(cd, &in, &inLeft, &op, &outLeft);
        out.append(reinterpret_cast<const QChar*>(buf), qsizetype((sizeof buf - outLeft) / 2));
        if (r == std::size_t(-1) && errno != E2BIG) {
            out.append(QChar(0xFFFD));  // EILSEQ or EINVAL: skip one byte
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// One character (a surrogate pair counts as one) into a multi-byte code page; empty when the
// code page lacks it.
QByteArray encodeMultiByteChar(QStringView ch, CodePage cp)
{
    iconv_t cd = multiByteConverter(cp, false);
    if (cd == iconv_t(-1))
        return ch.size() == 1 && ch[0].unicode() < 0x80 ? QByteArray(1, char(ch[0].unicode())) : QByteArray();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(ch.data()));
    std::size_t inLeft = std::size_t(ch.size()) * 2;
    char buf[16];
    char* op = buf;
    std::size_t outLeft = sizeof buf;
    if (iconv(cd, &in, &inLeft, &op, &outLeft) == std::size_t(-1)
        || iconv(cd, nullptr, nullptr, &op, &outLeft) == std::size_t(-1))
        return QByteArray();
    return QByteArray(buf, qsizetype(sizeof buf - outLeft));
}

QByteArray encodeMultiByte(QStringView text, CodePage cp, bool* lost)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QByteArray b = encodeMultiByteChar(text.mid(i, n), cp);
        i += n - 1;
        if (b.isEmpty()) {
            out.append('?');
            markLost(lost);
        } else {
            out.append(b);
        }
    }
    return out;
}

}  // namespace

QByteArray encode(QStringView text, CodePage cp, bool* lost)
{
    if (cp == CodePage::Utf8)
        return encodeUtf8(text, lost);
    if (isMultiByte(cp))
        return encodeMultiByte(text, cp, lost);
    return encodeSingleByte(text, cp, lost);
}

QString decode(QByteArrayView bytes, CodePage cp)
{
    if (isMultiByte(cp))
        return decodeMultiByte(bytes, cp);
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
    if (from == CodePage::Utf8 || to == CodePage::Utf8 || isMultiByte(from) || isMultiByte(to))
        return encode(decode(bytes, from), to, lost);
    const ByteMap m = byteMap(from, to);
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const short b = m[static_cast<unsigned char>(bytes[i])];
        if (b < 0)
            markLost(lost);
        out[i] = b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

int codePageNumber(CodePage cp)
{
    switch (cp) {
    case CodePage::Windows1250: return 1250;
    case CodePage::Cp852: return 852;
    case CodePage::Utf8: return 65001;
    case CodePage::Cp437: return 437;
    case CodePage::Cp620: return 620;
    case CodePage::Cp737: return 737;
    case CodePage::Cp850: return 850;
    case CodePage::Cp857: return 857;
    case CodePage::Cp860: return 860;
    case CodePage::Cp861: return 861;
    case CodePage::Cp863: return 863;
    case CodePage::Cp865: return 865;
    case CodePage::Cp866: return 866;
    case CodePage::Cp874: return 874;
    case CodePage::Cp895: return 895;
    case CodePage::Windows1251: return 1251;
    case CodePage::Windows1252: return 1252;
    case CodePage::Windows1253: return 1253;
    case CodePage::Windows1254: return 1254;
    case CodePage::Windows1255: return 1255;
    case CodePage::Windows1256: return 1256;
    case CodePage::Windows1257: return 1257;
    case CodePage::MacRoman: return 10000;
    case CodePage::MacGreek: return 10006;
    case CodePage::MacCyrillic: return 10007;
    case CodePage::MacCentralEurope: return 10029;
    case CodePage::Cp932: return 932;
    case CodePage::Cp936: return 936;
    case CodePage::Cp949: return 949;
    case CodePage::Cp950: return 950;
    }
    return 0;
}

bool isMultiByte(CodePage cp)
{
    return int(cp) >= int(CodePage::Cp932) && int(cp) <= int(CodePage::Cp950);
}

unsigned char dbfCodePageMark(CodePage cp)
{
    if (cp == CodePage::Utf8)
        return 0;
    if (cp == CodePage::Cp852)
        return 0x64;  // the MS-DOS mark, as the system always wrote it
    for (const MarkEntry& e : kMarks)
        if (e.cp == cp)
            return e.mark;
    for (const MarkEntry& e : kMultiByteMarks)
        if (e.cp == cp)
            return e.mark;
    return 0;
}

CodePage codePageFromDbfMark(unsigned char mark, CodePage fallback)
{
    for (const MarkEntry& e : kMarks)
        if (e.mark == mark)
            return e.cp;
    for (const MarkEntry& e : kMultiByteMarks)
        if (e.mark == mark)
            return e.cp;
    return fallback;
}

DbfMarkKind dbfMarkKind(unsigned char mark)
{
    if (mark == 0)
        return DbfMarkKind::None;
    for (const MarkEntry& e : kMarks)
        if (e.mark == mark)
            return DbfMarkKind::SingleByte;
    for (const MarkEntry& e : kMultiByteMarks)
        if (e.mark == mark)
            return DbfMarkKind::MultiByte;
    return DbfMarkKind::Unknown;
}

int dbfMarkCodePageNumber(unsigned char mark)
{
    for (const MarkEntry& e : kMarks)
        if (e.mark == mark)
            return codePageNumber(e.cp);
    for (const MarkEntry& e : kMultiByteMarks)
        if (e.mark == mark)
            return codePageNumber(e.cp);
    return 0;
}

}  // namespace dufo
