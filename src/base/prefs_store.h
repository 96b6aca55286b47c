#pragma once
#include <cstdint>
#include <string_view>

namespace eng {
class KvStore;
}

namespace sl {

// The game's whole view of the saved state: get and set of an int, a float and a
// string by key. A key never written, or written with another kind, reads as 0,
// 0.0 or "". Sets are kept in memory and reach the disk at the end of the frame.
class PrefsStore {
 public:
  explicit PrefsStore(eng::KvStore& store) : store_(store) {}

  std::int32_t GetInt(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  float GetFloat(std::string_view key) const;
  void SetFloat(std::string_view key, float value);
  // The view stays valid until this key is next written: copy it to keep it.
  std::string_view GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  // Whether the key holds a float, for settings whose default is not 0: a value
  // of another kind reads as missing, as every get of the wrong kind does.
  bool HasFloat(std::string_view key) const;

  // For the first-run guard alone: whether the key holds a value of any kind, and
  // whether the store had no file or no rows at all when the game started.
  bool HasKey(std::string_view key) const;
  bool IsNewStore() const;

 private:
  eng::KvStore& store_;
};

}  // namespace sl
