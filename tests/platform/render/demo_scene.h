/*
 * Fills a world with a fixed battle scene: a camera, background and towers, three rows of facing
 * units, an arrow and a canvas of interface elements. build() is the entry point; it places
 * scenery through scenery() and soldiers through unit(), which assembles each one from part()
 * calls as a tree of objects. Draw order comes from the layer and order numbers set here, not from
 * the order of the calls. Tests look up some of these objects by name or art path, so a rename
 * here can break them.
 */
#pragma once
// A small battle-looking scene built from the real art, for drawing tests.
#include <string>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"

namespace demo {

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using eng::World;

// Pivots come in as pixels of the art's own box and are turned into fractions: {20, 38} in a {40,
// 44} box gives about (0.5, 0.86). The pivot is the point that sits at `at` and that the piece
// turns around, such as a shoulder.
inline Sprite& part(World& w, GameObject& parent, const std::string& file, Vec2 at, Vec2 pivot_px, Vec2 box_px,
                    int order, float angle = 0, bool far = false) {
  GameObject& o = w.create(file, &parent);
  o.transform().set_local_position({at.x, at.y, 0});
  o.transform().local_rotation = eng::Quat::from_euler_z(angle);
  Sprite& s = o.add<Sprite>(file, Vec2{}, Vec2{pivot_px.x / box_px.x, pivot_px.y / box_px.y});
  s.order = order;
  if (far) s.color = {190, 190, 190, 255};
  return s;
}

// A swordsman or shield-man of one side, from the art's part rig; `depth`
// orders whole units against each other.
inline GameObject& unit(World& w, bool player, Vec3 at, float scale, int depth, bool shield = false) {
  std::string side = player ? "units/player/" : "units/enemy/";
  GameObject& root = w.create(player ? "Swordman" : "Apposwordman");
  root.transform().set_local_position(at);
  // Enemies are mirrored by a negative x scale, so the offsets and angles below serve both sides.
  root.transform().local_scale = {player ? scale : -scale, scale, 1};
  // Each depth gets 16 order numbers and a unit uses offsets 0 to 9, so depth 1 takes 16 to 25 and
  // depth 2 takes 32 to 41. An offset of 16 or more would mix the parts of neighbouring depths.
  int base = depth * 16;
  part(w, root, side + "leg.svg", {-0.03f, 0.36f}, {10, 4}, {24, 40}, base + 1, 20, true);
  part(w, root, side + "leg.svg", {0.03f, 0.36f}, {10, 4}, {24, 40}, base + 2, -15);
  Sprite& body = part(w, root, side + "body.svg", {0, 0.36f}, {20, 38}, {40, 44}, base + 3);
  // Head, arms and trim hang on the body, so they follow it when it moves or turns. The legs hang
  // on the root and do not.
  GameObject& b = body.object();
  part(w, b, side + "trim_4.svg", {0, 0}, {20, 38}, {40, 44}, base + 4);
  Sprite& head = part(w, b, side + "head.svg", {0, 0.36f}, {20, 38}, {40, 40}, base + 5);
  part(w, head.object(), side + "head_plume.svg", {0, 0}, {20, 38}, {40, 40}, base + 6);
  Sprite& back_arm = part(w, b, side + "arm.svg", {-0.04f, 0.30f}, {8, 6}, {16, 36}, base + 0, shield ? 60 : -10, true);
  Sprite& front_arm = part(w, b, side + "arm.svg", {0.04f, 0.30f}, {8, 6}, {16, 36}, base + 8, shield ? 20 : 70);
  // The hand is an empty object 0.24 below the shoulder. It swings with the arm and carries the
  // sword along, and the sword's order of base + 7 keeps it behind the front arm at base + 8.
  GameObject& front_hand = w.create("hand", &front_arm.object());
  front_hand.transform().set_local_position({0, -0.24f, 0});
  part(w, front_hand, side + "sword.svg", {0, 0}, {8, 44}, {16, 52}, base + 7, shield ? -30 : -40);
  if (shield) {
    GameObject& back_hand = w.create("hand", &back_arm.object());
    back_hand.transform().set_local_position({0, -0.24f, 0});
    Vec2 grip = player ? Vec2{18, 18} : Vec2{20, 22};
    Vec2 box = player ? Vec2{36, 48} : Vec2{40, 44};
    // Local angles add up: the back arm is at 60 with a shield, so -60 brings the shield upright
    // again. Its order puts it in front of the whole unit although the arm holding it is drawn
    // behind.
    part(w, back_hand, side + "shield.svg", {0, 0}, grip, box, base + 9, -60);
  }
  return root;
}

// Puts the sprite on the background layer and returns it, so that a caller can change it
// afterwards, as build() does for the towers.
inline Sprite& scenery(World& w, const std::string& file, Vec3 at, Vec2 size, Vec2 pivot, int order) {
  GameObject& o = w.create(file);
  o.transform().set_local_position(at);
  Sprite& s = o.add<Sprite>(file, size, pivot);
  s.layer = -10;
  s.order = order;
  return s;
}

// Camera at (0, -1.5) showing 10 units of height: the field runs along y -5.3 to -3.4.
inline void build(World& w) {
  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.transform().set_local_position({0, -1.5f, -10});
  cam.add<eng::Camera>().half_height = 5;

  // The sky is 10 units high and centred on the camera, so it fills the view from y -6.5 to 3.5.
  // The ground's pivot is its bottom edge, placed on the lower edge of that view.
  scenery(w, "background/sky.svg", {0, -1.5f, 0}, {0, 10}, {0.5f, 0.5f}, 0);
  scenery(w, "background/hills.svg", {0, -2.6f, 0}, {24, 0}, {0.5f, 1}, 1).texture_offset = {0.3f, 0};
  scenery(w, "background/ground.svg", {0, -6.5f, 0}, {18, 4.5f}, {0.5f, 1}, 2);

  Sprite& left = scenery(w, "towers/player_tower.svg", {-7, -3.6f, 0}, {0, 5.2f}, {0.5f, 1}, 3);
  // Towers leave the background layer, where scenery() put them; their order of 3 is still below
  // the lowest unit order, 16.
  left.layer = 0;
  Sprite& right = scenery(w, "towers/enemy_tower.svg", {7, -3.6f, 0}, {0, 5.2f}, {0.5f, 1}, 3);
  right.layer = 0;

  int depth = 1;
  for (float y : {-3.6f, -4.4f, -5.2f}) {
    // Rows lower on the screen count as nearer, so they are larger and drawn later. At y = -3.6
    // the scale is 1.6 * 0.62, about 0.99; at y = -5.2 it is about 1.43.
    float f = y / -5.8f;
    unit(w, true, {-3.5f + y * 0.3f, y, 0}, 1.6f * f, depth, depth == 2);
    unit(w, false, {3.2f - y * 0.3f, y, 0}, 1.6f * f, depth, depth == 3);
    ++depth;
  }
  GameObject& arrow = w.create("arrow");
  arrow.transform().set_local_position({0.5f, -1.0f, 0});
  arrow.transform().local_rotation = eng::Quat::from_euler_z(-12);
  // The highest unit order is 3 * 16 + 9 = 57, so 100 keeps the arrow in front of the units.
  arrow.add<Sprite>("effects/arrow.svg", Vec2{0.9f, 0}).order = 100;

  GameObject& canvas = w.create("Canvas");
  canvas.add<eng::Canvas>();
  GameObject& panel = w.create("StarsPanel", &canvas);
  // Offsets count from the anchor with y pointing down: this panel sits 24 pixels in from the top
  // left corner, while the pause button below uses a negative x to move in from the right.
  eng::RectTransform::place(panel, {0, 0}, {420, 150}, {24, 24});
  panel.add<eng::Panel>();
  GameObject& star = w.create("StarIcon", &panel);
  eng::RectTransform::place(star, {0, 0.5f}, {84, 84}, {40, 0}, Vec2{0, 0.5f});
  star.add<eng::Image>("ui/icons/star.svg").preserve_aspect = true;
  GameObject& label = w.create("StarsText", &panel);
  // The star ends at 40 + 84 = 124 and the text starts at 140, which leaves a strip of bare panel
  // between them; the screenshot test reads its panel colour there.
  eng::RectTransform::place(label, {0, 0.5f}, {260, 90}, {140, 0}, Vec2{0, 0.5f});
  auto& text = label.add<eng::Label>("Stars: 4", 48);
  text.bold = true;
  text.align = eng::Align::Left;
  GameObject& button = w.create("PauseButton", &canvas);
  eng::RectTransform::place(button, {1, 0}, {300, 120}, {-24, 24});
  auto& b = button.add<eng::Button>("Pause");
  b.icon = "ui/icons/pause.svg";
  b.text_size = 44;
  GameObject& bar = w.create("HealthBar", &canvas);
  eng::RectTransform::place(bar, {0.5f, 1}, {600, 48}, {0, -40});
  bar.add<eng::Image>("", Color::rgb(0x3A2630));
  GameObject& fill = w.create("HealthFill", &bar);
  eng::RectTransform::stretch(fill, 8);
  auto& fi = fill.add<eng::Image>("", Color::rgb(0x6DBE45));
  fi.fill_amount = 0.7f;
  GameObject& wrapped = w.create("Hint", &canvas);
  eng::RectTransform::place(wrapped, {0.5f, 0}, {520, 200}, {0, 200}, Vec2{0.5f, 0});
  auto& hint = wrapped.add<eng::Label>("Tap a unit button, then the column to send it into battle", 34,
                                       Color::rgb(0xFFFFFF));
  hint.bold = true;
}

}  // namespace demo
