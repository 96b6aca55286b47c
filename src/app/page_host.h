#pragma once
#include "app/game_session.h"
#include "app/options.h"
#include "platform/persistence/kv_store.h"

namespace sl {

// The game in a web page: the browser calls one frame per animation frame, and
// `main` returns at once, leaving the session and the window program running.
// Returns 0, or the exit code when the window cannot open.
int RunPage(GameSession& session, const AppOptions& options);

// After a commit that wrote: SQLite's log folded into its database (the page keeps
// whole files), then the page asked to copy the data folder into IndexedDB.
void PageCommitted(eng::KvStore& store);

}  // namespace sl
