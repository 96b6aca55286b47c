/*
 * Helpers that resolve an object handle on every call and then read or change what the object
 * carries. A handle whose object or label is gone makes a write do nothing, so callers need no
 * checks of their own.
 */
#include "base/hud_text.h"

#include <charconv>

#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace sl {

namespace {
eng::Label* LabelOf(const eng::World& world, eng::ObjectHandle h) {
  auto* o = world.get(h);
  return o ? o->get<eng::Label>() : nullptr;
}
}  // namespace

// The view points into the label's own text, so copy it before that label is written again.
std::string_view ReadLabelText(const eng::World& world, eng::ObjectHandle label) {
  const eng::Label* l = LabelOf(world, label);
  return l ? std::string_view(l->text) : std::string_view();
}

void WriteLabelText(eng::World& world, eng::ObjectHandle label, std::string_view text) {
  // Unchanged text is not rewritten: labels are written every frame.
  if (eng::Label* l = LabelOf(world, label); l && l->text != text) l->text.assign(text);
}

void WriteLabelNumber(eng::World& world, eng::ObjectHandle label, int number) {
  // An int needs at most 11 characters, as in -2147483648. to_chars adds no terminator, so the
  // length comes from its end pointer.
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, number);
  WriteLabelText(world, label, std::string_view(buf, size_t(res.ptr - buf)));
}

void TintLabel(eng::World& world, eng::ObjectHandle label, eng::Color colour) {
  if (eng::Label* l = LabelOf(world, label)) l->color = colour;
}

bool OpenShopPanel(eng::World& world, eng::ObjectHandle panel) {
  eng::GameObject* o = world.get(panel);
  if (!o) return false;
  o->SetActive(true);
  // A panel without a canvas still returns true.
  if (auto* canvas = o->get_in_children<eng::Canvas>(true)) canvas->object().SetActive(true);
  return true;
}

void ShowHighlight(eng::World& world, eng::ObjectHandle line, bool visible) {
  eng::GameObject* o = world.get(line);
  if (!o) return;
  // An object with a sprite keeps its active state; only its drawing changes.
  if (auto* sprite = o->get<eng::Sprite>()) sprite->visible = visible;
  else o->SetActive(visible);
}

}  // namespace sl
