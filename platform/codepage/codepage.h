#pragma once
// Code-page conversions at the boundary between QString and bytes on disk.
// Rule for characters a code page lacks: they become "?" and *lost (when given) is set true
// (a character beyond 16 bits is one "?"). *lost is never reset, so one flag can collect a
// whole file. The five bytes windows-1250 leaves undefined decode to the C1 controls
// U+0081... and encode back, so any byte string survives decode and encode unchanged; so do the
// undefined bytes of the other single-byte pages (their C1 control or Latin-1 character, or
// U+F700 + the byte where the page has that character elsewhere).
// Invalid UTF-8 decodes to U+FFFD.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dufo {

// The code pages of other programs' tables come after the first three.
enum class CodePage {
    Windows1250, Cp852, Utf8,
    Cp437, Cp620, Cp737, Cp850, Cp857, Cp860, Cp861, Cp863, Cp865, Cp866, Cp874, Cp895,
    Windows1251, Windows1252, Windows1253, Windows1254, Windows1255, Windows1256, Windows1257,
    MacRoman, MacGreek, MacCyrillic, MacCentralEurope,
    // multi-byte (Japanese, simplified and traditional Chinese, Korean), through iconv
    Cp932, Cp936, Cp949, Cp950,
};
bool isMultiByte(CodePage cp);

QByteArray encode(QStringView text, CodePage cp, bool* lost = nullptr);
QString decode(QByteArrayView bytes, CodePage cp);
// Direct byte-to-byte conversion (for example old 852 data into windows-1250).
QByteArray convert(QByteArrayView bytes, CodePage from, CodePage to, bool* lost = nullptr);

// The number other programs know the code page by: 1250, 852, 65001 (UTF-8), 10000 ...
int codePageNumber(CodePage cp);

// The dBase header code-page mark: 0xC8 windows-1250, 0x64 CP852, 0x03 windows-1252 ...,
// 0 for UTF-8 (no mark).
unsigned char dbfCodePageMark(CodePage cp);
// The code page of a mark; the fallback for no mark (0) and for marks not in the table.
CodePage codePageFromDbfMark(unsigned char mark, CodePage fallback = CodePage::Windows1250);
enum class DbfMarkKind { None, SingleByte, MultiByte, Unknown };
// Whether a mark names a code page: none (0), a single-byte one, a multi-byte one (Japanese,
// Chinese, Korean), or a mark outside the table.
DbfMarkKind dbfMarkKind(unsigned char mark);
// The number of the code page a mark names; 0 when none or unknown.
int dbfMarkCodePageNumber(unsigned char mark);

}  // namespace dufo
