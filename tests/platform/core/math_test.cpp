#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/math.h"

namespace {

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Unturned angles take a short way; every angle, signs of zero included, must come
// out bit for bit as the sine, cosine and arc tangent give it.
TEST(Math, TurnsMatchTheTrigonometryBitForBit) {
  constexpr float kPi = 3.14159265358979f;
  for (float degrees : {0.0f, -0.0f, 1e-30f, -8.0f, 90.0f, 180.0f, -180.0f, 359.5f}) {
    SCOPED_TRACE(degrees);
    eng::Quat q = eng::Quat::from_euler_z(degrees);
    float h = degrees * kPi / 360.0f;
    EXPECT_EQ(bits(q.z), bits(std::sin(h)));
    EXPECT_EQ(bits(q.w), bits(std::cos(h)));
    float expected = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * 180.0f / kPi;
    EXPECT_EQ(bits(q.euler_z()), bits(expected));
  }
  for (eng::Quat q : {eng::Quat{}, eng::Quat{0, 0, -0.0f, 1}, eng::Quat{-0.0f, -0.0f, 0, 1}, eng::Quat{0, 0, 0, -1}}) {
    float expected = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * 180.0f / kPi;
    EXPECT_EQ(bits(q.euler_z()), bits(expected));
  }
}

}  // namespace
