#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

enum class AdvertResult { Failed, Skipped, Finished };

// The placements the game shows.
inline constexpr std::string_view kInterstitialPlacement = "video";
inline constexpr std::string_view kRewardedPlacement = "rewardedVideo";

// What the game hears from the advert service. Events arrive in step 1 of a frame,
// never in the middle of another behaviour's step.
class AdvertListener {
 public:
  virtual ~AdvertListener() = default;
  virtual void OnAdvertReady(std::string_view placement) = 0;
  virtual void OnAdvertError(std::string_view message) = 0;
  virtual void OnAdvertStarted(std::string_view placement) = 0;
  virtual void OnAdvertFinished(std::string_view placement, AdvertResult result) = 0;
  // False once the listener's object is going: it then hears nothing more.
  virtual bool Listening() const { return true; }
};

// Interstitial and rewarded adverts: initialise, ask, show, listen.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement) = 0;

  // A listener registered twice still hears each event once.
  void AddListener(AdvertListener& listener);
  void RemoveListener(AdvertListener& listener);
  size_t listener_count() const { return listeners_.size(); }

  // Step 1 of a frame: moves the service on, then delivers what it has to say.
  void Poll(World& world);

 protected:
  virtual void Advance(World& /*world*/) {}
  void QueueReady(std::string_view placement);
  void QueueError(std::string_view message);
  void QueueStarted(std::string_view placement);
  void QueueFinished(std::string_view placement, AdvertResult result);

 private:
  enum class Kind { Ready, Error, Started, Finished };
  struct Event {
    Kind kind;
    std::string text;
    AdvertResult result = AdvertResult::Failed;
  };
  bool registered(const AdvertListener* l) const;
  std::vector<Event> queue_;
  std::vector<AdvertListener*> listeners_;
};

const char* ResultName(AdvertResult result);

}  // namespace eng
