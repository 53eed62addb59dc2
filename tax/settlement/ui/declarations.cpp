/*
 * Declares the five settlement dialogs as windows, each with a code, a title, a factory through
 * fmdan::create and one picture drawn from demo data. A picture opens the dialog with the
 * employment number and the year, in the order Init reads them. It then writes sample figures
 * straight into the dialog's record, recomputes it and refreshes the boxes.
 */
#include "tax/settlement/ui/declarations.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "tax/settlement/ui/fmdan.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::tax {

namespace {

// The picture of a member: the dialog over the first employee of the demo, with the figures of
// an employee with one child typed in.
QWidget* picture(forms::ScreenStage& s, const QString& code, int year)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    for (const char* t : {"STR", "SLM", "DETI", "DETI_R", "DOD", "ROKDATA", "NEMDATA", "MESDATA", "PRAC", "OPRAC"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    forms::shareServiceSession(s);
    WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
    if (!prac || !prac->goTop() || prac->eof())
        return nullptr;
    const qint64 ccis = prac->value(u"CCIS").value_or(Value()).number().toInt64();
    auto* w = static_cast<fmdan*>(forms::openOnStage(
        s, [code](forms::Desktop& d) { return fmdan::create(d, code); }, {Value(Decimal(ccis)), Value(Decimal(year))}));
    if (!w)
        return nullptr;
    Settlement& r = w->record();
    r.prijmy0 = r.prij_celk = 600000;
    // Only FMDAN2007, declared below with 2020, has the premium rows; for later years these two
    // amounts stay as opened.
    if (year <= 2020)
        r.pojist0 = r.poj_celk = 202800;
    r.cas7 = 3000;
    // A year without a t2 text takes 30840, the amount Init then also shows beside sleva1;
    // otherwise the credit found at opening stays.
    r.sleva1 = texty(year).t2.isEmpty() ? Decimal(30840) : r.sleva1;
    r.sdp = 62000;
    r.td1 = 12;
    // The writes above bypass the boxes, so nothing recomputes by itself: dzv_prepoc, valcas and
    // the redraw are called by hand, in the order childMonths() uses.
    dzv_prepoc(r);
    valcas(r);
    w->refresh();
    return forms::fittedFrameOf(w);
}

forms::WindowDeclaration declaration(const QString& code, const QString& title, int year)
{
    return forms::codeWindow({code, title}, [code](forms::Desktop& d) { return fmdan::create(d, code); },
                             {{code, [code, year](forms::ScreenStage& s) { return picture(s, code, year); }}});
}

}  // namespace

forms::WindowDeclarations settlementDialogs()
{
    const QString title = QStringLiteral("Výpočet daně - pracovník");
    return {declaration(QStringLiteral("FMDAN2007"), title, 2020), declaration(QStringLiteral("FMDAN2021"), title, 2021),
            declaration(QStringLiteral("FMDAN2022"), title, 2023), declaration(QStringLiteral("FMDAN2024"), title, 2024),
            declaration(QStringLiteral("FMDAN2025"), title, 2025)};
}

}  // namespace dufo::tax
