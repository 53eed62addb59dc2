/*
 * Shows a running transfer as a list of lines with icons and a status bar of two sections. The
 * transfer drives the window through the FtpProgress interface: show first, then zapis and status
 * for the steps, with cancelled asked in between, and finish last. The work has no event loop of
 * its own here, so each update calls processEvents to repaint and to let button clicks through. A
 * click during the run only sets cancelled_; stopping is left to the caller, and running_ decides
 * whether the button konec cancels or closes.
 */
#include "service/ui/ftp/fmftp.h"

#include "service/ui/ftp/declarations.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"
#include "forms/ui/screen_stage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo {

namespace {

// A value outside the three cases gives a null icon, which leaves the place of the icon blank.
QIcon iconOf(FtpProgress::Icon icon)
{
    QStyle* s = QApplication::style();
    switch (icon) {
    case FtpProgress::Icon::Download:
        return s->standardIcon(QStyle::SP_ArrowDown);
    case FtpProgress::Icon::Yes:
        return s->standardIcon(QStyle::SP_DialogApplyButton);
    case FtpProgress::Icon::No:
        return s->standardIcon(QStyle::SP_DialogCancelButton);
    }
    return {};
}

}  // namespace

vq_status::vq_status(QWidget* parent) : QWidget(parent)
{
    icon_ = new QLabel(this);
    icon_->setFixedSize(18, 18);
    first_ = new QLabel(this);
    second_ = new QLabel(this);
    second_->setMinimumWidth(110);
    for (QLabel* l : {first_, second_})
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(icon_);
    box->addWidget(first_, 1);
    box->addWidget(second_);
}

// Any section other than 1 means the second label, here as in text.
void vq_status::zapis(int section, const QString& text)
{
    (section == 1 ? first_ : second_)->setText(text.trimmed());
}

void vq_status::setIcon(const QIcon& icon) { icon_->setPixmap(icon.pixmap(16, 16)); }

QString vq_status::text(int section) const { return (section == 1 ? first_ : second_)->text(); }

fmftp::fmftp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Odeslání dat na FTP / Stažení dat z FTP"));
    list_ = new QListWidget(this);
    list_->setMinimumSize(520, 260);
    status_ = new vq_status(this);
    auto* stop = new vq_commandbutton(QStringLiteral("Přerušit"), this);
    auto* konec = new vq_commandbutton(QStringLiteral("konec"), this);
    connect(stop, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    // During a transfer this button does the same as "Přerušit" and the window stays open until
    // finish. Afterwards it accepts the dialog, which ends the modal loop that finish started.
    connect(konec, &QPushButton::clicked, this, [this] {
        if (running_)
            cancelled_ = true;
        else
            accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addWidget(konec);
    auto* box = new QVBoxLayout(this);
    box->addWidget(list_, 1);
    box->addLayout(buttons);
    box->addWidget(status_);
}

void fmftp::show()
{
    // The flags are set before the window appears and events are processed. A cancel left over
    // from an earlier run is thus cleared, and a click handled within this call is kept.
    running_ = true;
    cancelled_ = false;
    QDialog::show();
    QApplication::processEvents();
}

void fmftp::zapis(bool isNew, const QString& text, Icon icon)
{
    // With isNew false the new text replaces the last line, as when "Stahování souboru ..." turns
    // into its result. On an empty list there is nothing to replace and the line is simply added.
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (!isNew && list_->count() > 0)
        delete list_->takeItem(list_->count() - 1);
    auto* item = new QListWidgetItem(iconOf(icon), text, list_);
    list_->setCurrentItem(item);
    status_->setIcon(iconOf(icon));
    status_->zapis(1, text);
    QApplication::processEvents();
}

void fmftp::status(int section, const QString& text)
{
    status_->zapis(section, text);
    QApplication::processEvents();
}

// Ends the run. running_ goes false first, or konec would only ask for a cancel and the modal
// window could not be closed with it. The window is hidden because Qt applies a change of modality
// only when a window is shown again; without autoclose it comes back modal, so the user can read
// the lines.
void fmftp::finish(bool autoclose)
{
    running_ = false;
    hide();
    if (autoclose)
        close();
    else
        ui::runModal(*this);
}

// Three files downloaded, one of them failed.
forms::WindowDeclaration fmftpWindow()
{
    return forms::pictures(QStringLiteral("fmftp"), [](forms::ScreenStage& s) -> QWidget* {
        auto* d = s.own(new fmftp(&s.mainWindow()));
        // Calls the base class's show past the override, so running_ stays false and the picture
        // does not pass for a running transfer.
        d->QDialog::show();
        for (const char* name : {"prac_0001.json", "prac_0002.json", "prac_0003.json"}) {
            const QString n = QString::fromLatin1(name);
            d->zapis(true, QStringLiteral("Stahování souboru ") + n + QStringLiteral(" ..."),
                     FtpProgress::Icon::Download);
            // One failure among the three names, to agree with the count of errors in the status
            // text below.
            const bool ok = n != QLatin1String("prac_0002.json");
            d->zapis(false,
                     QStringLiteral("Soubor ") + n
                         + (ok ? QStringLiteral(" byl stažen z FTP serveru ...")
                               : QStringLiteral(" se nepodařilo z FTP serveru stáhnout ...")),
                     ok ? FtpProgress::Icon::Yes : FtpProgress::Icon::No);
        }
        d->status(1, QStringLiteral("Během stahování došlo k 1 chybám."));
        d->status(2, QStringLiteral("Čas: 0.42"));
        return d;
    });
}

forms::WindowDeclarations ftpWindows()
{
    return {fmftpWindow()};
}

}  // namespace dufo
