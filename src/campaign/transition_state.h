#pragma once
#include <functional>

namespace eng {
class World;
}

namespace sl {

class TransitionCore;

// Every live transition of the three classes.
void ForEachTransition(const eng::World& world, const std::function<void(TransitionCore&)>& f);
// A cover is playing somewhere: it takes every tap and the back key meanwhile.
bool TransitionRunning(const eng::World& world);
// The menus' way to change screen: `next` of the simple transition, then its flag.
void StartSimpleTransition(eng::World& world, int scene);

}  // namespace sl
