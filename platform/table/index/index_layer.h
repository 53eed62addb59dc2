#pragma once
// The index layer of the table engine: the compound index file beside a table, with every tag a
// B+tree of (key bytes, record number), and the byte-comparable keys it holds.
//
// Offers
//   index_file.h  IndexFile, IndexTag, IndexCursor, IndexKeyBatch: tags created, dropped,
//                 filled by bulk load, changed entry by entry, walked and sought; the header's
//                 stamp, change counter, collator version and key format.
//   keys.h        order-preserving encodings of numbers, dates, texts and logicals.
//   collation.h   the Czech collation (ICU sort keys) and its version.
//   Internal to the layer: index_impl.h (file state, page cache, tree operations) and
//   index_page.h (the on-disk page layout).
// Uses nothing of the file layer or the engine: keys are opaque bytes, tag definitions text.
//
// Invariants
//   - Entries of a tag are in ascending order of key bytes, then of record number; a unique tag
//     holds a key once.
//   - Every page carries a checksum of its bytes seeded with its number; a page is used only
//     after its checksum and structure are checked, and an entry goes into a page only where
//     it fits.
//   - A write sequence sets the dirty mark on disk before the first change and clears it after
//     the last changed page is written: a file left dirty is rebuilt by its next user.
//   - Walks and seeks check the tree as they go: entries of a page in order, a child's entries
//     between its parent's separators, each step to another leaf past the entry it left. A
//     violation is damage like a bad checksum.
//   - Malformed files give errors, never a crash; once damage is found the trees are refused.

#include "platform/table/index/collation.h"
#include "platform/table/index/index_file.h"
#include "platform/table/index/keys.h"
