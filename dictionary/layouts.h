#pragma once

// The field layouts as declared, before normalisation. Names are kept exactly
// as declared (some in lower or mixed case, one with trailing blanks, one
// longer than ten characters); soubory() hands out the normalised form.

#include <span>

#include <QStringView>

#include "dictionary/soubory.h"

namespace dufo::layouts {

struct Row {
    const char* name;  // as declared
    char type;         // C N D L M I T
    int width;
    int decimals;
    const char* text;  // the field's description, may be empty
};

struct Layout {
    const char* name;
    std::span<const Row> rows;
};

std::span<const Layout> settingsLayouts();
std::span<const Layout> employeesLayouts();
std::span<const Layout> wagesLayouts();
std::span<const Layout> sicknessLayouts();
std::span<const Layout> csszLayouts();
std::span<const Layout> formsLayouts();

// Every layout of every group; empty span for an unknown name (case-insensitive).
std::span<const Row> rawLayout(QStringView name);
QStringList layoutNames();

}  // namespace dufo::layouts
