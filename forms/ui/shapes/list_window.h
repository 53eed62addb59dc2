#pragma once
// ListWindow: the shape of a window over a list of rows. A strip of controls on top, a grid over
// the rows below it taking the room, a line naming the keys at the bottom, and a table of keys
// that the window takes before its controls (Esc among them closes it, forms/ui/escape.h).
//
//     class fmseznam : public ListWindow {
//         fmseznam(Desktop& d) : ListWindow(d)
//         {
//             strip()->addWidget(/* buttons */);
//             layOut(QStringLiteral("Enter - oprava     F3 - nová položka"));
//             setKeys({{Qt::Key_F3, [this] { nova(); }}, {Qt::Key_Return, [this] { oprava(); }}});
//         }
//     };

#include "forms/ui/frmchild.h"

#include <QList>

#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLabel;

namespace dufo {
class vq_grid;
}

namespace dufo::forms {

// A key the window takes before its controls, whatever the modifiers.
struct ListKey {
    int key;
    std::function<void()> action;
    // When set, the key is taken only when this says so; otherwise it goes on to the control
    // (letters typed into a cell editor, Enter in an editable column).
    std::function<bool(QWidget* target, const QKeyEvent& key)> when = {};
};

// For ListKey::when: the key did not go to a text box.
bool notTyping(QWidget* target, const QKeyEvent& key);

// The window's design size and its least size: `minimum` (empty: the design size), and with
// `coverControls` no less than its controls need.
struct WindowSize {
    QSize size;
    QSize minimum = {};
    bool coverControls = false;
};

class ListWindow : public frmchild {
    Q_OBJECT
public:
    vq_grid* grid() const { return grid_; }

protected:
    explicit ListWindow(Desktop& desktop, QWidget* parent = nullptr);
    ~ListWindow() override;

    // The strip above the grid, filled before layOut.
    QHBoxLayout* strip() const { return strip_; }
    // Makes the grid and the line of keys below it and lays the window out; Esc closes the
    // window before its controls see the key.
    void layOut(const QString& keysLine);
    void setKeys(QList<ListKey> keys) { keys_ = std::move(keys); }
    QLabel* keysLine() const { return keysLine_; }
    // In Init, once the grid is filled.
    void setWindowSize(const WindowSize& size);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* strip_;
    vq_grid* grid_ = nullptr;
    QLabel* keysLine_ = nullptr;
    QList<ListKey> keys_;
};

}  // namespace dufo::forms
