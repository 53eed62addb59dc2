/*
 * Lets the user pick a folder and one of its archives, and restores that archive over the company
 * data. The public fields hold the state the work is done from, and the controls feed them through
 * signals. Init fills the folder and the name prefix from the company settings, then the list is
 * read; each newly chosen folder reads it again. The window closes as accepted only when the
 * restore reports success.
 */
#include "service/ui/backup/fmzaloha_unzip.h"

#include "service/ui/backup/declarations.h"

#include "platform/table/engine/session.h"
#include "service/ui/backup/folder_box.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo {

fmzaloha_unzip::fmzaloha_unzip(AppState& app, QString cesta_data, QWidget* parent)
    : frmmodal(app, parent), cesta_data_(std::move(cesta_data))
{
    setWindowTitle(QStringLiteral("Obnovení dat ze zálohy"));
    slozka_ = new backup::FolderBox(this);
    soubor_ = new QComboBox(this);
    soubor_->setMinimumWidth(260);
    obnovit_ = new vq_commandbutton(QStringLiteral("obnovit data ze zálohy a přepsat aktuální stav"), this);
    obnovit_->setMaximumWidth(QWIDGETSIZE_MAX);
    // The minimum follows the caption in the current font plus 24 pixels, so a caption 300 pixels
    // wide gives 324 and is not cut off.
    obnovit_->setMinimumWidth(obnovit_->fontMetrics().horizontalAdvance(obnovit_->text()) + 24);
    auto* zpet = new vq_commandbutton(QStringLiteral("zpět"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Nastavená cesta pro zálohu (změňte dvojklikem):"), this), 0, 0, 1, 2);
    grid->addWidget(slozka_, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Záložní soubor:"), this), 2, 0);
    grid->addWidget(soubor_, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* note1 = new QLabel(QStringLiteral("Obnovením dat ze zálohy dojde k přepsání aktuálního stavu."), this);
    auto* note2 = new QLabel(QStringLiteral("Doporučujeme před obnovením ze zálohy nejprve zazálohovat aktuální stav."), this);
    QFont bold = note1->font();
    bold.setBold(true);
    note1->setFont(bold);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(obnovit_);
    bar->addWidget(zpet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(note1);
    layout->addWidget(note2);
    layout->addSpacing(10);
    layout->addLayout(bar);

    // The folder is stored first, because nacti_zalohy reads it from lcslozka.
    connect(slozka_, &backup::FolderBox::chosen, this, [this](const QString& f) {
        lcslozka = f;
        nacti_zalohy();
    });
    // Fires for changes made by code too, so lcsoubor passes through intermediate texts while the
    // list is refilled.
    connect(soubor_, &QComboBox::currentTextChanged, this, [this](const QString& t) { lcsoubor = t; });
    connect(obnovit_, &QPushButton::clicked, this, &fmzaloha_unzip::obnov);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

bool fmzaloha_unzip::Init(const QList<Value>&)
{
    vq_proc& vq = *app().vq;
    vq.nastavds(Value(1));
    const auto dod = readCompanySettings(vq);
    // If the settings table cannot be closed, Init fails before any field is filled.
    if (!vq.closeReported(vq.session(), QStringLiteral("DOD"), QStringLiteral("FMZALOHA_UNZIP")))
        return false;
    lcslozka = backup::propose(dod, QDateTime::currentDateTime()).folder;
    lcsoubor1 = backup::restorePrefix(dod);
    // Setting the text does not emit `chosen`, so the list has to be read explicitly afterwards.
    slozka_->setText(lcslozka);
    nacti_zalohy();
    return true;
}

void fmzaloha_unzip::nacti_zalohy()
{
    // The path is resolved only for the listing; lcslozka keeps the folder as it was given.
    zalohy = backup::listBackups(backup::resolveFolder(app(), lcslozka), lcsoubor1);
    soubor_->clear();
    if (zalohy.isEmpty()) {
        // The placeholder becomes the current text and so lands in lcsoubor as well; the disabled
        // button is what keeps it from being restored as a file name.
        soubor_->addItem(backup::kNoBackup);
        obnovit_->setEnabled(false);
    } else {
        for (const backup::Listed& l : zalohy)
            soubor_->addItem(l.name);
        obnovit_->setEnabled(true);
    }
    soubor_->setCurrentIndex(0);
    // Settles lcsoubor on the first entry whatever signals the refill sent.
    lcsoubor = soubor_->currentText();
}

void fmzaloha_unzip::obnov()
{
    // On false the window stays open with its choices, so another archive can be tried.
    if (backup::obnovit(app(), cesta_data_, lcslozka, lcsoubor, zalohy))
        accept();
}

forms::WindowDeclaration fmzaloha_unzipWindow()
{
    return forms::pictures(QStringLiteral("FMZALOHA_UNZIP"), [](forms::ScreenStage& s) {
        // The company folder is read when this function runs, not when the window is declared.
        return forms::dialogOnCompany<fmzaloha_unzip>(s, {}, s.app().ccfcis);
    });
}

}  // namespace dufo
