#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/persistence/kv_store.h"

namespace sl {

// `siegeline prefs ...`: looks at and edits the saved state from a shell.
//   list                         every key, sorted: KEY<TAB>kind<TAB>value
//                                (tab, newline and backslash in text shown as \t \n \\)
//   get KEY                      the value alone; a missing key prints nothing
//   set [--force] KEY int|float|string V   writes and commits; numbers must parse
//                                whole; a key of the game's own takes only its own
//                                kind unless --force
// args are the words after "prefs". list and get only read: a row that cannot be
// read is warned about on stderr, a damaged file is reported and left in place.
// Returns 0 on success, 1 for a missing key or a store that cannot be opened or
// written (a read-only folder, a full disk), 2 for bad arguments (an empty key, a
// value over the size limit, a known key given another kind), 3 when a running
// game holds the data folder.
int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& data_dir, std::ostream& out,
                    std::ostream& err, const eng::OpenOptions& store_options = {});

}  // namespace sl
