#pragma once
// The period export fmexpobd: the ROKDATA rows of one closed period copied, with DNAKL set to
// DSTR, into a table file of the user's choice (through the work copy xrd.dbf in the work
// folder).

#include <QString>

namespace dufo {

struct AppState;

class fmexpobd_logic {
public:
    explicit fmexpobd_logic(AppState& app) : app_(app) {}

    // Opens DOD and ROKDATA in the service object's session.
    bool usefiles();
    // obd: the period before the current one; soubor: rokdata.dbf in the export folder.
    void Init();

    int obd = 0;
    QString soubor;

    // The default target: rokdata.dbf in the export folder ccfexp under the start folder.
    QString defaultTarget() const;
    // "Změnit cíl" once a folder is chosen: soubor = that folder + rokdata.dbf.
    void zmenitCil(const QString& folder);
    // "Export". True when the target was written.
    bool exportuj();

private:
    AppState& app_;
};

}  // namespace dufo
