#pragma once
// The list-and-detail window of a code list: the page "Seznam" with a read-only grid over the
// table (a click on the code or name header orders by it and shows that header bold), the page
// "Údaje" with the row's fields, the buttons New, Delete and Print outside the pages, and on the
// detail page "Uložit" and the buttons to the previous and the next row.
// Keys, seen by the window before its controls: Enter or a double click in a code or name cell
// opens the detail page, F8 there deletes, F3 anywhere asks for a new code, Esc on the detail
// page goes back to the list without saving and on the list closes the window.
// A member gives its setup, its grid columns, its detail controls, nacti() and uloz().

#include "settings/codelists/codelist.h"
#include "forms/ui/frmchild.h"
#include "forms/ui/window_declaration.h"

#include <QStringList>

class QToolButton;
class QPushButton;
class QWidget;

namespace dufo {
class vq_grid;
class vq_pageframe;
namespace forms {
class ScreenStage;
}
namespace pickers {
class BoldHeader;
}
}  // namespace dufo

namespace dufo::codelists {

struct WindowSetup {
    QString title;
    int helpTopic = 0;
    QStringList tables;  // opened in this order; the code list's own table among them
    CodeList list;
    QString codeTag, nameTag;
    QString newCaption, newMask;
    Value newSuggestion{Decimal(0)};
    QString deleteWord;  // "složku mzdy" in "Vyřadit složku mzdy:  ..."
    QString printLayout;
    bool printKeepsPosition = true;
    QString forwardTip = QStringLiteral("Další");
};

class CodeListWindow : public forms::frmchild {
    Q_OBJECT
public:
    CodeListWindow(forms::Desktop& desktop, WindowSetup setup);
    ~CodeListWindow() override;

    WorkArea* area();
    vq_grid* grid() const { return grid_; }
    vq_pageframe* pages() const { return pages_; }
    pickers::BoldHeader* header() const { return header_; }
    QToolButton* newButton() const { return new_; }
    QToolButton* deleteButton() const { return delete_; }
    QToolButton* printButton() const { return print_; }
    QPushButton* saveButton() const { return save_; }
    QToolButton* forwardButton() const { return forward_; }
    QToolButton* backButton() const { return back_; }
    bool onDetail() const;

    void showList();
    // The detail of the current row, the name field focused.
    void showDetail();
    // A member with its own way to a new row, or its own save steps, replaces these.
    virtual void nova();
    void odstranit();
    void tisk();
    virtual void ulozit();
    void dalsi();
    void predchozi();
    void orderBy(int column);

    // The size the window is designed for (not the grid's wish), once it is set up.
    QSize sizeHint() const override;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The columns of the grid (the code first, the name second).
    virtual void columns(vq_grid& grid) = 0;
    // The current row into the detail controls.
    virtual void nacti() = 0;
    // The detail controls into the current row; false when nothing was written.
    virtual bool uloz() = 0;
    virtual QWidget* nameField() const = 0;
    // The delete question of the current row ("Vyřadit <word>:  <code> <name>\nze seznamu ?").
    virtual QString otazkaOdstraneni();
    // The detail page's body, where a member places its controls.
    QWidget* body() const { return body_; }
    const WindowSetup& setup() const { return setup_; }

private:
    void pageChanged(int index);
    // A write the engine refused: the error handler's message with the table's reason.
    void writeFailed();
    bool inCodeOrName() const;

    WindowSetup setup_;
    QSize design_;
    vq_pageframe* pages_;
    vq_grid* grid_;
    pickers::BoldHeader* header_;
    QWidget* body_;
    QToolButton* new_;
    QToolButton* delete_;
    QToolButton* print_;
    QPushButton* save_;
    QToolButton* forward_;
    QToolButton* back_;
};

// The picture of a code list on the demo company: the window that `factory` makes, on its list
// page, on the main window.
QWidget* codeListScreen(forms::ScreenStage& s, const forms::WindowFactory& factory);

}  // namespace dufo::codelists
