#pragma once
#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace sl {

// The one time service client of the run: asks the service for its date and time
// and keeps the last good answer. It survives scene loads; a second one destroys
// itself at creation.
class TimeManager : public eng::Behaviour {
 public:
  static TimeManager* sharedInstance;
  std::string _url;  // from the settings
  std::string _timeData;
  std::string _currentTime;
  std::string _currentDate;

  TimeManager();
  void Awake() override;
  void Start() override;

  // A request and the wait for its answer, as a sequence of its own.
  eng::Sequence getTime();
  // Sends a request; returns its number (0 when none was sent: no address, no client).
  std::uint64_t RequestTime();
  // The request has ended, well or not (or was overtaken by a newer one).
  bool Ended(std::uint64_t request) const { return request == 0 || request != latest_ || answered_; }
  // The request's answer was good and is what the fields now hold.
  bool Answered(std::uint64_t request) const { return request != 0 && request == latest_ && good_; }

  int getCurrentDateNow() const;
  std::string getCurrentTimeNow() const { return _currentTime; }

 protected:
  void on_detach() override;

 private:
  std::uint64_t latest_ = 0;
  bool answered_ = false;
  bool good_ = false;
  std::uint64_t sent_ = 0;
  std::uint64_t inFlight_ = 0;  // the client's id of the open request
};

}  // namespace sl
