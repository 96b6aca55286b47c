#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace sl {

// The two persistent covers. Every scene that leads elsewhere places them; the
// first of each survives every load and later copies remove themselves.
// The simple cover: a curtain that drops, loads `next` and lifts.
eng::GameObject& SimpleTransition(eng::World& world);
// The cloud cover of the battle start: clouds close in, the level loads, they part.
eng::GameObject& CloudTransition(eng::World& world);

}  // namespace sl
