// Checks every SVG under assets/art against what SDL2_image's SVG reader can draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One tag as it stands in the text, not a whole element: <g> and </g> are two of these. The name
// has lost its namespace prefix, but attribute keys keep theirs. If a key is repeated, the last
// value stays.
struct Tag {
  std::string name;
  std::map<std::string, std::string> attrs;
  bool closing = false;
  bool selfClosing = false;
};

// Splits markup into tags, skipping comments, processing instructions and doctype.
// Returns false (and a reason) when a tag is not terminated.
bool scanTags(const std::string& text, std::vector<Tag>& tags, std::string& error) {
  // The scan position. Text between tags is passed over by the search for the next '<'.
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    // Must come before the "<!" test, which also matches a comment but stops at the first '>'. For
    // "<!-- <use> -->" that would end inside the comment.
    if (text.compare(i, 4, "<!--") == 0) {
      size_t end = text.find("-->", i + 4);
      if (end == std::string::npos) { error = "unterminated comment"; return false; }
      i = end + 3;
      continue;
    }
    if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      size_t end = text.find('>', i);
      if (end == std::string::npos) { error = "unterminated declaration"; return false; }
      i = end + 1;
      continue;
    }
    Tag tag;
    size_t p = i + 1;
    if (p < text.size() && text[p] == '/') { tag.closing = true; ++p; }
    size_t nameStart = p;
    while (p < text.size() && !std::isspace(static_cast<unsigned char>(text[p])) && text[p] != '>' && text[p] != '/') ++p;
    tag.name = text.substr(nameStart, p - nameStart);
    // Drops the prefix, so "svg:use" is judged as "use" and a prefix cannot hide an element from
    // the lint.
    if (size_t colon = tag.name.find(':'); colon != std::string::npos) tag.name = tag.name.substr(colon + 1);
    // Each round skips spaces, then either ends the tag or reads one key="value" pair. Only the
    // two breaks leave the loop with a complete tag; running out of text is an error.
    for (;;) {
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= text.size()) { error = "unterminated <" + tag.name; return false; }
      if (text[p] == '>') { ++p; break; }
      if (text.compare(p, 2, "/>") == 0) { tag.selfClosing = true; p += 2; break; }
      size_t keyStart = p;
      while (p < text.size() && text[p] != '=' && text[p] != '>' && !std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      std::string key = text.substr(keyStart, p - keyStart);
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      // An attribute must have a value, as XML demands, so a bare word in a tag is an error.
      if (p >= text.size() || text[p] != '=') { error = "attribute " + key + " of <" + tag.name + "> has no value"; return false; }
      ++p;
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) { error = "attribute " + key + " is not quoted"; return false; }
      // The value ends at the same kind of quote that opened it, so it may hold the other kind, or
      // a '>', without ending the tag.
      char quote = text[p++];
      size_t valueEnd = text.find(quote, p);
      if (valueEnd == std::string::npos) { error = "unterminated value of " + key; return false; }
      tag.attrs[key] = text.substr(p, valueEnd - p);
      p = valueEnd + 1;
    }
    tags.push_back(std::move(tag));
    // Goes on after the whole tag, so a '<' inside an attribute value is not taken for a new tag.
    i = p;
  }
  // Text without a single tag also gets here, with tags empty, so callers check for that before
  // they use front().
  return true;
}

// Looks only at the end of the value and does not check the number before it. "50%" and "10px"
// pass, "0.5" does not, and a bare "px" fails because something must stand before the unit. Takes
// a copy because it trims trailing spaces.
bool hasUnitOrPercent(std::string v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.pop_back();
  if (v.empty()) return false;
  if (v.back() == '%') return true;
  static const char* units[] = {"px", "pt", "pc", "mm", "cm", "in", "em", "ex"};
  for (const char* u : units)
    if (v.size() > 2 && v.compare(v.size() - 2, 2, u) == 0) return true;
  return false;
}

// Everything this reader cannot draw, or draws wrongly, in one SVG text. Empty means clean.
std::vector<std::string> lintSvg(const std::string& text) {
  // The checks run from coarse to fine. A problem that makes the later checks meaningless returns
  // at once with what was found so far; the others add to the list, so one pass reports them all.
  std::vector<std::string> problems;
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return {"file is empty"};
  // Only plain whitespace may come first. A byte order mark is not whitespace here, so it is
  // reported.
  if (text.compare(start, 4, "<svg") != 0 && text.compare(start, 5, "<?xml") != 0)
    problems.push_back("does not start with <svg or <?xml");

  std::vector<Tag> tags;
  std::string error;
  if (!scanTags(text, tags, error)) {
    problems.push_back("malformed: " + error);
    return problems;
  }
  // The test for empty comes first because front() needs an element.
  if (tags.empty() || tags.front().name != "svg" || tags.front().closing) {
    problems.push_back("root element is not <svg>");
    return problems;
  }
  for (const char* a : {"viewBox", "width", "height"})
    if (!tags.front().attrs.count(a)) problems.push_back(std::string("root <svg> lacks ") + a);

  static const std::set<std::string> forbidden = {"clipPath", "mask", "filter", "use", "text", "tspan", "textPath",
                                                  "style", "image", "foreignObject"};
  // Only coordinates that are present are checked; a gradient that leaves them out passes.
  static const char* gradientCoords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
  // Names of the elements still open, the innermost last. A closing tag must match the last one,
  // so "<g><defs></g>" is reported at </g>.
  std::vector<std::string> open;
  // Gathered over the whole text and compared after the loop, because a fill may name a gradient
  // that is defined further down. As refs is a set, a missing name is reported once however often
  // it is used.
  std::set<std::string> ids, refs;
  for (const Tag& t : tags) {
    if (t.closing) {
      if (open.empty() || open.back() != t.name) {
        problems.push_back("malformed: </" + t.name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">"));
        return problems;
      }
      open.pop_back();
      continue;
    }
    // A self-closing tag has no closing tag to match, so it never goes on the stack.
    if (!t.selfClosing) open.push_back(t.name);
    if (forbidden.count(t.name)) problems.push_back("uses <" + t.name + ">");
    if (t.name == "linearGradient" || t.name == "radialGradient")
      for (const char* c : gradientCoords)
        if (auto it = t.attrs.find(c); it != t.attrs.end() && !hasUnitOrPercent(it->second))
          problems.push_back("<" + t.name + "> " + c + "=\"" + it->second + "\" has no unit or %");
    if (t.attrs.count("style")) problems.push_back("<" + t.name + "> uses a style attribute");
    if (auto it = t.attrs.find("id"); it != t.attrs.end()) ids.insert(it->second);
    // One value may hold several references, so the search goes on after each. "url(#" is 5
    // characters long: in "url(#nope)" the ')' is at 9, so the name starts at 5 and has 9 - 0 - 5
    // = 4 letters.
    for (const auto& [key, value] : t.attrs)
      for (size_t u = value.find("url(#"); u != std::string::npos; u = value.find("url(#", u + 1)) {
        size_t end = value.find(')', u);
        if (end != std::string::npos) refs.insert(value.substr(u + 5, end - u - 5));
      }
  }
  // Names only the innermost open element. A file cut off inside <g> reports <g>, not the root
  // around it.
  if (!open.empty()) problems.push_back("malformed: <" + open.back() + "> is never closed");
  for (const std::string& r : refs)
    if (!ids.count(r)) problems.push_back("url(#" + r + ") refers to no element");
  return problems;
}

// A file that cannot be opened gives an empty string, which lintSvg reports as an empty file.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kArt = fs::path(SIEGELINE_SOURCE_DIR) / "assets" / "art";

// A missing folder gives an empty list, where the iterator would throw; the test that uses the
// list fails on an empty one. Directory order is unspecified, so sorting keeps the failures in a
// steady order.
std::vector<fs::path> artFiles() {
  std::vector<fs::path> files;
  if (!fs::exists(kArt)) return files;
  for (const auto& e : fs::recursive_directory_iterator(kArt))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Returns the attribute as written, so two viewBoxes agree only if they are spelled alike: "0 0 10
// 10" and "0,0,10,10" differ. It is empty when the markup is broken or the root has no viewBox.
std::string viewBoxOf(const fs::path& p) {
  std::vector<Tag> tags;
  std::string error;
  if (!scanTags(readFile(p), tags, error) || tags.empty()) return "";
  auto it = tags.front().attrs.find("viewBox");
  return it == tags.front().attrs.end() ? "" : it->second;
}

// An opened root with the three attributes lintSvg asks for. Each case adds its own content and
// normally the closing tag, so what it reports comes from that content.
const std::string kHead = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)";

// A null expected text means the SVG must give no problems. Otherwise it is part of a message that
// has to be among them.
TEST(ArtLint, FlagsWhatTheReaderCannotDraw) {
  struct Case { const char* what; std::string svg; const char* expected; };
  const Case cases[] = {
    {"clean file", kHead + R"svg(<!-- <use> in a comment is fine --><rect x="0" y="0" width="4" height="4"/></svg>)svg", nullptr},
    {"xml prologue", "<?xml version=\"1.0\"?>\n" + kHead + "</svg>", nullptr},
    {"clip path", kHead + R"svg(<defs><clipPath id="c"><rect width="1" height="1"/></clipPath></defs></svg>)svg", "uses <clipPath>"},
    {"mask", kHead + R"svg(<mask id="m"></mask></svg>)svg", "uses <mask>"},
    {"filter", kHead + R"svg(<filter id="f"/></svg>)svg", "uses <filter>"},
    {"use", kHead + R"svg(<use href="#a"/></svg>)svg", "uses <use>"},
    {"prefixed use", kHead + R"svg(<svg:use xlink:href="#a"/></svg>)svg", "uses <use>"},
    {"text", kHead + R"svg(<text x="1" y="1">hi</text></svg>)svg", "uses <text>"},
    {"style block", kHead + R"svg(<style>rect{fill:red}</style></svg>)svg", "uses <style>"},
    {"style attribute", kHead + R"svg(<rect style="fill:red" width="1" height="1"/></svg>)svg", "uses a style attribute"},
    {"image", kHead + R"svg(<image href="a.png" width="1" height="1"/></svg>)svg", "uses <image>"},
    {"unitless linear", kHead + R"svg(<linearGradient id="g" x1="0" y1="0%" x2="0%" y2="100%"/></svg>)svg", "x1=\"0\" has no unit or %"},
    {"unitless radial", kHead + R"svg(<radialGradient id="g" cx="50%" cy="50%" r="0.5"/></svg>)svg", "r=\"0.5\" has no unit or %"},
    {"px gradient", kHead + R"svg(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0px" x2="10px"/></svg>)svg", nullptr},
    {"no viewBox", R"svg(<svg width="10" height="10"></svg>)svg", "root <svg> lacks viewBox"},
    {"no size", R"svg(<svg viewBox="0 0 1 1"></svg>)svg", "root <svg> lacks width"},
    {"empty", "  \n", "file is empty"},
    {"not svg", "hello <svg></svg>", "does not start with <svg or <?xml"},
    {"truncated", kHead + R"svg(<g><rect width="1" height="1"/>)svg", "<g> is never closed"},
    {"cut mid tag", kHead + R"svg(<rect width="1)svg", "malformed"},
    {"crossed tags", kHead + R"svg(<g><defs></g></defs></svg>)svg", "</g> closes <defs>"},
    {"dangling gradient", kHead + R"svg(<rect fill="url(#nope)" width="1" height="1"/></svg>)svg", "url(#nope) refers to no element"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems = lintSvg(c.svg);
    if (!c.expected) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
      continue;
    }
    // Other problems may stand beside the expected one. The "no size" case lacks both width and
    // height but asks only for the first.
    bool found = std::any_of(problems.begin(), problems.end(),
                             [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": expected a problem containing \"" << c.expected << "\"";
  }
}

TEST(ArtLint, EveryArtFileIsDrawable) {
  std::vector<fs::path> files = artFiles();
  // Without this, an empty list would pass with nothing checked.
  ASSERT_FALSE(files.empty()) << "no SVG files under " << kArt;
  for (const fs::path& f : files)
    for (const std::string& problem : lintSvg(readFile(f)))
      ADD_FAILURE() << fs::relative(f, kArt).string() << ": " << problem;
}

// Overlays are drawn in their base part's frame and the two sides share one rig,
// so their viewBoxes must agree exactly.
TEST(ArtLint, UnitPartsShareTheirFrames) {
  const fs::path units = kArt / "units";
  // Maps each overlay to the part it is drawn over.
  const std::map<std::string, std::string> frameOf = {
    {"trim_1", "body"}, {"trim_2", "body"}, {"trim_3", "body"}, {"trim_4", "body"}, {"trim_5", "body"},
    {"head_plume", "head"}};
  for (const char* side : {"player", "enemy"}) {
    for (const auto& [overlay, base] : frameOf) {
      fs::path o = units / side / (overlay + ".svg"), b = units / side / (base + ".svg");
      // Both files must exist before the comparison, because viewBoxOf returns an empty string for
      // a missing file and two of those would be equal.
      ASSERT_TRUE(fs::exists(o) && fs::exists(b)) << side << "/" << overlay;
      EXPECT_EQ(viewBoxOf(o), viewBoxOf(b)) << side << "/" << overlay << " is not in the frame of " << base;
    }
  }
  // Overlays need no comparison across the sides: each matches its base above, and the bases are
  // compared here.
  for (const char* part : {"head", "body", "arm", "leg", "sword", "bow"})
    EXPECT_EQ(viewBoxOf(units / "player" / (std::string(part) + ".svg")),
              viewBoxOf(units / "enemy" / (std::string(part) + ".svg")))
        << part << " differs between the sides";
}

}  // namespace
