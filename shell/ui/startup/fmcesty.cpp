/*
 * Builds a modal dialog that edits nine paths and a one-digit variant number directly in AppState.
 * Each path box writes to its own field whenever its text changes, so nothing is left to copy when
 * the dialog closes. The buttons set volba and end the dialog; they do not touch the paths, so a
 * caller that wants the former values after " ne" has to keep them itself. runFolderDialog wraps
 * all this into one call that returns volba.
 */
#include "shell/ui/startup/fmcesty.h"

#include "forms/ui/escape.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/vq_getdir.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

fmcesty::fmcesty(AppState& app, QWidget* parent) : QDialog(parent), app_(app)
{
    // Esc acts as a click on " ne" and so gives 2. The button does not exist yet at this point,
    // but the function reads ne only when the key is pressed.
    forms::onEscape(*this, [this] { ne->click(); });
    setObjectName(QStringLiteral("fmcesty"));
    setWindowTitle(app.msgcap);
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Nastavení cest k souborům programu"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    // Pairs each caption with the AppState field it edits, so a single loop builds and connects
    // the boxes. Their order here is also the order of paths.
    const std::pair<const char*, QString AppState::*> boxes[] = {
        {"Uživatelé,...", &AppState::ccfnas}, {"Data:", &AppState::ccfcis},   {"Exporty:", &AppState::ccfexp},
        {"Importy:", &AppState::ccfimp},      {"Zálohy:", &AppState::ccfzal}, {"EXE soubor:", &AppState::ccfexe},
        {"HELP:", &AppState::ccfhlp},         {"Prázdná data:", &AppState::ccfdef},
        {"Uživ.sestavy:", &AppState::ccfrep},
    };
    for (const auto& [caption, member] : boxes) {
        auto* box = new vq_getdir(*app.vq);
        box->setCaption(QString::fromUtf8(caption));
        box->vq_label1->setMinimumWidth(110);
        box->vq_tbox1->setMinimumWidth(320);
        // In a QDialog, push buttons are auto-default, so Enter in a text field could press one.
        // It is turned off here and for the two answer buttons below.
        box->vq_commandbutton1->setAutoDefault(false);
        box->setPath(app.*member);
        if (member == &AppState::ccfhlp)
            box->vq_soubor = QStringLiteral("dufo.chm");
        // The connection keeps the address of the field, so the AppState has to outlive the
        // dialog.
        QString* global = &(app.*member);
        connect(box, &vq_getdir::pathChanged, this, [global](const QString& text) { *global = text; });
        paths << box;
        layout->addWidget(box);
    }

    auto* cfiRow = new QHBoxLayout;
    cfiRow->addWidget(new QLabel(QStringLiteral("Číslo varianty nastavení cest u multiverze - soubor FIRMY:")));
    cfi = new QLineEdit(QString::number(app.ccfcfi));
    // The mask takes one digit or none. An emptied field converts to 0 when editing ends.
    cfi->setInputMask(QStringLiteral("9"));
    cfi->setFixedWidth(30);
    connect(cfi, &QLineEdit::editingFinished, this, [this] { app_.ccfcfi = cfi->text().trimmed().toInt(); });
    cfiRow->addWidget(cfi);
    cfiRow->addStretch(1);
    layout->addLayout(cfiRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ano = new QPushButton(QStringLiteral(" ano"));
    ano->setToolTip(QStringLiteral("Souhlas s volbou"));
    ne = new QPushButton(QStringLiteral(" ne"));
    ne->setToolTip(QStringLiteral("Nesouhlas s volbou"));
    ano->setAutoDefault(false);
    ne->setAutoDefault(false);
    buttons->addWidget(ano);
    buttons->addWidget(ne);
    layout->addLayout(buttons);
    connect(ano, &QPushButton::clicked, this, [this] {
        volba = 1;
        done(QDialog::Accepted);
    });
    connect(ne, &QPushButton::clicked, this, [this] {
        volba = 2;
        done(QDialog::Rejected);
    });
}

// The result code is the same as for " ne", so only volba tells the two apart.
void fmcesty::reject()
{
    done(QDialog::Rejected);
}

// The dialog is a local object that still exists when runModal returns, so its answer can be read
// from it.
int runFolderDialog(AppState& app, QWidget* parent)
{
    fmcesty dialog(app, parent);
    ui::runModal(dialog);
    return dialog.volba;
}

}  // namespace dufo
