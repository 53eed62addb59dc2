// The environment information window.
#include "service/ui/fm_prostrw.h"

#include "service/ui/declarations.h"

#include "platform/ui/modal.h"
#include "service/environment.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/ui/vq_prekl1.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dufo {

namespace {

// The cursor goes back to position 0 so that a text wider than its box, such as a long path, shows
// its beginning. The box also takes no focus, so tabbing through the window skips it.
QLineEdit* box(QWidget* parent, const QString& text)
{
    auto* b = new QLineEdit(text, parent);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursorPosition(0);
    return b;
}

}  // namespace

fm_prostrw::fm_prostrw(AppState& app, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Informace o prostředí"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const EnvironmentInfo e = environmentInfo(app);

    auto* grid = new QGridLayout;
    int row = 0;
    // Captures row by reference, so each call fills the next grid row and the calls' order is the
    // order on screen. The value may be a single box or a container such as the one that holds the
    // drive and its free space.
    const auto line = [&](const QString& caption, QWidget* value) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    boxes_ << box(this, e.runtimeVersion);
    line(e.runtimeCaption, boxes_.last());

    auto* space = new QWidget(this);
    auto* spaceRow = new QHBoxLayout(space);
    spaceRow->setContentsMargins(0, 0, 0, 0);
    // Positions in boxes_ count: the version box is already at 0, so these two land at 1 and 2,
    // where the row layout below picks them up by index. A box appended earlier would shift them
    // and put the wrong ones in this row.
    boxes_ << box(space, e.drive);
    boxes_.last()->setMaximumWidth(90);
    boxes_ << box(space, freeSpaceText(e.freeKb));
    boxes_.last()->setAlignment(Qt::AlignRight);
    boxes_.last()->setMaximumWidth(150);
    spaceRow->addWidget(boxes_[1]);
    spaceRow->addWidget(boxes_[2]);
    spaceRow->addWidget(new QLabel(QStringLiteral("kB"), space));
    spaceRow->addStretch(1);
    line(QStringLiteral("Místo na pracovním disku:"), space);

    boxes_ << box(this, e.currentFolder);
    line(QStringLiteral("Aktuální adresář:"), boxes_.last());
    boxes_ << box(this, e.resourceFile);
    line(QStringLiteral("Zdrojový soubor:"), boxes_.last());
    boxes_ << box(this, e.searchPath);
    line(QStringLiteral("Cesta pro hledání souborů:"), boxes_.last());
    boxes_ << box(this, e.station);
    line(QStringLiteral("Jméno a číslo stanice:"), boxes_.last());
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 380);

    auto* konec = new vq_konec(this);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(bar);
    // Both calls take the window itself, so they come last, when its labels, boxes and layouts
    // exist.
    vq_prekl1(*app.vq).preloz(this);
    vq_nastform(*this);
}

void prostrw(AppState& app)
{
    // The window lives on the stack for one call, so each call builds it anew with fresh facts.
    fm_prostrw window(app);
    ui::runModal(window);
}

forms::WindowDeclaration fm_prostrwWindow()
{
    return forms::pictures(QStringLiteral("fm_prostrw"), [](forms::ScreenStage& s) -> QWidget* {
        auto* w = s.own(new fm_prostrw(s.app(), &s.mainWindow()));
        // Shown without a modal loop, unlike in prostrw: show returns at once and the stage gets
        // the widget back while it is still open.
        w->show();
        return w;
    });
}

}  // namespace dufo
