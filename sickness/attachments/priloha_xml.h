#pragma once
// The documents of a benefit-claim attachment for the social-security administration, built as
// the bytes of their files (the record's gen_xml methods save them):
//   NEMPRI20  the attachment of an item that starts before 2025 (namespace kNempri20Namespace);
//   ZZVDPN25  the request to change how the benefit is paid (kZzvdpnNamespace);
//   NEMPRI25  the attachment of an item that starts in 2025 or later (kNempri25Namespace), one
//             branch per kind of benefit; the file is checked against NEMPRI25.xsd when saved.
//
// Common to all three: windows-1250 as the declaration says; every line, the last included,
// ended by a carriage return alone; five blanks of indentation for each level of nesting; one
// element per line; a container as its start and end tag on lines of their own. Values: dates
// YYYY-MM-DD; numbers as their whole part (the fraction dropped, not rounded); texts trimmed, with
// the characters XML reserves as entity references, characters that windows-1250 lacks as numeric
// character references and control characters left out; the hours of a day with two decimals and
// a decimal point (7.5 gives 7.50).
//   NEMPRI20 and ZZVDPN25 write a yes or no as "A" or "N" and an element the writer reaches also
//   when its value is empty (its start tag followed by its end tag).
//   NEMPRI25 writes a yes or no as "1" or "0" ("true" or "false" in zahranicni), and leaves out
//   every optional element whose value is empty and every empty list; a value that the schema
//   requires and the attachment lacks refuses the document with the field named.
//
// Refusals (XmlVysledek::chyba, shown with the caption "Vytváření XML souboru"):
//   "Nevyplněný druh dávky."      DRUH is not 1 to 6 (every document but ZZVDPN25, which leaves
//                                  the kind out);
//   more than twelve months with a period in PRIL_ZAKL (NEMPRI20, NEMPRI25): the decisive period
//   is to be cut to twelve months and recomputed;
//   NEMPRI25: a required value missing, a code that is not one to three capitals or digits, more
//   than one reason of care.

#include "sickness/attachments/priloha_doc.h"

namespace dufo::sickness {

inline const QString kNempri20Namespace = QStringLiteral("http://schemas.cssz.cz/nem/NEMPRI20");
inline const QString kNempri25Namespace = QStringLiteral("http://schemas.cssz.cz/nem/NEMPRI25");
// No published schema of the request is at hand; its namespace follows the administration's
// naming of the sickness documents.
inline const QString kZzvdpnNamespace = QStringLiteral("http://schemas.cssz.cz/nem/ZZVDPN25");
inline const QString kNempri25Schema = QStringLiteral("NEMPRI25.xsd");
inline const QString kXmlCaption = QStringLiteral("Vytváření XML souboru");

// The file-name prefixes.
inline const QString kNempri20Prefix = QStringLiteral("NEM_PRIL_");
inline const QString kZzvdpnPrefix = QStringLiteral("ZZVDPN25_");
// NEMPRI25 by kind: 1 "NEM_PRIL_", 2 "OSE_PRIL_", 3 "PPM_PRIL_", 4 "VPM_PRIL_", 5 "OPP_PRIL_",
// 6 "DLO_PRIL_".
QString nempri25Prefix(int druh);

XmlVysledek nempri20Xml(const PrilohaDoc& doc);
XmlVysledek zzvdpn25Xml(const PrilohaDoc& doc);
// The branch of the kind that DRUH holds: nem (1), ose (2), ppm (3), vpm (4), opp (5), dlo (6).
XmlVysledek nempri25Xml(const PrilohaDoc& doc);

}  // namespace dufo::sickness
