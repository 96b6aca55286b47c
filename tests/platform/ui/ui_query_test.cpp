/*
 * Checks the lookups that turn an object's name into a point to tap or a text to read. When
 * several objects share a name the one on the higher canvas wins, inactive ones are passed over,
 * and an empty result means nothing fits. Points come back in output pixels, ready to be used as
 * pointer input.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_query.h"
#include "ui_fixture.h"

namespace {

using eng::Vec2;
using eng::ui::TapPoint;
using eng::ui::TextOf;
using uitest::element;

void expect_at(std::optional<Vec2> got, Vec2 want) {
  // ASSERT leaves this helper on an empty result, before it is dereferenced.
  ASSERT_TRUE(got);
  EXPECT_NEAR(got->x, want.x, 0.01f);
  EXPECT_NEAR(got->y, want.y, 0.01f);
}

TEST(UiQuery, TapPointAndTextOfPickTheTopmostActive) {
  eng::World w;
  w.viewport() = {2560, 1440};
  eng::GameObject& top = uitest::canvas(w, 5, "Top");
  eng::GameObject& low = uitest::canvas(w, 0, "Low");
  auto& near = element<eng::Button>(w, top, "Play", {1000, 100}, {200, 100}, "Play now");
  element<eng::Button>(w, low, "Play", {100, 100}, {200, 100}, "Play later");
  element<eng::Label>(w, low, "Coins", {0, 0}, {10, 10}, "12");
  element<eng::Label>(w, top, "Coins", {0, 0}, {10, 10}, "40");
  auto& icon_only = element<eng::Button>(w, top, "Shop", {0, 300}, {100, 100});
  // The button has no text of its own, so TextOf must find the words in the label beneath it.
  element<eng::Label>(w, icon_only.object(), "caption", {0, 0}, {100, 100}, "Shop");

  // The scale is 4/3, so the upper Play button's centre (1100, 150) is expected near (1466.67,
  // 200).
  const float s = 1440 / 1080.0f;
  expect_at(TapPoint(w, "Play"), {1100 * s, 150 * s});
  EXPECT_EQ(TextOf(w, "Play"), "Play now");
  EXPECT_EQ(TextOf(w, "Coins"), "40");
  EXPECT_EQ(TextOf(w, "Shop"), "Shop");
  EXPECT_FALSE(TapPoint(w, "Coins")) << "a label takes no taps";

  // Only the upper pair is hidden, so the lookups must move on to the lower canvas instead of
  // giving up at the first match.
  near.object().SetActive(false);
  top.find_child("Coins")->SetActive(false);
  expect_at(TapPoint(w, "Play"), {200 * s, 150 * s});
  EXPECT_EQ(TextOf(w, "Play"), "Play later");
  EXPECT_EQ(TextOf(w, "Coins"), "12");
  // The objects on this canvas are still active themselves, but an inactive parent takes them out
  // of the search.
  low.SetActive(false);
  EXPECT_FALSE(TapPoint(w, "Play"));
  EXPECT_FALSE(TextOf(w, "Coins"));
}

TEST(UiQuery, TapPointFallsBackToAWorldColliderThroughTheCamera) {
  eng::World w;
  w.create("cam").add<eng::Camera>().half_height = 5;
  eng::GameObject& column = w.create("DeployColumn");
  column.transform().set_local_position({-2.5f, 2.5f, 0});
  eng::Collider::Box(column, {1, 1});
  w.create("NoCollider");
  // 1080 pixels over 10 units is 108 a unit. World y points up and screen y down, so 2.5 units up
  // is 270 pixels nearer the top, giving (690, 270).
  expect_at(TapPoint(w, "DeployColumn"), {960 - 2.5f * 108, 540 - 2.5f * 108});
  EXPECT_FALSE(TapPoint(w, "NoCollider"));
  EXPECT_FALSE(TapPoint(w, "Nobody"));
}

}  // namespace
