// Reads the #include lines of every source under src/ and checks them against the
// layers of docs/ARCHITECTURE.md: a folder includes itself and folders below it only.
// Unity builds hide a missing include, so the lines are read, not compiled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each folder's layer; a folder may include folders of a lower layer, never of the
// same one (siblings stay independent) or above. Keep in step with docs/ARCHITECTURE.md.
const std::map<std::string, int>& Layers() {
  static const std::map<std::string, int> layers = {
      {"platform", 0},                       // the engine
      {"base", 1},                           // the game's shared vocabulary
      {"camera", 2},   {"audio", 2},         // leaf behaviours
      {"battle", 3},                         // the match, health, towers, the commander
      {"units", 4},                          // fighters and formations
      {"powers", 5},   {"scores", 5},        // what builds on fighters and battles
      {"campaign", 6},                       // menus, map, scene transitions
      {"economy", 7},                        // upgrades, shop, adverts, daily reward
      {"scenes", 8},                         // wires the behaviours into screens
      {"app", 9},                            // the program
  };
  return layers;
}

// Libraries only the engine may see.
const std::vector<std::string>& EngineOnlyHeaders() {
  static const std::vector<std::string> prefixes = {"SDL", "box2d/", "sqlite3", "curl/"};
  return prefixes;
}

struct Include {
  std::string target;  // as written between the quotes or brackets
  bool quoted;
  int line;
};

std::vector<Include> ReadIncludes(const fs::path& file) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::smatch m;
    if (std::regex_search(text, m, directive)) out.push_back({m[2], m[1] == "\"", n});
  }
  return out;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The fault of one include of a file in `folder`, or none.
std::optional<std::string> Fault(const std::string& folder, const Include& inc) {
  const auto& layers = Layers();
  if (!inc.quoted) {
    if (folder == "platform") return std::nullopt;
    for (const std::string& prefix : EngineOnlyHeaders())
      if (inc.target.rfind(prefix, 0) == 0) return "<" + inc.target + "> belongs to the engine";
    return std::nullopt;
  }
  std::string target = FolderOf(inc.target);
  auto it = layers.find(target);
  if (inc.target.find('/') == std::string::npos || it == layers.end())
    return "\"" + inc.target + "\" names no folder of src/";
  if (target == folder) return std::nullopt;
  if (it->second < layers.at(folder)) return std::nullopt;
  return "\"" + inc.target + "\": " + folder + " may not include " + target;
}

// Every fault of the tree under `src`, one line each.
std::vector<std::string> Faults(const fs::path& src) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    std::string rel = fs::relative(p, src).generic_string();
    std::string folder = FolderOf(rel);
    if (!Layers().count(folder)) {
      faults.push_back(rel + ": the folder " + folder + " has no layer");
      continue;
    }
    for (const Include& inc : ReadIncludes(p))
      if (auto fault = Fault(folder, inc)) faults.push_back(rel + ":" + std::to_string(inc.line) + ": " + *fault);
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(IncludeDirection, EveryIncludeOfTheTreePointsDownTheLayers) {
  std::vector<std::string> faults = Faults(fs::path(SIEGELINE_SOURCE_DIR) / "src");
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(IncludeDirection, JudgesEachKindOfEdge) {
  struct Case {
    const char* folder;
    Include inc;
    bool allowed;
  };
  const Case cases[] = {
      {"units", {"battle/defender.h", true, 1}, true},         // down
      {"battle", {"units/centralespeed.h", true, 1}, false},   // up
      {"powers", {"scores/boards.h", true, 1}, false},  // sibling
      {"battle", {"battle/tower.h", true, 1}, true},           // own folder
      {"base", {"platform/core/world.h", true, 1}, true},
      {"platform", {"base/tags.h", true, 1}, false},           // the engine holds no game
      {"scenes", {"unit_rig.h", true, 1}, false},              // no folder named
      {"scenes", {"SDL.h", false, 1}, false},
      {"units", {"box2d/box2d.h", false, 1}, false},
      {"platform", {"SDL.h", false, 1}, true},
      {"app", {"vector", false, 1}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!Fault(c.folder, c.inc).has_value(), c.allowed) << c.folder << " -> " << c.inc.target;
}

TEST(IncludeDirection, ReadsIncludesAsWritten) {
  fs::path dir = fs::temp_directory_path() / ("include_direction_" + std::to_string(::getpid()));
  fs::create_directories(dir / "battle");
  fs::create_directories(dir / "toys");
  std::ofstream(dir / "battle" / "a.cpp") << "#include \"battle/a.h\"\n"
                                          << "  #  include \"scenes/unit_rig.h\"\n"
                                          << "// #include is only a comment here\n";
  std::ofstream(dir / "toys" / "b.h") << "#pragma once\n";
  std::vector<std::string> faults = Faults(dir);
  fs::remove_all(dir);
  ASSERT_EQ(faults.size(), 2u) << Joined(faults);
  EXPECT_NE(Joined(faults).find("battle/a.cpp:2:"), std::string::npos);
  EXPECT_NE(Joined(faults).find("toys has no layer"), std::string::npos);
}

}  // namespace
