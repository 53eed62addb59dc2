/*
 * Hands a notice or a batch list to the report printer. A notice is printed from the record in
 * memory through NoticeObject, with TISK1 as a one-row table for the layout to run over; the list
 * is printed straight from POM1. Both select their table before the call, because tiskw is not
 * told which one to use.
 */
#include "cssz/batch/notice_print.h"

#include "cssz/batch/notice_calc.h"
#include "cssz/batch/onz_batch.h"
#include "cssz/cssz.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/print/tiskw.h"

namespace dufo::cssz {

namespace {

// Holds the record by reference, so the record must outlive the object.
class NoticeObject : public print::ReportObject {
public:
    explicit NoticeObject(const onz::cssz& z) : z_(z) {}
    std::optional<Value> property(const QString& name) const override
    {
        // This name is answered here, in any letter case, because it is derived from jb_rel by
        // vrat_cinnost.
        if (name.compare(QStringLiteral("cinnost"), Qt::CaseInsensitive) == 0)
            return Value(vrat_cinnost(z_.jb_rel));
        Value v = z_.property(name);
        if (v.isNull())
            return std::nullopt;
        return v;
    }

private:
    const onz::cssz& z_;
};

const QString kTisk1 = QStringLiteral("TISK1");

}  // namespace

QString noticeLayout(int verze)
{
    switch (verze) {
    case 0:
        return QStringLiteral("RCSSZ1");
    case 2:
        return QStringLiteral("RCSSZ2");
    default:
        return QStringLiteral("RCSSZ3");
    }
}

std::shared_ptr<const print::ReportObject> noticeObject(const onz::cssz& zaznam)
{
    return std::make_shared<NoticeObject>(zaznam);
}

bool tiskNotice(AppState& app, DataSession& session, const onz::cssz& zaznam)
{
    const QString selected = session.current() ? session.current()->alias() : QString();
    // A TISK1 left open in the session is closed first, so the cursor starts with the single row
    // added below.
    if (session.area(kTisk1))
        (void)session.close(kTisk1);
    WorkArea* t = session.createCursor(kTisk1, {{QStringLiteral("Z"), 'N', 1, 0}});
    if (!t || !t->appendBlank())
        return false;
    t->goTop();
    session.select(kTisk1);
    const bool ok = print::tiskw(app, noticeLayout(zaznam.verze.toInt()), {nullptr, noticeObject(zaznam)});
    (void)session.close(kTisk1);
    // With nothing selected beforehand there is no area to return to.
    if (!selected.isEmpty())
        session.select(selected);
    return ok;
}

bool tiskSeznamu(AppState& app, DataSession& session)
{
    WorkArea* pom1 = session.area(kPom1);
    if (!pom1)
        return false;
    // Printing starts from the top, so the current row is remembered and restored.
    const qint64 at = pom1->recno();
    pom1->goTop();
    session.select(kPom1);
    const bool ok = print::tiskw(app, QStringLiteral("rcsszh3"));
    pom1->go(at);
    return ok;
}

}  // namespace dufo::cssz
