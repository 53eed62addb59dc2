#pragma once
// The preview of a page list: one page at a time, zoom, page steps, and printing from the
// preview (through the handler the caller sets; without one the button is hidden).

#include "platform/report/pagelist.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace dufo::report {

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(PageList pages, const QString& title, QWidget* parent = nullptr);

    void setPrintHandler(std::function<void(const PageList&)> handler);

    int page() const { return page_; }  // 0-based
    int zoom() const { return zoom_; }  // percent
    void showPage(int index);
    void setZoom(int percent);

private:
    void refresh();

    PageList pages_;
    std::function<void(const PageList&)> print_;
    int page_ = 0;
    int zoom_ = 100;
    QLabel* image_;
    QLabel* status_;
    QScrollArea* scroll_;
    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* printButton_;
};

}  // namespace dufo::report
