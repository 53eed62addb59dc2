#pragma once
// The import host's dialogs for the sick-note list: the picker of one surname and the two benefit
// dialogs, opened in the list's data session. The list derives from it and files the
// notifications through its entry form (fileItem).

#include "sickness/imports/import_host.h"

namespace dufo::sickness {

class ImportDialogs : public ImportHost {
public:
    // `session`: the number of the list window's data session.
    ImportDialogs(AppState& app, int session) : app_(app), session_(session) {}

    qint64 pickEmployee(qint64 first, const QString& surname) override;
    void askCareEmployee() override;
    void askMaternityStart() override;

protected:
    AppState& app() { return app_; }

private:
    AppState& app_;
    int session_;
};

}  // namespace dufo::sickness
