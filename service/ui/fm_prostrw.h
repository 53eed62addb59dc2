#pragma once
// fm_prostrw "Informace o prostředí": facts about the workstation and the runtime, taken when
// the window is made; prostrw shows it modal.

#include <QDialog>

class QLineEdit;

namespace dufo {

struct AppState;
struct EnvironmentInfo;

class fm_prostrw : public QDialog {
    Q_OBJECT
public:
    fm_prostrw(AppState& app, QWidget* parent = nullptr);
    // The boxes in their order: version, drive, free space, folder, resource file, search path,
    // station.
    QList<QLineEdit*> boxes() const { return boxes_; }

private:
    QList<QLineEdit*> boxes_;
};

// prostrw of vq: shows the window and returns when it closes.
void prostrw(AppState& app);

}  // namespace dufo
