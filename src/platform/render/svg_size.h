#pragma once
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace eng {

// The drawn size of an SVG document in pixels: the root's width and height,
// else its viewBox. Read from the text alone, so a cached raster needs no parse.
std::optional<Vec2> svg_size(std::string_view document);

// True when the document draws nothing but one plain rectangle over its whole
// canvas: one colour everywhere, which a tiny raster shows as well as a huge one.
bool svg_is_flat(std::string_view document);

}  // namespace eng
