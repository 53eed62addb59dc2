/*
 * Builds the list by walking DUVODY once, filtering and sorting its texts, and putting the two
 * fixed entries in front. It works in the caller's session, so slot, record and order are noted
 * before the walk and put back after it. If the table cannot be opened or lacks one of the two
 * fields, the fixed entries come back alone.
 */
#include "vq_class/dochaz/reasons.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/duvody.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::dochaz {

using DuvF = rec::DUVODY::F;

QStringList duvodyEntries(AppState& app)
{
    DataSession& s = app.vq->session();
    const int selected = s.currentSlot();
    const QString alias = QStringLiteral("DUVODY");
    const bool wasOpen = s.area(alias) != nullptr;
    QStringList reasons;
    if (wasOpen || openTable(app, alias, {.noupdate = true})) {
        WorkArea* d = s.area(alias);
        const qint64 at = d->recno();
        const bool atEnd = d->eof();
        const int duvod = d->fieldIndex(DuvF::duvod), dochazka = d->fieldIndex(DuvF::dochazka);
        if (duvod >= 0 && dochazka >= 0) {
            // in record order, whatever the caller's order
            const QString order = d->order();
            d->setOrder(QString());
            for (bool more = d->goTop(); more && !d->eof(); more = d->skip(1)) {
                const auto att = d->value(dochazka);
                const auto text = d->value(duvod);
                if (!att || att->type() != Value::Type::Logical || !att->logical() || !text)
                    continue;
                const QString t = text->text().trimmed();
                if (!t.isEmpty())
                    reasons << t;
            }
            d->setOrder(order);
        }
        if (wasOpen) {
            // A pointer that stood at the end needs no move, since the walk runs to the end
            // itself.
            if (!atEnd)
                d->go(at);
        } else {
            app.vq->closeReported(s, alias, QStringLiteral("DUVODY"));
        }
    }
    // Stable, so texts that compare equal keep their record order.
    std::stable_sort(reasons.begin(), reasons.end(),
                     [&](const QString& a, const QString& b) { return s.compareText(a, b, true) < 0; });
    s.select(selected);
    return QStringList{kBezVyberu, kSeparator} + reasons;
}

}  // namespace dufo::dochaz
