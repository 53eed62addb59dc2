#pragma once
// The main toolbar: the window list combo1, close the active window, back to the previous one,
// minimise all, help, and the payroll buttons that open the program's main windows.

#include "forms/registered_window.h"
#include "forms/ui/buttons.h"

#include <QToolBar>

class QComboBox;

namespace dufo::forms {

class Desktop;

class tlbhlavni : public QToolBar, public WindowList {
    Q_OBJECT
public:
    explicit tlbhlavni(Desktop& desktop, QWidget* parent = nullptr);

    QComboBox* combo1 = nullptr;
    QToolButton* cmdCloseActive = nullptr;
    QToolButton* cmdPreForm = nullptr;
    cmdbutton* CmdMinAll = nullptr;
    QToolButton* cmdHelp = nullptr;
    cmdrunbutton* firmy = nullptr;
    cmdrunbutton* prac = nullptr;
    cmdrunbutton* vyplaty = nullptr;
    cmdrunbutton* nemoci = nullptr;
    cmdrunbutton* kalk = nullptr;
    cmdrunbutton* archiv = nullptr;

    // WindowList
    void addTitle(const QString& title) override;
    void removeTitle(const QString& title) override;
    void selectTitle(const QString& title) override;
    void renameTitle(const QString& from, const QString& to) override;
    void Refresh() override;
    void setall(bool enabled) override;
    bool enabled() const override { return enabled_; }
    // The company button only in multi-company mode, the window-list controls by Refresh.
    void nastav() override;

    // Whether KERU.CFG was in the start folder when the toolbar was made.
    bool keru() const { return keru_; }
    // The titles of combo1, in order.
    QStringList titles() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A control refuses while a window is registered and a modal dialog is active; cmdPreForm
    // also with fewer than two windows.
    bool refused(bool needsTwo = false) const;
    void chooseEntry(int row);
    void help();
    void openArchive();

    Desktop& desktop_;
    bool enabled_ = true;
    bool keru_ = false;
};

}  // namespace dufo::forms
