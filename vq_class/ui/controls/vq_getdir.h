#pragma once
// The path box: a caption, a text box with the path and a button "..." that opens the folder
// dialog. When the box is left its path takes its short form relative to the start folder; a
// missing folder is offered to be created; with vq_soubor set the file of that name has to be
// there. Messages go through the service object.

#include "vq_class/ui/controls/base_controls.h"

namespace dufo {

class vq_proc;

class vq_getdir : public QWidget {
    Q_OBJECT
public:
    explicit vq_getdir(vq_proc& vq, QWidget* parent = nullptr);

    // Empty when the box names a folder; else the file the box names.
    QString vq_soubor;

    vq_label* vq_label1;
    vq_tbox* vq_tbox1;
    vq_commandbutton* vq_commandbutton1;

    QString path() const;
    void setPath(const QString& path);
    void setCaption(const QString& caption);

    // The folder relative paths start at (the start folder).
    QString baseFolder() const;

    // What leaving the box and the button do (the widget calls them; tests may too).
    void leave();
    void chooseFolder();

signals:
    void pathChanged(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    vq_proc& vq_;
    bool busy_ = false;
};

}  // namespace dufo
