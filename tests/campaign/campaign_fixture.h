/*
 * Gives map and menu tests one setup: a test writes stored keys through prefs(), steps the
 * session's world, then looks objects up by type or name. A name that finds nothing counts as not
 * shown.
 */
#pragma once
// The real game's scenes on an in-memory store, stepped headless.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "support/session_test.h"

namespace sltest {

struct CampaignWorld : SessionTest {
  CampaignWorld() : SessionTest(3) {}
  sl::PrefsStore& prefs() { return session.prefs(); }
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
