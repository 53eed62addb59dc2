/*
 * Opens a table under an alias in a given session, resolves the requested field names to indexes
 * once, and hands its rows to a callback. A caller has to get true from open before using field or
 * scan, because the indexes exist only from then on. The destructor closes whatever is still open.
 */
#include "linecosting/costing/foreign.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::linecosting {

ForeignTable::ForeignTable(AppState& app, DataSession& session, const QString& alias, const QString& file,
                           std::initializer_list<const char*> fields)
    : app_(app), session_(session), alias_(alias), file_(file)
{
    for (const char* f : fields)
        names_.push_back(QString::fromLatin1(f));
}

ForeignTable::ForeignTable(AppState& app, DataSession& session, const QString& alias, const QString& file,
                           const QStringList& fields)
    : app_(app), session_(session), alias_(alias), file_(file), names_(fields.begin(), fields.end())
{
}

ForeignTable::~ForeignTable() { close(); }

bool ForeignTable::open()
{
    const int keep = app_.vq->datses;
    // vq->use opens into the session named by datses, so that is switched for the call. It and the
    // selected slot are put back before the result is examined, so a failure leaves them unchanged
    // too.
    app_.vq->datses = session_.id();
    const int selected = session_.currentSlot();
    const bool used = app_.vq->use(alias_, file_, false, false, true);
    session_.select(selected);
    app_.vq->datses = keep;
    WorkArea* a = used ? session_.area(alias_) : nullptr;
    if (!a)
        return false;
    // Set before the field check, because close does nothing while open_ is false.
    open_ = true;
    fields_.clear();
    for (const QString& n : names_) {
        const int i = a->fieldIndex(n);
        if (i < 0) {
            app_.vq->stop(QStringLiteral("V souboru ") + paths::fileNameOf(file_).toUpper() + QStringLiteral(" chybí pole ")
                          + n.toUpper() + u'.');
            close();
            return false;
        }
        fields_.push_back(i);
    }
    return true;
}

bool ForeignTable::scan(const std::function<void(const RecordView&)>& visit)
{
    WorkArea* a = open_ ? session_.area(alias_) : nullptr;
    if (!a)
        return false;
    return scanRows(a->table(), [&](std::uint32_t, const RecordView& r) { visit(r); });
}

void ForeignTable::close()
{
    if (open_)
        app_.vq->closeReported(session_, alias_, alias_);
    open_ = false;
}

// Text must be a whole number in full: " 0120 " gives 120, while "12a" and "12.5" give 0.
qint64 wholeNumber(const Value& v)
{
    if (v.isNumeric())
        return v.integer();
    bool ok = false;
    const qint64 n = v.text().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace dufo::linecosting
