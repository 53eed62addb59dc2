/*
 * Shows the folders of D_CESTY in read-only boxes and lets a double click replace one through a
 * folder dialog. usefiles() opens the table and makes sure that its row exists, Init() then fills
 * the boxes through load(), and later the event filter passes double clicks to vyber(). A choice
 * goes both into the box and into the work area, so the two have to change together. The box and
 * its field are matched by their common index in boxes_ and order_.
 */
#include "linecosting/paths/ui/fm_dcesty.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace dufo::linecosting {

namespace {

const QString kDCesty = QStringLiteral("D_CESTY");

struct Box {
    Cesta cesta;
    const char* caption;
};

// The order here is the order on the screen and differs from that of Cesta: PData stands before
// PDbfs. An enum value must therefore not be used as an index into the boxes.
constexpr Box kBoxes[] = {
    {Cesta::Orva, "ORVA - DATA:"},         {Cesta::Torgel, "TORGEL - DATA:"},
    {Cesta::PData, "ZIRw - DATA:"},        {Cesta::PDbfs, "ZIRw - DBFS:"},
    {Cesta::Volma, "Volma - DATA:"},       {Cesta::Karvelo, "Karvelo- DATA:"},
    {Cesta::Dochazka, "Docházka - KERU:"}, {Cesta::Dufovos, "Dufo vos( linky):"},
};

}  // namespace

fm_dcesty::fm_dcesty(forms::Desktop& desktop, QWidget* parent) : frmedit_child(desktop, parent)
{
    setWindowTitle(QStringLiteral("Nastavení ostatních cest"));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    int row = 0;
    for (const Box& b : kBoxes) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        // The limit also cuts a text set by the program, which is why vyber() checks the length
        // before it calls setText().
        e->setMaxLength(maxDelkaCesty);
        e->setToolTip(QStringLiteral("Dvojklikem vyber cestu"));
        e->setMinimumWidth(420);
        e->installEventFilter(this);
        grid->addWidget(new QLabel(QString::fromUtf8(b.caption), this), row, 0);
        grid->addWidget(e, row, 1);
        // Both lists grow in the same pass; box(), load() and eventFilter() rely on equal
        // positions.
        boxes_ << e;
        order_ << b.cesta;
        ++row;
    }
    grid->addWidget(new QLabel(QStringLiteral("Dvojklikem vyberte cestu"), this), row, 1);
    grid->setColumnStretch(1, 1);
    editLayout()->addLayout(grid);
    editLayout()->addStretch(1);
}

QLineEdit* fm_dcesty::box(Cesta c) const
{
    const int i = order_.indexOf(c);
    return i < 0 ? nullptr : boxes_[i];
}

bool fm_dcesty::usefiles()
{
    if (!openTable(app(), kDCesty))
        return false;
    WorkArea* a = session().area(kDCesty);
    a->goTop();
    if (a->eof()) {
        // The one row exists from the first opening on.
        if (!a->appendBlank() || !a->write()) {
            app().vq->chyba(1, a->lastError(), QStringLiteral("fm_dcesty"), true);
            return false;
        }
    }
    // Buffering starts only after the first row has been written, so that row does not depend on
    // the user saving the window.
    return useTableBuffering({kDCesty});
}

bool fm_dcesty::Init(const QList<Value>&)
{
    aliases = {{kDCesty, false}};
    session().area(kDCesty)->goTop();
    load();
    adjustSize();
    setMinimumSize(sizeHint());
    return true;
}

void fm_dcesty::load()
{
    WorkArea* a = session().area(kDCesty);
    for (int i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(a->value(cestaPole(order_[i])).value_or(Value(QString())).text().trimmed());
}

void fm_dcesty::vyber(Cesta c)
{
    QLineEdit* e = box(c);
    WorkArea* a = session().area(kDCesty);
    if (!e || !a || a->eof())
        return;
    QString start = app().startFolder;
    // The dialog starts in the stored folder if it still exists, otherwise in the start folder.
    if (const auto found = paths::resolveExisting(paths::normalizeSeparators(e->text().trimmed()), app().startFolder);
        found && QFileInfo(*found).isDir())
        start = *found;
    QFileDialog dialog(this, QStringLiteral("Vyberte cestu"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Stays empty unless the dialog is accepted, and the empty text is then stored like any other
    // choice.
    QString folder;
    if (ui::runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        folder = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // A path of 60 characters is taken, one of 61 is refused, and box and table keep their old
    // value.
    if (folder.size() > maxDelkaCesty) {
        // A folder cut to the field's width would name another folder: it is not taken.
        app().vq->stop(QStringLiteral("Cesta je delší než %1 znaků a nelze ji uložit:\n%2")
                           .arg(maxDelkaCesty)
                           .arg(folder));
        return;
    }
    e->setText(folder);
    a->replace(cestaPole(c), Value(folder));
}

bool fm_dcesty::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A watched object that is no line edit casts to null, which is not in the list, so the
        // index is -1 and the event goes to the base class.
        const int i = boxes_.indexOf(qobject_cast<QLineEdit*>(watched));
        if (i >= 0) {
            vyber(order_[i]);
            // Reporting the event as handled keeps the line edit from selecting a word after the
            // dialog has closed.
            return true;
        }
    }
    return frmedit_child::eventFilter(watched, event);
}

forms::WindowDeclaration fm_dcestyWindow()
{
    const QString code = QStringLiteral("FM_DCESTY");
    return forms::registryWindow<fm_dcesty>(
        {code, QStringLiteral("Nastavení ostatních cest"), forms::TitleRule::Fixed, forms::PassedOn::Nothing, {},
         Sprava::DalsiCesty},
        {forms::directFrameScreen<fm_dcesty>(code)});
}

}  // namespace dufo::linecosting
