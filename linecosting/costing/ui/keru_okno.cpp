/*
 * Holds the common part of the costing windows: the choice of report, the month, the line range,
 * and the print, export and closing buttons. A derived window supplies the logic object through
 * zaklad and builds its layout between startLayout and finishLayout. Values move in two
 * directions: showValues copies them from the logic to the controls, and fromControls copies them
 * back before an action. The logic has to exist before either is called.
 */
#include "linecosting/costing/ui/keru_okno.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "linecosting/agency/ui/fmkeru_agent.h"
#include "platform/ui/save_dialog.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::linecosting {

// Makes the controls but does not lay them out. zaklad is called only inside the lambdas, which
// run later: during this constructor the derived window and its logic do not exist yet.
keru_okno::keru_okno(forms::Desktop& desktop, const QString& title) : frmparent(desktop)
{
    setHelpTopic(220);
    setWindowTitle(title);
    sestava_ = new vq_combobox(this);
    // Wide enough for about 32 characters before any report names are loaded.
    sestava_->setMinimumWidth(sestava_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    obdobi_ = new obdobi(this);
    linka1_ = new pickers::MaskBox(QStringLiteral("999"), this);
    linka2_ = new pickers::MaskBox(QStringLiteral("999"), this);
    for (pickers::MaskBox* b : {linka1_, linka2_}) {
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
        b->setAlignment(Qt::AlignRight);
    }
    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    xls_ = new vq_commandbutton(QStringLiteral("xls"), this);
    xls_->setToolTip(QStringLiteral("Export do XLS"));
    forms::onEscape(*this, [this] { release_form(); });

    // On leaving the first box the logic gets all current values, may adjust the end of the range,
    // and the second box then shows linka2 as the logic left it.
    connect(linka1_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        zaklad().opustLinka1();
        linka2_->setText(QString::number(zaklad().linka2));
    });
    // The mirror case: leaving the second box can change the first. setText does not emit
    // editingFinished, so the two handlers do not set each other off.
    connect(linka2_, &QLineEdit::editingFinished, this, [this] {
        fromControls();
        zaklad().opustLinka2();
        linka1_->setText(QString::number(zaklad().linka1));
    });
    // naklady_linek is virtual, so the derived window's version runs; false prints and true
    // exports.
    connect(tisk_, &QPushButton::clicked, this, [this] { naklady_linek(false); });
    connect(xls_, &QPushButton::clicked, this, [this] { naklady_linek(true); });
    // Reads the month from the logic, which agenti has just refreshed from the control. It can be
    // replaced like the other dialog functions.
    openAgent = [](keru_okno& w) { doplneniFakturovanychHodin(w.app(), w.dataSession(), w.zaklad().obdobi); };
}

// Optional: the button exists only in a window that asks for it. The caller places it in its own
// layout.
QPushButton* keru_okno::hodinyButton()
{
    hodiny_ = new vq_commandbutton(QStringLiteral("Doplnění fakturovaných hodin"), this);
    connect(hodiny_, &QPushButton::clicked, this, &keru_okno::agenti);
    return hodiny_;
}

// Installs the window's main layout, so it is to be called once. The derived window adds its own
// rows to the returned layout and then hands it to finishLayout.
QVBoxLayout* keru_okno::startLayout()
{
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Výběr sestavy:"), this), 0, 0);
    form->addWidget(sestava_, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Období:"), this), 1, 0);
    form->addWidget(obdobi_, 1, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Linky:"), this), 2, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(linka1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(linka2_);
    range->addStretch(1);
    form->addLayout(range, 2, 1, 1, 3);
    form->setColumnStretch(3, 1);
    auto* run = new QHBoxLayout;
    run->addWidget(tisk_);
    run->addWidget(xls_);
    run->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(run);
    return layout;
}

void keru_okno::finishLayout(QVBoxLayout* layout)
{
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(konec_);
    // The stretch goes in last before the closing button, so the button stays at the bottom when
    // the window grows.
    layout->addStretch(1);
    layout->addLayout(end);
}

void keru_okno::askFilesHere()
{
    // The logic asks for a file name through this function and so needs no window of its own. The
    // function holds this window, so it must not be called after the window is gone.
    zaklad().chooseFile = [this](const QString& prompt, const QString& button, const QString& type) {
        return ui::exportFileName(this, prompt, button, type, app().startFolder);
    };
}

void keru_okno::showValues()
{
    const fmkeru_logic& z = zaklad();
    // Emptied first, so a repeated call does not list the reports twice.
    sestava_->clear();
    // The id is stored with each item, so fromControls reads the id itself and does not depend on
    // the position in the list.
    for (const auto& [caption, id] : z.sestavy)
        sestava_->addItem(caption, QVariant::fromValue(id));
    // findData gives -1 for an id that is not in the list; the maximum with 0 then selects the
    // first report.
    sestava_->setCurrentIndex(std::max(0, sestava_->findData(QVariant::fromValue(z.id_sestava))));
    obdobi_->setValue(z.obdobi);
    linka1_->setText(QString::number(z.linka1));
    linka2_->setText(QString::number(z.linka2));
}

void keru_okno::fromControls()
{
    fmkeru_logic& z = zaklad();
    // With an empty list there is no current data and the id becomes 0.
    z.id_sestava = sestava_->currentData().toLongLong();
    z.obdobi = obdobi_->value();
    z.linka1 = int(linka1_->number());
    z.linka2 = int(linka2_->number());
}

// The month is taken over before openAgent reads it from the logic, and the session is shared
// before the other window opens.
void keru_okno::agenti()
{
    fromControls();
    app().shared_datasession = dataSession();
    if (openAgent)
        openAgent(*this);
}

}  // namespace dufo::linecosting
