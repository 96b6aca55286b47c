/*
 * Asks a time service for date and time over HTTP and keeps the last reply that parsed. Requests
 * are numbered and only the newest one's reply is used, so a caller waits with Ended and then
 * checks Answered for its own number. One instance is shared through a static pointer, which is
 * cleared when that instance detaches.
 */
#include "economy/time_manager.h"

#include <functional>

#include "platform/core/world.h"
#include "platform/services/http_client.h"
#include "platform/services/settings.h"
#include "platform/services/time_reply.h"

namespace sl {

TimeManager* TimeManager::sharedInstance = nullptr;

TimeManager::TimeManager() : _url(eng::Settings().timeServiceUrl) {}

void TimeManager::Awake() {
  // The worlds are compared too: an instance of another world does not block this one but is
  // replaced as the shared one.
  if (sharedInstance && sharedInstance != this && &sharedInstance->world() == &world()) {
    world().destroy(object());
    return;
  }
  sharedInstance = this;
  world().set_persistent(object());
}

void TimeManager::Start() { StartSequence(getTime()); }

void TimeManager::on_detach() {
  if (sharedInstance == this) sharedInstance = nullptr;
}

std::uint64_t TimeManager::RequestTime() {
  auto* http = world().service<eng::HttpClient>();
  if (_url.empty() || !http) return 0;
  // Numbers start at 1, which leaves 0 free to mean that nothing was sent.
  std::uint64_t n = ++sent_;
  latest_ = n;
  answered_ = false;
  good_ = false;
  // The client outlives no world; the callback checks that this request is still the newest.
  eng::ObjectHandle self = object().handle();
  eng::World* w = &world();
  // The older request's answer would be dropped anyway: stop it.
  if (inFlight_) http->Cancel(inFlight_);
  inFlight_ = http->Get(_url, [w, self, n](const eng::HttpReply& reply) {
    eng::GameObject* o = w->get(self);
    auto* tm = o ? o->get<TimeManager>() : nullptr;
    if (!tm || n != tm->latest_) return;  // an older request's answer is never used
    tm->answered_ = true;
    tm->inFlight_ = 0;
    std::string date, time;
    // A failed or unreadable reply still ends the request, but `good_` stays false and the older
    // date and time remain.
    if (!reply.ok || !eng::ParseTimeReply(reply.body, date, time)) return;
    tm->_timeData = reply.body;
    tm->_currentDate = date;
    tm->_currentTime = time;
    tm->good_ = true;
  });
  return n;
}

eng::Sequence TimeManager::getTime() {
  std::uint64_t n = RequestTime();
  co_await eng::WaitUntil(std::bind(&TimeManager::Ended, this, n));
}

int TimeManager::getCurrentDateNow() const {
  int day = 0;
  return eng::ParseDayNumber(_currentDate, day) ? day : 0;
}

}  // namespace sl
