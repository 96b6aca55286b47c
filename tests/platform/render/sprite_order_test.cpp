/*
 * Checks which sprites of a world are collected for drawing and in what order. Sprites are added
 * with chosen layer, order and depth, and the names that collect_sprites returns are compared with
 * the expected list, back to front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

std::vector<std::string> drawn(eng::World& w) {
  std::vector<eng::Sprite*> order;
  eng::collect_sprites(w, order);
  std::vector<std::string> names;
  for (auto* s : order) names.push_back(s->object().name());
  return names;
}

eng::Sprite& add(eng::World& w, const char* name, int layer, int order, float z, eng::GameObject* parent = nullptr) {
  eng::GameObject& o = w.create(name, parent);
  o.transform().set_local_position({0, 0, z});
  // The art path must not be empty, since a sprite without art is left out.
  eng::Sprite& s = o.add<eng::Sprite>("units/player/head.svg");
  s.layer = layer;
  s.order = order;
  return s;
}

TEST(SpriteOrder, LayerThenOrderThenDepthThenCreation) {
  eng::World w;
  add(w, "front_layer", 1, -5, 0);
  add(w, "late_same", 0, 2, 0);
  add(w, "high_order", 0, 3, 0);
  add(w, "near", 0, 2, -1);
  add(w, "far", 0, 2, 5);
  add(w, "background", -10, 100, 0);
  add(w, "first_same", 0, 2, 0);
  // Layer outranks order, so background comes first despite its order of 100. Among those with
  // order 2 the larger z is drawn earlier, and the two at z 0 keep the order they were created in.
  EXPECT_EQ(drawn(w), (std::vector<std::string>{"background", "far", "late_same", "first_same", "near", "high_order",
                                                "front_layer"}));
}

TEST(SpriteOrder, HiddenInactiveDestroyedAndBlankAreNotDrawn) {
  eng::World w;
  add(w, "shown", 0, 0, 0);
  add(w, "hidden", 0, 0, 0).visible = false;
  add(w, "clear", 0, 0, 0).color.a = 0;
  eng::GameObject& parent = w.create("parent");
  add(w, "child_of_inactive", 0, 0, 0, &parent);
  // The child itself stays switched on; its parent alone keeps it from being drawn.
  parent.SetActive(false);
  w.destroy(add(w, "destroyed", 0, 0, 0).object());
  add(w, "no_art", 0, 0, 0).art.clear();
  EXPECT_EQ(drawn(w), (std::vector<std::string>{"shown"}));
}

}  // namespace
