/*
 * Writes XML as encoded bytes, line by line, with helpers for escaping text. XmlDocument holds
 * back the start tag of the newest element in pending_, so that attributes can still be added and
 * end() can choose between "/>" and a separate end tag. The next child or end() writes it out. The
 * stack open_ gives both the indentation and the names for the end tags. A refused character is
 * recorded in error_ while building goes on, and bytes() then returns nothing.
 */
#include "vq_class/export/authority/xml_document.h"

namespace dufo::authority {

QString xmlEncodingName(CodePage cp)
{
    // A code page not listed here is named "windows-" plus its number, so one with another kind of
    // name needs its own case.
    switch (cp) {
    case CodePage::Utf8: return QStringLiteral("UTF-8");
    case CodePage::Cp852: return QStringLiteral("IBM852");
    default: return QStringLiteral("windows-%1").arg(codePageNumber(cp));
    }
}

QString xmlSafe(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A complete surrogate pair is copied whole; a surrogate that gets past this test is alone
        // and is dropped below.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
            continue;
        }
        const ushort u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD))
            continue;
        out += c;
    }
    return out;
}

QString xmlElementText(const QString& s)
{
    QString t = xmlSafe(s.trimmed());
    // "&" has to be replaced first, or the "&" of a new "&lt;" would itself turn into "&amp;lt;".
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return t;
}

// The whole text is encoded at once, and only a loss leads to the slower pass by character. That
// pass also covers the markup, where a reference is not valid in a name, so element names must be
// representable. U+1F600, a surrogate pair, becomes "&#128512;".
QByteArray xmlBytes(const QString& document, CodePage cp)
{
    bool lost = false;
    QByteArray bytes = encode(document, cp, &lost);
    if (!lost)
        return bytes;
    QString out;
    for (qsizetype i = 0; i < document.size(); ++i) {
        const bool pair = document[i].isHighSurrogate() && i + 1 < document.size();
        const QString one = pair ? document.mid(i, 2) : QString(document[i]);
        bool missing = false;
        encode(one, cp, &missing);
        out += missing ? QStringLiteral("&#%1;").arg(uint(pair ? QChar::surrogateToUcs4(document[i], document[i + 1])
                                                              : document[i].unicode()))
                       : one;
        if (pair)
            ++i;
    }
    return encode(out, cp);
}

QString xmlEscape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    // One pass over the input, so the "&" of an entity just added is not escaped again.
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

XmlDocument::XmlDocument(XmlFormat format) : format_(std::move(format))
{
    line(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(xmlEncodingName(format_.codePage)));
}

// Indents by the number of open elements, so an element's own tags need it taken off open_ before
// this is called.
QString XmlDocument::pad() const
{
    return QString(open_.size() * format_.indent, QLatin1Char(' '));
}

void XmlDocument::line(const QString& text)
{
    // Every character of `text` is representable: value() made it so, and names and markup are
    // the writer's own ASCII or checked the same way.
    out_ += encode(text, format_.codePage);
    out_ += format_.lineEnd;
}

QString XmlDocument::value(const QString& field, const QString& text)
{
    // Escaping comes before the references are put in; the other way round their "&" would be
    // escaped too.
    const QString safe = xmlEscape(xmlSafe(text));
    bool lost = false;
    encode(safe, format_.codePage, &lost);
    if (!lost)
        return safe;
    QString out;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        // xmlSafe has removed lone surrogates, so a high one here is followed by its low one.
        const bool pair = safe[i].isHighSurrogate() && i + 1 < safe.size();
        const QString one = pair ? safe.mid(i, 2) : QString(safe[i]);
        bool missing = false;
        encode(one, format_.codePage, &missing);
        if (!missing) {
            out += one;
            continue;
        }
        const char32_t code = pair ? QChar::surrogateToUcs4(safe[i], safe[i + 1]) : safe[i].unicode();
        if (format_.unmappable == Unmappable::Refuse) {
            // Only the first refusal is kept. The "?" merely lets building continue, since bytes()
            // gives nothing once error_ is set.
            if (error_.isEmpty())
                error_ = QStringLiteral("Znak „%1“ (U+%2) nelze zapsat v kódové stránce %3 v poli %4")
                             .arg(one, QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                  xmlEncodingName(format_.codePage), field);
            out += QLatin1Char('?');
        } else {
            out += QStringLiteral("&#%1;").arg(uint(code));
        }
        if (pair)
            ++i;
    }
    return out;
}

void XmlDocument::closeStartTag(bool forChild)
{
    if (!startTagOpen_)
        return;
    startTagOpen_ = false;
    if (forChild) {
        const QString text = pending_ + QLatin1Char('>');
        open_.last().hasChildren = true;
        // The element is taken off the stack while its start tag is written, then put back. With
        // indent 2, a second-level element is thus indented by 2 blanks, not 4.
        const Open top = open_.takeLast();
        line(pad() + text);
        open_ << top;
    }
}

void XmlDocument::start(const QString& name)
{
    // The parent's start tag must be written before pending_ is overwritten, or it would be lost.
    closeStartTag(true);
    if (!open_.isEmpty())
        open_.last().hasChildren = true;
    pending_ = QLatin1Char('<') + name;
    startTagOpen_ = true;
    open_ << Open{name, false};
}

void XmlDocument::attribute(const QString& name, const QString& v)
{
    // Once a child or end() has finished the start tag, a late attribute is ignored without an
    // error.
    if (!startTagOpen_)
        return;
    pending_ += QLatin1Char(' ') + name + QStringLiteral("=\"") + value(name, v) + QLatin1Char('"');
}

void XmlDocument::element(const QString& name, const QString& text)
{
    closeStartTag(true);
    if (!open_.isEmpty())
        open_.last().hasChildren = true;
    const QString v = value(name, text);
    // v is also empty when the text held only characters that xmlSafe leaves out.
    if (v.isEmpty() && !format_.expandEmpty)
        line(pad() + QLatin1Char('<') + name + QStringLiteral("/>"));
    else
        line(pad() + QLatin1Char('<') + name + QLatin1Char('>') + v + QStringLiteral("</") + name + QLatin1Char('>'));
}

void XmlDocument::emptyElement(const QString& name, const QList<std::pair<QString, QString>>& attributes)
{
    start(name);
    for (const auto& [n, v] : attributes)
        attribute(n, v);
    end();
}

void XmlDocument::end()
{
    if (open_.isEmpty())
        return;
    // With expandEmpty the start tag gets its own line here, and the code below then writes the
    // end tag on the next.
    if (startTagOpen_ && format_.expandEmpty)
        closeStartTag(true);
    if (startTagOpen_) {
        startTagOpen_ = false;
        const QString text = pending_ + QStringLiteral("/>");
        open_.removeLast();
        line(pad() + text);
        return;
    }
    const Open top = open_.takeLast();
    line(pad() + QStringLiteral("</") + top.name + QLatin1Char('>'));
}

QByteArray XmlDocument::bytes() const
{
    if (!ok())
        return {};
    // The open elements are closed on a copy, so the document itself can still be added to after
    // this call.
    XmlDocument copy = *this;
    while (!copy.open_.isEmpty())
        copy.end();
    return copy.out_;
}

}  // namespace dufo::authority
