/*
 * Supplies the variants of the fmnem08 entry form and the sample screens that show them. The
 * variants add no behaviour here: they only hand their EntryForm value to the base class, and
 * makeEarlierForm picks the class from that value. newItemScreen uses the same factory, fills in a
 * new item as a user would, has the form compute it and shows it.
 */
#include "sickness/ui/fmslozkan.h"

#include "forms/ui/screen_stage.h"
#include "sickness/earlier_rules.h"
#include "sickness/ui/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

fmslozkan::fmslozkan(AppState& app, QWidget* parent) : fmnem08(app, EntryForm::Slozkan, parent) {}

fmslozkanm::fmslozkanm(AppState& app, QWidget* parent) : fmnem08(app, EntryForm::Slozkanm, parent) {}

std::unique_ptr<fmnem08> makeEarlierForm(AppState& app, EntryForm form, QWidget* parent)
{
    switch (form) {
    case EntryForm::Slozkan:
        return std::make_unique<fmslozkan>(app, parent);
    case EntryForm::Slozkanm:
        return std::make_unique<fmslozkanm>(app, parent);
    // Nem08 and every value without a class of its own get the plain base form, so a new variant
    // needs its own case here.
    default:
        return std::make_unique<fmnem08>(app, parent);
    }
}

namespace {

// A new item of a demo employee in the form, its sickness and average typed and computed.
QWidget* newItemScreen(forms::ScreenStage& s, EntryForm form)
{
    if (!s.openCompany())
        return nullptr;
    forms::shareServiceSession(s);
    // the reduction limits of the last year of these rules
    if (WorkArea* dod = s.app().vq->session().area(QStringLiteral("DOD"))) {
        dod->replace(u"DMAXZ", Value(Decimal(480)));
        dod->replace(u"DMAXZH", Value(Decimal(690)));
    }
    // release() gives up the unique_ptr's ownership and s.own takes the form over, so it stays
    // alive after this function returns.
    fmnem08* f = s.own(makeEarlierForm(s.app(), form, &s.mainWindow()).release());
    if (!f->prepare({Value(true), Value(Decimal(1))}))
        return nullptr;
    // A reference to the form's own item, so the assignments below change what the form computes
    // and shows. prepare has to come first, because the dates are counted from n_dat1.
    nemoc& n = f->item();
    n.n_slm = form == EntryForm::Slozkan ? 611 : 610;
    n.n_sln = form == EntryForm::Slozkan ? QStringLiteral("Ošetřování člena rodiny") : QStringLiteral("Nemocenská");
    // With n_dat1 on the 1st, the item runs from the 3rd to the 14th, twelve days counting both
    // ends.
    n.n_datod = n.n_dat1.addDays(2);
    n.n_datdo = n.n_dat1.addDays(13);
    n.n_ukon = true;
    n.n_cislo = QStringLiteral("A 1234567");
    // Only forms whose kind is not small get a paid span and an average; the span equals the whole
    // incapacity.
    if (!f->kind().small) {
        n.n_zaplat = true;
        n.n_datzod = n.n_datod;
        n.n_datzdo = n.n_datdo;
        n.n_prum = n.n_prump = 600;
    }
    // The fields were set behind the controls' back, so nastav and prepocet must run before the
    // form is shown.
    f->nastav();
    f->prepocet(false);
    f->show();
    return f;
}

}  // namespace

forms::WindowDeclaration fmnem08Window()
{
    return forms::pictures(QStringLiteral("fmnem08"), [](forms::ScreenStage& s) { return newItemScreen(s, EntryForm::Nem08); });
}

forms::WindowDeclaration fmslozkanWindow()
{
    return forms::pictures(QStringLiteral("fmslozkan"),
                           [](forms::ScreenStage& s) { return newItemScreen(s, EntryForm::Slozkan); });
}

forms::WindowDeclaration fmslozkanmWindow()
{
    return forms::pictures(QStringLiteral("fmslozkanm"),
                           [](forms::ScreenStage& s) { return newItemScreen(s, EntryForm::Slozkanm); });
}

}  // namespace dufo::sickness
