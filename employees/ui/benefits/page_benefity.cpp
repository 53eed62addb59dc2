/*
 * Shows an employee's remaining limits and benefit drawings side by side on the card and lets the
 * user add, edit or delete a drawing. Both grids stand on the work areas POM_BENLIM and POM_BENPR
 * of the card's session, which nastav_benefity fills again after each change. New and edited
 * drawings go through runDrawing, which opens fmbenprac and stores the record when the dialog
 * reports a save. Deleting asks first and works on the current row of POM_BENPR.
 */
#include "employees/ui/benefits/page_benefity.h"

#include "employees/benefits/drawings.h"
#include "employees/ui/benefits/fmbenprac.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::employees {

page_benefity::page_benefity(CardContext& context, QWidget* parent) : CardPage(context, parent)
{
    limity_ = new vq_grid(context.app.vq.get(), this);
    cerpani_ = new vq_grid(context.app.vq.get(), this);
    novy_ = new dochaz::cmdbutton(QStringLiteral(" Nový benefit"), QStyle::SP_FileIcon, this);
    editace_ = new dochaz::cmdbutton(QStringLiteral(" Editace benefitu"), QStyle::SP_FileDialogContentsView, this);
    smazani_ = new dochaz::cmdbutton(QStringLiteral(" Smazání benefitu"), QStyle::SP_TrashIcon, this);
    limity_->setMinimumWidth(300);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(novy_);
    buttons->addWidget(editace_);
    buttons->addWidget(smazani_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(limity_, 2);
    layout->addWidget(cerpani_, 4);
    layout->addLayout(buttons);

    connect(novy_, &QAbstractButton::clicked, this, &page_benefity::newDrawing);
    connect(editace_, &QAbstractButton::clicked, this, &page_benefity::editDrawing);
    connect(smazani_, &QAbstractButton::clicked, this, &page_benefity::deleteDrawing);
}

void page_benefity::load() { nastav_benefity(); }

bool page_benefity::nastav_benefity()
{
    DataSession& s = ctx().session;
    // Has to run before the grids are bound, because the areas looked up below are the ones it
    // prepares for this employee.
    benefits::nastav_benefity(s, ctx().employee);
    // The source and the columns are set again on each refill, so the grids do not keep hold of an
    // area from an earlier one.
    limity_->setRecordSource(s.area(QStringLiteral("POM_BENLIM")));
    limity_->setColumnCount(3);
    icolumn l{limity_};
    l.nastav(1, "pom_benlim.rok", "Rok", 50, 3, true, true);
    l.nastav(2, "pom_benlim.benefit", "Benefit", 100, 3, true, true);
    l.nastav(3, "pom_benlim.zbyva", "Zbyva", 100, 3, true, true);
    cerpani_->setRecordSource(s.area(QStringLiteral("POM_BENPR")));
    cerpani_->setColumnCount(4);
    icolumn d{cerpani_};
    d.nastav(1, "pom_benpr.datum", "Datum", 80, 3, true, true);
    d.nastav(2, "pom_benpr.ben_popis", "Popis", 200, 3, true, true);
    d.nastav(3, "pom_benpr.castka", "Častka", 90, 3, true, true);
    d.nastav(4, "pom_benpr.doklad", "Doklad", 120, 3, true, true);
    limity_->refresh();
    cerpani_->refresh();
    ctx().app.shared_datasession = s.id();
    return true;
}

// No id is set, and by a blank id the dialog recognises a new drawing. The employee has to be
// filled in here, because the dialog looks up the limit by it and has no control for it.
void page_benefity::newDrawing()
{
    benefits::Drawing zaznam;
    zaznam.datum = ctx().app.uz_datum;
    zaznam.cisp = ctx().employee;
    runDrawing(zaznam);
}

void page_benefity::runDrawing(benefits::Drawing& zaznam)
{
    bool ulozeno = false;
    // The dialog is given the application state but not the session, so the card's session id is
    // put there before the dialog is constructed.
    ctx().app.shared_datasession = ctx().session.id();
    fmbenprac dialog(ctx().app, zaznam, ulozeno, this);
    dialog.run();
    // The dialog wrote into zaznam through a reference, so the record already holds the checked
    // values. After a cancel it may hold a changed date, and it is simply dropped.
    if (ulozeno) {
        benefits::storeDrawing(ctx().session, zaznam);
        nastav_benefity();
    }
    cerpani_->setFocus();
}

// Does nothing when the area is missing or has no drawing to offer.
void page_benefity::editDrawing()
{
    WorkArea* p = ctx().session.area(QStringLiteral("POM_BENPR"));
    auto current = p ? benefits::drawingAt(*p) : std::nullopt;
    if (!current)
        return;
    // A separate copy is edited, so a cancelled dialog leaves the listed row as it was.
    benefits::Drawing zaznam = *current;
    runDrawing(zaznam);
}

void page_benefity::deleteDrawing()
{
    WorkArea* p = ctx().session.area(QStringLiteral("POM_BENPR"));
    auto current = p ? benefits::drawingAt(*p) : std::nullopt;
    if (!current)
        return;
    const ui::Answer a = ctx().app.vq->zprava({benefits::deleteQuestion(*current), QStringLiteral("Dotaz ..."),
                                               ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
    if (a == ui::Answer::Yes) {
        // The id comes from the copy taken before the question, so the drawing deleted is the one
        // the question named.
        benefits::deleteDrawing(ctx().session, current->id);
        nastav_benefity();
    }
    cerpani_->setFocus();
}

// Has the signature of CardPageFactory, through which the card makes its pages. A given parent
// owns the page and deletes it; without one the caller must.
CardPage* makeBenefityPage(CardContext& context, QWidget* parent) { return new page_benefity(context, parent); }

}  // namespace dufo::employees
