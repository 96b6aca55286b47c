#pragma once
#include <span>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace eng {
class Animator;
}

namespace sl {

// The body shared by the three transition classes (Singelton, Sing, Song): a
// persistent cover that loads a scene by index while the screen is hidden.
// Each class survives scene loads as the single instance of its own class.
class TransitionCore : public eng::Behaviour {
 public:
  bool outOfMap = false;  // set in the scene
  int next = 0;
  eng::ObjectHandle musicplayer;
  int currentLevel = 0;

  void Awake() override;
  void Update() override;
  // The operations its clips call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&TransitionCore::Updatecanvas>("Updatecanvas"),
        eng::Op<&TransitionCore::loadwhatsNext>("loadwhatsNext"),
        eng::Op<&TransitionCore::loadlevel>("loadlevel"),
        eng::Op<&TransitionCore::Setbool>("Setbool"),
        eng::Op<&TransitionCore::SetSecondbool>("SetSecondbool"),
        eng::Op<&TransitionCore::UnUpdatecanvas>("UnUpdatecanvas"),
    };
    return table;
  }

  void Singel();
  void Setbool();
  void SetSecondbool();
  void loadlevel();
  void loadwhatsNext();
  void SetNext(int nxt);
  void Updatecanvas();
  void UnUpdatecanvas();

  // The cover is playing (anything but its idle state).
  bool Running() const;
  eng::Animator* Controller() const;

 protected:
  // Active objects carrying a behaviour of exactly this class.
  virtual int CountSameClass() const = 0;
  // Only the Singelton honours outOfMap.
  virtual bool HonoursOutOfMap() const { return false; }

 private:
  void SetCanvasOrder(int order);
  // A request made while another cover runs (or was asked first) is dropped.
  void YieldToOtherCover();
};

// Name of the flag and of the idle state of every transition controller.
inline constexpr std::string_view kTransitioning = "transitioning";
inline constexpr std::string_view kIdleState = "idle";

}  // namespace sl
