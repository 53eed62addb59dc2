#pragma once
// The query layer: the query helpers (query.h) that choose, join, group, order and write rows
// of tables and result sets into a new temporary result set, in C++ with typed values.
//
// Offers
//   query.h       Query, Source, Cond and its builders, Column, col/computed/sum/count/...,
//                 joins by hash or by tag, into() / toTable() / forEach() / rows().
//   Internal: query_impl.h (the compiled pipeline, the joined row, byte encodings).
// Stands on the engine layer (tables and sessions) and reads stored record bytes with the file
// layer's fast field readers; texts order by the index layer's collation.
//
// Invariants
//   - A query reads its sources as stored (buffered edits and area filters are not seen) and
//     never changes them; its result is a new temporary table.
//   - Conditions on stored bytes give what the decoded values give: the fast readers hand every
//     form they do not read to the table's decoder.
//   - Nothing throws; a failing query sets its error and returns null, false or nullopt.

#include "platform/table/query/query.h"
