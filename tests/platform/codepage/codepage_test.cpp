/*
 * Checks that text keeps its exact bytes when it is encoded, decoded or converted between code
 * pages. A fixed table of letters pins the Czech and Slovak bytes, the C library's iconv serves as
 * an independent reference for windows-1250 and CP852, and a round trip of all 256 byte values
 * covers the other single-byte pages. Two rules run through the tests: a byte without a character
 * survives decoding as a control character, and a character without a byte becomes "?" and sets
 * the lost flag.
 */
#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>

using namespace dufo;

namespace {

// Converts with the C library's iconv; nullopt when iconv refuses (a byte or character missing).
std::optional<QByteArray> viaIconv(const QByteArray& in, const char* from, const char* to)
{
    // iconv_open takes the target first and the source second, the reverse of this function's
    // parameters.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // iconv wants a writable pointer and moves it forward, so it works on a copy of the const
    // input.
    QByteArray src = in;
    // One byte of either page takes at most three bytes in UTF-8, so four per input byte plus 16
    // leaves room to spare, and a nullopt never means a full buffer here.
    QByteArray out(in.size() * 4 + 16, '\0');
    char* ip = src.data();
    size_t il = src.size();
    char* op = out.data();
    size_t ol = out.size();
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    // The descriptor is closed before the result is examined, so the refusing path releases it
    // too.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || il != 0)
        return std::nullopt;
    // ol is now the unused space. One input byte gives a buffer of 20; if two bytes were written,
    // ol is 18 and the result is cut to 2.
    out.resize(out.size() - ol);
    return out;
}

// Every page other than Cp852 maps to WINDOWS-1250, so call this only with these two pages.
const char* iconvName(CodePage cp)
{
    return cp == CodePage::Cp852 ? "CP852" : "WINDOWS-1250";
}

// The constructor with a count makes an array of length one even for byte 0, where a C string
// would come out empty.
QByteArray byte(int b)
{
    return QByteArray(1, static_cast<char>(b));
}

// Every Czech and Slovak letter with its byte in windows-1250 and in CP852.
struct Letter {
    const char* utf8;
    unsigned char win, dos;
};
const Letter kLetters[] = {
    {"á", 0xE1, 0xA0}, {"Á", 0xC1, 0xB5}, {"ä", 0xE4, 0x84}, {"Ä", 0xC4, 0x8E},
    {"č", 0xE8, 0x9F}, {"Č", 0xC8, 0xAC}, {"ď", 0xEF, 0xD4}, {"Ď", 0xCF, 0xD2},
    {"é", 0xE9, 0x82}, {"É", 0xC9, 0x90}, {"ě", 0xEC, 0xD8}, {"Ě", 0xCC, 0xB7},
    {"í", 0xED, 0xA1}, {"Í", 0xCD, 0xD6}, {"ĺ", 0xE5, 0x92}, {"Ĺ", 0xC5, 0x91},
    {"ľ", 0xBE, 0x96}, {"Ľ", 0xBC, 0x95}, {"ň", 0xF2, 0xE5}, {"Ň", 0xD2, 0xD5},
    {"ó", 0xF3, 0xA2}, {"Ó", 0xD3, 0xE0}, {"ô", 0xF4, 0x93}, {"Ô", 0xD4, 0xE2},
    {"ŕ", 0xE0, 0xEA}, {"Ŕ", 0xC0, 0xE8}, {"ř", 0xF8, 0xFD}, {"Ř", 0xD8, 0xFC},
    {"š", 0x9A, 0xE7}, {"Š", 0x8A, 0xE6}, {"ť", 0x9D, 0x9C}, {"Ť", 0x8D, 0x9B},
    {"ú", 0xFA, 0xA3}, {"Ú", 0xDA, 0xE9}, {"ů", 0xF9, 0x85}, {"Ů", 0xD9, 0xDE},
    {"ý", 0xFD, 0xEC}, {"Ý", 0xDD, 0xED}, {"ž", 0x9E, 0xA7}, {"Ž", 0x8E, 0xA6},
};

}  // namespace

TEST(CodePage, CzechAndSlovakLettersByteExact)
{
    for (const Letter& l : kLetters) {
        const QString s = QString::fromUtf8(l.utf8);
        SCOPED_TRACE(l.utf8);
        for (auto [cp, b] : {std::pair{CodePage::Windows1250, l.win}, std::pair{CodePage::Cp852, l.dos}}) {
            // Declared inside the loop, so a loss in one page cannot carry over into the check of
            // the next.
            bool lost = false;
            EXPECT_EQ(encode(s, cp, &lost), byte(b));
            EXPECT_FALSE(lost);
            EXPECT_EQ(decode(byte(b), cp), s);
        }
        EXPECT_EQ(convert(byte(l.dos), CodePage::Cp852, CodePage::Windows1250), byte(l.win));
        EXPECT_EQ(convert(byte(l.win), CodePage::Windows1250, CodePage::Cp852), byte(l.dos));
        EXPECT_EQ(encode(s, CodePage::Utf8), QByteArray(l.utf8));
    }
    const QString phrase = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");
    // Repeats the round trip on running text, where accented letters stand beside plain ones and,
    // in UTF-8, characters differ in length.
    for (CodePage cp : {CodePage::Windows1250, CodePage::Cp852, CodePage::Utf8})
        EXPECT_EQ(decode(encode(phrase, cp), cp), phrase);
}

// Every byte of both tables agrees with iconv, both ways.
TEST(CodePage, TablesAgreeWithIconv)
{
    for (CodePage cp : {CodePage::Windows1250, CodePage::Cp852}) {
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(testing::Message() << iconvName(cp) << " byte " << b);
            const QString ours = decode(byte(b), cp);
            // Must stop the test on failure, because the branch below reads the character at index
            // 0.
            ASSERT_EQ(ours.size(), 1);
            const auto ref = viaIconv(byte(b), iconvName(cp), "UTF-8");
            // Byte 0x81 is such a case: windows-1250 assigns it no character, so decode must give
            // U+0081. CP852 defines all its bytes, so getting here with that page is a failure.
            if (!ref) {
                // Undefined in the code page: kept as the C1 control so bytes survive a round trip.
                EXPECT_EQ(cp, CodePage::Windows1250);
                EXPECT_EQ(ours.at(0).unicode(), b);
            } else {
                EXPECT_EQ(ours, QString::fromUtf8(*ref));
                EXPECT_EQ(viaIconv(ours.toUtf8(), "UTF-8", iconvName(cp)), byte(b));
            }
            // Holds for both branches: whatever decode made of the byte, encode must turn it back
            // into the same byte.
            EXPECT_EQ(encode(ours, cp), byte(b));
        }
    }
}

TEST(CodePage, DirectConversionAgreesWithIconv)
{
    for (auto [from, to] : {std::pair{CodePage::Cp852, CodePage::Windows1250},
                            std::pair{CodePage::Windows1250, CodePage::Cp852}}) {
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(testing::Message() << iconvName(from) << " byte " << b);
            bool lost = false;
            const QByteArray ours = convert(byte(b), from, to, &lost);
            // No reference value covers two cases: the source page does not define the byte, or
            // the target page lacks its character. CP852 byte 0xBA is a double vertical line,
            // which windows-1250 lacks, so convert must give "?" and report the loss.
            const auto ref = viaIconv(byte(b), iconvName(from), iconvName(to));
            if (ref) {
                EXPECT_EQ(ours, *ref);
                EXPECT_FALSE(lost);
            } else {
                EXPECT_EQ(ours, QByteArray("?"));
                EXPECT_TRUE(lost);
            }
        }
    }
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks)
{
    struct Case {
        const char* utf8;
        CodePage cp;
        const char* bytes;
        bool lost;
    };
    const Case cases[] = {
        {"", CodePage::Windows1250, "", false},
        {"a?b", CodePage::Windows1250, "a?b", false},       // a real "?" is not a loss
        {"€ 5", CodePage::Windows1250, "\x80 5", false},
        {"€ 5", CodePage::Cp852, "? 5", true},              // no euro sign in 852
        {"ñ", CodePage::Windows1250, "?", true},
        {"Ł║", CodePage::Cp852, "\x9D\xBA", false},         // box drawing exists in 852 only
        {"Ł║", CodePage::Windows1250, "\xA3?", true},
        {"日本", CodePage::Cp852, "??", true},
        {"x😀y", CodePage::Windows1250, "x?y", true},        // a character beyond 16 bits is one "?"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        bool lost = false;
        // The flag is compared as well as the bytes, since "a?b" and a replaced character both
        // leave a "?" in the output.
        EXPECT_EQ(encode(QString::fromUtf8(c.utf8), c.cp, &lost), QByteArray(c.bytes));
        EXPECT_EQ(lost, c.lost);
    }

    // A lone surrogate has no form anywhere.
    const QString lone = QString(QChar(0xD800)) + QLatin1Char('a');
    bool lost = false;
    // Only the surrogate is replaced; the letter after it must not be swallowed as the second half
    // of a pair.
    EXPECT_EQ(encode(lone, CodePage::Windows1250, &lost), QByteArray("?a"));
    EXPECT_TRUE(lost);
    // The call before left the flag true, so without this reset the UTF-8 check would pass
    // whatever encode did.
    lost = false;
    encode(lone, CodePage::Utf8, &lost);
    EXPECT_TRUE(lost);
}

TEST(CodePage, ConversionThroughUtf8)
{
    bool lost = false;
    const QByteArray utf8 = QString::fromUtf8("Žluťoučký ║").toUtf8();
    EXPECT_EQ(convert(utf8, CodePage::Utf8, CodePage::Cp852, &lost), QByteArray("\xA6lu\x9Cou\x9Fk\xEC \xBA"));
    EXPECT_FALSE(lost);
    // The same text loses only its last character here. The lossless call comes first, so the flag
    // is still false when this one has to set it.
    EXPECT_EQ(convert(utf8, CodePage::Utf8, CodePage::Windows1250, &lost), QByteArray("\x8Elu\x9Dou\xE8k\xFD ?"));
    EXPECT_TRUE(lost);
    EXPECT_EQ(convert(QByteArray("\xE8"), CodePage::Windows1250, CodePage::Utf8), QByteArray("č"));
    // With the same page on both sides the bytes pass through unchanged, even 0x81, which has no
    // character in windows-1250.
    EXPECT_EQ(convert(QByteArray("\xE8\x81"), CodePage::Windows1250, CodePage::Windows1250), QByteArray("\xE8\x81"));
    // Broken UTF-8 decodes to replacement characters, never a crash.
    EXPECT_EQ(decode(QByteArray("a\xC3"), CodePage::Utf8), QString::fromUtf8("a\xEF\xBF\xBD"));
}

TEST(CodePage, DbfMarks)
{
    EXPECT_EQ(dbfCodePageMark(CodePage::Windows1250), 0xC8);
    EXPECT_EQ(dbfCodePageMark(CodePage::Cp852), 0x64);
    EXPECT_EQ(dbfCodePageMark(CodePage::Utf8), 0);
    EXPECT_EQ(codePageFromDbfMark(0xC8), CodePage::Windows1250);
    EXPECT_EQ(codePageFromDbfMark(0x64), CodePage::Cp852);
    // Reading accepts more marks than writing produces: 0x87 also means CP852, though that page is
    // written as 0x64.
    EXPECT_EQ(codePageFromDbfMark(0x87), CodePage::Cp852);
    // UTF-8 is written as mark 0, but 0 is read as windows-1250 when no fallback is given, so this
    // mark does not lead back to UTF-8.
    EXPECT_EQ(codePageFromDbfMark(0x00), CodePage::Windows1250);
    EXPECT_EQ(codePageFromDbfMark(0xFE, CodePage::Cp852), CodePage::Cp852);
}

TEST(CodePage, EverySingleBytePageKeepsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Walks the enum by number, so it relies on values without gaps from 0 up to MacCentralEurope.
    // A page added after that one would not be covered.
    for (int i = 0; i <= int(CodePage::MacCentralEurope); ++i) {
        const auto cp = CodePage(i);
        // UTF-8 is left out because a byte above 127 standing alone is not valid there.
        if (cp == CodePage::Utf8)
            continue;
        const QString text = decode(all, cp);
        ASSERT_EQ(text.size(), 256) << codePageNumber(cp);
        for (QChar c : text)
            EXPECT_FALSE(c.isSurrogate() || c == QChar(0xFFFD)) << codePageNumber(cp);
        bool lost = false;
        EXPECT_EQ(encode(text, cp, &lost), all) << codePageNumber(cp);
        EXPECT_FALSE(lost) << codePageNumber(cp);
        // The fallback is UTF-8, which the loop skips, so a mark that is not recognised cannot
        // pass for the right page.
        EXPECT_EQ(codePageFromDbfMark(dbfCodePageMark(cp), CodePage::Utf8), cp) << codePageNumber(cp);
    }
    // between two foreign pages, characters the target lacks become "?"
    bool lost = false;
    // The literal is split after \xF1 because "a" is a hex digit and would be read as part of the
    // escape. Byte 0x80 is the euro sign in both pages, so only the ñ is lost.
    EXPECT_EQ(convert(QByteArray("Catalu\xF1" "a \x80"), CodePage::Windows1252, CodePage::Windows1250, &lost),
              QByteArray("Catalu?a \x80"));
    EXPECT_TRUE(lost);
    EXPECT_EQ(convert(QByteArray("M\x81ller"), CodePage::Cp850, CodePage::Windows1252), QByteArray("M\xFCller"));
}
