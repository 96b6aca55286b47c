// Finding the assets: the environment, beside an installed program, the source tree
// only for the build tree's own program; a folder short of a file is refused.
#include "app/asset_locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/build_info.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The parent folders come first, because an ofstream does not create them.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// A temporary tree with an installed copy and a source copy. Members are initialised in declared
// order, so root has to stay ahead of the paths built from it, and manifest is ready when the
// constructor body uses it.
struct Layout {
  TempDir root;
  fs::path prefix = root.path() / "usr";
  fs::path installed = prefix / "share" / "siegeline";
  fs::path build = root.path() / "build";
  fs::path source = root.path() / "src" / "assets";
  std::vector<std::string_view> manifest = {"art/a.svg", "fonts/f.ttf"};

  // bin and build stay empty; both asset folders receive every manifest file, so each is complete
  // until a test removes something.
  Layout() {
    fs::create_directories(prefix / "bin");
    fs::create_directories(build);
    for (const fs::path& dir : {installed, source})
      for (std::string_view f : manifest) Touch(dir / f);
  }
};

TEST(AssetLocator, ChoosesByPlaceInOrder) {
  Layout l;
  struct Case {
    const char* name;
    sl::AssetPlaces places;
    fs::path expected;  // empty: none found
  } cases[] = {
      {"installed program", {"", l.prefix / "bin", l.build, l.source, {}}, l.installed},
      {"build tree program", {"", l.build, l.build, l.source, {}}, l.source},
      // A copy elsewhere never reaches into a source tree.
      {"stray program", {"", l.root.path(), l.build, l.source, {}}, {}},
      {"environment wins", {l.source.string(), l.prefix / "bin", l.build, l.source, {}}, l.source},
      // Set but wrong is an error, not a quiet fallback.
      {"environment only", {(l.root.path() / "nope").string(), l.prefix / "bin", l.build, l.source, {}}, {}},
  };
  for (const Case& c : cases) {
    sl::AssetSearch s = sl::LocateAssets(c.places, l.manifest);
    EXPECT_EQ(s.folder, c.expected) << c.name;
    EXPECT_EQ(s.complete(), !c.expected.empty()) << c.name;
    EXPECT_FALSE(s.looked.empty()) << c.name;
  }
}

TEST(AssetLocator, AFolderShortOfAFileSaysWhichAndWhere) {
  Layout l;
  fs::remove(l.installed / "fonts" / "f.ttf");
  sl::AssetSearch s = sl::LocateAssets({"", l.prefix / "bin", l.build, l.source, {}}, l.manifest);
  EXPECT_EQ(s.folder, l.installed);
  EXPECT_FALSE(s.complete());
  ASSERT_EQ(s.missing, std::vector<std::string>{"fonts/f.ttf"});
  std::string problem = s.problem();
  EXPECT_NE(problem.find(l.installed.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("fonts/f.ttf"), std::string::npos) << problem;
}

// The system's fonts come first, but only as a whole set: a copy without fonts/ (the
// Debian package) starts on them, and a system short of one font leaves all to the copy.
TEST(AssetLocator, FontsComeWholeFromTheSystemElseFromTheCopy) {
  Layout l;
  l.manifest.push_back("fonts/g.ttf");
  Touch(l.installed / "fonts" / "g.ttf");
  const fs::path system = l.root.path() / "system-fonts";
  struct Case {
    const char* name;
    std::vector<std::string> system_has, copy_has;
    fs::path fonts;
    std::vector<std::string> missing;
    std::string environment;
  } cases[] = {
      {"system has all", {"f.ttf", "g.ttf"}, {}, system, {}, ""},
      {"system short of one", {"f.ttf"}, {"f.ttf", "g.ttf"}, l.installed / "fonts", {}, ""},
      {"neither whole", {"g.ttf"}, {"g.ttf"}, l.installed / "fonts", {"fonts/f.ttf"}, ""},
      // A folder named in the environment is taken whole.
      {"environment", {"f.ttf", "g.ttf"}, {"f.ttf", "g.ttf"}, l.installed / "fonts", {}, l.installed.string()},
  };
  for (const Case& c : cases) {
    fs::remove_all(system);
    fs::remove_all(l.installed / "fonts");
    for (const std::string& f : c.system_has) Touch(system / f);
    for (const std::string& f : c.copy_has) Touch(l.installed / "fonts" / f);
    sl::AssetPlaces places{c.environment, l.prefix / "bin", l.build, l.source, system};
    sl::AssetSearch s = sl::LocateAssets(places, l.manifest);
    EXPECT_EQ(s.folder, l.installed) << c.name;
    EXPECT_EQ(s.fonts, c.fonts) << c.name;
    EXPECT_EQ(s.missing, c.missing) << c.name;
  }
}

// The Debian package ships no fonts/: the fonts checked are the system's it will draw with.
TEST(AssetLocator, ACopyWithoutFontsIsCompleteOverTheSystemsFonts) {
  TempDir root;
  const fs::path system = root.path() / "system-fonts";
  const fs::path copy = root.path() / "usr" / "share" / "siegeline";
  fs::create_directories(system);
  fs::create_directories(root.path() / "usr" / "bin");
  const std::vector<std::string_view> manifest = {"fonts/DejaVuSans.ttf"};
  fs::copy_file(fs::path(SIEGELINE_ASSET_DIR) / "fonts" / "DejaVuSans.ttf", system / "DejaVuSans.ttf");
  fs::create_directories(copy);
  sl::AssetSearch s = sl::LocateAssets({"", root.path() / "usr" / "bin", root.path() / "build", {}, system}, manifest);
  sl::CheckFonts(s, manifest);
  EXPECT_TRUE(s.complete()) << s.problem();
  EXPECT_EQ(s.fonts, system);
}

TEST(AssetLocator, TheBuildsManifestMatchesTheSourceTree) {
  // An empty manifest would let the loop below pass without checking a single file.
  ASSERT_FALSE(sl::AssetManifest().empty());
  for (std::string_view f : sl::AssetManifest())
    EXPECT_TRUE(fs::is_regular_file(fs::path(SIEGELINE_ASSET_DIR) / fs::path(f))) << f;
  EXPECT_NE(std::find(sl::AssetManifest().begin(), sl::AssetManifest().end(), "icons/siegeline.svg"),
            sl::AssetManifest().end());
}

// The program itself refuses to start on an incomplete or damaged copy, says
// where it looked and what is wrong, once.
TEST(AssetLocator, TheProgramExitsOneOnAnIncompleteOrDamagedFolder) {
  struct Case {
    const char* name;
    std::string file;  // in the copy of the assets
    bool garble;       // else removed
    const char* says;
  } cases[] = {
      {"missing", std::string(sl::AssetManifest().front()), false, "missing:"},
      {"damaged font", "fonts/DejaVuSans.ttf", true, "damaged:"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::copy(SIEGELINE_ASSET_DIR, dir.path() / "assets", fs::copy_options::recursive);
    const fs::path file = dir.path() / "assets" / fs::path(c.file);
    if (c.garble)
      std::ofstream(file, std::ios::trunc) << "these bytes are no font at all";
    else
      fs::remove(file);
    for (const char* run : {"--headless --seconds 0", "--screenshot shot.png"}) {
      const fs::path err = dir.path() / "err.txt";
      const std::string cmd = "cd " + dir.path().string() + " && SIEGELINE_ASSET_DIR=" + (dir.path() / "assets").string() +
                              " " + SIEGELINE_BINARY + " " + run + " --data-dir " + (dir.path() / "data").string() +
                              " 2>" + err.string();
      const int status = std::system(cmd.c_str());
      ASSERT_TRUE(WIFEXITED(status)) << c.name;
      EXPECT_EQ(WEXITSTATUS(status), 1) << c.name << ", " << run;
      std::ifstream in(err);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(text.find((dir.path() / "assets").string()), std::string::npos) << text;
      EXPECT_NE(text.find(c.says), std::string::npos) << text;
      const auto first = text.find(c.file);
      EXPECT_NE(first, std::string::npos) << text;
      EXPECT_EQ(text.find(c.file, first + 1), std::string::npos) << "said more than once: " << text;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "shot.png")) << c.name;
  }
}

}  // namespace
