#pragma once
// An XML document for an authority, built element by element and kept as the bytes of its file.
//
// Layout: the declaration (its encoding the document's code page), then one element per line,
// indented by `indent` blanks a level; an element with text only stays on its line, an element
// without content is written "<a/>" (with expandEmpty: an empty text "<a></a>" on its line, an
// element opened and closed without content as its start tag and its end tag on two lines).
// Every line ends in `lineEnd` (CR LF, CR alone, LF), the last one too.
//
// Texts and attribute values are escaped (& < > " '), and what XML 1.0 cannot carry (controls
// other than tab, LF and CR; lone surrogates; U+FFFE, U+FFFF) is left out. A character the code
// page lacks becomes a numeric character reference, or, with Unmappable::Refuse, the document is
// refused: the first such field is kept in error() ("... v poli jmeno") and bytes() is then empty.

#include "platform/codepage/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace dufo::authority {

enum class Unmappable { Reference, Refuse };

struct XmlFormat {
    CodePage codePage = CodePage::Windows1250;
    QByteArray lineEnd = "\r\n";
    int indent = 2;
    Unmappable unmappable = Unmappable::Reference;
    bool expandEmpty = false;
};

// The name the XML declaration gives a code page ("windows-1250", "UTF-8").
QString xmlEncodingName(CodePage cp);

// The text without what XML 1.0 cannot carry.
QString xmlSafe(const QString& s);
// The text escaped for an element's text or an attribute's value (& < > " ' as entities).
QString xmlEscape(const QString& s);
// An element's text as the social-security administration's files write it: trimmed, without
// what XML 1.0 cannot carry, "&" as "&amp;" and "<" as "&lt;" (nothing else escaped).
QString xmlElementText(const QString& s);
// A whole document's text as the bytes of its code page, every character the code page lacks
// written as a numeric character reference.
QByteArray xmlBytes(const QString& document, CodePage cp);

class XmlDocument {
public:
    explicit XmlDocument(XmlFormat format = {});

    // Opens an element; its attributes follow, then its content, then end().
    void start(const QString& name);
    // An attribute of the element just opened (before any content).
    void attribute(const QString& name, const QString& value);
    // An element holding only `text`.
    void element(const QString& name, const QString& text);
    // An empty element with attributes given as name, value, name, value ...
    void emptyElement(const QString& name, const QList<std::pair<QString, QString>>& attributes = {});
    // Closes the element opened last.
    void end();

    bool ok() const { return error_.isEmpty(); }
    // The first refusal ("Znak „…“ (U+XXXX) nelze zapsat v kódové stránce windows-1250 v poli jmeno").
    QString error() const { return error_; }
    // The file's bytes, every element closed; empty when refused.
    QByteArray bytes() const;

private:
    struct Open {
        QString name;
        bool hasChildren = false;
    };
    void closeStartTag(bool forChild);
    void line(const QString& text);
    QString value(const QString& field, const QString& text);
    QString pad() const;

    XmlFormat format_;
    QByteArray out_;
    QList<Open> open_;
    bool startTagOpen_ = false;  // "<name attr..." waiting for ">" or "/>"
    QString pending_;            // the open start tag's text
    QString error_;
};

}  // namespace dufo::authority
