// The windows of the sick notes and sick pay.
#include "sickness/ui/declarations.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/nemdata.h"
#include "sickness/nemoc2009.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

// The tests run left to right, so pick sees just rows of the open period whose dslm is kNemoc. The
// first one it accepts wins and NEMDATA stays there.
WorkArea* pictureItem(forms::ScreenStage& s, const std::function<bool(WorkArea&)>& pick)
{
    using F = rec::NEMDATA::F;
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "SLM", "NEMDATA", "NEM_PRIL", "TRVDATA", "ROKDATA"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    app.vq->session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    app.vq->session().area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    WorkArea* nem = app.vq->session().area(QStringLiteral("NEMDATA"));
    for (nem->goTop(); !nem->eof(); nem->skip(1))
        if (nem->value(F::dobd).value_or(Value()).number().toInt64() == app.obdobi.toInt()
            && nem->value(F::dslm).value_or(Value()).number().toInt64() == kNemoc && pick(*nem))
            break;
    // Sharing comes after the scan, when the tables are open, ordered and positioned for the
    // dialogs.
    forms::shareServiceSession(s);
    return nem;
}

nemoc2009* pictureObject(forms::ScreenStage& s, const std::function<bool(WorkArea&)>& pick)
{
    // The static pointer keeps the item alive after the return, because a window such as
    // fmizolacka holds a reference to it. The next call destroys it, so a window from the previous
    // picture must not be used after that.
    static std::unique_ptr<nemoc2009> item;
    item.reset();
    WorkArea* nem = pictureItem(s, pick);
    if (!nem)
        return nullptr;
    item = nemoc2009::create(s.app(), s.app().vq->session());
    if (!item)
        return nullptr;
    // NEMDATA must already stand on the wanted row, which pictureItem saw to.
    item->nacti();
    item->pracovnik();
    return item.get();
}

forms::WindowDeclarations sicknessWindows()
{
    return {fmnem09Window(),   fmizolackaWindow(), fmpriloha_h20Window(), fmnemdataWindow(),  fmprnemWindow(),
            fmvypprumWindow(), fmnem08Window(),    fmslozkanWindow(),     fmslozkanmWindow()};
}

}  // namespace dufo::sickness
