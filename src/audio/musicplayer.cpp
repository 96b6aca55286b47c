#include "audio/musicplayer.h"

#include <vector>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

namespace {
// The tracks' own lengths as the player gives them time; a track shorter than its
// time loops on until the pause.
constexpr int kFirstTrackSeconds = 198;
constexpr int kSecondTrackSeconds = 223;
constexpr double kPauseSeconds = 2;
}  // namespace

void Musicplayer::Awake() {
  std::vector<Musicplayer*> players;
  world().find_all(players, true);
  int active = 0;
  for (Musicplayer* p : players)
    if (p->object().alive()) ++active;
  if (active >= 2) {
    world().destroy(object());
    return;
  }
  // A player switched off on the way to a battle never plays again: this one takes over.
  for (Musicplayer* p : players)
    if (p != this && !p->object().alive()) world().destroy(p->object());
  world().set_persistent(object());
  _as = object().get<eng::AudioSource>();
}

void Musicplayer::Start() {
  if (!_as) _as = object().get<eng::AudioSource>();
  // The first track starts at the stored setting, not at full level for a frame.
  Update();
  changeClip();
}

void Musicplayer::changeClip() {
  // With no tracks there is nothing to play, and no loop to spin.
  if (!_as || menuMusics.empty()) return;
  StartSequence(Tracks());
}

eng::Sequence Musicplayer::Tracks() {
  for (;;) {
    if (!_as || menuMusics.empty()) co_return;
    _as->set_enabled(true);
    const int chosen = world().random().range_int(0, int(menuMusics.size()));
    _as->loop = true;
    _as->set_clip(menuMusics[size_t(chosen)]);
    _as->Play();
    if (chosen == 0) timeToWait = kFirstTrackSeconds;
    if (chosen == 1) timeToWait = kSecondTrackSeconds;
    co_await eng::WaitForSecondsRealtime(timeToWait);
    _as->set_enabled(false);
    co_await eng::WaitForSecondsRealtime(kPauseSeconds);
  }
}

void Musicplayer::Update() {
  const PrefsStore* prefs = world().service<PrefsStore>();
  play = prefs && prefs->GetInt(keys::kMusic) == 0;
  if (_as) _as->set_volume(play ? volume : 0.0f);
}

}  // namespace sl
