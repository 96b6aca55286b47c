#pragma once
// A headless battle world with an in-memory store, and hand-built units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/prefs_store.h"
#include "base/unit_roles.h"
#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "support/world_steps.h"

namespace sltest {

struct BattleWorld : ::testing::Test {
  std::unique_ptr<eng::KvStore> kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs{*kv};
  eng::World w{7};

  BattleWorld() {
    w.echo_log = false;
    w.provide<sl::PrefsStore>(&prefs);
  }

  void frames(int n) { Frames(w, n); }
  void seconds(double s) { Seconds(w, s); }

  // A unit root tagged by its kind, with an animator and a body child carrying the
  // side's health component.
  template <class Health>
  eng::GameObject& unit(std::string_view tag, float health = 100) {
    eng::GameObject& root = w.create(std::string(tag));
    root.set_tag(std::string(tag));
    root.add<eng::Animator>();
    eng::GameObject& body = w.create("body", &root);
    body.set_tag(std::is_same_v<Health, sl::defender> ? "enemy" : "Soldiers");
    body.add<Health>().health = health;
    return root;
  }

  static bool dead(const eng::GameObject& unit) { return unit.get<eng::Animator>()->GetBool("dead"); }
};

}  // namespace sltest
