#pragma once
#include <chrono>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The daily energy refill: once per calendar day of the time service, or again
// once the waiting period has passed since the last refill. The bar empties
// while the player waits, in game time; the service's clock has the last word.
class DailyReward : public eng::Behaviour {
 public:
  int maxEnergy = 0;               // set in the scene; from the first countdown, the cap as the reward sees it
  eng::ObjectHandle timeLabel;     // set in the scene
  eng::ObjectHandle timerButton;   // set in the scene
  eng::ObjectHandle _progress;     // set in the scene: an image with a fill
  int hours = 0, minutes = 0, seconds = 0;  // set in the scene: the waiting period
  bool _timerComplete = false;
  bool _timerIsReady = false;
  std::chrono::seconds _startTime{0};
  std::chrono::seconds _endTime{0};
  std::chrono::seconds _remainingTime{0};
  float _value = 1.0f;

  void Start() override;
  void Update() override;

  void enableButton();
  void disableButton();
  void rewardClicked();
  void claimReward(int x);
  eng::Sequence CheckTime();
  void updateTime();
  void _configTimerSettings();
  void setProgressWhereWeLeftOff();
  void validateTime();
  void SetMaxEnergy();

  // A period within a clock's range and longer than nothing; a panel with any
  // other is not built.
  static bool ValidPeriod(int hours, int minutes, int seconds);

 private:
  void Label(std::string_view text);
  // Between checks the label shows the energy, kept current while it stays.
  void ShowEnergy();
  void Fill(float value);
  void Stamp();
  bool showingEnergy_ = false;
  int shownEnergy_ = 0;
};

}  // namespace sl
