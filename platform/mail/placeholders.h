#pragma once
// Names in braces in a mail subject or text ("Výplatní páska {prij} {obdobi}"), filled in one
// pass from left to right: each "{name}" whose name the lookup knows is replaced by its value,
// the inserted values are never scanned again, and an unknown name or an unclosed "{" stays as
// written. The name is looked up as given (the lookup decides on case), never evaluated.

#include <QString>

#include <functional>
#include <optional>

namespace dufo::mail {

using PlaceholderLookup = std::function<std::optional<QString>(const QString& name)>;

QString fillPlaceholders(const QString& text, const PlaceholderLookup& lookup);

}  // namespace dufo::mail
