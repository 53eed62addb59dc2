#include "sickness/ui/fmslozkan.h"

namespace dufo::sickness {

fmslozkan::fmslozkan(AppState& app, QWidget* parent) : fmnem08(app, EntryForm::Slozkan, parent) {}

fmslozkanm::fmslozkanm(AppState& app, QWidget* parent) : fmnem08(app, EntryForm::Slozkanm, parent) {}

std::unique_ptr<fmnem08> makeEarlierForm(AppState& app, EntryForm form, QWidget* parent)
{
    switch (form) {
    case EntryForm::Slozkan:
        return std::make_unique<fmslozkan>(app, parent);
    case EntryForm::Slozkanm:
        return std::make_unique<fmslozkanm>(app, parent);
    default:
        return std::make_unique<fmnem08>(app, parent);
    }
}

}  // namespace dufo::sickness
