// The recapitulation's choice.
#include "outputs/ui/recap/fmtisk_rek.h"

#include "outputs/ui/recap/declarations.h"

#include "vq_class/ui/controls/base_controls.h"
#include "forms/ui/screen_stage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dufo::outputs {

namespace {

// Adding `content` to the box's layout makes the box its Qt parent, whatever widget it was created
// with, so the option group is shown and destroyed with its frame.
QGroupBox* group(const QString& title, QWidget* content, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(g);
    l->addWidget(content);
    return g;
}

}  // namespace

fmtisk_rek::fmtisk_rek(AppState& app, QWidget* parent) : fmtisk_rek(app, RecapChoice{}, parent) {}

// Works on its own copy of `initial`; the caller sees changes only by reading choice() afterwards.
fmtisk_rek::fmtisk_rek(AppState& app, const RecapChoice& initial, QWidget* parent)
    : frmmodal(app, parent), choice_(initial)
{
    setWindowTitle(QStringLiteral("Tisk rekapitulace"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    sestava_ = new vq_optiongroup(Qt::Vertical, this);
    // addOption() gets just a text, so an option's number follows from its position. Inserting or
    // reordering texts changes what a stored `sestava` selects.
    for (const char* t : {"Celkem", "Po střediscích"})
        sestava_->addOption(QString::fromUtf8(t));
    // Both presets are set before the handlers are connected; choice_ already holds the same
    // values.
    sestava_->setValue(choice_.sestava);
    vyber_ = new vq_optiongroup(Qt::Vertical, this);
    for (const char* t : {"Všechno", "Bez dohod o provedení práce", "Jen dohody o provedení práce",
                          "Bez dohod o pracovní činnosti", "Jen dohody o pracovní činnosti"})
        vyber_->addOption(QString::fromUtf8(t));
    vyber_->setValue(choice_.vyber);
    // The handlers keep choice_ current on every change, so close() has only `volba` to add.
    connect(sestava_, &vq_optiongroup::valueChanged, this, [this](int v) { choice_.sestava = v; });
    connect(vyber_, &vq_optiongroup::valueChanged, this, [this](int v) { choice_.vyber = v; });

    tisk_ = new vq_commandbutton(QStringLiteral(" tisk"), this);
    export_ = new vq_commandbutton(QStringLiteral(" export XLS"), this);
    konec_ = new vq_commandbutton(QStringLiteral(" konec"), this);
    connect(tisk_, &QPushButton::clicked, this, [this] { close(QStringLiteral("A")); });
    connect(export_, &QPushButton::clicked, this, [this] { close(QStringLiteral("E")); });
    connect(konec_, &QPushButton::clicked, this, [this] { close(QStringLiteral("N")); });

    auto* options = new QHBoxLayout;
    // Aligned to the top, the two-option box keeps its own height beside the taller five-option
    // one, which takes the spare width.
    options->addWidget(group(QStringLiteral("Sestava:"), sestava_, this), 0, Qt::AlignTop);
    options->addWidget(group(QStringLiteral("Výběr:"), vyber_, this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(export_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

// Records `volba` before done() ends the modal run. "A" and "E" both give Accepted, so the dialog
// code alone cannot tell printing from export, while "N" gives Rejected. Changes to the options
// stay in choice_ even with "N", so a caller has to look at `volba` before using them.
void fmtisk_rek::close(const QString& volba)
{
    choice_.volba = volba;
    done(volba == QStringLiteral("N") ? QDialog::Rejected : QDialog::Accepted);
}

forms::WindowDeclaration fmtisk_rekWindow()
{
    return forms::pictures(QStringLiteral("fmtisk_rek"),
                           [](forms::ScreenStage& s) { return forms::dialogOnCompany<fmtisk_rek>(s, {}); });
}

forms::WindowDeclarations recapWindows()
{
    return {fmtisk_rekWindow()};
}

}  // namespace dufo::outputs
