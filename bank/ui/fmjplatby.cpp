/*
 * Shows the JPLATBY table in an editable list and lets the user pick, add or delete a row. The
 * choice travels in two parts: vysledek says whether a row was picked, and the current record of
 * JPLATBY says which. The button handlers look the table up in the session anew and do nothing
 * when it is not open. After adding or deleting, the grid model is reloaded before the view is
 * refreshed.
 */
#include "bank/ui/fmjplatby.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::bank {

fmjplatby::fmjplatby(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Jiné platby"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The empty result is set beforehand, so a window closed without a choice does not read as
    // "A".
    vysledek = Value(QString());
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // AnyKeyPressed lets typing on a cell start its editor at once.
    grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->vyber = [this] { vyber(); };
    const auto button = [this](const QString& text, QStyle::StandardPixmap icon, void (fmjplatby::*slot)()) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        // In a dialog Qt would otherwise let Enter press one of these buttons while the user works
        // in the list.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("  Vyber"), QStyle::SP_DialogApplyButton, &fmjplatby::vyber));
    buttons->addWidget(button(QStringLiteral("  Nová"), QStyle::SP_FileIcon, &fmjplatby::nova));
    buttons->addWidget(button(QStringLiteral("  Smazat"), QStyle::SP_TrashIcon, &fmjplatby::smazat));
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(820, 360);
}

bool fmjplatby::Init(const QList<Value>&)
{
    // The window does not open the table itself; it must already be open in this session, else
    // Init() fails.
    WorkArea* jp = session().area(QStringLiteral("JPLATBY"));
    if (!jp)
        return false;
    grid_->setRecordSource(jp);
    grid_->setColumnCount(6);
    grid_->setColumn(1, {QStringLiteral("POPIS"), QStringLiteral("Popis"), 220, 0, true, false, {}, {}});
    grid_->setColumn(2, {QStringLiteral("UCET"), QStringLiteral("Bank.účet / kód banky"), 160, 0, true, false, {}, {}});
    grid_->setColumn(3, {QStringLiteral("CASTKA"), QStringLiteral("Částka Kč"), 90, 1, true, false, QStringLiteral("9999999.99"), {}});
    grid_->setColumn(4, {QStringLiteral("VS"), QStringLiteral("Variab.symb."), 90, 1, true, false, QStringLiteral("9999999999"), {}});
    grid_->setColumn(5, {QStringLiteral("KS"), QStringLiteral("Konst.symb."), 70, 1, true, false, QStringLiteral("9999"), {}});
    grid_->setColumn(6, {QStringLiteral("SS"), QStringLiteral("Specif.symb."), 90, 1, true, false, QStringLiteral("9999999999"), {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmjplatby::vyber()
{
    WorkArea* jp = session().area(QStringLiteral("JPLATBY"));
    // With no current record there is nothing to hand back, so the window stays open.
    if (!jp || jp->eof())
        return;
    vysledek = Value(QStringLiteral("A"));
    accept();
}

void fmjplatby::nova()
{
    WorkArea* jp = session().area(QStringLiteral("JPLATBY"));
    if (!jp || !jp->appendBlank())
        return;
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

void fmjplatby::smazat()
{
    WorkArea* jp = session().area(QStringLiteral("JPLATBY"));
    // The question is asked only when there is a row to delete.
    if (!jp || jp->eof() || !app().vq->question(QStringLiteral("Smazat aktuální řádek ?")))
        return;
    // The pointer moves off the deleted record. After deleting the last row skip() runs to the
    // end, and goBottom() brings it back to a remaining row, if there is one.
    if (jp->deleteRecord())
        jp->skip();
    if (jp->eof())
        jp->goBottom();
    grid_->gridModel().reload();
    grid_->refresh();
    grid_->setFocus();
}

bool jinaPlatba(AppState& app, int session, QWidget* parent)
{
    // Stored before the dialog is built and run, so the number is in place by the time Init() asks
    // for its table.
    app.shared_datasession = session;
    fmjplatby dialog(app, parent);
    const auto r = dialog.run();
    // No result at all and the empty result both count as nothing chosen.
    return r && r->text() == QLatin1String("A");
}

}  // namespace dufo::bank
