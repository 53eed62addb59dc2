// The page frame.
#include "vq_class/ui/controls/vq_pageframe.h"

#include "vq_class/controls/input_rules.h"

namespace dufo {

vq_pageframe::vq_pageframe(QWidget* parent) : QTabWidget(parent) {}

void vq_pageframe::frm_resize()
{
    QWidget* window = parentWidget();
    // A frame without a parent keeps its size. Both margins are read afresh here, so changing them
    // needs another call.
    if (!window)
        return;
    resize(controls::pageframeSize(window->size(), x(), y(), ods_dole, ods_vlevo));
}

}  // namespace dufo
