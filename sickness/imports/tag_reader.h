#pragma once
// How the notification files are read: not by an XML parser but tag by tag, as the messages of the
// authority's portal are laid out. The text is cut after every ">"; a tag's text is what stands
// between its "<" and that ">" (attributes and namespace declarations included, runs of white
// space taken as one blank); the content of an element is the text after its tag up to the next
// "<". Empty elements ("<X/>"), comments and processing instructions are passed over.
//
// Element names are compared without regard to letter case, so an element is read whatever the
// case its writer gave it. A form names what a tag text must be: the bare name, the name with a
// default namespace declaration (one blank, xmlns="...") or an exact prefixed name ("ns0:VS").
// Anything else (another prefix, another attribute) leaves the element unread.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

namespace dufo::sickness {

struct Tag {
    QString text;     // between "<" and ">", white space simplified
    QString content;  // after ">" up to the next "<", entities decoded
};

// Every tag of the text in order.
QList<Tag> tagsOf(QStringView text);

// "YYYY-MM-DD" (anything may follow): that day; the empty date for anything else.
QDate contentDate(QStringView content);

// The five predefined entities and the character references replaced; an unknown or malformed
// reference stays as written.
QString decodeEntities(QStringView text);

// Whether the tag text is exactly `name` (any letter case).
bool isBare(QStringView tag, QStringView name);
// Whether it is `name` with the default namespace `ns`: name xmlns="ns".
bool isInNamespace(QStringView tag, QStringView name, QStringView ns);
// The element's name without a leading "/", its prefix and its attributes ("/ikrmt:X a=1" -> "X").
QStringView localName(QStringView tag);
bool isClosing(QStringView tag);

}  // namespace dufo::sickness
