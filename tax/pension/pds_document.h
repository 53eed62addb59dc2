#pragma once
// The tax office's pension-savings documents (PDSHL1, PDSNA1, PDSVD1): one text in windows-1250
// with line-feed line ends, the declaration, the root Pisemnost, the form element with its
// verzePis and one empty element per sentence whose values are its attributes.
//
// A value's text (pridej_tag): a whole number as its digits with a minus sign before a negative
// one; any other number rounded to two decimals with a decimal point (XML amounts never carry a
// decimal comma); a date as DD.MM.YYYY (an empty date as an empty text); a text trimmed. The
// characters XML reserves are written as entities; a character the code page cannot hold refuses
// the document, the attribute named.
//
// Saving: the document is read back as XML first, then the save question "Vytvořit soubor"
// proposes the name in the company's folder for filings, the file is written by the checked
// write, and only then "Byl uložen soubor:" and the file name are shown. A cancelled question
// writes nothing and shows nothing.

#include "vq_class/export/authority/xml_document.h"

#include "platform/value/value.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace dufo {
struct AppState;
struct CompanySettings;
}

namespace dufo::tax::pension {

using Attribute = std::pair<QString, QString>;
using Attributes = QList<Attribute>;

// The text of a value as an attribute carries it.
QString hodnota(const Value& value);
// One attribute: its name and the text of its value.
Attribute pridej_tag(const QString& name, const Value& value);

class PdsDocument {
public:
    // The frame up to the form element `form` with its `verzePis`.
    PdsDocument(const QString& form, const QString& verzePis);
    void veta(const QString& name, const Attributes& attributes);
    // The finished bytes; empty with `error` set when a character cannot be written.
    QByteArray finish(QString* error = nullptr);

private:
    authority::XmlDocument doc_;
};

// The payer's sentence VetaP of the pension-savings documents: the employer sentence of the
// tax office's forms with `dic` the variable symbol of the payer's pension-savings account when
// it is not 0, the tax number without its country prefix otherwise.
Attributes gen_vp(const CompanySettings& dod);

// "<prefix>_<part>_" + the short name, only letters, digits, "-" and "_" kept, and "_" (nothing
// when the short name is empty) + the date as YYYY-MM-DD + ".xml".
QString nazevSouboru(const QString& prefix, const QString& part, const QString& zkr_fm, const QDate& today);

// The save of a finished document as the header describes; true only when the file was written.
bool ulozDokument(AppState& app, const CompanySettings& dod, const QString& proposed, const QByteArray& bytes);

}  // namespace dufo::tax::pension
