/*
 * Keeps advert events in a queue between the moment a service reports them and the step of the
 * frame in which listeners may hear them. A derived service queues events from its own calls or
 * from Advance; Poll runs Advance first, so what that queues is delivered in the same frame.
 * Listeners are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/services/advert_service.h"

#include <algorithm>

namespace eng {

void AdvertService::AddListener(AdvertListener& listener) {
  if (!registered(&listener)) listeners_.push_back(&listener);
}

void AdvertService::RemoveListener(AdvertListener& listener) { std::erase(listeners_, &listener); }

bool AdvertService::registered(const AdvertListener* l) const {
  return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
}

void AdvertService::Poll(World& world) {
  Advance(world);
  // Handlers may show another advert: what they cause is heard next frame.
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    // A fresh copy for each event, since a handler may add or remove listeners while the loop
    // runs; one added now hears from the next event on.
    std::vector<AdvertListener*> now = listeners_;
    for (AdvertListener* l : now) {
      // One handler may have removed another listener meanwhile.
      if (!registered(l) || !l->Listening()) continue;
      switch (e.kind) {
        case Kind::Ready: l->OnAdvertReady(e.text); break;
        case Kind::Error: l->OnAdvertError(e.text); break;
        case Kind::Started: l->OnAdvertStarted(e.text); break;
        case Kind::Finished: l->OnAdvertFinished(e.text, e.result); break;
      }
    }
  }
}

void AdvertService::QueueReady(std::string_view placement) { queue_.push_back({Kind::Ready, std::string(placement)}); }
void AdvertService::QueueError(std::string_view message) { queue_.push_back({Kind::Error, std::string(message)}); }
void AdvertService::QueueStarted(std::string_view placement) {
  queue_.push_back({Kind::Started, std::string(placement)});
}
void AdvertService::QueueFinished(std::string_view placement, AdvertResult result) {
  queue_.push_back({Kind::Finished, std::string(placement), result});
}

const char* ResultName(AdvertResult result) {
  switch (result) {
    case AdvertResult::Finished: return "Finished";
    case AdvertResult::Skipped: return "Skipped";
    case AdvertResult::Failed: return "Failed";
  }
  // Reached only by a value outside the enum.
  return "Failed";
}

}  // namespace eng
