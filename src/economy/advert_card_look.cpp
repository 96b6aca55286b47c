/*
 * Fills a fresh look with fixed English texts and three hex RGB colours and returns it by value,
 * so a caller may change its own copy.
 */
#include "economy/advert_card_look.h"

namespace sl {

eng::AdvertCardLook GameAdvertCardLook() {
  eng::AdvertCardLook look;
  look.kind = "Advert";
  look.test_kind = "Test advert";
  look.title = "Hold the line!";
  look.rewarded_note = "Watch to the end for your reward.";
  look.interstitial_note = "The battle map is on its way.";
  look.skip = "Skip";
  look.shade = eng::Color::rgb(0x14202E);
  look.ink = eng::Color::rgb(0x2A1E14);
  look.kind_ink = eng::Color::rgb(0x8A5A2B);
  return look;
}

}  // namespace sl
