#pragma once
// EmployeeListWindow: the shape of a window over the list of employees (the employee list, the
// payroll entry hub). A strip of buttons with the filter "Aktivní" / "Všichni" at its end, the
// grid over the employees with the retired ones in red, the line of keys, and the keys as a
// table; the window declares its buttons, tables, columns and keys and fills in the hooks:
//
//     fmseznam::fmseznam(Desktop& d) : EmployeeListWindow(d)
//     {
//         EmployeeListSetup s;
//         s.title = QStringLiteral("Pracovníci");
//         s.tools = {{{}, QStringLiteral("Oprava údajů"), [this] { edit(); }, QStyle::SP_FileIcon}};
//         s.tables = {{"DOD", "DOD"}, {"PRAC", "PRAC"}};
//         s.listAlias = QStringLiteral("PRAC");
//         s.columns = {{"CCIS", "Číslo", 60}, {"CPRI", "Příjmení", 150}};
//         s.keys = {{Qt::Key_F2, [this] { edit(); }}};
//         build(std::move(s));
//     }
//
// Opening: the declared tables in their order (tablesOpened() then checks and orders them),
// prepare(), the grid with its columns (gridReady()), the filter "Aktivní", the window's size.
// Closing remembers the current employee (aktiv_p).

#include "forms/ui/shapes/list_window.h"
#include "platform/value/value.h"
#include "vq_class/ui/grid/grid_model.h"

#include <QStringList>
#include <QStyle>

#include <utility>

class QAbstractButton;
class QComboBox;

namespace dufo {
class WorkArea;
}

namespace dufo::forms {

// A button of the strip: a picture (no text) or a caption; the tip names it and is its object
// name. `make`: a button of another kind than the strip's tool button.
struct ListTool {
    QString text, tip;
    std::function<void()> action;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    std::function<QAbstractButton*(QWidget* parent)> make = {};
};

struct EmployeeListSetup {
    QString title;
    int helpTopic = 0;
    QList<ListTool> tools;
    bool filterTakesFocus = true;
    QString keysLine;
    QList<ListKey> keys;
    // Opened in this order (alias, file) in the window's session; the list is `listAlias`.
    QList<std::pair<QString, QString>> tables;
    QString listAlias;
    QList<GridColumn> columns;
    // The tips of the buttons that a retired employee's row disables.
    QStringList retiredOff;
    // What a window opened for the current employee gets when the list has none.
    Value noEmployee;
    WindowSize size;
};

class EmployeeListWindow : public ListWindow {
    Q_OBJECT
public:
    QComboBox* filtr() const { return filtr_; }
    QAbstractButton* button(const QString& tip) const;

    // Rows read again (after another window changed them).
    Q_INVOKABLE void obnov();
    // The buttons for the current row.
    void nastav();

protected:
    explicit EmployeeListWindow(Desktop& desktop, QWidget* parent = nullptr);
    // Makes the strip, the grid and the keys (in the constructor).
    void build(EmployeeListSetup setup);

    // --- hooks
    // After the tables opened: checks and orders; false closes them and does not open.
    virtual bool tablesOpened() { return true; }
    // Before the grid is filled.
    virtual bool prepare(const QList<Value>& params)
    {
        Q_UNUSED(params);
        return true;
    }
    // Once the grid has its columns.
    virtual void gridReady() {}
    // Enter or a double click on a row.
    virtual void choose() = 0;
    virtual void headerClicked(int section) = 0;
    // "Aktivní" (all false) or "Všichni".
    virtual void applyFilter(WorkArea& list, bool all) = 0;
    virtual bool currentRetired() = 0;

    WorkArea* list();
    // A filter row chosen: the list from its top.
    void setFilter(int index);
    // "Vyřazený pracovník !" when the current employee is retired.
    bool refusedForRetired();
    // Opens a window by its registry code for the current employee; without one only when
    // `needsRow` is false.
    void registry(const QString& code, bool needsRow);

    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;
    void Release() override;

private:
    EmployeeListSetup setup_;
    QComboBox* filtr_ = nullptr;
    QList<QAbstractButton*> buttons_;
};

}  // namespace dufo::forms
