#pragma once
// The element writer of the record-sheet documents (RELDP of 2009 and of the years before): all
// data as attributes, five blanks of indentation a level, lines ended by CR alone, windows-1250.
// A value is written as the documents want it: a text trimmed, a number whole and left out when
// 0, a date as YYYY-MM-DD and left out when empty, a logical true as "X" and left out when false.
// An attribute whose value is left out and that carries a label (the mandatory ones) adds two
// blanks, the label and CR to the missing items of the subject being written. Texts are escaped
// (" & ' < > as entities); a character that windows-1250 lacks becomes a character reference.

#include "vq_class/export/authority/xml_document.h"

#include "platform/value/value.h"

#include <QByteArray>
#include <QString>

namespace dufo::cssz {

class ReldpWriter {
public:
    ReldpWriter();

    // Where missing mandatory values are reported (null: nowhere).
    void setMissing(QString* missing) { missing_ = missing; }

    // An element at `level` (the document's own nesting; levels are given for the reader).
    void start(int level, const QString& name);
    void attr(const QString& name, const Value& value, const QString& label = QString());
    void end();

    // The file: the declaration (version "1.0", encoding "windows-1250") and the document.
    QByteArray bytes() const { return doc_.bytes(); }

    // The value as the documents write it; empty when it is left out.
    static QString text(const Value& value);

private:
    authority::XmlDocument doc_;
    QString* missing_ = nullptr;
};

}  // namespace dufo::cssz
