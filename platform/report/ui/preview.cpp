// The preview window.

#include "platform/report/ui/preview.h"

#include "platform/report/render.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace dufo::report {

// Shows the finished pages of a report one at a time, with buttons to turn pages, a zoom list and
// an optional print button. Navigation goes through showPage() and magnification through
// setZoom(); both limit their argument, store it and call refresh(). refresh() renders the current
// page anew and updates the status text and buttons from page_ and zoom_.
PreviewWindow::PreviewWindow(PageList pages, const QString& title, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages))
{
    setWindowTitle(title);
    auto* bar = new QHBoxLayout;
    first_ = new QPushButton(QStringLiteral("První"), this);
    previous_ = new QPushButton(QStringLiteral("Předchozí"), this);
    next_ = new QPushButton(QStringLiteral("Další"), this);
    last_ = new QPushButton(QStringLiteral("Poslední"), this);
    auto* zoom = new QComboBox(this);
    zoom->setObjectName(QStringLiteral("zoom"));
    for (int z : {50, 75, 100, 150, 200})
        zoom->addItem(QStringLiteral("%1 %").arg(z), z);
    zoom->setCurrentIndex(2);
    printButton_ = new QPushButton(QStringLiteral("Tisk"), this);
    printButton_->setVisible(false);
    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    status_ = new QLabel(this);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(last_)})
        bar->addWidget(w);
    bar->addWidget(status_);
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("Zvětšení:"), this));
    bar->addWidget(zoom);
    bar->addWidget(printButton_);
    bar->addWidget(close);

    image_ = new QLabel;
    image_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(image_);
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(pages_.pageCount() - 1); });
    connect(zoom, &QComboBox::currentIndexChanged, this, [this, zoom](int i) { setZoom(zoom->itemData(i).toInt()); });
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (print_)
            print_(pages_);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 1000);
    refresh();
}

// An empty handler hides the button again. The handler receives all the pages, not just the one on
// view.
void PreviewWindow::setPrintHandler(std::function<void(const PageList&)> handler)
{
    print_ = std::move(handler);
    printButton_->setVisible(bool(print_));
}

// Out-of-range indexes are limited here, so the buttons can simply pass page_ - 1 or page_ + 1.
// With 5 pages, index 7 shows page 4, counted from zero. With none, the inner max keeps the upper
// bound at 0, as std::clamp needs.
void PreviewWindow::showPage(int index)
{
    page_ = std::clamp(index, 0, std::max(0, pages_.pageCount() - 1));
    refresh();
    // Brings a newly shown page back to its top left corner; a change of zoom does not do this.
    scroll_->ensureVisible(0, 0);
}

void PreviewWindow::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 400);
    refresh();
}

void PreviewWindow::refresh()
{
    const int count = pages_.pageCount();
    // 100 percent means 96 dots per inch, so 150 percent renders at 144.
    const double dpi = 96.0 * zoom_ / 100.0;
    image_->setPixmap(QPixmap::fromImage(renderPage(pages_, page_, dpi)));
    status_->setText(count ? QStringLiteral("Strana %1 z %2").arg(page_ + 1).arg(count)
                           : QStringLiteral("Sestava nemá žádnou stranu."));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    // Comparing page_ + 1 with the count also covers a report without pages: 1 < 0 is false, so
    // all four buttons are off.
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
}

}  // namespace dufo::report
