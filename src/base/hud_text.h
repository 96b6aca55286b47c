#pragma once
#include <string_view>

#include "platform/core/handle.h"
#include "platform/render/render_types.h"

namespace eng {
class World;
}

namespace sl {

// The battle behaviours' view of the battle screen: a text element, slider or panel
// is held as the handle of the object that carries it.
inline constexpr eng::Color kRed = eng::Color::rgb(0xFF0000);
inline constexpr eng::Color kWhite = eng::Color::rgb(0xFFFFFF);

// "" when the object or its label is gone.
std::string_view ReadLabelText(const eng::World& world, eng::ObjectHandle label);
void WriteLabelText(eng::World& world, eng::ObjectHandle label, std::string_view text);
void WriteLabelNumber(eng::World& world, eng::ObjectHandle label, int number);
void TintLabel(eng::World& world, eng::ObjectHandle label, eng::Color colour);

// The shop panel's canvas on (the tagged panel stays active so it can be found; its
// canvas is shown); false when there is no panel to show.
bool OpenShopPanel(eng::World& world, eng::ObjectHandle panel);

// A unit button's highlight line on or off: its sprite's drawing when it is world
// art, else the object itself (a picture of the battle screen).
void ShowHighlight(eng::World& world, eng::ObjectHandle line, bool visible);

}  // namespace sl
