#pragma once
// What the grid decides without a display: the sort tag of a column and the size that follows
// the container.

#include "platform/table/index/index_file.h"

#include <QString>
#include <optional>
#include <vector>

namespace dufo {

// The field of a control source: what follows its first "." ("prac.cstr" -> "cstr"), trimmed.
QString gridSourceField(const QString& source);

// A key expression in a form fit for comparison: upper case, blanks outside quotes dropped.
QString gridNormalizeKey(const QString& expression);

// The first tag (in the table's order of tags) whose normalized key is the bare field.
std::optional<QString> gridSortTag(const std::vector<TagDef>& tags, const QString& field);

// One extent of frm_resize: available minus position minus margin when more than 34 plus the
// margin remains, else 34.
int gridExtent(int available, int position, int margin);

}  // namespace dufo
