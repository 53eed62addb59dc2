/*
 * Shows the window that exports one period's wage postings, either through exportToDrive() or into
 * a folder the user picks. The constructor builds the controls and ties them to logic_, Init fills
 * them from what logic_.Init() prepared, and both export buttons end in exportTo. Control values
 * reach logic_ twice, on each change through the signals and once more just before an export.
 * Escape and the Konec button both leave through release_form.
 */
#include "payroll/ui/ledger/fmexport.h"

#include "forms/ui/escape.h"
#include "payroll/ui/ledger/declarations.h"
#include "payroll/ui/ledger/folder_dialog.h"
#include "vq_class/ui/controls/period_controls.h"
#include "forms/ui/screen_stage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

fmexport::fmexport(forms::Desktop& desktop) : frmparent(desktop), logic_(app())
{
    forms::onEscape(*this, [this] { release_form(); });
    setHelpTopic(450);
    setWindowTitle(QStringLiteral("Export do učetnictví"));
    obdobi_ = new obdobi(this);
    obdobi_->setObjectName(QStringLiteral("obdobi"));
    dos_ = new QCheckBox(QStringLiteral("Ve formátu a kódování DOS (852)"), this);
    // Click focus takes the box out of the Tab order, so it is reached with the mouse.
    dos_->setFocusPolicy(Qt::ClickFocus);
    drive_ = new QPushButton(QStringLiteral("Jednotka A:"), this);
    choose_ = new QPushButton(QStringLiteral("Zvolit cíl"), this);
    end_ = new QPushButton(QStringLiteral("Konec"), this);
    // In a dialog, an autoDefault button would be pressed by Enter typed in another field, which
    // could start an export by accident.
    for (QPushButton* b : {drive_, choose_, end_})
        b->setAutoDefault(false);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Export zaúčtování mezd za období:"), this), 0, 0);
    form->addWidget(obdobi_, 0, 1);
    form->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(drive_);
    buttons->addWidget(choose_);
    buttons->addStretch(1);
    buttons->addWidget(end_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vyberte zařízení pro exportní soubor EXPORTHK.DBF:"), this));
    layout->addLayout(form);
    layout->addWidget(dos_);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(drive_, &QPushButton::clicked, this, [this] { exportTo(u'A'); });
    connect(choose_, &QPushButton::clicked, this, [this] { exportTo(u'C'); });
    connect(end_, &QPushButton::clicked, this, [this] { release_form(); });
    connect(obdobi_, &QSpinBox::valueChanged, this, [this](int v) { logic_.obdobi = v; });
    connect(dos_, &QCheckBox::toggled, this, [this](bool on) { logic_.dos = on; });
}

bool fmexport::Init(const QList<Value>&)
{
    logic_.Init();
    // The limit goes in before the value, since a spin box cuts a value above its current maximum
    // down to that maximum.
    obdobi_->setMaximum(logic_.maxObdobi);
    obdobi_->setValue(logic_.obdobi);
    dos_->setChecked(false);
    return true;
}

void fmexport::exportTo(QChar target)
{
    // Read again here because the signals fire only on a change: setChecked(false) on a box that
    // is already clear emits no toggled.
    logic_.obdobi = obdobi_->value();
    logic_.dos = dos_->isChecked();
    if (target == u'A') {
        logic_.exportToDrive();
        return;
    }
    const QString folder = chooseLedgerFolder(this, QStringLiteral("Export"), QStringLiteral("Zvolte složku pro export:"),
                                              logic_.dataFolder());
    // An empty result means the dialog ended without a folder; nothing is exported then and the
    // window stays open.
    if (!folder.isEmpty())
        logic_.exportTo(folder);
}

forms::WindowDeclaration fmexportWindow()
{
    const QString code = QStringLiteral("FMEXPORT");
    return forms::registryWindow<fmexport>({code, QStringLiteral("Export do učetnictví")},
                                           {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo
