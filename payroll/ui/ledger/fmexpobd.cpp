/*
 * Lets the user choose a period and a target and starts the export of that period. The window
 * keeps no rules of its own: `logic_` holds the period and the target and does the work, while the
 * window copies values between it and the fields. Init must run before the window is used, since
 * it loads the starting values into the fields.
 */
#include "payroll/ui/ledger/fmexpobd.h"

#include "forms/ui/escape.h"
#include "payroll/ui/ledger/declarations.h"
#include "payroll/ui/ledger/folder_dialog.h"
#include "platform/table/file/paths.h"
#include "vq_class/ui/controls/period_controls.h"
#include "forms/ui/screen_stage.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

fmexpobd::fmexpobd(forms::Desktop& desktop) : frmparent(desktop), logic_(app())
{
    forms::onEscape(*this, [this] { release_form(); });
    setHelpTopic(310);
    setWindowTitle(QStringLiteral("Export dat za období"));
    obd_ = new obdobi(this);
    obd_->setObjectName(QStringLiteral("obd"));
    soubor_ = new QLineEdit(this);
    soubor_->setObjectName(QStringLiteral("soubor"));
    // Wide enough for about 50 letters x in the current font, so a longer path stays readable at
    // other font sizes.
    soubor_->setMinimumWidth(soubor_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    change_ = new QPushButton(QStringLiteral("Změnit cíl"), this);
    // The button takes focus by mouse only, so Tab passes from the target straight on to the
    // export.
    change_->setFocusPolicy(Qt::ClickFocus);
    export_ = new QPushButton(QStringLiteral("Export"), this);
    end_ = new QPushButton(QStringLiteral("Konec"), this);
    // In a dialog an auto-default button can be pressed by Enter in a text field; switching this
    // off keeps Enter from starting an export.
    for (QPushButton* b : {change_, export_, end_})
        b->setAutoDefault(false);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Období:"), this), 0, 0);
    form->addWidget(obd_, 0, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Cíl:"), this), 1, 0);
    form->addWidget(soubor_, 1, 1);
    form->addWidget(change_, 1, 2);
    form->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(export_);
    buttons->addWidget(end_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(change_, &QPushButton::clicked, this, &fmexpobd::zmenitCil);
    connect(export_, &QPushButton::clicked, this, &fmexpobd::exportuj);
    connect(end_, &QPushButton::clicked, this, [this] { release_form(); });
}

bool fmexpobd::Init(const QList<Value>&)
{
    // The logic must be initialised first, because the two fields are filled from its values.
    logic_.Init();
    obd_->setValue(logic_.obd);
    soubor_->setText(logic_.soubor);
    return true;
}

void fmexpobd::zmenitCil()
{
    // The field may hold backslashes, as in D:\data\x, which become D:/data/x before the folder is
    // taken from it. The edited text is used here, so the search starts where the user last
    // pointed.
    const QString start = paths::folderOf(soubor_->text().trimmed().replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString folder = chooseLedgerFolder(this, QStringLiteral("Export dat za období"), QStringLiteral("Vyber zařízení"),
                                              start);
    // An empty answer means no folder was chosen; the target stays as it was.
    if (folder.isEmpty())
        return;
    // The logic turns the folder into the new target, so the field is filled from the logic and
    // not from the folder itself.
    logic_.zmenitCil(QDir::toNativeSeparators(folder));
    soubor_->setText(logic_.soubor);
}

// Typing in the fields does not reach the logic by itself, so both values are copied over just
// before the export.
void fmexpobd::exportuj()
{
    logic_.obd = obd_->value();
    logic_.soubor = soubor_->text();
    logic_.exportuj();
}

forms::WindowDeclaration fmexpobdWindow()
{
    // One code serves both the registration and the screen declaration, so the two cannot drift
    // apart.
    const QString code = QStringLiteral("FMEXPOBD");
    return forms::registryWindow<fmexpobd>({code, QStringLiteral("Export dat za období")},
                                           {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo
