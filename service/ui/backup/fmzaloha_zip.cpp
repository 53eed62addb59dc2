/*
 * Asks for a folder and a file name and writes the company data into an archive there. Init
 * proposes both from the company settings and the moment given to the constructor; edits then flow
 * from the controls into lcslozka and lcsoubor, which the button passes on. The window closes as
 * accepted only when the archive was made.
 */
#include "service/ui/backup/fmzaloha_zip.h"

#include "service/ui/backup/declarations.h"

#include "platform/table/engine/session.h"
#include "service/backup/backup.h"
#include "service/ui/backup/folder_box.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dufo {

fmzaloha_zip::fmzaloha_zip(AppState& app, QString cesta_data, QDateTime now, QWidget* parent)
    : frmmodal(app, parent), cesta_data_(std::move(cesta_data)), now_(std::move(now))
{
    setWindowTitle(backup::kZipCaption);
    slozka_ = new backup::FolderBox(this);
    soubor_ = new QLineEdit(this);
    // The limit applies to the proposed name too: a longer one is cut to 60 characters when Init
    // shows it, and the signal below writes the cut text back to lcsoubor.
    soubor_->setMaxLength(60);
    vytvorit_ = new vq_commandbutton(QStringLiteral("vytvořit zálohu dat"), this);
    // Lifts the upper limit on the width, so the minimum computed from the caption can take
    // effect.
    vytvorit_->setMaximumWidth(QWIDGETSIZE_MAX);
    vytvorit_->setMinimumWidth(vytvorit_->fontMetrics().horizontalAdvance(vytvorit_->text()) + 24);
    auto* zpet = new vq_commandbutton(QStringLiteral("zpět"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Nastavená cesta pro zálohu (změňte dvojklikem):"), this), 0, 0, 1, 3);
    grid->addWidget(slozka_, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Záložní soubor:"), this), 2, 0);
    grid->addWidget(soubor_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Bez přípony ZIP)"), this), 2, 2);
    grid->setColumnStretch(1, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(vytvorit_);
    bar->addWidget(zpet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addLayout(bar);

    // `chosen` comes only from the folder dialog, so Init has to set lcslozka itself; the name's
    // signal, by contrast, also answers setText.
    connect(slozka_, &backup::FolderBox::chosen, this, [this](const QString& f) { lcslozka = f; });
    connect(soubor_, &QLineEdit::textChanged, this, [this](const QString& t) { lcsoubor = t; });
    connect(vytvorit_, &QPushButton::clicked, this, &fmzaloha_zip::zalohuj);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

bool fmzaloha_zip::Init(const QList<Value>&)
{
    vq_proc& vq = *app().vq;
    vq.nastavds(Value(1));
    const auto dod = readCompanySettings(vq);
    // The settings were already read into `dod`, so the proposal below does not need the table
    // open.
    if (!vq.closeReported(vq.session(), QStringLiteral("DOD"), QStringLiteral("FMZALOHA_ZIP")))
        return false;
    // Uses the moment passed in rather than the clock, so the same settings and moment are
    // proposed from however late Init runs.
    const backup::Proposal p = backup::propose(dod, now_);
    lcslozka = p.folder;
    lcsoubor = p.name;
    slozka_->setText(lcslozka);
    soubor_->setText(lcsoubor);
    return true;
}

void fmzaloha_zip::zalohuj()
{
    // On failure the window stays open with the entered folder and name for another attempt.
    if (backup::vytvorit(app(), cesta_data_, lcslozka, lcsoubor))
        accept();
}

forms::WindowDeclaration fmzaloha_zipWindow()
{
    return forms::pictures(QStringLiteral("FMZALOHA_ZIP"), [](forms::ScreenStage& s) {
        // The clock is read here, each time the function runs, so a window opened later gets a
        // later moment.
        return forms::dialogOnCompany<fmzaloha_zip>(s, {}, s.app().ccfcis, QDateTime::currentDateTime());
    });
}

}  // namespace dufo
