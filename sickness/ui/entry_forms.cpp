#include "sickness/ui/entry_forms.h"

#include "forms/not_yet.h"
#include "platform/value/value.h"

#include <QList>
#include <optional>

namespace dufo::sickness {

namespace {

// The form's result as recnX.
qint64 recnOf(const std::optional<Value>& result)
{
    return result && result->type() == Value::Type::Number ? result->number().toInt64() : 0;
}

}  // namespace

qint64 otevriFormular(AppState& app, EntryForm form, const EntryRequest& request, QWidget* parent)
{
    Q_UNUSED(parent);
    Q_UNUSED(request);
    const std::optional<Value> result;
    switch (form) {
    case EntryForm::Nem09:
    case EntryForm::Nem08:
    case EntryForm::Slozkan:
    case EntryForm::Slozkanm:
        // TODO(entry forms): the forms are opened here once they are built.
        notYet(app, QStringLiteral("Nemocenská dávka - složka mzdy"));
        break;
    }
    return recnOf(result);
}

}  // namespace dufo::sickness
