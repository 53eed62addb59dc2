#pragma once
// What the sick-note list does for a notification import. The imports run in the list window's
// data session, with its tables open (DOD, PRAC, NEMDATA ...) and XML_DATA made by the import;
// every step that needs a window goes through this interface: the list implements it with its
// entry form, the employee picker and the two benefit dialogs (sickness/imports/ui gives the
// dialogs: ImportDialogs), tests with a fake.

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::sickness {

// One notification to file as an item: the list's edit(new, from import = true, benefit kind).
// XML_DATA stands on the notification's row. For an existing item NEMDATA stands on its row,
// which is always a row of the open period (the entry form applies its lock of another period all
// the same, for every benefit kind).
struct FilingRequest {
    bool isNew = false;
    qint64 employee = 0;     // the list's pracX: the employee the notification was matched to
    QString benefitKind;     // "OSE" care allowance, "PPM" maternity, empty for an e-sick-note
    qint64 itemRecno = 0;    // the NEMDATA row of an existing item; 0 for a new one
};

class ImportHost {
public:
    virtual ~ImportHost() = default;

    // The entry form for the request. The record number of the NEMDATA row the clerk saved (the
    // list's recnX), 0 when nothing was saved ("Storno").
    virtual qint64 fileItem(const FilingRequest& request) = 0;

    // The picker fmvypracdpn over the employees not retired with this surname, standing on
    // `first`; the number of the employee chosen (the "prac" alias stays on that employee).
    virtual qint64 pickEmployee(qint64 first, const QString& surname) = 0;

    // The dialog fmdavky25 on the current XML_DATA row (a care allowance): the clerk names the
    // employee, the dialog writes CCIS, JMENO, PRIJMENI and ROD_CISLO of the row.
    virtual void askCareEmployee() = 0;
    // The dialog fmdavky25p on the current XML_DATA row (a maternity benefit): the clerk gives the
    // first day, the dialog writes DATUM_OD of the row.
    virtual void askMaternityStart() = 0;

    // The report over XML_DATA (the current work area), through the print dialog.
    virtual void printReport(AppState& app, const QString& layout);

    // The list window redrawn, and its list built anew from NEMDATA.
    virtual void redraw() {}
    virtual void rebuildList() {}
};

}  // namespace dufo::sickness
