/*
 * Runs one advert as an ordinary object tree: the builder lays out a canvas with its texts, a
 * countdown and a hidden skip button, then hands their handles to the behaviour on the root. From
 * there Update drives everything, adding real time to `elapsed`, which decides the number shown,
 * when skipping opens and when the card finishes. The button and the back key both go through
 * Skip, and each ending goes through End, which destroys the card and reports the result.
 */
#include "platform/services/advert_card.h"

#include <cmath>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"

namespace eng {

namespace {

// Above every screen of the game, transitions included.
constexpr int kCardSortingOrder = 1000;
// Slack for summed frame times: ten steps of 0.1 can add up to just under 1, and a limit would
// then be met a frame late.
constexpr double kTolerance = 1e-6;

Label& CardText(GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                Vec2 position, float px, Color colour) {
  GameObject& o = parent.world().create(name, &parent);
  RectTransform::place(o, anchor, size, position);
  auto& l = o.add<Label>(text, px, colour);
  l.bold = true;
  return l;
}

}  // namespace

void AdvertCard::Start() { ShowCountdown(); }

void AdvertCard::Update() {
  if (ended_) return;
  elapsed += world().time().unscaled_delta_time;
  if (elapsed + kTolerance >= skip_after)
    if (GameObject* s = world().get(skip); s && !s->active_self()) s->SetActive(true);
  ShowCountdown();
  // Tested before the key, so a frame that reaches the full length counts as Finished even if
  // Escape goes down in it.
  if (elapsed + kTolerance >= length) End(AdvertResult::Finished);
  // The back key skips when skipping is allowed, and does nothing before.
  else if (world().input().key_down(Key::Escape)) Skip();
}

bool AdvertCardShowing(const World& world) { return world.find_first<AdvertCard>() != nullptr; }

void AdvertCard::Skip() {
  if (ended_ || elapsed + kTolerance < skip_after) return;
  End(AdvertResult::Skipped);
}

// `ended_` goes up first, so a later Skip or Update does nothing and the result is reported once.
// The callback is moved into a local because it runs after the object, which owns `on_end`, has
// been given up for destruction.
void AdvertCard::End(AdvertResult result) {
  ended_ = true;
  auto done = std::move(on_end);
  world().destroy(object());
  if (done) done(result);
}

void AdvertCard::ShowCountdown() {
  GameObject* o = world().get(countdown);
  Label* l = o ? o->get<Label>() : nullptr;
  if (!l) return;
  // Rounds up, so 5 shows from the start and 1 through the last second. At 1.9999999 elapsed a
  // plain ceiling of 3.0000001 would show 4; less the tolerance it gives 3.
  int left = int(std::ceil(length - elapsed - kTolerance));
  l->text = std::to_string(left < 0 ? 0 : left);
}

AdvertCard& BuildAdvertCard(World& w, std::string_view placement, bool test_mode, const AdvertCardLook& look,
                            std::function<void(AdvertResult)> on_end) {
  GameObject& root = w.create("advert card");
  auto& canvas = root.add<Canvas>();
  canvas.sorting_order = kCardSortingOrder;
  canvas.modal = true;
  w.set_persistent(root);

  GameObject& shade = w.create("advert shade", &root);
  RectTransform::stretch(shade);
  shade.add<Image>("", look.shade);

  GameObject& frame = w.create("advert frame", &root);
  RectTransform::place(frame, {0.5f, 0.5f}, {1200, 700});
  frame.add<Panel>();
  const Color ink = look.ink;
  bool rewarded = placement == kRewardedPlacement;
  CardText(frame, "advert kind", test_mode ? look.test_kind : look.kind, {0.5f, 0}, {900, 70}, {0, 50}, 44,
           look.kind_ink);
  CardText(frame, "advert title", look.title, {0.5f, 0}, {1000, 130}, {0, 170}, 96, ink);
  CardText(frame, "advert note", rewarded ? look.rewarded_note : look.interstitial_note, {0.5f, 0}, {1000, 90},
           {0, 320}, 48, ink);

  GameObject& count_box = w.create("advert countdown box", &root);
  RectTransform::place(count_box, {1, 0}, {140, 140}, {-40, 40});
  count_box.add<Panel>().border_scale = 0.6f;
  Label& count = CardText(count_box, "advert countdown", "5", {0.5f, 0.5f}, {120, 120}, {0, 0}, 72, ink);

  GameObject& skip_o = w.create("skip advert", &root);
  RectTransform::place(skip_o, {1, 1}, {320, 120}, {-40, -40});
  auto& skip = skip_o.add<Button>(look.skip);
  skip.text_size = 44;
  skip_o.SetActive(false);

  auto& card = root.add<AdvertCard>();
  card.countdown = count.object().handle();
  card.skip = skip_o.handle();
  card.on_end = std::move(on_end);
  ObjectHandle self = root.handle();
  // Holds a handle, not a pointer to the card, so a click that comes once the card is gone finds
  // nothing.
  skip.on_click = [&w, self] {
    if (GameObject* o = w.get(self))
      if (auto* c = o->get<AdvertCard>()) c->Skip();
  };
  return card;
}

}  // namespace eng
