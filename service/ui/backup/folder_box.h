#pragma once
// The read-only folder line of the backup dialogs: a double click opens the folder dialog
// "Zvolte složku pro zálohu" and a chosen folder replaces the shown one.

#include <QLineEdit>

namespace dufo::backup {

class FolderBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FolderBox(QWidget* parent = nullptr);

signals:
    void chosen(const QString& folder);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace dufo::backup
