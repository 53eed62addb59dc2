// The documents of the attachment: built from the record as it stands and saved.
#include "sickness/attachments/nem_pril.h"

#include "sickness/hzupn20/cssz_file.h"
#include "sickness/session_tables.h"

#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

// The object goes in twice because it plays two parts: the NEM_PRIL columns, and the employee and
// item data of PrilohaUdaje.
PrilohaDoc nem_pril::doc() const
{
    return PrilohaDoc{*this, *this, zakladyRows(), settingsOf(session_), app_.uz_datum};
}

bool nem_pril::save(const XmlVysledek& built, const QString& prefix, const QString& schema)
{
    // Stored before the outcome is tested, so a refusal replaces the earlier document too; the
    // NEMPRI writers return empty bytes with their message.
    xml = built.bytes;
    if (!built.ok()) {
        app_.vq->stop(built.chyba, kXmlCaption);
        return false;
    }
    return saveCsszFile(app_, settingsOf(session_), prefix, prijmeni, built.bytes, schema);
}

bool nem_pril::gen_xml()
{
    return save(nempri20Xml(doc()), kNempri20Prefix);
}

bool nem_pril::gen_xml_z()
{
    return save(zzvdpn25Xml(doc()), kZzvdpnPrefix);
}

bool nem_pril::gen_xml_25()
{
    // The writer picks its branch from DRUH itself; DRUH is read again here for the file prefix.
    return save(nempri25Xml(doc()), nempri25Prefix(druh.toInt()), kNempri25Schema);
}

}  // namespace dufo::sickness
