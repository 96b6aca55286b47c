// Reads the #include lines of every source under src/ and checks them against the
// layers of docs/ARCHITECTURE.md: a folder includes itself and folders below it only,
// and so does each of the engine's folders among the others.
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

// The layer of each of the engine's folders (platform/<folder>), by the same rule.
// Keep in step with docs/ARCHITECTURE.md.
const std::map<std::string, int>& EngineLayers() {
  static const std::map<std::string, int> layers = {
      {"core", 0},                                 // objects, the frame, time, the interfaces it steps
      {"animation", 1}, {"audio", 1}, {"input", 1},  // what the frame drives
      {"persistence", 1}, {"physics", 1},
      {"render", 2},                               // sprites, pictures, the notice line
      {"ui", 3},                                   // canvases and widgets, drawn by the renderer
      {"services", 4},                             // HTTP, adverts, boards, the browser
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

// The folder a path belongs to for the layers: a game folder ("battle"), or one of
// the engine's ("platform/core"); the engine's own files outside its folders are
// "platform".
std::string UnitOf(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder != "platform") return folder;
  size_t second = path.find('/', folder.size() + 1);
  return second == std::string::npos ? folder : path.substr(0, second);
}

bool IsEngine(const std::string& unit) { return FolderOf(unit) == "platform"; }

// The unit's layer among its own kind, none when it has none.
std::optional<int> LayerOf(const std::string& unit) {
  const auto& layers = IsEngine(unit) ? EngineLayers() : Layers();
  std::string name = IsEngine(unit) ? unit.substr(std::min(unit.size(), sizeof "platform")) : unit;
  auto it = layers.find(name);
  if (it == layers.end()) return std::nullopt;
  return it->second;
}

// The fault of one include of a file in `unit` (as UnitOf names it), or none.
std::optional<std::string> Fault(const std::string& unit, const Include& inc) {
  if (!inc.quoted) {
    if (IsEngine(unit)) return std::nullopt;
    for (const std::string& prefix : EngineOnlyHeaders())
      if (inc.target.rfind(prefix, 0) == 0) return "<" + inc.target + "> belongs to the engine";
    return std::nullopt;
  }
  std::string target = UnitOf(inc.target);
  if (inc.target.find('/') == std::string::npos || !LayerOf(target))
    return "\"" + inc.target + "\" names no folder of src/";
  if (target == unit) return std::nullopt;
  if (IsEngine(unit) != IsEngine(target)) {
    if (IsEngine(target)) return std::nullopt;  // the engine is below every game folder
    return "\"" + inc.target + "\": the engine includes no game folder";
  }
  if (*LayerOf(target) < *LayerOf(unit)) return std::nullopt;
  return "\"" + inc.target + "\": " + unit + " may not include " + target;
}

// Every fault of the tree under `src`, one line each.
std::vector<std::string> Faults(const fs::path& src) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    std::string rel = fs::relative(p, src).generic_string();
    std::string unit = UnitOf(rel);
    if (!LayerOf(unit)) {
      faults.push_back(rel + ": the folder " + unit + " has no layer");
      continue;
    }
    for (const Include& inc : ReadIncludes(p))
      if (auto fault = Fault(unit, inc)) faults.push_back(rel + ":" + std::to_string(inc.line) + ": " + *fault);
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
      {"base", {"platform/ui/button.h", true, 1}, true},
      {"platform/core", {"base/tags.h", true, 1}, false},      // the engine holds no game
      {"scenes", {"unit_rig.h", true, 1}, false},              // no folder named
      {"scenes", {"platform/toys/a.h", true, 1}, false},       // no engine folder named
      {"scenes", {"SDL.h", false, 1}, false},
      {"units", {"box2d/box2d.h", false, 1}, false},
      {"platform/physics", {"box2d/box2d.h", false, 1}, true},
      {"app", {"vector", false, 1}, true},
      // The engine's folders among themselves.
      {"platform/physics", {"platform/core/world.h", true, 1}, true},         // down
      {"platform/core", {"platform/physics/physics.h", true, 1}, false},      // up
      {"platform/render", {"platform/ui/ui_overlay.h", true, 1}, false},      // up
      {"platform/physics", {"platform/animation/animator.h", true, 1}, false},  // sibling
      {"platform/ui", {"platform/ui/widget.h", true, 1}, true},               // own folder
      {"platform/services", {"platform/ui/ui_query.h", true, 1}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!Fault(c.folder, c.inc).has_value(), c.allowed) << c.folder << " -> " << c.inc.target;
}

TEST(IncludeDirection, ReadsIncludesAsWritten) {
  fs::path dir = fs::temp_directory_path() / ("include_direction_" + std::to_string(::getpid()));
  fs::create_directories(dir / "battle");
  fs::create_directories(dir / "toys");
  fs::create_directories(dir / "platform" / "core");
  fs::create_directories(dir / "platform" / "gadgets");
  std::ofstream(dir / "battle" / "a.cpp") << "#include \"battle/a.h\"\n"
                                          << "  #  include \"scenes/unit_rig.h\"\n"
                                          << "// #include is only a comment here\n";
  std::ofstream(dir / "toys" / "b.h") << "#pragma once\n";
  std::ofstream(dir / "platform" / "core" / "c.cpp") << "#include \"platform/core/c.h\"\n"
                                                     << "#include \"platform/render/sprite.h\"\n";
  std::ofstream(dir / "platform" / "gadgets" / "d.h") << "#pragma once\n";
  std::vector<std::string> faults = Faults(dir);
  fs::remove_all(dir);
  ASSERT_EQ(faults.size(), 4u) << Joined(faults);
  EXPECT_NE(Joined(faults).find("battle/a.cpp:2:"), std::string::npos);
  EXPECT_NE(Joined(faults).find("toys has no layer"), std::string::npos);
  EXPECT_NE(Joined(faults).find("platform/core/c.cpp:2: \"platform/render/sprite.h\": platform/core may not include "
                                "platform/render"),
            std::string::npos);
  EXPECT_NE(Joined(faults).find("platform/gadgets has no layer"), std::string::npos);
}

}  // namespace
