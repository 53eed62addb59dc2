#pragma once
// The attendance toolbar: the main toolbar's window list, closing, previous window, minimise
// all and help, three developer buttons (shown when KVOZ.PJX lies in the start folder), and
// five buttons of attendance windows, each enabled by a row of the user's rights. The main
// toolbar's payroll buttons are not part of it.

#include "forms/ui/tlbhlavni.h"

#include <QList>

class QToolButton;

namespace dufo::dochaz {

class tlbhlavni : public forms::tlbhlavni {
    Q_OBJECT
public:
    explicit tlbhlavni(forms::Desktop& desktop, QWidget* parent = nullptr);

    QToolButton* pracovnici = nullptr;
    QToolButton* stav = nullptr;
    QToolButton* DOCHAZKA = nullptr;
    QToolButton* mesic = nullptr;
    QToolButton* TISKY = nullptr;
    // The developer buttons: the tables of the current data session, the windows with their
    // data sessions, the end of the error log.
    QList<QToolButton*> vyvoj;

    // Enables the five buttons by the rights.
    void Init();
    bool vyvojShown() const { return vyvojShown_; }

    void setall(bool enabled) override;

private:
    // A button does nothing while windows are open and a modal dialog is active.
    bool refused() const;
    void showTables();
    void showSessions();
    void showErrorLog();

    forms::Desktop& desktop_;
    QList<QToolButton*> buttons_;
    bool vyvojShown_ = false;
};

}  // namespace dufo::dochaz
