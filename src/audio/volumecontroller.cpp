/*
 * Loads the stored volume into the slider once, then saves the slider's value every frame.
 */
#include "audio/volumecontroller.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

void Volumecontroller::Start() {
  slider = object().get<eng::Slider>();
  // This has to precede the first Update, which would otherwise overwrite the stored volume with
  // the slider's initial value.
  if (PrefsStore* prefs = world().service<PrefsStore>(); prefs && slider) slider->value = prefs->GetFloat(keys::kVolume);
}

void Volumecontroller::Update() {
  PrefsStore* prefs = world().service<PrefsStore>();
  if (!prefs || !slider) return;
  prefs->SetFloat(keys::kVolume, slider->value);
  slider->value = prefs->GetFloat(keys::kVolume);
}

}  // namespace sl
