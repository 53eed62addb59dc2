#pragma once
// The page frame: tabs that follow the size of their window, less the margins ods_dole below
// and ods_vlevo to the right.

#include <QTabWidget>

namespace dufo {

class vq_pageframe : public QTabWidget {
    Q_OBJECT
public:
    explicit vq_pageframe(QWidget* parent = nullptr);

    int ods_dole = 6;
    int ods_vlevo = 6;

    // Fits the frame to its window (the parent widget); windows call it from their resize handler.
    void frm_resize();
};

}  // namespace dufo
