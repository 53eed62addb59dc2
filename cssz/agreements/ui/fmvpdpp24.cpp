/*
 * Shows the rows of POM_DPP in a modal window and passes clicks on its print and send buttons to
 * callbacks supplied by the caller. The runner stores the session number in shared_datasession,
 * then builds the dialog and runs it. Init looks the cursor up in that session and hands it to the
 * rows view. The picture entry point fills POM_DPP from sample rows beforehand, because Init
 * returns false without it.
 */
#include "cssz/agreements/ui/fmvpdpp24.h"

#include "cssz/agreements/ui/dpp_rows_view.h"
#include "cssz/agreements/ui/sample_rows.h"
#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

fmvpdpp24::fmvpdpp24(AppState& app, VpdppDialog* actions, QWidget* parent) : frmmodal(app, parent), actions_(actions)
{
    setWindowTitle(QStringLiteral("Výkaz příjmů zúčtovaných zaměstnavatelem zaměstnancům na DPP"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    rows_ = new DppRowsView(app, false, this);
    konec_ = new QPushButton(QStringLiteral(" Konec"), this);
    tisk_ = new QPushButton(QStringLiteral(" Tisk"), this);
    odeslani_ = new QPushButton(QStringLiteral("Odeslání"), this);
    odeslani_->setToolTip(QStringLiteral("Vytvoření souboru XML"));
    // With auto-default off, Enter does not press any of these buttons.
    for (QPushButton* b : {konec_, tisk_, odeslani_})
        b->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);
    // The pointer and the callback are both tested at click time, so a null actions_ or an empty
    // function leaves the button without effect.
    connect(tisk_, &QPushButton::clicked, this, [this] {
        if (actions_ && actions_->tisk)
            actions_->tisk();
    });
    connect(odeslani_, &QPushButton::clicked, this, [this] {
        if (actions_ && actions_->odeslani)
            actions_->odeslani();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(odeslani_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows_, 1);
    layout->addLayout(buttons);
    resize(960, 560);
}

bool fmvpdpp24::Init(const QList<Value>&)
{
    WorkArea* pom = session().area(QStringLiteral("POM_DPP"));
    if (!pom)
        return false;
    pom->goTop();
    rows_->setRows(pom);
    return true;
}

VpdppDialogRunner fmvpdpp24Runner(AppState& app, int session, QWidget* parent)
{
    // The lambda holds app by reference and parent as a plain pointer, so both must outlive the
    // runner.
    return [&app, session, parent](VpdppDialog& actions) {
        app.shared_datasession = session;
        fmvpdpp24 dialog(app, &actions, parent);
        dialog.run();
    };
}

forms::WindowDeclaration fmvpdpp24Window()
{
    return forms::pictures(QStringLiteral("fmvpdpp24"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        if (!vytvor_pom_dpp(s.app().vq->session(), sampleRows()))
            return nullptr;
        // The window keeps this pointer after the lambda has returned, hence the static lifetime.
        static VpdppDialog none;
        return forms::showPrepared(s.own(new fmvpdpp24(s.app(), &none, &s.mainWindow())));
    });
}

}  // namespace dufo::cssz
