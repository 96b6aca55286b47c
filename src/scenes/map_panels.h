#pragma once
#include "platform/core/handle.h"
#include "scenes/map_actions.h"

namespace eng {
class GameObject;
}

namespace sl {

// The map's settings (volume and mute, music and sounds, credits, erase, quit)
// with its button, top right, and the credits and erase panels it opens. The
// panels go over everything of the screen and are built hidden.
struct MapPanels {
  eng::ObjectHandle settings, credits, erase;  // the roots shown and hidden
  eng::ObjectHandle slider;                    // the volume slider
  eng::ObjectHandle mute;                      // the muted icon over the sound button
};

MapPanels BuildMapPanels(eng::GameObject& screen, const MapActions& actions);

}  // namespace sl
