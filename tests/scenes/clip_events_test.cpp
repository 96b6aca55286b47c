// Every clip event of every scene and template names an operation that a behaviour
// on the animated object lists: a misspelt name fails here instead of being dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scene_index.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "scenes/arrow_templates.h"
#include "scenes/defensive_archer_templates.h"
#include "scenes/effect_templates.h"
#include "scenes/power_templates.h"
#include "scenes/unit_templates.h"
#include "support/session_test.h"

namespace {

// Climbs from the object to its root and puts each parent's name in front, so a child "body" of
// "unit" gives "unit/body".
std::string PathOf(const eng::GameObject& o) {
  std::string path = o.name();
  for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// "object path: operation" for each event of the world's animators (inactive ones
// too) that no behaviour on its object lists.
std::vector<std::string> UnresolvedEvents(const eng::World& w) {
  std::vector<eng::Animator*> animators;
  // The second argument takes in inactive objects; without it, panels and effects that start
  // hidden would escape the check.
  w.find_all(animators, true);
  std::vector<std::string> out;
  for (const eng::Animator* a : animators)
    for (std::string_view name : a->event_operations())
      if (!a->object().has_operation(name)) out.push_back(PathOf(a->object()) + ": " + std::string(name));
  return out;
}

// Counts events with their repeats, whether or not they resolve. It serves to show that a check
// had something to examine.
size_t EventCount(const eng::World& w) {
  std::vector<eng::Animator*> animators;
  w.find_all(animators, true);
  size_t n = 0;
  for (const eng::Animator* a : animators) n += a->event_operations().size();
  return n;
}

// An empty list gives an empty string, so comparing the result with "" prints each unresolved
// event, one to a line, when the test fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

struct ClipEvents : sltest::SessionTest {
  ClipEvents() : SessionTest(1) {}
};

TEST_F(ClipEvents, EveryScenesEventsResolve) {
  // The loop relies on the scene numbers being consecutive from kMenuScene to kMapScene; a gap
  // would stop it at the has_scene check.
  for (int scene = sl::kMenuScene; scene <= sl::kMapScene; ++scene) {
    ASSERT_TRUE(w->has_scene(scene)) << scene;
    w->load_scene_now(scene);
    w->frame();
    EXPECT_EQ(Joined(UnresolvedEvents(*w)), "") << "scene " << scene;
  }
}

TEST_F(ClipEvents, EveryTemplatesEventsResolve) {
  using sl::Side;
  using sl::UnitKind;
  // Loaded first because the dragon's route is built in this world and its handles would not
  // outlast another load.
  w->load_scene_now(sl::kFirstLevelScene);
  std::vector<eng::Template> templates;
  // Each side adds 3 kinds x 5 levels = 15 units, 2 arrows and 1 archer, so 36 templates for both
  // sides. A new template has to be added here by hand to be covered.
  for (Side side : {Side::Player, Side::Enemy}) {
    for (UnitKind kind : {UnitKind::Swordsman, UnitKind::Bowman, UnitKind::Shieldman})
      for (int level = 0; level < 5; ++level) templates.push_back(sl::UnitTemplate(side, kind, level));
    templates.push_back(sl::ArrowTemplate(side, sl::BowmanArrow(10)));
    templates.push_back(sl::ArrowTemplate(side, sl::DefensiveArrow(-2, 10)));
    templates.push_back(sl::DefensiveArcherTemplate(side, -4.2f));
  }
  templates.push_back(sl::SmokeTemplate());
  std::vector<eng::ObjectHandle> route = sl::BuildDragonRoute(*w);
  for (int level = 0; level < sl::kDragonLevels; ++level) templates.push_back(sl::DragonTemplate(level, route));
  templates.push_back(sl::FireballTemplate());
  templates.push_back(sl::RainArrowTemplate());

  // The scene has clip events of its own, so only a rise above this count proves that the
  // templates brought theirs.
  size_t before = EventCount(*w);
  for (const eng::Template& t : templates) w->instantiate(t, {0, -4.5f, 0});
  EXPECT_GT(EventCount(*w), before) << "the templates' clips were built";
  EXPECT_EQ(Joined(UnresolvedEvents(*w)), "");
}

TEST_F(ClipEvents, AMisspeltNameIsCaught) {
  w->load_scene_now(sl::kFirstLevelScene);
  eng::GameObject& unit = w->instantiate(sl::UnitTemplate(sl::Side::Player, sl::UnitKind::Swordsman, 0), {0, -4.5f, 0});
  // The scene must start with no unresolved event, or the exact comparison at the end would see
  // more than the one planted here.
  ASSERT_TRUE(UnresolvedEvents(*w).empty());
  auto* anim = unit.get<eng::Animator>();
  ASSERT_NE(anim, nullptr);
  eng::Clip cheer{"cheer", 1};
  // The clip never has to play: the check reads the names listed by the animator, so adding the
  // state is enough.
  cheer.event(0.5f, "StirkeCurentAttacker");
  anim->add_state("cheer", cheer);
  EXPECT_EQ(UnresolvedEvents(*w), std::vector<std::string>{PathOf(unit) + ": StirkeCurentAttacker"});
}

}  // namespace
