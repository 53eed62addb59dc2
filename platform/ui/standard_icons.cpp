// The style's standard icons, each made once.
#include "platform/ui/standard_icons.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace dufo::ui {

QIcon standardIcon(const QStyle* style, QStyle::StandardPixmap picture)
{
    if (!style)
        return {};
    // Kept apart from the exit's destructors: a style lets go of its icons when it goes.
    static auto* made = new QHash<const QStyle*, QHash<int, QIcon>>;
    auto styleIcons = made->find(style);
    if (styleIcons == made->end()) {
        styleIcons = made->insert(style, {});
        QObject::connect(style, &QObject::destroyed, [style] { made->remove(style); });
    }
    auto icon = styleIcons->constFind(int(picture));
    if (icon == styleIcons->constEnd())
        icon = styleIcons->insert(int(picture), style->standardIcon(picture));
    return *icon;
}

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap picture)
{
    return widget ? standardIcon(widget->style(), picture) : QIcon();
}

}  // namespace dufo::ui
