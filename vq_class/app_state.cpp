#include "vq_class/app_state.h"

#include "vq_class/vq_proc.h"

namespace dufo {

AppState::AppState() : vq(std::make_unique<vq_proc>(*this)) {}
AppState::~AppState() = default;

}  // namespace dufo
