/*
 * Formats whole numbers as decimal text and hands them to the label writer.
 */
#include "battle/hud_text.h"

#include <charconv>

#include "platform/core/world.h"

namespace sl {

std::string_view ReadLabelText(const eng::World&, eng::ObjectHandle) { return {}; }
void WriteLabelText(eng::World&, eng::ObjectHandle, std::string_view) {}
void WriteLabelNumber(eng::World& world, eng::ObjectHandle label, int number) {
  // The longest 32-bit number, -2147483648, takes 11 characters, so the conversion always fits.
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, number);
  // The view points into the local buffer and is valid only during this call.
  WriteLabelText(world, label, std::string_view(buf, size_t(res.ptr - buf)));
}
void TintLabel(eng::World&, eng::ObjectHandle, Colour) {}
bool OpenShopPanel(eng::World&, eng::ObjectHandle) { return false; }

}  // namespace sl
