#pragma once
// The caption walker: sends the captions of a window and of everything inside it through the
// service object's tx. With Czech as the only language a walk trims every caption, keeps a
// closing colon tight to its word and disables every control named WHELP.

#include <QString>

class QObject;
class QWidget;

namespace dufo {

class vq_proc;

// A caption after the walk: trimmed; a trimmed caption longer than one character that ends with
// a colon has the rest trimmed again and sent through tx, the colon put back directly after it;
// a longer caption without a colon goes through tx as it is; one of one character or none is
// only trimmed.
QString prekladCaption(vq_proc& vq, const QString& caption);

class vq_prekl1 {
public:
    explicit vq_prekl1(vq_proc& vq) : vq_(vq) {}

    // Null: nothing. An object named WHELP (any case) is disabled and not entered. Otherwise the
    // widget's captions are translated (window title, label and button text, group box title,
    // tab texts of a tab bar, item texts of a tool box, the column headers of a table or tree
    // view whose model gives them as text), then each child widget is walked by a walker of its
    // own; a table or tree view's children (the controls inside its columns) are not walked.
    void preloz(QObject* object);

private:
    void captions(QWidget* w);
    vq_proc& vq_;
};

// The service object's preklad: sends a window and everything inside it through the caption
// walker before the window is shown; null does nothing.
void preklad(vq_proc& vq, QWidget* form);

}  // namespace dufo
