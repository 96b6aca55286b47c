/*
 * Opens the page addresses held in the settings through the browser service, doing nothing when
 * there is no such service.
 */
#include "scores/social_network.h"

#include <string>

#include "platform/core/world.h"
#include "platform/services/browser_opener.h"
#include "platform/services/settings.h"

namespace sl {

namespace {

void OpenPage(eng::World& world, const std::string& url) {
  auto* browser = world.service<eng::BrowserOpener>();
  if (!browser) return;
  // A refused address is logged, cut to 200 characters to keep the line short.
  if (!browser->Open(url)) world.log("page not opened: " + url.substr(0, 200));
}

}  // namespace

void SocialNetwork::OpenFacebook() { OpenPage(world(), eng::Settings().facebookPageUrl); }
void SocialNetwork::OpenYoutube() { OpenPage(world(), eng::Settings().youtubePageUrl); }

}  // namespace sl
