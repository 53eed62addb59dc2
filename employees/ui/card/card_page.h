#pragma once
// One page of the employee card. The card (fmpracedit) owns the data session in which PRAC and
// PRAC_CSSZ are edited in a table buffer, together with the card's other tables; a page binds
// its controls to fields of those work areas and writes other tables only where its rules say.
//
// The card calls, in this order: load() once the employee's row is loaded (or appended), then
// activated() whenever the page becomes the current one; before every save, cancel or close
// beforeSave(); after the card's rows were stored (saved true) or not, afterSave(saved).

#include "platform/table/engine/workarea.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace dufo {

struct AppState;
class DataSession;

namespace employees {

struct CardContext {
    AppState& app;
    DataSession& session;       // the card's: PRAC and PRAC_CSSZ buffered on the employee's row
    qint64 employee = 0;        // CCIS
    bool newEmployee = false;   // the row was appended when the card opened
    bool modal = false;         // opened by the attendance import
    QString changeText;         // text_doch: the import's change text, empty otherwise
    // The card's top bar shows the name again (page 1, when the surname or first name is left).
    std::function<void()> refreshName;
    // Opens a registered window for the employee (code and CCIS), as the registry does.
    std::function<void(const QString& code)> openWindow;
};

class CardPage : public QWidget {
public:
    CardPage(CardContext& context, QWidget* parent = nullptr) : QWidget(parent), ctx_(context) {}

    virtual void load() {}
    virtual void activated() {}
    virtual void beforeSave() {}
    virtual void afterSave(bool saved) { (void)saved; }

protected:
    CardContext& ctx() const { return ctx_; }
    // Deletes the page's controls before its bindings go: a box hands its value over as it
    // leaves (focus out). A page with bound boxes calls it in its destructor.
    void deleteControls() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

private:
    CardContext& ctx_;
};

// Writes `value` into the buffered field only when it differs from what the field holds: a
// field written with its own value counts as changed, and the card would ask on Esc whether to
// drop changes that nobody made.
inline bool replaceIfChanged(WorkArea& area, QStringView field, const Value& value)
{
    const std::optional<Value> now = area.value(field);
    if (now && *now == value)
        return true;
    return area.replace(field, value);
}

// Makes the page of a card; each page library provides one.
using CardPageFactory = CardPage* (*)(CardContext&, QWidget*);

}  // namespace employees
}  // namespace dufo
