#pragma once
#include <string>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// Sells the two energy powers of a battle: the dragon and the fireball. Prices
// start from the scene's values in every battle and double after each paid use.
class Specialpowermanager : public eng::Behaviour {
 public:
  static constexpr float kZoomBackSeconds = 3;

  eng::ObjectHandle energy;  // the energy shop panel, found at start
  bool freeEnergy = false;
  eng::ObjectHandle shootCanvas;       // set in the scene
  // Set in the scene: the HUD's name tag, and the buttons under which a called dragon
  // is told at once (it flies in a few seconds later) and a doubled price is told.
  eng::ObjectHandle nameTag, dragonButton, fireballButton;
  std::vector<eng::Template> dragons;  // set in the scene: one per dragon level
  eng::ObjectHandle txt;               // the fireball's price label, found at start
  eng::ObjectHandle txt1;              // the dragon's price label, found at start
  int32_t fireBallCost{};              // set in the scene
  int32_t dragonCost{};                // set in the scene
  eng::ObjectHandle drago;
  eng::ObjectHandle fireball;
  int32_t dragonLevel = 0;

  void Start() override;
  void Update() override;
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&Specialpowermanager::InvokeDragon>("InvokeDragon"),
        eng::Op<&Specialpowermanager::InvokeFireBall>("InvokeFireBall"),
        eng::Op<&Specialpowermanager::Shoot>("Shoot"),
        eng::Op<&Specialpowermanager::WaitToZoom>("WaitToZoom"),
    };
    return table;
  }

  void InvokeDragon();
  void InvokeFireBall();
  void Shoot();
  void OpenEnergy();
  void checkIfFreeEnergy();
  // Zooms the camera back in 3 s of real time from now.
  void WaitToZoom();

 private:
  void Tell(eng::ObjectHandle button, const std::string& text);
  eng::Sequence ZoomLater();
  // Back to the view the player aimed from: the battle opens zoomed out, so the
  // close view is only restored to a player who had it.
  void RestoreView();
  bool aimedFromCloseView_ = true;
  int32_t StoredEnergy() const;
  void Pay(int32_t& cost);
  void ShowShootCanvas(bool visible);
};

// Initial power prices below 1 are refused: 0 would stay free for ever and a
// negative price would pay the player.
constexpr bool ValidInitialCost(int32_t cost) { return cost >= 1; }

}  // namespace sl
