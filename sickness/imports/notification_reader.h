#pragma once
// The notifications of one file, read tag by tag (tag_reader.h) into rows of XML_DATA.
//
// E-sick-notes (message schema IkrMessageTypes, versions 1 and 2): six kinds, told by the name in
// a tag text (the later of the kinds table wins when one tag holds two); a row for each closing
// tag of a kind. Benefit notifications (IkreNpMessages version 1): the care allowance's start, end
// and continuation and the maternity benefit's confirmation.
//
// Every value read belongs to one notification: the values are cleared when a notification's
// element opens, so that an element a notification lacks stays empty and never takes the value
// of an earlier notification (another person's birth number, dates or diagnosis). The variable
// symbol of the message's envelope belongs to the file: it is cleared at the start of each file
// and kept for the file's notifications, unless a notification gives its own.

#include "sickness/imports/xml_data.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace dufo::sickness {

// The default namespaces of the published message schemas.
inline const QString kIkrMessageTypesV1 = QStringLiteral("urn:cz:isvs:cssz:schemas:IkrMessageTypes:v1");
inline const QString kIkrMessageTypesV2 = QStringLiteral("urn:cz:isvs:cssz:schemas:IkrMessageTypes:v2");
inline const QString kIkreNpMessagesV1 = QStringLiteral("urn:cz:isvs:cssz:schemas:IkreNpMessages:v1");

// The name of e-sick-note kind 1-6 ("VznikDpnOznam" ... "StornoDpnInfo"); empty for another.
QString sickNoteKindName(int tagg);

// The e-sick-notes of one file's text, in the order of their closing tags.
QList<SickNoteRow> readSickNotes(QStringView text);
// The benefit notifications of one file's text, in the order of their closing tags.
QList<BenefitRow> readBenefits(QStringView text);

}  // namespace dufo::sickness
