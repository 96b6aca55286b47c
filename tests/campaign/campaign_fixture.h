#pragma once
// The real game's scenes on an in-memory store, stepped headless.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game_session.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"

namespace sltest {

struct CampaignWorld : ::testing::Test {
  sl::GameSession session;
  eng::World* w = nullptr;

  CampaignWorld() {
    session.open_in_memory(3);
    w = &session.world();
    w->echo_log = false;
  }
  sl::PrefsStore& prefs() { return session.prefs(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w->frame();
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  void press_escape() {
    w->input().keys_down.push_back(eng::Key::Escape);
    w->frame();
  }
  template <class T>
  T* find() const {
    return w->find_first<T>();
  }
  eng::GameObject* named(std::string_view name) const { return w->find_by_name(name); }
  bool shown(std::string_view name) const {
    eng::GameObject* o = named(name);
    return o && o->alive();
  }
};

}  // namespace sltest
