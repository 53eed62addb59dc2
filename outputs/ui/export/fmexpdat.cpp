/*
 * Lets the user set a span of periods and a target file, and passes them to expdat_export.
 * usefiles opens the tables the window needs, then Init suggests the span and the target. Both
 * export buttons end in exportuj and differ only in the totals flag. The folder question is a
 * replaceable function, so the target can be changed without showing a dialog.
 */
#include "outputs/ui/export/fmexpdat.h"

#include "forms/ui/escape.h"
#include "outputs/ui/export/declarations.h"
#include "outputs/export/expdat.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "records/dod.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::outputs {

using DodF = rec::DOD::F;

fmexpdat::fmexpdat(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Export dat do XLS"));
    od_ = new obdobi(this);
    do__ = new obdobi(this);
    cil_ = new vq_tbox(this);
    cil_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 24);
    zmenit_ = new vq_commandbutton(QStringLiteral("Změnít cíl"), this);
    zmenit_->setFocusPolicy(Qt::ClickFocus);
    export_ = new vq_commandbutton(QStringLiteral("Export"), this);
    celkem_ = new vq_commandbutton(QStringLiteral("Celkem"), this);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::escapeClicks(*this, *konec_);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Období:"), this), 0, 0);
    auto* span = new QHBoxLayout;
    span->addWidget(od_);
    span->addWidget(new QLabel(QStringLiteral("-"), this));
    span->addWidget(do__);
    span->addStretch(1);
    g->addLayout(span, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cíl:"), this), 1, 0);
    auto* target = new QHBoxLayout;
    target->addWidget(cil_, 1);
    target->addWidget(zmenit_);
    g->addLayout(target, 1, 1);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(celkem_);
    buttons->addStretch(1);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(480, 150);

    // The dialog opens in the folder of the current target: with C:/data/export.xlsx in the box it
    // starts in C:/data. Cancelling gives an empty string, which zmenitCil takes as no change.
    chooseFolder = [this](const QString& title) {
        QFileDialog dialog(this, title, QFileInfo(cil_->text()).absolutePath());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    connect(zmenit_, &QPushButton::clicked, this, &fmexpdat::zmenitCil);
    connect(export_, &QPushButton::clicked, this, [this] { exportuj(false); });
    connect(celkem_, &QPushButton::clicked, this, [this] { exportuj(true); });
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
}

bool fmexpdat::usefiles()
{
    // Stops at the first table that does not open; uklid() runs before the failure is returned.
    for (const char* t : {"DOD", "PRAC", "ROKDATA"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    // The export receives this same session, so it finds PRAC ordered by CCIS unless it sets
    // another order itself.
    session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

bool fmexpdat::Init(const QList<Value>&)
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    const int open = int(rec::get(*dod, DodF::dobdz).toInt64());
    // The period from the first DOD record decides the suggested span; when it is 0 or less, the
    // application's current period is used instead. expdatSpan turns that one period into both
    // ends, which the user can still change.
    const auto [from, to] = expdatSpan(open > 0 ? open : app().obdobi.toInt());
    od_->setValue(from);
    do__->setValue(to);
    // The work folder stands for the root of a drive.
    cil_->setText(QDir(app().startFolder).filePath(QStringLiteral("export.xlsx")));
    return true;
}

void fmexpdat::zmenitCil()
{
    // Calling an empty std::function would throw, so an unset chooseFolder counts as giving up.
    const QString folder = chooseFolder ? chooseFolder(QStringLiteral("Vyber zařízení")) : QString();
    // The whole path is rebuilt, not just its folder: with D:/mzdy/leden.xlsx in the box and
    // E:/zaloha chosen, the target becomes E:/zaloha/export.xlsx, and a file name typed earlier is
    // lost.
    if (!folder.isEmpty())
        cil_->setText(QDir(folder).filePath(QStringLiteral("export.xlsx")));
}

bool fmexpdat::exportuj(bool totals)
{
    // The controls are read at the moment of the call, so later edits of the span or target need
    // no separate step to take effect. Spaces around the path are cut off, and the export's result
    // goes back to the caller; the two button handlers do not use it.
    return expdat_export(app(), session(), od_->value(), do__->value(), cil_->text().trimmed(), totals);
}

forms::WindowDeclaration fmexpdatWindow()
{
    const QString code = QStringLiteral("FMEXPDAT");
    return forms::registryWindow<fmexpdat>({code, QStringLiteral("Export dat do XLS")},
                                           {forms::fittedFrameScreen(code)});
}

// A further window of this library has to be added to this list as well as declared in the header.
forms::WindowDeclarations exportWindows()
{
    return {fmexpdatWindow()};
}

}  // namespace dufo::outputs
