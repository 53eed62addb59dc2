/*
 * Lists the registration batches and lets the user open, create, confirm or delete one. usefiles
 * opens the tables, then Init binds the grid to CSSZ, and from there the buttons act on the row
 * CSSZ currently stands on. Opening and creating hand a batch number to the editor window FMCSSZ1;
 * confirming and deleting ask a date and change the records here. Each change of filter, row or
 * state ends in zobraz, which keeps the two state-dependent buttons in step with the current row.
 */
#include "cssz/ui/fmcssz.h"

#include "cssz/batch/batch_states.h"
#include "cssz/batch/onz_batch.h"
#include "cssz/ui/inputdat.h"
#include "cssz/ui/notice_form.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

const QString kCssz = QStringLiteral("CSSZ");

}  // namespace

fmcssz::fmcssz(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("ONZ - Přihlášky a odhlášky na ČSSZ"));
    setHelpTopic(130);
    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Choosing a row in the grid takes the same path as the open button.
    grid_->vyber = [this] { otevrit(); };
    filter_ = new QComboBox(this);
    filter_->addItems({QStringLiteral("Aktuální"), QStringLiteral("Vše")});
    otevrit_ = batchTool(this, QStringLiteral(" otevřít"), QStringLiteral("Otevřít hlášení"));
    nove_ = batchTool(this, QStringLiteral(" nové"), QStringLiteral("Nové hlášení"));
    potvrdit_ = batchTool(this, QStringLiteral(" potvrdit"), QStringLiteral("Zadat potvrzení přijetí ČSSZ"));
    vymazat_ = batchTool(this, QStringLiteral(" vymazat"), QStringLiteral("Vymazat hlášení"));
    connect(otevrit_, &QToolButton::clicked, this, &fmcssz::otevrit);
    connect(nove_, &QToolButton::clicked, this, &fmcssz::nove);
    connect(potvrdit_, &QToolButton::clicked, this, &fmcssz::potvrdit);
    connect(vymazat_, &QToolButton::clicked, this, &fmcssz::vymazat);
    // Connected after the items are added: the first item makes the combo box change its index,
    // and applyFilter would then run before the tables are open.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });

    auto* strip = new QHBoxLayout;
    for (QToolButton* b : {otevrit_, nove_, potvrdit_, vymazat_})
        strip->addWidget(b);
    strip->addStretch(1);
    strip->addWidget(filter_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    resize(760, 380);
    setMinimumSize(640, 300);
}

// Runs before Init, which relies on CSSZ being open. Buffering is switched off for the three
// tables that confirming and deleting work on, so their changes aren't held back in a buffer.
bool fmcssz::usefiles()
{
    if (!openBatchTables(app(), {QStringLiteral("DOD"), QStringLiteral("PRAC"), QStringLiteral("PRAC_CSSZ"),
                                 QStringLiteral("PSC"), QStringLiteral("CSSZP"), QStringLiteral("CSSZ")}))
        return false;
    for (const char* t : {"CSSZ", "CSSZP", "PRAC_CSSZ"})
        session().area(QString::fromLatin1(t))->setBuffering(Buffering::None);
    return true;
}

bool fmcssz::Init(const QList<Value>&)
{
    WorkArea* cssz = session().area(kCssz);
    cssz->setOrder(QString());
    grid_->setRecordSource(cssz);
    grid_->setColumnCount(8);
    grid_->setColumn(1, {QStringLiteral("DAVKA"), QStringLiteral("Č.hlášení"), 70, 3, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {QStringLiteral("TYP"), QStringLiteral("T"), 24, 3, true, true, {}, {}});
    grid_->setColumn(3, {QStringLiteral("CSTAV"), QStringLiteral("Stav"), 90, 0, true, true, {}, {}});
    grid_->setColumn(4, {QStringLiteral("DAT_ZAL"), QStringLiteral("Založené"), 80, 0, true, true, {}, {}});
    grid_->setColumn(5, {QStringLiteral("DAT_ODESL"), QStringLiteral("Odeslané"), 80, 0, true, true, {}, {}});
    grid_->setColumn(6, {QStringLiteral("DAT_POTVRZ"), QStringLiteral("Potvrzené"), 80, 0, true, true, {}, {}});
    grid_->setColumn(7, {QStringLiteral("DAT_VYMAZ"), QStringLiteral("Vymazané"), 80, 0, true, true, {}, {}});
    grid_->setColumn(8, {QStringLiteral("POZNAMKA"), QStringLiteral("Poznámka"), 220, 0, true, true, {}, {}});
    // confirmed and deleted batches show pink
    grid_->setRowColours([](WorkArea& a) {
        // A row without a state counts as 0 and stays uncoloured.
        GridRowColours c;
        if (a.value(u"STAV").value_or(Value(0)).number().toInt() >= Potvrzeno)
            c.background = QColor(255, 192, 203);
        return c;
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { zobraz(); });
    // Applies the preselected "Aktuální" at once and sets the buttons for the first row.
    applyFilter();
    return true;
}

// Rereads the rows but leaves the filter and the record position alone, unlike applyFilter, which
// goes back to the top.
void fmcssz::Activate()
{
    // the editor may have saved or sent a batch
    grid_->gridModel().reload();
    grid_->refresh();
    zobraz();
}

void fmcssz::applyFilter()
{
    WorkArea* cssz = session().area(kCssz);
    if (!cssz)
        return;
    if (filter_->currentIndex() == 0)
        cssz->setFilter([](WorkArea& a) { return a.value(u"STAV").value_or(Value(0)).number().toInt() <= Odeslano; });
    else
        cssz->clearFilter();
    // The current row may have just been filtered out, so the position moves to the first visible
    // one before the grid and the buttons read it.
    cssz->goTop();
    grid_->gridModel().reload();
    grid_->refresh();
    zobraz();
}

void fmcssz::zobraz()
{
    WorkArea* cssz = session().area(kCssz);
    // With no current row the state is passed as 0 and has tells offeredFor that there is nothing
    // to act on. Open and new aren't touched here; otevrit checks for a row itself.
    const bool has = cssz && !cssz->eof() && !cssz->bof() && cssz->recordCount() > 0;
    const Offered o = offeredFor(has, has ? cssz->value(u"STAV").value_or(Value(0)).number().toInt() : 0);
    potvrdit_->setEnabled(o.potvrdit);
    vymazat_->setEnabled(o.vymazat);
}

// Inside this class inputdat means the replaceable function member, not the dialog. Both ways
// propose app().uz_datum, and the callers take an invalid date as a refusal.
QDate fmcssz::ask(const QString& question)
{
    if (inputdat)
        return inputdat(question, app().uz_datum);
    return askDate(app(), question, app().uz_datum, this);
}

void fmcssz::otevrit()
{
    WorkArea* cssz = session().area(kCssz);
    if (!cssz || cssz->eof() || cssz->recordCount() == 0)
        return;
    forms::frm_reg(desktop(), Value(QStringLiteral("FMCSSZ1")), Value(cssz->value(u"DAVKA")->number()));
}

void fmcssz::nove()
{
    // Batch number 0 makes the editor start a new, still unnumbered batch.
    forms::frm_reg(desktop(), Value(QStringLiteral("FMCSSZ1")), Value(Decimal(0)));
}

void fmcssz::potvrdit()
{
    WorkArea* cssz = session().area(kCssz);
    // Tested again here because the method is public and can be called without the button,
    // whatever its enabling.
    if (!cssz || cssz->eof() || !offeredFor(true, cssz->value(u"STAV")->number().toInt()).potvrdit)
        return;
    const QDate d = ask(QStringLiteral("Bylo přijetí hlášení potvrzeno ?"));
    // The namespace prefix is needed: a plain potvrdit would find this method instead of the
    // function that changes the records.
    if (d.isValid())
        cssz::potvrdit(*cssz, *session().area(QStringLiteral("CSSZP")), *session().area(QStringLiteral("PRAC_CSSZ")), d);
    // A batch just confirmed no longer fits "Aktuální", so the filter is applied anew and the row
    // drops out of the list. This also runs after a refused question.
    applyFilter();
}

void fmcssz::vymazat()
{
    WorkArea* cssz = session().area(kCssz);
    if (!cssz || cssz->eof() || !offeredFor(true, cssz->value(u"STAV")->number().toInt()).vymazat)
        return;
    const QDate d = ask(QStringLiteral("Přejete si vymazat hlášení č. ") + QString::number(cssz->value(u"DAVKA")->number().toInt())
                        + QStringLiteral(" ?"));
    // Gets the CSSZ row alone; the notices in CSSZP aren't passed on.
    if (d.isValid())
        cssz::vymazat(*cssz, d);
    applyFilter();
}

}  // namespace dufo::cssz
