#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

// The battle behaviours' view of the labels and sliders of the battle screen: a text
// element or slider is held as the handle of the object that carries it.
struct Colour {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Colour&) const = default;
};
inline constexpr Colour kRed{255, 0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255, 255};

// "" when the object or its label is gone.
std::string_view ReadLabelText(const eng::World& world, eng::ObjectHandle label);
void WriteLabelText(eng::World& world, eng::ObjectHandle label, std::string_view text);
void WriteLabelNumber(eng::World& world, eng::ObjectHandle label, int number);
void TintLabel(eng::World& world, eng::ObjectHandle label, Colour colour);

// The shop panel's canvas on; false when there is no panel to show.
bool OpenShopPanel(eng::World& world, eng::ObjectHandle panel);

}  // namespace sl
