#pragma once
#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

// The pause panel: resume, retry and quit between the music and sounds switches;
// the match manager opens and closes it.
struct PausePanel {
  eng::ObjectHandle canvas;  // shown and hidden
  eng::ObjectHandle window;  // the framed window that holds the buttons
};

PausePanel BuildPausePanel(eng::World& world, eng::ObjectHandle manager);

}  // namespace sl
