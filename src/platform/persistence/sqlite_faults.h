#pragma once
#include "platform/persistence/kv_store.h"

namespace eng {

// Sorts a failed SQLite call (its result code and the errno behind it) into
// what the player is told: the disk is full, the folder refuses writes, or else.
SaveFault classify_failure(int rc, int system_errno);

}  // namespace eng
