#pragma once
// The runner's output: pages of positioned items in layout units (1/10,000 inch) from the top
// left corner of the sheet. Renderers draw it; tests read its texts and positions.

#include "platform/report/layout.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace dufo::report {

struct Item {
    enum class Kind { Text, Line, Box, Image };
    Kind kind = Kind::Text;
    QRect rect;      // Line: from the top left to the bottom right corner
    QString text;    // Text: one line of text
    Font font;
    Align align = Align::Left;
    int pen = 100;
    QImage image;
};

struct Page {
    std::vector<Item> items;
    // The texts of the page in order of position (top to bottom, left to right), for tests
    // and plain exports.
    QStringList texts() const;
};

struct PageList {
    int width = 82677;
    int height = 116929;
    std::vector<Page> pages;
    int pageCount() const { return int(pages.size()); }
};

// First and last page, 1-based. A last page before the first is taken equal to the first;
// both are clamped to the pages there are.
struct PageRange {
    int first = 1;
    int last = 9999;
    PageRange normalized(int pageCount) const;
    bool isEmpty() const { return last < first; }
};

// Progress of an export: the page done and how many there are.
struct ProgressInfo {
    int report = 1;
    int page = 0;
    int pageCount = 0;
    int percent = 0;
};

}  // namespace dufo::report
