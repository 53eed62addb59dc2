#pragma once
// fminfo: the company settings window "Nastavení údajů o firmě" (code FMINFO). It edits the rows
// of DOD and DODM on eight pages in table buffers; saving recounts the period's days and writes
// only the fields changed here onto the rows as stored now. The period is shown read only.

#include "settings/company_window/field_save.h"
#include "forms/ui/fields/field_controls.h"
#include "forms/ui/frmedit_child.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace dufo {
class vq_pageframe;
}

namespace dufo::company {

class fminfo : public forms::frmedit_child {
    Q_OBJECT
public:
    explicit fminfo(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fminfo() override;

    // The folder dialog: its title, the text of its button (empty: the dialog's own) and the
    // folder it starts in; nullopt when cancelled. Tests replace it.
    using FolderDialog = std::function<std::optional<QString>(const QString& title, const QString& button,
                                                             const QString& start)>;
    FolderDialog folderDialog;

    void ulozeni_dat(int kind) override;

    vq_pageframe* pages() const { return pageframe_; }
    FieldControls& fields() { return *fields_; }
    QCheckBox* keruBox() const { return keru_; }

    // --- what the pages call
    // Opens the folder dialog for a read-only folder field and stores what it returns.
    void pickFolder(QLineEdit* box, const QString& field, const QString& title, const QString& button);
    void pickBackupFolder(QLineEdit* box);
    // The buttons of page 7.
    void nastavit();
    void hodnoty2025();
    // A choice of the tax office by the user.
    void taxOfficeChosen(int row);
    // The password boxes of page 6: HESLO_PDF and DFTP_H, shown as "*", stored protected.
    QLineEdit* secretBox(QWidget* parent, int which);
    // The FTP boxes (server, user, password, plain FTP allowed) follow DFTP_TOLBE.
    void setFtpBoxes(QList<QWidget*> boxes) { ftpBoxes_ = std::move(boxes); }
    void enableFtp(bool on);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Release() override;
    void showEvent(QShowEvent* event) override;

private:
    WorkArea* dod();
    void loadSecrets();

    vq_pageframe* pageframe_ = nullptr;
    QCheckBox* keru_ = nullptr;
    std::unique_ptr<FieldControls> fields_;
    std::optional<OpenedRow> openedDod_, openedDodm_;
    QList<QWidget*> ftpBoxes_;
    struct Secret {
        QLineEdit* box = nullptr;
        int which = 0;
        QString shown;  // the plain text the box was filled with
    };
    QList<Secret> secrets_;
    bool centred_ = false;
};

}  // namespace dufo::company
