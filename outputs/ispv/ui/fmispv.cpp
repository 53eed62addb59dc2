/*
 * Puts the ISPV export window on screen and hands its inputs to fmispv_logic, which does the
 * computing and writing. Opening runs usefiles and Init, which fill the year and quarter fields
 * from the logic object; the button copies the fields back and starts the export. The logic asks
 * for the target folder through a callback, so it needs no dialog code of its own. The window is
 * announced to the desktop by ispvWindows under the code FMISPV.
 */
#include "outputs/ispv/ui/fmispv.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

fmispv::fmispv(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Export dat pro ISPV"));
    setHelpTopic(260);
    rok_ = new dufo::rok(this);
    ctvrtleti_ = new dufo::rok(this);
    // The quarter uses the same control class as the year, so it is limited here to 1 to 4 and
    // given the year field's width to line the two up.
    ctvrtleti_->setRange(1, 4);
    ctvrtleti_->setFixedWidth(rok_->sizeHint().width());
    auto* exportButton = new vq_commandbutton(QStringLiteral("Export"), this);
    exportButton->setObjectName(QStringLiteral("export"));
    auto* konec = new vq_commandbutton(QStringLiteral("Konec"), this);
    konec->setObjectName(QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Rok:"), this), 0, 0);
    g->addWidget(rok_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Čtvrtletí:"), this), 1, 0);
    g->addWidget(ctvrtleti_, 1, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(exportButton);
    bottom->addStretch(1);
    bottom->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(exportButton, &QPushButton::clicked, this, &fmispv::exportuj);
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
}

QPushButton* fmispv::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmispv::Init(const QList<Value>&)
{
    logic_.Init();
    rok_->setValue(logic_.rok);
    ctvrtleti_->setValue(logic_.ctvrtleti);
    return true;
}

bool fmispv::exportuj()
{
    // The logic reads only its own members, so both fields must be copied before the export
    // starts.
    logic_.rok = rok_->value();
    logic_.ctvrtleti = ctvrtleti_->value();
    return logic_.exportuj([this](const QString& start) {
        QFileDialog dialog(this, QStringLiteral("Zvolte umístění souborů"), start);
        dialog.setObjectName(QStringLiteral("folderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
        // An empty text tells the logic that the user gave up; an accepted dialog without a
        // selection counts the same, which also keeps constFirst off an empty list.
        if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    });
}

forms::WindowDeclarations ispvWindows()
{
    const QString code = QStringLiteral("FMISPV");
    return {forms::registryWindow<fmispv>({code, QStringLiteral("Export dat pro ISPV")}, {forms::fittedFrameScreen(code)})};
}

}  // namespace dufo::outputs
