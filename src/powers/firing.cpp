/*
 * Lights the dragon's flame for enemies in the trigger and plays its roars. The list touching_
 * holds the enemy bodies inside: trigger events add and remove them, Update drops those the world
 * no longer finds, and either kind of departure goes through Left, which starts the countdown to
 * put the flame out. ChangeSound redraws the roar index, which Update passes to the audio source
 * and FireSound plays.
 */
#include "powers/firing.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "powers/fired.h"

namespace sl {

void Firing::Awake() { _as = object().get<eng::AudioSource>(); }

void Firing::Start() {
  animator = object().get_in_parent<eng::Animator>();
  StartSequence(ChangeSound());
}

void Firing::Update() {
  // Bodies removed while inside never report leaving.
  for (size_t i = 0; i < touching_.size();) {
    if (world().get(touching_[i])) {
      ++i;
      continue;
    }
    // The next entry slides into place i, so i is not advanced.
    touching_.erase(touching_.begin() + long(i));
    Left(nullptr);
  }
  Play();
  if (_as && soundIndexe >= 0 && soundIndexe < int(dragonRoaor.size())) _as->set_clip(dragonRoaor[size_t(soundIndexe)]);
}

void Firing::OnTriggerEnter(eng::GameObject& other) {
  if (!other.compare_tag(tags::kEnemy)) return;
  // One entry per body, so a departure counts once. Enemies above the mouth are listed too, and
  // their leaving also reaches Left.
  if (std::find(touching_.begin(), touching_.end(), other.handle()) == touching_.end())
    touching_.push_back(other.handle());
  // Only what lies below the dragon's mouth.
  if (other.transform().position().y >= transform().position().y) return;
  if (animator) animator->SetBool("Firing", true);
  if (eng::GameObject* flame = world().get(Fire)) flame->SetActive(true);
}

void Firing::OnTriggerExit(eng::GameObject& other) {
  if (!other.compare_tag(tags::kEnemy)) return;
  auto it = std::find(touching_.begin(), touching_.end(), other.handle());
  // Already counted as gone.
  if (it == touching_.end()) return;
  touching_.erase(it);
  Left(&other);
}

void Firing::Left(eng::GameObject* enemy) {
  // Each departure starts its own countdown, and a new arrival does not cancel it: an enemy
  // leaving at 1 s puts the flame out at 4.5 s even if another entered at 2 s.
  StartSequence(StopFirng());
  if (!enemy || enemy->destroyed()) return;
  // Also one that is not burning yet: it leaves the flame alight. One already
  // burning burns on as it was.
  if (auto* burn = enemy->get_in_children<Fired>(true)) burn->object().SetActive(true);
}

void Firing::Play() {
  const auto* prefs = world().service<PrefsStore>();
  // A stored 0 means sounds are on; without a store they are off.
  play = prefs && prefs->GetInt(keys::kSounds) == 0;
}

void Firing::FireSound() {
  if (!play || dragonRoaor.empty()) return;
  eng::Vec3 at = transform().position();
  if (eng::Camera* camera = eng::main_camera(world())) at = camera->transform().position();
  // The clamp keeps the index inside the list: with 3 clips, an index of 5 plays clip 2.
  eng::PlayClipAtPoint(world(), dragonRoaor[size_t(std::clamp(soundIndexe, 0, int(dragonRoaor.size()) - 1))], at, vol);
  if (_as) _as->set_volume(_as->volume() - world().time().delta_time);
}

eng::Sequence Firing::ChangeSound() {
  for (;;) {
    co_await eng::WaitForSeconds(kRoarChangeSeconds);
    if (!dragonRoaor.empty()) soundIndexe = world().random().range_int(0, int(dragonRoaor.size()));
  }
}

eng::Sequence Firing::StopFirng() {
  co_await eng::WaitForSecondsRealtime(kFlameOutSeconds);
  if (animator) animator->SetBool("Firing", false);
  if (eng::GameObject* flame = world().get(Fire)) flame->SetActive(false);
}

}  // namespace sl
