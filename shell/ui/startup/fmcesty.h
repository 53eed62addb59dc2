#pragma once
// The folder dialog: nine path boxes and the company list variant, edited in place, and the
// answer volba (1 " ano" or the title bar, 2 " ne" or Esc).

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dufo {

struct AppState;
class vq_getdir;

class fmcesty : public QDialog {
    Q_OBJECT
public:
    explicit fmcesty(AppState& app, QWidget* parent = nullptr);

    int volba = 1;
    QList<vq_getdir*> paths;   // in the order shown
    QLineEdit* cfi = nullptr;
    QPushButton* ano = nullptr;
    QPushButton* ne = nullptr;

    void reject() override;  // the title bar: volba stays as it is

private:
    AppState& app_;
};

// Runs the dialog modally; returns volba.
int runFolderDialog(AppState& app, QWidget* parent = nullptr);

}  // namespace dufo
