#pragma once
#include "platform/persistence/kv_store.h"

namespace eng {

// Sorts a failed SQLite call (its result code and the errno behind it) into
// what the player is told: the disk is full, the folder refuses writes, or else.
SaveFault classify_failure(int rc, int system_errno);
// The same for a call on `db`: SQLite keeps the errno behind only some failures,
// so where it kept none that says why, the store's files are asked for theirs.
SaveFault classify_failure(int rc, sqlite3* db);

}  // namespace eng
