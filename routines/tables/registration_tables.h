#pragma once
// The post office that the social-security forms want beside a postcode, from the postcode list
// PSC (tag PSC) of a data session.

#include "platform/value/value.h"

#include <QString>

namespace dufo {

class DataSession;
class vq_proc;

// The stored post-office text when it is not blank, unchanged; otherwise PSC's NAZPOST of the
// postcode (a number, or a text holding one) with every blank removed, cut to 5 characters
// ("Hradec Králové 2" gives "Hrade"). A postcode not in the list (or PSC not open) shows
// "V seznamu nebyla nalezena pošta PSČ: " with the postcode and gives "".
QString posta5(vq_proc& vq, DataSession& session, const Value& psc, const QString& posta = QString());
// The same over the service object's current data session.
QString posta5(vq_proc& vq, const Value& psc, const QString& posta = QString());

}  // namespace dufo
