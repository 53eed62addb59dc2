#pragma once
// The pictures of the windows: one entry per PNG, a name and a function that builds the window
// on a Stage and shows it (a modal dialog is shown, never run). The widget returned is grabbed.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace dufo::screens {

class Stage;

struct Screen {
    QString name;                          // the PNG's name without ".png": a window code or class
    std::function<QWidget*(Stage&)> show;  // null: the picture cannot be taken (reported)
};

const QList<Screen>& screens();

}  // namespace dufo::screens
