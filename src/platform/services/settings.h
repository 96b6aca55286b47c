#pragma once
#include <functional>
#include <string>

namespace eng {

// The settings of the platform services, chosen for each build. Each has a
// default here; a SIEGELINE_* environment variable of the same meaning overrides it.
struct ServiceSettings {
  // Advertising game ids, one per app store, and which store this build targets.
  std::string advertPlayStoreId = "3418271";  // SIEGELINE_ADVERT_PLAY_STORE_ID
  std::string advertAppStoreId = "3418270";   // SIEGELINE_ADVERT_APP_STORE_ID
  bool advertTargetPlayStore = true;          // SIEGELINE_ADVERT_TARGET_PLAY_STORE
  bool advertTestMode = false;                // SIEGELINE_ADVERT_TEST_MODE: test adverts, for tests only
  // The daily reward's time service, answering "YYYY-MM-DD/HH:MM:SS"; empty asks
  // nothing (no refill after the first). Only http and https addresses are taken.
  std::string timeServiceUrl;  // SIEGELINE_TIME_SERVICE_URL
  // The two best-time leaderboards of the game-services client.
  std::string leaderboardNormalId = "siegeline_normal_total";  // SIEGELINE_LEADERBOARD_NORMAL_ID
  std::string leaderboardInsaneId = "siegeline_insane_total";  // SIEGELINE_LEADERBOARD_INSANE_ID
  // The maker's pages behind the menu's social buttons: absolute http or https only.
  std::string facebookPageUrl = "https://www.facebook.com/siegeline.game";  // SIEGELINE_FACEBOOK_PAGE_URL
  std::string youtubePageUrl = "https://www.youtube.com/@siegeline.game";   // SIEGELINE_YOUTUBE_PAGE_URL
};

using EnvReader = std::function<const char*(const char*)>;
// Takes one line per refused address: the setting's name and why (never the value).
using SettingsLog = std::function<void(const std::string&)>;

// The defaults with the environment's overrides. A value that does not read as
// its kind (an id of digits, a yes/no) is ignored and the default stands; a refused
// address also says so to `log`.
ServiceSettings LoadServiceSettings(const EnvReader& env, const SettingsLog& log = {});
// The settings of this run, read from the process environment once.
const ServiceSettings& Settings();

}  // namespace eng
