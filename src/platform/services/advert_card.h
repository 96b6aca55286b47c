#pragma once
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/render_types.h"
#include "platform/services/advert_service.h"

namespace eng {

class World;

// The local advert: a full-screen card over everything for `length` seconds of real
// time (it plays on while the game is paused or frozen), with a skip control from
// `skip_after` on. It survives scene loads and removes itself when it ends.
class AdvertCard : public Behaviour {
 public:
  static constexpr double kLength = 5.0;
  static constexpr double kSkipAfter = 2.0;

  double length = kLength;
  double skip_after = kSkipAfter;
  double elapsed = 0;
  ObjectHandle countdown;  // label
  ObjectHandle skip;       // button, shown from skip_after on
  std::function<void(AdvertResult)> on_end;

  void Start() override;
  void Update() override;
  void Skip();

 private:
  void End(AdvertResult result);
  void ShowCountdown();
  bool ended_ = false;
};

// Whether a card is up; while it is, the back key belongs to it.
bool AdvertCardShowing(const World& world);

// What the card says and its colours; the game gives its own. The engine's are plain.
struct AdvertCardLook {
  std::string kind = "Advert";
  std::string test_kind = "Test advert";
  std::string title;
  std::string rewarded_note;      // under the title of a rewarded advert
  std::string interstitial_note;  // under the title of any other
  std::string skip = "Skip";
  Color shade = Color::rgb(0x000000);
  Color ink = Color::rgb(0x000000);
  Color kind_ink = Color::rgb(0x000000);
};

// Builds the card as a persistent, modal canvas; `test_mode` marks it as a test advert.
AdvertCard& BuildAdvertCard(World& world, std::string_view placement, bool test_mode, const AdvertCardLook& look,
                            std::function<void(AdvertResult)> on_end);

}  // namespace eng
