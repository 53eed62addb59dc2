// The program's global state.
#include "vq_class/app_state.h"

#include "platform/table/engine/session.h"
#include "vq_class/vq_proc.h"

namespace dufo {

AppState::AppState() : sessions(std::make_unique<DataSessions>()), vq(std::make_unique<vq_proc>(*this)) {}
AppState::~AppState() = default;

}  // namespace dufo
