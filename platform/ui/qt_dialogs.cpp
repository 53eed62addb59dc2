// The Dialogs of the program: Qt message boxes, the wait, progress and error windows.
#include "platform/ui/qt_dialogs.h"

#include "platform/ui/modal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace dufo::ui {

namespace {

QMessageBox::StandardButton toStandard(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

}  // namespace

QtDialogs::~QtDialogs()
{
    delete wait_;
    delete progress_;
}

Answer QtDialogs::message(const MessageBox& box)
{
    QMessageBox mb(parent_);
    mb.setWindowTitle(box.caption);
    mb.setText(box.text);
    switch (box.icon) {
    case Icon::Question: mb.setIcon(QMessageBox::Question); break;
    case Icon::Information: mb.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: mb.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
    }
    switch (box.buttons) {
    case Buttons::Ok: mb.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (QAbstractButton* b = mb.button(toStandard(box.defaultAnswer)))
        mb.setDefaultButton(static_cast<QPushButton*>(b));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::Yes)))
        b->setText(QStringLiteral("Ano"));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::No)))
        b->setText(QStringLiteral("Ne"));
    if (QPushButton* b = static_cast<QPushButton*>(mb.button(QMessageBox::Cancel)))
        b->setText(QStringLiteral("Storno"));
    switch (mb.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

void QtDialogs::wait(const QString& text)
{
    if (text.isEmpty()) {
        if (wait_)
            wait_->hide();
        return;
    }
    if (!wait_) {
        wait_ = new QLabel(parent_, Qt::ToolTip);
        wait_->setMargin(8);
    }
    wait_->setText(text);
    wait_->adjustSize();
    if (parent_)
        wait_->move(parent_->mapToGlobal(QPoint(parent_->width() - wait_->width() - 20, 40)));
    wait_->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::waitFor(const QString& text, int ms)
{
    wait(text);
    QPointer<QLabel> shown = wait_;
    QTimer::singleShot(ms, shown, [shown, text] {
        if (shown && shown->text() == text)
            shown->hide();
    });
}

void QtDialogs::progressStart(const QString& title)
{
    if (!progress_) {
        progress_ = new QProgressDialog(parent_);
        progress_->setCancelButton(nullptr);
        progress_->setMinimumDuration(0);
        progress_->setRange(0, 100);
    }
    progress_->setWindowTitle(title);
    progress_->setValue(0);
    progress_->show();
}

void QtDialogs::progress(int percent, const QString& text)
{
    if (!progress_)
        progressStart(QString());
    progress_->setLabelText(text);
    progress_->setValue(qBound(0, percent, 100));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::progressEnd()
{
    if (progress_)
        progress_->hide();
}

ErrorChoice QtDialogs::errorWindow(const ErrorReport& report)
{
    QDialog dlg(parent_);
    dlg.setWindowTitle(report.caption);
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* lay = new QVBoxLayout(&dlg);
    lay->addWidget(new QLabel(QStringLiteral("Ve vykonávání programu nastal chybový stav !")));
    lay->addWidget(new QLabel(QStringLiteral("Číslo chyby: %1").arg(report.number)));
    lay->addWidget(new QLabel(QStringLiteral("Popis chyby: ") + report.text));
    lay->addWidget(new QLabel(QStringLiteral("Program: ") + report.program));
    lay->addWidget(new QLabel(QStringLiteral("Informujte správce programu !")));
    if (!report.mailAddress.isEmpty()) {
        auto* link = new QLabel(QStringLiteral("<a href=\"#\">Odeslat chybové hlášení programátorovi: %1</a>")
                                    .arg(report.mailAddress.toHtmlEscaped()));
        link->setToolTip(QStringLiteral("Připraví e-mail s chybovým hlášením"));
        link->setCursor(Qt::PointingHandCursor);
        QObject::connect(link, &QLabel::linkActivated, &dlg, [report] {
            QUrl url(QStringLiteral("mailto:") + report.mailAddress);
            QUrlQuery q;
            q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Ohlášení chyby v programu"));
            q.addQueryItem(QStringLiteral("body"),
                           QStringLiteral("Číslo chyby: %1\r\nPopis chyby: %2\r\nProgram: %3\r\n")
                               .arg(report.number)
                               .arg(report.text, report.program));
            url.setQuery(q);
            QDesktopServices::openUrl(url);
        });
        lay->addWidget(link);
    }
    auto* buttons = new QHBoxLayout;
    auto* go = new QPushButton(QStringLiteral(" POKRAČOVAT"));
    auto* quit = new QPushButton(QStringLiteral("UKONČIT PROGRAM"));
    buttons->addWidget(go);
    buttons->addWidget(quit);
    lay->addLayout(buttons);
    bool ended = false;
    QObject::connect(go, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(quit, &QPushButton::clicked, &dlg, [&] {
        ended = true;
        dlg.accept();
    });
    runModal(dlg);
    return ended ? ErrorChoice::Quit : ErrorChoice::Continue;
}

}  // namespace dufo::ui
