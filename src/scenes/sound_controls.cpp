/*
 * Builds the audio side of the scenes: the sound settings, the music sources and the end-of-battle
 * jingles. `SoundControls` stacks two rows made by `SoundSwitch`, each pairing an on/off button
 * with a volume slider. The other functions attach audio components to an object passed in, or to
 * a new one for the menu music. Both music sources are disabled while they are being set up.
 */
#include "scenes/sound_controls.h"

#include <string>

#include "audio/audio_levels.h"
#include "audio/battlesounds.h"
#include "audio/game_clips.h"
#include "audio/musicplayer.h"
#include "audio/playfightmusic.h"
#include "audio/remove_sounds.h"
#include "audio/win_sound.h"
#include "base/tags.h"
#include "platform/audio/audio_source.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

constexpr eng::Vec2 kRowSize{460, 110};
// The music player gives its first track this long before the first pause.
constexpr int kFirstWait = 198;

}  // namespace

// The `music` flag picks the names, the icons, the switch's target and the slider's channel
// together, so both controls in a row act on the same kind of sound.
eng::GameObject& SoundSwitch(eng::GameObject& parent, bool music, eng::Vec2 anchor, eng::Vec2 position) {
  const std::string name = music ? "music" : "sounds";
  eng::GameObject& row = ui::Node(parent, name + " row", anchor, kRowSize, position);
  // Created with no icon and no handler: two child pictures supply the icon, and the handler needs
  // the button's own handle, which exists only after this call.
  eng::Button& button = ui::IconButton(row, name + " switch", "", {0, 0.5f}, {110, 110}, {}, {});
  eng::GameObject& b = button.object();
  auto& on = ui::Picture(b, name + " on", music ? "ui/icons/music.svg" : "ui/icons/sound.svg", {0.5f, 0.5f}, {84, 84});
  auto& off =
      ui::Picture(b, name + " off", music ? "ui/icons/music_off.svg" : "ui/icons/sound_off.svg", {0.5f, 0.5f}, {84, 84});
  // The two pictures lie on the same spot, and `RemoveSounds` gets handles to both. The off
  // picture is hidden below, so the switch is built showing its on state.
  auto& toggle = b.add<RemoveSounds>();
  toggle.music = music;
  toggle.on = on.object().handle();
  toggle.off = off.object().handle();
  off.object().SetActive(false);
  eng::World& w = b.world();
  eng::ObjectHandle h = b.handle();
  // The handler looks the button up again at each click instead of keeping a pointer to the
  // toggle.
  button.on_click = [&w, h] {
    if (auto* o = w.get(h))
      if (auto* t = o->get<RemoveSounds>()) t->Toggle();
  };
  eng::GameObject& level = ui::Node(row, name + " level", {1, 0.5f}, {320, 40});
  level.add<eng::Slider>();
  level.add<ChannelSlider>().channel = music ? eng::AudioChannel::Music : eng::AudioChannel::Effects;
  return row;
}

void AddEars(eng::GameObject& camera) {
  camera.add<eng::AudioListener>();
  camera.add<AudioLevels>();
}

void AddMenuMusic(eng::World& w) {
  eng::GameObject& o = w.create("Music Player");
  o.set_tag(std::string(tags::kMusicPlayer));
  auto& source = o.add<eng::AudioSource>();
  source.set_enabled(false);
  auto& player = o.add<Musicplayer>();
  // This is a plain pointer, not a handle, so the source must stay on this object for as long as
  // the player uses it.
  player._as = &source;
  player.timeToWait = kFirstWait;
  player.menuMusics = {std::string(clip::kMenuMusic), std::string(clip::kMapMusic)};
}

void AddBattleMusic(eng::GameObject& camera) {
  auto& music = camera.add<eng::AudioSource>(std::string(clip::kBattleMusic), Playfightmusic::kVolume, true);
  // Switched off before `play_on_enable` is set, so the setup itself does not start the track;
  // enabling the source later does.
  music.set_enabled(false);
  music.play_on_enable = true;
  camera.add<Playfightmusic>();
}

eng::GameObject& SoundControls(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position) {
  // The height is 2 * 110 + 20 = 240: the music row starts at 0 and the effects row at 130, with a
  // gap of 20.
  eng::GameObject& block = ui::Node(parent, "sound controls", anchor, {kRowSize.x, 2 * kRowSize.y + 20}, position);
  SoundSwitch(block, true, {0.5f, 0}, {0, 0});
  SoundSwitch(block, false, {0.5f, 0}, {0, kRowSize.y + 20});
  return block;
}

void AddWinJingle(eng::GameObject& win_canvas) {
  auto& jingle = win_canvas.add<WinSound>();
  jingle.winSound = std::string(clip::kWin);
  jingle.LooseSound = std::string(clip::kLoss);
}

// The button is placed in `window`, but `Battlesounds` sits on `loss_canvas`, so the handler keeps
// the canvas's handle. A click does nothing if the canvas or the component is gone.
void AddLossJingleAndRetry(eng::GameObject& loss_canvas, eng::GameObject& window) {
  loss_canvas.add<eng::AudioSource>();
  auto& jingle = loss_canvas.add<Battlesounds>();
  jingle.winSound = std::string(clip::kWin);
  jingle.LooseSound = std::string(clip::kLoss);
  eng::World& w = loss_canvas.world();
  eng::ObjectHandle h = loss_canvas.handle();
  ui::TextButton(window, "try again", "Retry", {0.5f, 1}, {370, 120}, {200, -40}, [&w, h] {
    if (auto* o = w.get(h))
      if (auto* b = o->get<Battlesounds>()) b->Reload();
  });
}

}  // namespace sl
