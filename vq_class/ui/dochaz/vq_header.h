#pragma once
// The column headers of the attendance grid: per column its caption, text colour, bold and
// underlined type and background, and a right-click signal.

#include <QColor>
#include <QHeaderView>
#include <QVector>

namespace dufo::dochaz {

class vq_header : public QHeaderView {
    Q_OBJECT
public:
    struct Section {
        QString caption;
        QColor foreground;  // invalid: the header's own
        QColor background;  // invalid: the header's own
        bool bold = false;
        bool underline = false;
    };

    explicit vq_header(QWidget* parent = nullptr);

    // Section of column n (from 0); sections beyond the list are drawn as the model gives them.
    void setSectionCount(int n);
    Section& section(int n);
    const Section& section(int n) const;
    int sections() const { return int(sections_.size()); }
    // Repaints after changes of sections.
    void changed();
    QSize sizeHint() const override;

signals:
    void rightClicked(int logicalIndex);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QVector<Section> sections_;
};

}  // namespace dufo::dochaz
