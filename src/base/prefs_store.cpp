/*
 * Passes each get and set straight to the key-value store held by reference, which must outlive
 * this object; nothing is cached here, so a read sees what the store holds now.
 */
#include "base/prefs_store.h"

#include "platform/persistence/kv_store.h"

namespace sl {

std::int32_t PrefsStore::GetInt(std::string_view key) const { return store_.get_int(key); }
void PrefsStore::SetInt(std::string_view key, std::int32_t value) { store_.set_int(key, value); }
float PrefsStore::GetFloat(std::string_view key) const { return store_.get_float(key); }
void PrefsStore::SetFloat(std::string_view key, float value) { store_.set_float(key, value); }
std::string_view PrefsStore::GetString(std::string_view key) const { return store_.get_string(key); }
bool PrefsStore::HasFloat(std::string_view key) const {
  const eng::Value* v = store_.find(key);
  // An int 1 stored under the key gives false, just as a missing key does, so the caller falls
  // back to its default.
  return v && std::holds_alternative<float>(*v);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) { store_.set_string(key, value); }

bool PrefsStore::HasKey(std::string_view key) const { return store_.find(key) != nullptr; }
bool PrefsStore::IsNewStore() const { return store_.is_new(); }

}  // namespace sl
