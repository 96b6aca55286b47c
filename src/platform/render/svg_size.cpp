#include "platform/render/svg_size.h"

#include <cstdlib>
#include <string>

namespace eng {

namespace {

// The value of attribute `name` inside one tag, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (starts && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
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
  std::string s(v);
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || f <= 0) return std::nullopt;
  return f;
}

}  // namespace

std::optional<Vec2> svg_size(std::string_view doc) {
  size_t open = doc.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = doc.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = doc.substr(open, close - open);
  auto w = length(attribute(tag, "width"));
  auto h = length(attribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  std::string box(attribute(tag, "viewBox"));
  float v[4];
  const char* p = box.c_str();
  for (float& x : v) {
    char* end = nullptr;
    x = std::strtof(p, &end);
    if (end == p) return std::nullopt;
    p = end;
    while (*p == ',' || *p == ' ') ++p;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return Vec2{v[2], v[3]};
}

}  // namespace eng
