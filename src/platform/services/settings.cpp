/*
 * Builds the service settings from their defaults and the environment variables that override
 * them. LoadServiceSettings starts from a default ServiceSettings and gives each variable a check
 * for its kind; a field is written only when the value passes, so an unset or refused variable
 * leaves the default. The environment and the log come in as functions, so a caller can supply its
 * own. Settings passes getenv and stderr, and keeps the result for the run.
 */
#include "platform/services/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/services/browser_opener.h"
#include "platform/services/http_client.h"

namespace eng {

namespace {

void ReadId(const EnvReader& env, const char* name, std::string& out) {
  const char* v = env(name);
  if (!v) return;
  std::string_view s(v);
  // One to 16 digits: "0042" is taken with its zeros, since the id stays text, while "12a" is
  // ignored. The cast matters because isdigit is undefined for negative char values.
  bool digits = !s.empty() && s.size() <= 16 &&
                std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digits) out = std::string(s);
}

void ReadFlag(const EnvReader& env, const char* name, bool& out) {
  const char* v = env(name);
  if (!v) return;
  std::string s(v);
  // Lower case first, so "Yes" and "ON" count too; a word in neither list, such as "2", leaves the
  // flag alone.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (s == "1" || s == "true" || s == "yes" || s == "on") out = true;
  else if (s == "0" || s == "false" || s == "no" || s == "off") out = false;
}

void LogRefusedSetting(const SettingsLog& log, const char* name, std::string_view why, std::string_view instead) {
  if (log) log(std::string(name) + " refused: " + std::string(why) + "; " + std::string(instead));
}

void ReadAddress(const EnvReader& env, const char* name, std::string& out, const SettingsLog& log) {
  const char* v = env(name);
  if (!v) return;
  std::string s(v);
  std::string_view fault;
  // The first fault found is the one logged. An empty value passes all three checks and replaces
  // the address, which is how the time service is turned off.
  if (s.size() > 512) fault = "longer than 512 characters";
  else if (!std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127; }))
    fault = "holds a space, a control character or a character beyond ASCII";
  else if (!s.empty() && !IsWebAddress(s)) fault = "not an http or https address";
  // On refusal `out` still holds the default, so its being empty or not picks the wording of the
  // log line.
  if (fault.empty()) out = s;
  else LogRefusedSetting(log, name, fault, out.empty() ? "no time service is asked" : "the default address is used");
}

// A board's id: letters, digits, '_', '-' and '.', at most 64 of them.
void ReadBoard(const EnvReader& env, const char* name, std::string& out) {
  const char* v = env(name);
  if (!v) return;
  std::string_view s(v);
  bool fits = !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
  if (fits) out = std::string(s);
}

}  // namespace

ServiceSettings LoadServiceSettings(const EnvReader& env, const SettingsLog& log) {
  ServiceSettings s;
  ReadId(env, "SIEGELINE_ADVERT_PLAY_STORE_ID", s.advertPlayStoreId);
  ReadId(env, "SIEGELINE_ADVERT_APP_STORE_ID", s.advertAppStoreId);
  ReadFlag(env, "SIEGELINE_ADVERT_TARGET_PLAY_STORE", s.advertTargetPlayStore);
  ReadFlag(env, "SIEGELINE_ADVERT_TEST_MODE", s.advertTestMode);
  ReadAddress(env, "SIEGELINE_TIME_SERVICE_URL", s.timeServiceUrl, log);
  ReadBoard(env, "SIEGELINE_LEADERBOARD_NORMAL_ID", s.leaderboardNormalId);
  ReadBoard(env, "SIEGELINE_LEADERBOARD_INSANE_ID", s.leaderboardInsaneId);
  // A page address must be openable; an empty one would leave its button with nothing to open.
  for (auto [var, field] : {std::pair{"SIEGELINE_FACEBOOK_PAGE_URL", &s.facebookPageUrl},
                            std::pair{"SIEGELINE_YOUTUBE_PAGE_URL", &s.youtubePageUrl}}) {
    const char* v = env(var);
    if (!v) continue;
    if (std::string_view fault = AddressFault(v); fault.empty()) *field = v;
    else LogRefusedSetting(log, var, fault, "the default page is used");
  }
  return s;
}

const ServiceSettings& Settings() {
  // Built at the first call; a variable changed after that has no effect on this run.
  static const ServiceSettings settings =
      LoadServiceSettings([](const char* n) { return std::getenv(n); },
                          [](const std::string& line) { std::fprintf(stderr, "siegeline: %s\n", line.c_str()); });
  return settings;
}

}  // namespace eng
