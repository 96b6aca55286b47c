/*
 * Answers two questions about an SVG by scanning its text: how large it is drawn, and whether it
 * is a single plain rectangle. Small helpers pull attributes, lengths and the viewBox out of one
 * tag, given as the text from `<` up to its `>`. The flatness test needs the size first, to check
 * that the rectangle fills the canvas. It leans towards "no": markup it does not recognise makes
 * the document not flat.
 */
#include "platform/render/svg_size.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace {

// The value of attribute `name` inside one tag, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must follow white space, so looking for `width` does not stop at `stroke-width`.
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (starts && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        size_t end = tag.find(tag[q], q + 1);
        if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    at = eq;
  }
  return {};
}

// A length in pixels; percentages and empty values do not count.
std::optional<float> length(std::string_view v) {
  if (v.empty() || v.find('%') != std::string_view::npos) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise. It stops at the first
  // character that is not part of the number, so "120px" gives 120.
  std::string s(v);
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || f <= 0) return std::nullopt;
  return f;
}

// The tag's attribute names, in order.
std::vector<std::string_view> attribute_names(std::string_view tag) {
  std::vector<std::string_view> names;
  size_t at = tag.find_first_of(" \t\r\n");
  while (at != std::string_view::npos) {
    // Skipping the slash as well keeps the end of a self-closing tag from being taken for a name.
    at = tag.find_first_not_of(" \t\r\n/", at);
    if (at == std::string_view::npos) break;
    size_t eq = tag.find('=', at);
    if (eq == std::string_view::npos) break;
    std::string_view name = tag.substr(at, eq - at);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n' || name.back() == '\r'))
      name.remove_suffix(1);
    names.push_back(name);
    size_t q = tag.find_first_of("\"'", eq);
    if (q == std::string_view::npos) break;
    size_t end = tag.find(tag[q], q + 1);
    if (end == std::string_view::npos) break;
    // Continues after the closing quote, so words and equals signs inside a value are not read as
    // attributes.
    at = end + 1;
  }
  return names;
}

// The root's viewBox: x, y, width, height.
std::optional<std::array<float, 4>> view_box(std::string_view tag) {
  std::string box(attribute(tag, "viewBox"));
  std::array<float, 4> v;
  const char* p = box.c_str();
  for (float& x : v) {
    char* end = nullptr;
    // Four numbers split by commas or spaces are needed: "0 0 24 24" is read, while "0,0,24" gives
    // nothing.
    x = std::strtof(p, &end);
    if (end == p) return std::nullopt;
    p = end;
    while (*p == ',' || *p == ' ') ++p;
  }
  return v;
}

bool is_zero_length(std::string_view v) { return v.empty() || v == "0"; }

}  // namespace

bool svg_is_flat(std::string_view doc) {
  auto size = svg_size(doc);
  if (!size) return false;
  int rects = 0;
  size_t at = 0;
  while ((at = doc.find('<', at)) != std::string_view::npos) {
    if (doc.substr(at, 4) == "<!--") {
      // Comments are skipped whole, since they may contain tags that are not drawn.
      at = doc.find("-->", at);
      if (at == std::string_view::npos) return false;
      continue;
    }
    size_t close = doc.find('>', at);
    if (close == std::string_view::npos) return false;
    std::string_view tag = doc.substr(at, close - at);
    at = close;
    if (tag.starts_with("<?") || tag.starts_with("</svg")) continue;
    if (tag.starts_with("<svg") && rects == 0) {
      auto box = view_box(tag);
      // A viewBox that is present but unreadable, or that starts away from the origin, shifts the
      // canvas under the rectangle, so the document is not flat.
      if (!attribute(tag, "viewBox").empty() && (!box || (*box)[0] != 0 || (*box)[1] != 0)) return false;
      continue;  // a canvas at the origin
    }
    // Another element or a second rectangle ends the test. So does a separate `</rect>`, which
    // means only the self-closing form passes.
    if (!tag.starts_with("<rect") || ++rects > 1) return false;
    // Other attributes, such as opacity, rounded corners or a transform, could make the result
    // more than one even colour.
    for (std::string_view name : attribute_names(tag))
      if (name != "x" && name != "y" && name != "width" && name != "height" && name != "fill") return false;
    std::string_view fill = attribute(tag, "fill");
    if (fill.empty() || fill.starts_with("url") || fill == "none") return false;
    if (!is_zero_length(attribute(tag, "x")) || !is_zero_length(attribute(tag, "y"))) return false;
    for (auto [name, full] : {std::pair{"width", size->x}, std::pair{"height", size->y}}) {
      std::string_view v = attribute(tag, name);
      // In a document 64 wide, "64", "64px" and "100%" all pass.
      if (v != "100%" && length(v) != full) return false;
    }
  }
  return rects == 1;
}

std::optional<Vec2> svg_size(std::string_view doc) {
  size_t open = doc.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = doc.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = doc.substr(open, close - open);
  auto w = length(attribute(tag, "width"));
  auto h = length(attribute(tag, "height"));
  // Both are needed. With one missing or given as a percentage, the viewBox decides:
  // `width="100%"` with "0 0 24 24" gives 24 x 24.
  if (w && h) return Vec2{*w, *h};
  auto v = view_box(tag);
  if (!v || (*v)[2] <= 0 || (*v)[3] <= 0) return std::nullopt;
  return Vec2{(*v)[2], (*v)[3]};
}

}  // namespace eng
