#pragma once
#include "app/game_session.h"
#include "app/host_services.h"
#include "app/options.h"
#include "platform/persistence/kv_store.h"

namespace sl {

// The game in a web page: the browser calls one frame per animation frame, and
// `main` returns at once, leaving the session and the window program running.
// Returns 0, or the exit code when the window cannot open.
int RunPage(GameSession& session, const AppOptions& options);

// The page's services: HTTP over fetch, links in a new tab, the save copied into
// IndexedDB after each commit (PageCommitted), and a quit that ends the frames
// (the page then says the game is over; a tab cannot close itself). The page's
// file system grants the folder's flock always.
HostServices PageServices();

// After a commit that wrote: SQLite's log folded into its database (the page keeps
// whole files), then the page asked to copy the data folder into IndexedDB.
void PageCommitted(eng::KvStore& store);

// A script's "# prefs:" lines written into the saved game before the game opens it,
// as the desktop's test runner does with `siegeline prefs set`: the page has no shell
// to run that from. False (and the script failed) when a line is refused.
bool StoreScriptPrefs(const AppOptions& options);

}  // namespace sl
