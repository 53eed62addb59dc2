#pragma once
// The buttons of the statistics window, one row a print button: its page, the group label it
// stands after, caption, tool tip, the statistic it runs, and whether an export button (the
// export picture, no caption) stands beside it with its own tool tip.

#include <QString>

#include <functional>
#include <vector>

namespace dufo::outputs {

class statis;

enum class StatisPage { Interval, Rok, Mesice12 };

struct StatisButton {
    StatisPage page;
    QString group;    // empty: the group of the row before
    QString caption;
    QString tooltip;
    std::function<bool(statis&, bool exportXls)> run;
    bool exports = false;
    QString exportTooltip;
    QString name;     // the object name of the print button; the export button's is name + "_xls"
};

const std::vector<StatisButton>& statisButtons();

}  // namespace dufo::outputs
