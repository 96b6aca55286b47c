/*
 * Builds two screen covers, each a canvas root with an invisible tap blocker, its CoverArt pieces
 * and an animator. The idle clip keeps the pieces out of sight until the kTransitioning flag
 * starts the cover clip, which closes, fires its load event while closed and opens again. Clips
 * reach the pieces by child name and call handlers by event name. Both are plain strings, so
 * renaming one side alone breaks the link without a compile error.
 */
#include "scenes/transition_templates.h"

#include <string>

#include "base/tags.h"
#include "campaign/cover_art.h"
#include "campaign/sing.h"
#include "campaign/singelton.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::PoseProperty;

constexpr int kHiddenOrder = -57;

GameObject& Root(eng::World& w, const char* name, std::string_view tag) {
  GameObject& root = w.create(name);
  root.set_tag(std::string(tag));
  root.add<eng::Canvas>().sorting_order = kHiddenOrder;
  return root;
}

// While the cover plays it takes every tap on the screen.
void Blocker(GameObject& root) {
  GameObject& b = root.world().create("blocker", &root);
  eng::RectTransform::stretch(b);
  // Alpha 0 keeps it unseen, yet as a modal raycast target it still catches the taps.
  auto& img = b.add<eng::Image>("", eng::Color::rgb(0x000000, 0));
  img.modal = true;
  img.raycast_target = true;
  b.SetActive(false);
}

CoverArt& Piece(GameObject& parent, const char* name, std::string art, eng::Color colour) {
  GameObject& o = parent.world().create(name, &parent);
  return o.add<CoverArt>(std::move(art), colour);
}

void Wire(eng::Animator& anim, eng::Clip idle, eng::Clip cover) {
  anim.real_time = true;  // it runs while a battle is frozen or paused
  idle.loop = true;
  anim.add_state(std::string(kIdleState), std::move(idle));
  anim.add_state("cover", std::move(cover));
  // The flag has to be false again when the cover clip hands back to idle, or this transition
  // starts the cover a second time.
  anim.add_transition({std::string(kIdleState), "cover", {{std::string(kTransitioning), true}}, 0, false});
  // The return tests no flag, so clearing kTransitioning in mid cover does not cut the clip short.
  anim.add_transition({"cover", std::string(kIdleState), {}, 0, true});
}

}  // namespace

GameObject& SimpleTransition(eng::World& w) {
  GameObject& root = Root(w, "simple transition", tags::kSimpleTransition);
  Blocker(root);
  // A wooden curtain the height of the screen, with a gold hem and the player's crest.
  CoverArt& curtain = Piece(root, "curtain", "", eng::Color::rgb(0x5E3B1B));
  eng::RectTransform::place(curtain.object(), {0.5f, 0.5f}, {4000, 1080});
  // Seams between the planks.
  for (int i = 1; i < 6; ++i) {
    // Seams lie at sixths of the height: i = 1 gives 180 of 1080 and i = 5 gives 900, so five
    // seams mark six planks.
    CoverArt& seam = Piece(curtain.object(), "curtain seam", "", eng::Color::rgb(0x3E2612));
    eng::RectTransform::place(seam.object(), {0.5f, float(i) / 6}, {4000, 8});
  }
  // Seams, hem and crest are children of the curtain, so its one PositionY track moves them all.
  CoverArt& hem = Piece(curtain.object(), "curtain hem", "", eng::Color::rgb(0xF2B632));
  eng::RectTransform::place(hem.object(), {0.5f, 1}, {4000, 30}, {}, eng::Vec2{0.5f, 0});
  CoverArt& crest = Piece(curtain.object(), "curtain crest", "ui/icons/shield.svg", {});
  eng::RectTransform::place(crest.object(), {0.5f, 0.5f}, {320, 320});
  // The curtain's lower edge is then at -1140 + 540 = -600 and the hem's at -570, 30 units above
  // the screen's top at -540.
  constexpr float kUp = -1140;  // fully above the screen, hem included
  curtain.object().transform().set_local_y(kUp);

  eng::Clip idle{"idle", 1};
  idle.track("curtain", PoseProperty::PositionY, {{0, kUp}}).track("blocker", PoseProperty::Active, {{0, 0}});
  eng::Clip cover{"cover", 1.0f};
  // The curtain is down from 0.35 to 0.6, so the load event at 0.36 falls behind it; the lift ends
  // at 0.95, before the last events at 1.0.
  cover.track("curtain", PoseProperty::PositionY, {{0, kUp}, {0.35f, 0}, {0.6f, 0}, {0.95f, kUp}})
      .track("blocker", PoseProperty::Active, {{0, 1}})
      .event(0, "Updatecanvas")
      .event(0.36f, "loadwhatsNext")
      .event(0.45f, "Setbool")
      .event(1.0f, "SetSecondbool")
      .event(1.0f, "UnUpdatecanvas");
  Wire(root.add<eng::Animator>(), std::move(idle), std::move(cover));
  root.add<Singelton>();
  return root;
}

GameObject& CloudTransition(eng::World& w) {
  GameObject& root = Root(w, "cloud transition", tags::kTransitionCloud);
  Blocker(root);
  // A pale sky that fills in behind the clouds as they meet, so no gap shows.
  CoverArt& fog = Piece(root, "fog", "", eng::Color::rgb(0xEAF3FA));
  eng::RectTransform::stretch(fog.object());
  fog.object().transform().local_scale = {0, 0, 1};
  struct Cloud {
    const char* name;
    float x, y;
    bool left;
  };
  const Cloud clouds[] = {{"cloud left high", -560, -290, true},  {"cloud left low", -660, 290, true},
                          {"cloud left mid", -240, 10, true},     {"cloud right high", 560, -270, false},
                          {"cloud right low", 660, 300, false},   {"cloud right mid", 250, 30, false}};
  constexpr float kAway = 2700;
  eng::Clip idle{"idle", 1};
  eng::Clip cover{"cover", 1.6f};
  idle.track("blocker", PoseProperty::Active, {{0, 0}})
      .track("fog", PoseProperty::ScaleX, {{0, 0}})
      .track("fog", PoseProperty::ScaleY, {{0, 0}});
  cover.track("blocker", PoseProperty::Active, {{0, 1}})
      .track("fog", PoseProperty::ScaleX, {{0, 0}, {0.3f, 0}, {0.55f, 1}, {0.95f, 1}, {1.25f, 0}})
      .track("fog", PoseProperty::ScaleY, {{0, 0}, {0.3f, 0}, {0.55f, 1}, {0.95f, 1}, {1.25f, 0}});
  for (const Cloud& c : clouds) {
    CoverArt& piece = Piece(root, c.name, "effects/cloud.svg", {});
    eng::RectTransform::place(piece.object(), {0.5f, 0.5f}, {1600, 800}, {c.x, c.y});
    // Half a cloud is 800 wide, so its inner edge waits at least 2700 - 800 = 1900 from the
    // middle, past the screen's half width of 960.
    float away = c.left ? -kAway : kAway;
    piece.object().transform().set_local_x(away);
    idle.track(c.name, PoseProperty::PositionX, {{0, away}});
    // Clouds and fog are both fully in from 0.55 to 0.95, which puts the load at 0.6 and Setbool
    // at 0.7 behind a full cover.
    cover.track(c.name, PoseProperty::PositionX, {{0, away}, {0.55f, 0}, {0.95f, 0}, {1.5f, away}});
  }
  cover.event(0, "Updatecanvas")
      .event(0.6f, "loadlevel")
      .event(0.7f, "Setbool")
      .event(1.6f, "SetSecondbool")
      .event(1.6f, "UnUpdatecanvas");
  Wire(root.add<eng::Animator>(), std::move(idle), std::move(cover));
  root.add<Sing>();
  return root;
}

}  // namespace sl
