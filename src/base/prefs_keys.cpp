/*
 * Builds preference keys from a base name, an optional number and the game mode, and reads a few
 * settings with fallbacks. KeyBuf holds short keys in place and moves longer ones to a string.
 */
#include "base/prefs_keys.h"

#include <charconv>
#include <cstring>

namespace sl {

KeyBuf& KeyBuf::operator=(const KeyBuf& other) {
  // Assigning a key to itself must be skipped, since clearing it would erase the text about to be
  // copied.
  if (this != &other) {
    len_ = 0;
    spill_.clear();
    Append(other.view());
  }
  return *this;
}

KeyBuf& KeyBuf::Append(std::string_view text) {
  if (text.empty()) return *this;  // an empty view may carry a null pointer, unfit for memcpy
  if (spill_.empty() && len_ + text.size() <= kInline) {
    std::memcpy(buf_.data() + len_, text.data(), text.size());
    len_ += text.size();
    return *this;
  }
  // The first overflow moves the inline text across before adding the rest. From then on a
  // non-empty spill_ sends all later text there, even pieces that would fit inline.
  if (spill_.empty()) spill_.assign(buf_.data(), len_);
  spill_.append(text);
  return *this;
}

KeyBuf& KeyBuf::Append(int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return Append(std::string_view(digits, std::size_t(end - digits)));
}

std::string_view GameMode(const PrefsStore& store) { return store.GetString(keys::kGameMode); }

KeyBuf KeyFor(std::string_view base, std::string_view mode) {
  KeyBuf key;
  key.Append(base).Append(mode);
  return key;
}

// The order is part of the stored key: "Stars", 3 and "Hard" give "Stars3Hard".
KeyBuf LevelKeyFor(std::string_view base, int number, std::string_view mode) {
  KeyBuf key;
  key.Append(base).Append(number).Append(mode);
  return key;
}

KeyBuf ModeKey(const PrefsStore& store, std::string_view base) { return KeyFor(base, GameMode(store)); }

KeyBuf LevelKey(const PrefsStore& store, std::string_view base, int number) {
  return LevelKeyFor(base, number, GameMode(store));
}

std::int32_t EnergyCap(const PrefsStore& store) {
  const std::int32_t stored = store.GetInt(keys::kMaxEnergy);
  return stored <= 0 ? 24 : stored;
}

std::int32_t DailyRewardEnergyCap(const PrefsStore& store) {
  // A floor of 32: a stored 24 gives 32, while 33 or more is kept.
  const std::int32_t stored = store.GetInt(keys::kMaxEnergy);
  return stored < 33 ? 32 : stored;
}

float EnemyDifficulty(const PrefsStore& store) {
  const float stored = store.GetFloat(keys::kDifficulty);
  // Only exactly zero takes the fallback; negative values pass through.
  return stored == 0.0f ? 0.6f : stored;
}

}  // namespace sl
