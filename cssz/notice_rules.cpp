// The card's notice rules over the ONZ notice record.
#include "cssz/notice_rules.h"

#include "cssz/cssz.h"

#include "records/field_row.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::onz {

namespace {

// The notice's named values pass through a row laid out as CSSZP, because the record loads itself
// from a row with nacti.
void toRecord(const employees::Notice& notice, cssz& r)
{
    FieldRow row = FieldRow::fromLayout(rec::layout<rec::CSSZP>());
    for (const auto& [name, value] : notice.values)
        row.set(name, value);
    r.nacti(row);
}

void toNotice(const cssz& r, employees::Notice& notice)
{
    rec::CSSZP::forEachField([&](const auto& f) {
        const QString name = QString::fromLatin1(f.name);
        // Only names the notice already holds are written back, so it never gains columns.
        if (notice.values.count(name))
            notice.values[name] = rec::toValue(f.of(r));
    });
}

}  // namespace

void RecordNoticeRules::napln(employees::Notice& notice, DataSession& session, qint64 prac)
{
    // Only the pointer is kept, so the session must outlive a later kontrola.
    session_ = &session;
    cssz r(app_, session);
    toRecord(notice, r);
    if (r.napln(prac))
        toNotice(r, notice);
}

bool RecordNoticeRules::kontrola(employees::Notice& notice)
{
    cssz r(app_, session_ ? *session_ : app_.vq->session());
    toRecord(notice, r);
    const bool ok = r.kontrola();
    // Set on success too, which replaces an older message.
    notice.chyba = QString(r.chyba).replace(u'\r', u'\n');
    return ok;
}

}  // namespace dufo::onz
