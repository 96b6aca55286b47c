#pragma once
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

// The ears of a scene on its camera: the listener and the stored music and effects levels.
void AddEars(eng::GameObject& camera);
// The menus' music player; every menu scene holds one and the first persists.
void AddMenuMusic(eng::World& w);
// The battle track on the battle camera, following "Music".
void AddBattleMusic(eng::GameObject& camera);
// One row of 460x110 in the reference layout: the music (or sounds) switch and its loudness.
eng::GameObject& SoundSwitch(eng::GameObject& parent, bool music, eng::Vec2 anchor, eng::Vec2 position);
// The music row over the sounds row (460x240).
eng::GameObject& SoundControls(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position);

// The win panel's jingle, played as it opens.
void AddWinJingle(eng::GameObject& win_canvas);
// The loss panel's jingle, and its retry button (full energy, the battle again)
// at the bottom right of `window`.
void AddLossJingleAndRetry(eng::GameObject& loss_canvas, eng::GameObject& window);

}  // namespace sl
