// The XML documents of the authorities: layout, escaping, the code page and what it lacks.

#include "platform/codepage/codepage.h"
#include "vq_class/export/authority/xml_document.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::authority;

TEST(XmlDocument, LayoutIndentsElementsAndEndsEveryLineAsAsked)
{
    // The line end also follows the XML declaration and the closing tag of the root, so the
    // document ends with it.
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        XmlDocument d({CodePage::Utf8, end, 2, Unmappable::Reference});
        d.start(QStringLiteral("a"));
        d.attribute(QStringLiteral("v"), QStringLiteral("1"));
        d.element(QStringLiteral("b"), QStringLiteral("x"));
        d.emptyElement(QStringLiteral("c"), {{QStringLiteral("k"), QStringLiteral("2")}});
        d.start(QStringLiteral("d"));
        // An element with empty text is written in the short form <e/> unless the expanding option
        // is given, as it is in the next test.
        d.element(QStringLiteral("e"), QString());
        // left open: bytes() closes what is open
        const QByteArray want = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + end + "<a v=\"1\">" + end
                                + "  <b>x</b>" + end + "  <c k=\"2\"/>" + end + "  <d>" + end + "    <e/>" + end
                                + "  </d>" + end + "</a>" + end;
        EXPECT_EQ(d.bytes(), want) << end.toHex().constData();
    }
}

TEST(XmlDocument, EmptyElementsExpandedAsAsked)
{
    // The last option writes an empty element as a start and an end tag. For b, given as one
    // element, both stand on one line; for c, opened and closed by start and end, the end tag gets
    // its own indented line. The indent is 5 blanks a level.
    XmlDocument d({CodePage::Utf8, "\r", 5, Unmappable::Reference, true});
    d.start(QStringLiteral("a"));
    d.element(QStringLiteral("b"), QString());
    d.start(QStringLiteral("c"));
    d.end();
    d.end();
    EXPECT_EQ(d.bytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<a>\r     <b></b>\r     <c>\r     </c>\r</a>\r"));
}

TEST(XmlDocument, EscapesReservedCharactersAndDropsWhatXmlCannotCarry)
{
    XmlDocument d({CodePage::Windows1250, "\n", 0, Unmappable::Refuse});
    d.start(QStringLiteral("r"));
    // Both kinds of quote are escaped in an attribute value, although only the double quote
    // delimits it.
    d.attribute(QStringLiteral("jmeno"), QStringLiteral("O'Brien \"Bob\""));
    d.element(QStringLiteral("firma"), QStringLiteral("Novák & syn <s.r.o.>"));
    // U+0001, U+000B, U+FFFE and a lone surrogate may not stand in XML 1.0, not even as
    // references, so they are left out. The tab is allowed and stays. Dropping them is no error
    // even under Refuse: ok() still holds below.
    d.element(QStringLiteral("poznamka"), QStringLiteral("a") + QChar(0x01) + QChar(0x0B) + QChar(0xFFFE) + QChar(0xD800)
                                             + QStringLiteral("b\tc"));
    d.end();
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    // The bytes are decoded from the declared code page before comparing, so the expected text can
    // be written with ordinary Czech letters.
    const QString text = decode(d.bytes(), CodePage::Windows1250);
    EXPECT_EQ(text, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                   "<r jmeno=\"O&apos;Brien &quot;Bob&quot;\">\n"
                                   "<firma>Novák &amp; syn &lt;s.r.o.&gt;</firma>\n"
                                   "<poznamka>ab\tc</poznamka>\n"
                                   "</r>\n"));
    // The Czech letters are single windows-1250 bytes, as the declaration says.
    EXPECT_TRUE(d.bytes().contains("Nov\xE1k"));
}

TEST(XmlDocument, CharacterOutsideTheCodePageIsReferencedOrRefusedWithItsField)
{
    // The name mixes letters that windows-1250 has with two that it lacks. The emoji lies above
    // U+FFFF and takes two UTF-16 units in the QString, yet it must come out as one reference,
    // &#128512;, and not as two halves.
    const QString name = QStringLiteral("Łukasz Müller ") + QChar(0x20AC) + QStringLiteral(" ") + QChar(0x4E2D)
                         + QString::fromUcs4(U"\U0001F600");
    {
        XmlDocument d({CodePage::Windows1250, "\r\n", 2, Unmappable::Reference});
        d.start(QStringLiteral("osoba"));
        d.element(QStringLiteral("prijmeni"), name);
        d.end();
        ASSERT_TRUE(d.ok());
        // Ł, ü and € are in windows-1250; the CJK letter and the emoji become references.
        EXPECT_TRUE(d.bytes().contains("<prijmeni>\xA3ukasz M\xFCller \x80 &#20013;&#128512;</prijmeni>"))
            << d.bytes().constData();
    }
    // Attributes and elements are refused alike, and the message ends with the name of the
    // attribute or element that held the character.
    for (const bool inAttribute : {false, true}) {
        XmlDocument d({CodePage::Windows1250, "\r\n", 2, Unmappable::Refuse});
        d.start(QStringLiteral("osoba"));
        if (inAttribute)
            d.attribute(QStringLiteral("jmeno"), name);
        else
            d.element(QStringLiteral("prijmeni"), name);
        // Writing goes on after the first fault without harm, so a caller may build the whole
        // document and ask ok() once at the end. The error keeps U+4E2D and the field of the first
        // fault, not U+4E2E from here.
        d.element(QStringLiteral("dalsi"), QString(QChar(0x4E2E)));  // a second fault: the first is reported
        d.end();
        EXPECT_FALSE(d.ok());
        // A refused document gives no bytes at all, so a half-written one cannot be saved by
        // mistake.
        EXPECT_TRUE(d.bytes().isEmpty());
        EXPECT_TRUE(d.error().endsWith(inAttribute ? QStringLiteral("v poli jmeno") : QStringLiteral("v poli prijmeni")))
            << d.error().toStdString();
        EXPECT_TRUE(d.error().contains(QStringLiteral("U+4E2D"))) << d.error().toStdString();
    }
    // UTF-8 carries every character as it is.
    XmlDocument u({CodePage::Utf8, "\n", 0, Unmappable::Refuse});
    // Refuse has nothing to refuse under UTF-8. The element stands here without an enclosing
    // start, as the root itself.
    u.element(QStringLiteral("p"), name);
    ASSERT_TRUE(u.ok());
    EXPECT_TRUE(u.bytes().contains(name.toUtf8()));
}
