#pragma once
// The settlement dialogs of the years (FMDAN2007, FMDAN2021, FMDAN2022, FMDAN2024, FMDAN2025),
// opened by the settlement choice by their codes.

#include "forms/ui/window_declaration.h"

namespace dufo::tax {

forms::WindowDeclarations settlementDialogs();

}  // namespace dufo::tax
