#pragma once
// frmedit_child: a document window that edits buffered rows of one or more tables and writes
// them only when the user confirms (the save protocol of forms/edit/edit_save.h).
//
//     class fmnastav : public frmedit_child {
//     public:
//         explicit fmnastav(Desktop& d) : frmedit_child(d)
//         {
//             editLayout()->addWidget(/* the window's controls */);
//         }
//     protected:
//         bool usefiles() override
//         {
//             return openTable(app(), "PRG_NAST") && useTableBuffering({"PRG_NAST"});
//         }
//         bool Init(const QList<Value>& params) override
//         {
//             aliases = {{"PRG_NAST", false}};
//             return true;
//         }
//     };
//
// The bar Buttons1 at the top holds Cmdbutton1 (save: ulozeni_dat(1), then closes when
// ukoncit_form) and Cmdbutton2 (cancel: ulozeni_dat(2)). Closing by code (release_form) or by
// the close box asks about unsaved changes first (ulozeni_dat(3)); Cancel keeps the window open
// with its buffers, and the end of the program stops at it. Before every question the focus
// moves to the bar, so that the value being typed reaches the buffer.

#include "forms/edit/edit_save.h"
#include "forms/ui/frmparent.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace dufo::forms {

class buttons;
class cmdbutton;

class frmedit_child : public frmparent {
    Q_OBJECT
public:
    explicit frmedit_child(Desktop& desktop, QWidget* parent = nullptr);
    ~frmedit_child() override;

    // The edited tables in the order they are saved, with the stamp flag; filled in Init.
    std::vector<EditedAlias> aliases;
    bool bylo_ulozeno = false;
    bool ukoncit_form = false;  // true once the window may close; nothing sets it back
    bool nova_polozka = false;  // the edited row was appended here: discarding runs Delete()
    // Carried for subclasses.
    QPointer<QWidget> parent_form;
    int pozice = 0;

    buttons* Buttons1 = nullptr;
    cmdbutton* Cmdbutton2 = nullptr;

    // 1 save button, 2 cancel button, 3 closing. A window may adjust its rows first, call this
    // and then act on bylo_ulozeno. Kind 2 answered Yes closes the window.
    virtual void ulozeni_dat(int kind);
    // The table that failed to save in the last ulozeni_dat (empty when none).
    QString failedAlias() const { return failedAlias_; }

    bool release_form() override;

    // The time written into DATAKT (the clock unless set).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

protected:
    // Removes the row the window appended (nova_polozka).
    virtual void Delete() {}
    // Switches the open tables to optimistic table buffering (in usefiles, after opening them);
    // false with a message when one is not open or holds changes already.
    bool useTableBuffering(const QStringList& aliasList);
    // Where a window puts its controls, below Buttons1.
    QVBoxLayout* editLayout() const { return layout_; }

    bool canClose() override;

private:
    void acceptTyped();
    void closeSaved();
    void saveClicked();
    void cancelClicked();

    QVBoxLayout* layout_ = nullptr;
    std::function<QDateTime()> clock_;
    QString failedAlias_;
    bool skipQuestion_ = false;
};

}  // namespace dufo::forms
