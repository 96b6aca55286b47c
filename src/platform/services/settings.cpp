#include "platform/services/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/services/http_client.h"

namespace eng {

namespace {

void ReadId(const EnvReader& env, const char* name, std::string& out) {
  const char* v = env(name);
  if (!v) return;
  std::string_view s(v);
  bool digits = !s.empty() && s.size() <= 16 &&
                std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digits) out = std::string(s);
}

void ReadFlag(const EnvReader& env, const char* name, bool& out) {
  const char* v = env(name);
  if (!v) return;
  std::string s(v);
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (s == "1" || s == "true" || s == "yes" || s == "on") out = true;
  else if (s == "0" || s == "false" || s == "no" || s == "off") out = false;
}

void ReadAddress(const EnvReader& env, const char* name, std::string& out) {
  const char* v = env(name);
  if (!v) return;
  std::string s(v);
  bool printable = s.size() <= 512 && std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127; });
  if (s.empty() || (printable && IsWebAddress(s))) out = s;
}

}  // namespace

ServiceSettings LoadServiceSettings(const EnvReader& env) {
  ServiceSettings s;
  ReadId(env, "SIEGELINE_ADVERT_PLAY_STORE_ID", s.advertPlayStoreId);
  ReadId(env, "SIEGELINE_ADVERT_APP_STORE_ID", s.advertAppStoreId);
  ReadFlag(env, "SIEGELINE_ADVERT_TARGET_PLAY_STORE", s.advertTargetPlayStore);
  ReadFlag(env, "SIEGELINE_ADVERT_TEST_MODE", s.advertTestMode);
  ReadAddress(env, "SIEGELINE_TIME_SERVICE_URL", s.timeServiceUrl);
  return s;
}

const ServiceSettings& Settings() {
  static const ServiceSettings settings = LoadServiceSettings([](const char* n) { return std::getenv(n); });
  return settings;
}

}  // namespace eng
