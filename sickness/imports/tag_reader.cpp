/*
 * Cuts a text into tags with their content and offers the tests by which a caller recognises a
 * tag. tagsOf normalises the white space of each tag text and decodes the content, and the name
 * tests count on that: they expect a single blank between a name and what follows. Nothing checks
 * nesting, so matching an opening tag with its closing tag is left to the caller.
 */
#include "sickness/imports/tag_reader.h"

#include <optional>

namespace dufo::sickness {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QString simplified(QStringView s)
{
    QString out;
    out.reserve(s.size());
    bool blank = false;
    for (QChar c : s) {
        if (isSpace(c)) {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing white space leaves nothing: " VS \r\n a=1 " becomes "VS a=1".
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

std::optional<char32_t> characterReference(QStringView body)
{
    bool ok = false;
    uint code = 0;
    if (body.startsWith(u"#x") || body.startsWith(u"#X"))
        code = body.mid(2).toUInt(&ok, 16);
    else if (body.startsWith(u'#'))
        code = body.mid(1).toUInt(&ok, 10);
    // A body without "#" leaves ok false and ends here as well. Zero, values above 0x10FFFF and
    // the surrogate range are not characters and are refused.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return char32_t(code);
}

}  // namespace

QString decodeEntities(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const qsizetype semi = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        // The distance includes the "&", so a reference body may have at most 9 characters. A
        // longer one, or a missing ";", leaves the "&" as plain text.
        if (semi < 0 || semi - i > 10) {
            out += c;
            ++i;
            continue;
        }
        const QStringView body = text.mid(i + 1, semi - i - 1);
        static const struct {
            const char16_t* name;
            char16_t ch;
        } named[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        bool done = false;
        for (const auto& n : named)
            if (body == QStringView(n.name)) {
                out += QChar(n.ch);
                done = true;
                break;
            }
        if (!done)
            if (const auto code = characterReference(body)) {
                out += QString::fromUcs4(&*code, 1);
                done = true;
            }
        if (!done) {
            out += c;
            ++i;
            continue;
        }
        // Continues after the ";", so a decoded character is not decoded again: "&amp;lt;" gives
        // "&lt;", not "<".
        i = semi + 1;
    }
    return out;
}

QList<Tag> tagsOf(QStringView text)
{
    QList<Tag> out;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'<', at);
        if (open < 0)
            break;
        if (text.mid(open).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", open + 4);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        // Moved on before the skip below, so a passed-over tag cannot be found again.
        at = close + 1;
        const QStringView raw = text.mid(open + 1, close - open - 1);
        if (raw.startsWith(u'?') || raw.startsWith(u'!') || raw.trimmed().endsWith(u'/'))
            continue;
        const qsizetype next = text.indexOf(u'<', at);
        Tag t;
        t.text = simplified(raw);
        t.content = decodeEntities(text.mid(at, (next < 0 ? text.size() : next) - at));
        out << std::move(t);
    }
    return out;
}

QDate contentDate(QStringView content)
{
    if (content.size() < 10 || content[4] != u'-' || content[7] != u'-')
        return {};
    bool y = false, m = false, d = false;
    const int year = content.mid(0, 4).toInt(&y);
    const int month = content.mid(5, 2).toInt(&m);
    const int day = content.mid(8, 2).toInt(&d);
    if (!y || !m || !d)
        return {};
    // Digits alone do not make a date: "2025-02-30" gets this far and still gives the empty date.
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool isBare(QStringView tag, QStringView name)
{
    return tag.compare(name, Qt::CaseInsensitive) == 0;
}

bool isInNamespace(QStringView tag, QStringView name, QStringView ns)
{
    static const QStringView kDeclaration = u" xmlns=\"";
    // The 1 is the closing quote. With the exact length fixed, the comparisons below cover the
    // whole tag, so one more attribute makes it fail.
    if (tag.size() != name.size() + kDeclaration.size() + ns.size() + 1)
        return false;
    return tag.left(name.size()).compare(name, Qt::CaseInsensitive) == 0
           && tag.mid(name.size(), kDeclaration.size()) == kDeclaration
           && tag.mid(name.size() + kDeclaration.size(), ns.size()).compare(ns, Qt::CaseInsensitive) == 0
           && tag.endsWith(u'"');
}

QStringView localName(QStringView tag)
{
    QStringView name = tag;
    if (name.startsWith(u'/'))
        name = name.mid(1);
    // Attributes are cut off before the prefix is sought, because a namespace such as
    // "urn:cz:isvs" has colons of its own.
    const qsizetype blank = name.indexOf(u' ');
    if (blank >= 0)
        name = name.left(blank);
    const qsizetype colon = name.lastIndexOf(u':');
    return colon >= 0 ? name.mid(colon + 1) : name;
}

bool isClosing(QStringView tag)
{
    return tag.startsWith(u'/');
}

}  // namespace dufo::sickness
