/*
 * Plays the end-of-battle jingles at full volume through the camera, and silences the battle track
 * when the win panel starts.
 */
#include "audio/win_sound.h"

#include "audio/play_effect.h"
#include "audio/playfightmusic.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace sl {

namespace {
constexpr float kJingleVolume = 1;
}

void StopBattleMusic(eng::World& world) {
  eng::Camera* camera = eng::main_camera(world);
  if (!camera) return;
  if (auto* music = camera->object().get<eng::AudioSource>()) music->set_enabled(false);
  // The behaviour has to stop along with the source: its Update switches the source back on while
  // music is enabled.
  if (auto* fight = camera->object().get<Playfightmusic>()) fight->enabled = false;
}

void WinSound::Start() {
  PlayWinSound();
  StopBattleMusic(world());
}

// The jingles play whatever "Sounds" says.
void WinSound::PlayWinSound() { PlayAtCamera(world(), winSound, kJingleVolume); }
void WinSound::PlayLooseSound() { PlayAtCamera(world(), LooseSound, kJingleVolume); }

}  // namespace sl
