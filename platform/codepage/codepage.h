#pragma once
// Code-page conversions at the boundary between QString and bytes on disk.
// Rule for characters a code page lacks: they become "?" and *lost (when given) is set true
// (a character beyond 16 bits is one "?"). *lost is never reset, so one flag can collect a
// whole file. The five bytes windows-1250 leaves undefined decode to the C1 controls
// U+0081... and encode back, so any byte string survives decode and encode unchanged.
// Invalid UTF-8 decodes to U+FFFD.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dufo {

enum class CodePage { Windows1250, Cp852, Utf8 };

QByteArray encode(QStringView text, CodePage cp, bool* lost = nullptr);
QString decode(QByteArrayView bytes, CodePage cp);
// Direct byte-to-byte conversion (for example old 852 data into windows-1250).
QByteArray convert(QByteArrayView bytes, CodePage from, CodePage to, bool* lost = nullptr);

// The dBase header code-page mark: 0xC8 windows-1250, 0x64 CP852, 0 none.
unsigned char dbfCodePageMark(CodePage cp);
CodePage codePageFromDbfMark(unsigned char mark, CodePage fallback = CodePage::Windows1250);

}  // namespace dufo
