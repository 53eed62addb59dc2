#pragma once
// A caption, a text box bound to a folder global and a button "..." that picks a folder. Stands
// in for the shared path control until that is available.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {

class PathBox : public QWidget {
    Q_OBJECT
public:
    // `value` is the global the box edits; it takes the text whenever the box is left.
    PathBox(const QString& caption, QString& value, QWidget* parent = nullptr);
    QLineEdit* edit() const { return edit_; }
    QLabel* label() const { return label_; }

private:
    void store();

    QString& value_;
    QLabel* label_;
    QLineEdit* edit_;
    QPushButton* button_;
};

}  // namespace dufo
