#include "sickness/ui/entry_forms.h"

#include "forms/not_yet.h"
#include "platform/table/engine/session.h"
#include "platform/value/value.h"
#include "sickness/ui/fmnem09.h"
#include "vq_class/app_state.h"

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

qint64 otevriFormular(AppState& app, DataSession& session, EntryForm form, const EntryRequest& request,
                      QWidget* parent)
{
    Q_UNUSED(parent);
    app.shared_datasession = session.id();
    const std::optional<Value> result;
    switch (form) {
    case EntryForm::Nem09:
        return runFmnem09(app, session, {request.novy, request.pracX, request.zImportu, request.druh});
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
