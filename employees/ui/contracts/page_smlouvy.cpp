/*
 * Shows an employee's contracts on the card, creates new ones from a template, and opens or prints
 * the chosen one. Two work areas take part: SMLPRAC, the employee's list behind the grid, and
 * SMLOUVY, where the contracts are stored. The detail always comes from the list, so the list row
 * is refreshed from the store before it is shown again. Opening and printing go by the contract's
 * ID, which links the two. Actions that may switch the current area select PRAC again at the end.
 */
#include "employees/ui/contracts/page_smlouvy.h"

#include "employees/contracts/contract_print.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmparent.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace dufo::employees {

page_smlouvy::page_smlouvy(CardContext& context, QWidget* parent) : CardPage(context, parent), fields_(context.session, *context.app.vq)
{
    grid_ = new vq_grid(context.app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumWidth(220);
    datum_ = new QLabel(this);
    // The detail is for reading only; a contract is changed in its own window, which otevrit
    // opens.
    nadpis_ = new QLineEdit(this);
    nadpis_->setReadOnly(true);
    text1_ = new vq_editbox(this);
    text2_ = new vq_editbox(this);
    text1_->setReadOnly(true);
    text2_->setReadOnly(true);
    podpisNe_ = new vq_checkbox(QStringLiteral("Netisknout podpisy"), this);
    datumNe_ = new vq_checkbox(QStringLiteral("Netisknout datum"), this);
    for (QCheckBox* c : {podpisNe_, datumNe_}) {
        // Qt check boxes have no read-only state, so they are disabled instead.
        c->setEnabled(false);
        c->setFocusPolicy(Qt::NoFocus);
    }
    templates_ = new vq_combobox(this);
    templates_->setMinimumWidth(220);
    // The one bound field of the page: it belongs to the employee in PRAC, not to a contract.
    QLineEdit* ozn = fields_.deferredText(this, QStringLiteral("PRAC"), QStringLiteral("SML_OZN"));

    auto button = [this](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setMinimumWidth(70);
        return b;
    };
    QToolButton* print = button(QStringLiteral("Tisk"), QStringLiteral("Vytisknout pracovní smlouvu"));
    QToolButton* create = button(QStringLiteral("Založit"), QStringLiteral("Nové údaje"));
    QToolButton* open = button(QStringLiteral(" Otevřít"), QStringLiteral("Otevřít pracovní smlouvu"));
    connect(print, &QToolButton::clicked, this, &page_smlouvy::tisk);
    connect(create, &QToolButton::clicked, this, &page_smlouvy::zalozit);
    connect(open, &QToolButton::clicked, this, &page_smlouvy::otevrit);

    auto* detail = new QGridLayout;
    detail->addWidget(new QLabel(QStringLiteral("Datum:"), this), 0, 0);
    detail->addWidget(datum_, 0, 1);
    detail->addWidget(podpisNe_, 0, 2);
    detail->addWidget(datumNe_, 0, 3);
    detail->addWidget(new QLabel(QStringLiteral("Nadpis:"), this), 1, 0);
    detail->addWidget(nadpis_, 1, 1, 1, 3);
    detail->addWidget(text1_, 2, 0, 1, 4);
    detail->addWidget(text2_, 3, 0, 1, 4);
    detail->setColumnStretch(1, 1);

    auto* upper = new QHBoxLayout;
    upper->addWidget(grid_, 1);
    upper->addLayout(detail, 2);

    auto* lower = new QGridLayout;
    lower->addWidget(new QLabel(QStringLiteral("Nová smlouva podle vzoru:"), this), 0, 0);
    lower->addWidget(templates_, 0, 1);
    lower->addWidget(create, 0, 2);
    lower->addWidget(open, 0, 3);
    lower->addWidget(print, 0, 4);
    lower->addWidget(new QLabel(QStringLiteral("Označení aktuální pracovní smlouvy (pro dodatky):"), this), 1, 0);
    lower->addWidget(ozn, 1, 1, 1, 4);
    lower->setColumnStretch(1, 1);

    auto* box = new QVBoxLayout(this);
    box->addLayout(upper, 1);
    box->addLayout(lower);
}

WorkArea* page_smlouvy::list() const
{
    // Looked up at each call instead of being kept, so it is null as long as the session has no
    // such area.
    return ctx().session.area(QStringLiteral("SMLPRAC"));
}

Table* page_smlouvy::smlouvy() const
{
    WorkArea* a = ctx().session.area(QStringLiteral("SMLOUVY"));
    return a ? &a->table() : nullptr;
}

int page_smlouvy::chosenTemplate() const
{
    // Gives the CISLO stored with the entry, not its place in the list; 0 stands for no template.
    return templates_->currentData().toInt();
}

void page_smlouvy::load()
{
    fields_.load();
    Table* s = smlouvy();
    WorkArea* w = list();
    // The list is built from SMLOUVY only when the session has none yet. Without either, the grid
    // stays unbound and the detail is empty.
    if (!w && s)
        w = smlprac(ctx().session, *s, ctx().employee);
    // Building the list may leave another area current, while the card works on PRAC.
    ctx().session.select(QStringLiteral("PRAC"));
    templates_->clear();
    if (WorkArea* v = ctx().session.area(QStringLiteral("SMLVZORY")))
        for (const TemplateChoice& c : templateChoices(v->table()))
            templates_->addItem(c.popis, c.cislo);
    else
        templates_->addItem(QStringLiteral("Není zaveden žádný vzor"), 0);
    templates_->setCurrentIndex(0);
    if (w) {
        grid_->setRecordSource(w);
        grid_->setColumnCount(1);
        grid_->setColumn(1, {QStringLiteral("POPIS"), QStringLiteral("Popis smlouvy / dodatku"), 200, 0, true, true, {}, {}});
        // load() runs again for every employee: one connection to the grid's current selection model
        disconnect(rowChanged_);
        rowChanged_ = connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                              [this] { showChosen(); });
    }
    showCurrent();
}

void page_smlouvy::activated()
{
    // The contract may have been edited in its own window meanwhile, so the page reads it again
    // each time it comes up.
    refreshCurrent();
}

void page_smlouvy::beforeSave()
{
    fields_.store();
}

void page_smlouvy::refreshCurrent()
{
    WorkArea* w = list();
    Table* s = smlouvy();
    // Brings the list up to date with the store, so the grid and the detail below show the same
    // text.
    if (w && s)
        refreshSmlprac(*w, *s);
    grid_->refresh();
    showCurrent();
}

void page_smlouvy::showChosen()
{
    // The grid has moved to the row: its contract as stored, without moving the grid again.
    WorkArea* w = list();
    Table* s = smlouvy();
    if (w && s)
        refreshSmlprac(*w, *s);
    // Repaints only. This runs inside the grid's own signal about the changed row, where a full
    // refresh would disturb the move.
    grid_->viewport()->update();
    showCurrent();
}

void page_smlouvy::showCurrent()
{
    WorkArea* w = list();
    const bool row = w && !w->eof();
    // Without a row every field gives an empty value, so the detail of the previous contract is
    // cleared instead of staying on screen.
    auto v = [&](const char* f) { return row ? w->value(QString::fromLatin1(f)).value_or(Value()) : Value(); };
    const QDate d = v("DAT").date();
    // 2 January 2025 shows as 02.01.2025; an invalid date shows as nothing.
    datum_->setText(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    nadpis_->setText(v("NADPIS").text().trimmed());
    text1_->setPlainText(v("TEXT1").text());
    text2_->setPlainText(v("TEXT2").text());
    podpisNe_->setChecked(v("PODPIS_NE").logical());
    datumNe_->setChecked(v("DATUM_NE").logical());
}

void page_smlouvy::zalozit()
{
    Table* s = smlouvy();
    WorkArea* w = list();
    if (!s || !w)
        return;
    // Painting is held back while the list changes. There is no return between here and the line
    // that turns it on again, and an added one would leave the page frozen.
    setUpdatesEnabled(false);
    const QDate start = ctx().app.datum;
    WorkArea* v = ctx().session.area(QStringLiteral("SMLVZORY"));
    // With the template table open, the contract copies the chosen template; otherwise it starts
    // blank. Both take the program's date, not the system clock.
    const Contract c = v ? contractFromTemplate(v->table(), chosenTemplate(), start) : blankContract(start);
    // The contract is stored first, because that yields the ID. The list then gets a row of its
    // own with the same values and this ID, so the whole list need not be built again; if storing
    // fails, the list stays unchanged.
    if (const auto id = zalozSmlouvu(*s, ctx().employee, c)) {
        FieldValues values = contractValues(w->table(), c);
        values.push_back({w->fieldIndex(u"ID"), Value(Decimal(*id))});
        w->append(values);
        grid_->gridModel().reload();
        grid_->refresh();
        showCurrent();
    }
    ctx().session.select(QStringLiteral("PRAC"));
    setUpdatesEnabled(true);
}

void page_smlouvy::otevrit()
{
    WorkArea* w = list();
    if (!w || w->eof()) {
        ctx().app.vq->zprava({QStringLiteral("Nejprve založte novou smlouvu podle vzoru !"), QString(), ui::Icon::None,
                              ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    const qint64 id = w->value(QStringLiteral("ID")).value_or(Value(0)).number().toInt64();
    // A handler set from outside takes over completely, and the search for the card below is
    // skipped.
    if (openContract) {
        openContract(ctx().employee, id);
        return;
    }
    // Climbs the parent widgets to the card, whose desktop can open windows. The inner w hides the
    // work area, which is no longer needed since the ID has been read.
    for (QWidget* w = this; w; w = w->parentWidget())
        if (auto* card = qobject_cast<forms::frmparent*>(w)) {
            // Employee first, contract ID second: fmsmlouvapr::Init reads the ID from the second
            // place.
            forms::frm_reg(card->desktop(), Value(QStringLiteral("FMSMLOUVAPR")), Value(Decimal(ctx().employee)),
                           Value(Decimal(id)));
            return;
        }
}

void page_smlouvy::tisk()
{
    WorkArea* w = list();
    Table* s = smlouvy();
    if (!w || !s || w->eof())
        return;
    // Prints the stored contract, not the list's copy: the ID leads to the record number in
    // SMLOUVY, and 0 means it is not there.
    const std::uint32_t r = findContract(*s, w->value(QStringLiteral("ID")).value_or(Value(0)).number().toInt64());
    if (!r)
        return;
    WorkArea* prac = ctx().session.area(QStringLiteral("PRAC"));
    // Stored before the employee object is made from PRAC, so that a contract mark just typed is
    // part of it.
    fields_.store();
    auto in = prac ? std::make_shared<RowObject>(*prac) : nullptr;
    WorkArea* stored = ctx().session.area(QStringLiteral("SMLOUVY"));
    // The area exists here, since smlouvy() found its table above. Moving it puts readContract on
    // the right record.
    stored->go(r);
    sml_tisk(ctx().app, ctx().session, readContract(*stored), in);
    ctx().session.select(QStringLiteral("PRAC"));
}

CardPage* makeSmlouvyPage(CardContext& context, QWidget* parent)
{
    return new page_smlouvy(context, parent);
}

}  // namespace dufo::employees
