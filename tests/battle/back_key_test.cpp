// The back key and a lost focus in the real level-1 battle.
#include <gtest/gtest.h>

#include "base/hud_text.h"
#include "base/tags.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "campaign/transition_state.h"
#include "platform/core/world.h"
#include "scenes/transition_templates.h"
#include "support/session_test.h"

namespace {

struct BattleBack : sltest::SessionTest {
  BattleBack() : SessionTest(4) {}

  // Each test starts 30 frames into the battle, once the scene has had time to settle.
  void SetUp() override {
    w->load_scene_now(1);
    frames(30);
  }
  void escape() {
    w->input().keys_down.push_back(eng::Key::Escape);
    w->frame();
  }
  void lose_focus() {
    w->input().focus_lost = true;
    w->frame();
  }
  // A missing object and one that is not alive both count as not shown, so a closed panel may be
  // destroyed or just switched off.
  bool shown(const char* name) {
    eng::GameObject* o = w->find_by_name(name);
    return o && o->alive();
  }
};

TEST_F(BattleBack, EscapePausesAndResumes) {
  escape();
  EXPECT_TRUE(shown("pause panel"));
  EXPECT_EQ(w->time_scale(), 0);
  // Time stands still here, so the key has to be handled in frames where no game time passes.
  escape();
  EXPECT_FALSE(shown("pause panel"));
  EXPECT_EQ(w->time_scale(), 1);
}

TEST_F(BattleBack, LostFocusPausesOnlyARunningBattle) {
  lose_focus();
  EXPECT_TRUE(shown("pause panel"));
  lose_focus();  // never a resume
  EXPECT_TRUE(shown("pause panel"));
  EXPECT_EQ(w->time_scale(), 0);
}

TEST_F(BattleBack, EscapeClosesAnOpenShopAndResumes) {
  auto* manager = w->find_first<sl::ScroptsManager>();
  ASSERT_TRUE(sl::OpenShopPanel(*w, w->find_with_tag(sl::tags::kCoinsPanel)->handle()));
  // Time is stopped by hand, as the battle would be behind a shop, so the 1 expected at the end
  // proves a resume.
  w->set_time_scale(0);
  frames(1);
  lose_focus();
  // The battle is already halted by the shop, so losing focus must not stack the pause panel on
  // it.
  EXPECT_FALSE(shown("pause panel"));
  escape();
  EXPECT_FALSE(shown("Coin shop canvas"));
  EXPECT_FALSE(shown("pause panel"));
  EXPECT_EQ(w->time_scale(), 1);
  (void)manager;
}

TEST_F(BattleBack, OnTheEndPanelEscapeContinuesAndNeverPauses) {
  auto* tower = w->find_first<sl::Gtower>();
  ASSERT_NE(w->get(tower->winCanvas), nullptr);
  w->get(tower->winCanvas)->SetActive(true);
  w->set_time_scale(0);  // the freeze after a win
  frames(1);
  lose_focus();
  EXPECT_FALSE(shown("pause panel"));
  escape();
  EXPECT_FALSE(shown("pause panel"));
  // Leaves room for the move to scene 16, which does not happen within the key's own frame.
  frames(200);
  EXPECT_EQ(w->active_scene(), 16);
}

TEST_F(BattleBack, ARunningCoverTakesTheKey) {
  sl::SimpleTransition(*w);
  w->flush_awake();
  sl::StartSimpleTransition(*w, 16);
  frames(1);
  // Without this check the test could pass with no cover running at all.
  ASSERT_TRUE(sl::TransitionRunning(*w));
  escape();
  EXPECT_FALSE(shown("pause panel"));
}

}  // namespace
