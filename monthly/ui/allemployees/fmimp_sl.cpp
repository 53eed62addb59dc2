/*
 * Asks for a worksheet file and two column numbers, and shows the imported pairs in a grid. The
 * dialog reads no worksheet itself: a double-click on the file box leads through eventFilter to
 * chooseFile, and the buttons leave "A" or "N" in vysledek for the caller. The caller takes the
 * file and the columns from the widgets after the dialog has ended, so the dialog object has to
 * live until then. showImportTable is separate and works on a cursor that the caller owns.
 */
#include "monthly/ui/allemployees/fmimp_sl.h"

#include "monthly/ui/allemployees/declarations.h"

#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "forms/ui/screen_stage.h"

#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dufo::allemployees {

fmimp_sl::fmimp_sl(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Import mzdové složky"));
    file_ = new QLineEdit(this);
    // The path can't be typed, so the box holds either nothing or a file picked in chooseFile. The
    // event filter is what makes the double-click work.
    file_->setReadOnly(true);
    file_->setMinimumWidth(360);
    file_->installEventFilter(this);
    number_ = new QSpinBox(this);
    // Columns count from 1; 16384 is the last column of an XLSX sheet (XFD). The defaults are
    // column 1 for the employee number and 3 for the amount.
    number_->setRange(1, 16384);
    number_->setValue(1);
    amount_ = new QSpinBox(this);
    amount_->setRange(1, 16384);
    amount_->setValue(3);
    nacist_ = new QPushButton(QStringLiteral(" načíst"), this);
    zpet_ = new QPushButton(QStringLiteral(" zpět"), this);
    connect(nacist_, &QPushButton::clicked, this, [this] {
        // Set before accept, so that the answer is in place when the dialog ends.
        vysledek = Value(QStringLiteral("A"));
        accept();
    });
    connect(zpet_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QStringLiteral("N"));
        reject();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Číslo pracovníka - sloupec:"), this), 0, 0);
    grid->addWidget(number_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Částka - sloupec:"), this), 1, 0);
    grid->addWidget(amount_, 1, 1, Qt::AlignLeft);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(nacist_);
    bar->addWidget(zpet_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Vyberte soubor dvojklikem:"), this));
    box->addWidget(file_);
    box->addLayout(grid);
    box->addLayout(bar);
}

void fmimp_sl::chooseFile()
{
    QString start = file_->text().trimmed();
    // Starts in the folder of the file chosen before: with /data/wages.xlsx in the box the dialog
    // opens in /data. An empty box starts in the current directory.
    start = start.isEmpty() ? QDir::currentPath() : QFileInfo(start).absolutePath();
    QFileDialog dialog(this, QStringLiteral("Otevřít soubor"), start,
                       QStringLiteral("Sešity (*.xls *.xlsx *.XLS *.XLSX)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Otevřít"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // On cancel the earlier path stays in the box.
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    file_->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

bool fmimp_sl::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double-click, so the line edit does not also select text with
    // it.
    if (watched == file_ && event->type() == QEvent::MouseButtonDblClick) {
        chooseFile();
        return true;
    }
    return frmmodal::eventFilter(watched, event);
}

// Blocks until the view is closed. The grid works directly on c_imp, so the cursor has to stay
// open during the call, and the caller can read the pairs from it afterwards.
void showImportTable(AppState& app, WorkArea& c_imp, QWidget* parent)
{
    QDialog view(parent);
    view.setWindowTitle(QStringLiteral("C_IMP"));
    auto* grid = new vq_grid(app.vq.get(), &view);
    grid->setRecordSource(&c_imp);
    grid->setColumnCount(2);
    grid->setColumn(1, {QStringLiteral("dprac"), QStringLiteral("Dprac"), 110, 1, true, false, {}, {}});
    grid->setColumn(2, {QStringLiteral("castka"), QStringLiteral("Castka"), 130, 1, true, false, {}, {}});
    auto* box = new QVBoxLayout(&view);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(grid);
    view.resize(300, 400);
    grid->refresh();
    ui::runModal(view);
}

forms::WindowDeclaration fmimp_slWindow()
{
    return forms::pictures(QStringLiteral("fmimp_sl"), forms::sharedSessionDialog<fmimp_sl>);
}

}  // namespace dufo::allemployees
