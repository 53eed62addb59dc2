#pragma once
// FMFTP "Odeslání dat na FTP / Stažení dat z FTP": the progress of a folder download of the
// class ftp, a list of lines with icons and the status bar vq_status with two sections.

#include "service/ftp/ftp.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace dufo {

class vq_status : public QWidget {
    Q_OBJECT
public:
    explicit vq_status(QWidget* parent = nullptr);
    // The trimmed text into section 1 (with the icon) or 2.
    void zapis(int section, const QString& text);
    void setIcon(const QIcon& icon);
    QString text(int section) const;

private:
    QLabel* icon_;
    QLabel* first_;
    QLabel* second_;
};

class fmftp : public QDialog, public FtpProgress {
    Q_OBJECT
public:
    explicit fmftp(QWidget* parent = nullptr);

    void show() override;
    void zapis(bool isNew, const QString& text, Icon icon) override;
    void status(int section, const QString& text) override;
    bool cancelled() override { return cancelled_; }
    void finish(bool autoclose) override;

    QListWidget* list() const { return list_; }
    vq_status* statusBar() const { return status_; }

private:
    QListWidget* list_;
    vq_status* status_;
    bool cancelled_ = false;
    bool running_ = false;
};

}  // namespace dufo
