#pragma once
// The employee card's notice rules over the ONZ notice record: the card fills and checks its
// notice with the record's napln and kontrola (the program hands these rules to the card).

#include "employees/registration/notice.h"

namespace dufo {
struct AppState;
}

namespace dufo::onz {

class RecordNoticeRules : public employees::NoticeRules {
public:
    explicit RecordNoticeRules(AppState& app) : app_(app) {}
    void napln(employees::Notice& notice, DataSession& session, qint64 prac) override;
    // The record's checks of the notice's version, with the employer's block from DOD of the
    // session of the last napln (the service object's current session before one).
    bool kontrola(employees::Notice& notice) override;

private:
    AppState& app_;
    DataSession* session_ = nullptr;
};

}  // namespace dufo::onz
