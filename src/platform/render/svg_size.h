#pragma once
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace eng {

// The drawn size of an SVG document in pixels: the root's width and height,
// else its viewBox. Read from the text alone, so a cached raster needs no parse.
std::optional<Vec2> svg_size(std::string_view document);

}  // namespace eng
