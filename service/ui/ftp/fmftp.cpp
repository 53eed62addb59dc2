#include "service/ui/ftp/fmftp.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo {

namespace {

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
    running_ = true;
    cancelled_ = false;
    QDialog::show();
    QApplication::processEvents();
}

void fmftp::zapis(bool isNew, const QString& text, Icon icon)
{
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

void fmftp::finish(bool autoclose)
{
    running_ = false;
    hide();
    if (autoclose)
        close();
    else
        ui::runModal(*this);
}

}  // namespace dufo
