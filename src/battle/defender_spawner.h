#pragma once
#include <string_view>
#include <vector>

#include "base/unit_lists.h"
#include "battle/column_press.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

// The deployment column at the left edge: a tap places a fighter of the selected
// kind, at the player's upgrade level for it, at the height of the tap.
class DefenderSpawner : public eng::Behaviour {
 public:
  static constexpr float kColumnX = -12.0f;
  // Taps count over the ground band only, where units stand upright and sized.
  static constexpr float kGroundLow = -5.3f;
  static constexpr float kGroundHigh = -3.4f;

  eng::ObjectHandle coins, energy, gems;
  UnitList ElectricLines;
  eng::ObjectHandle txt;
  std::vector<eng::ObjectHandle> spawners;  // set in the scene
  int currentActifSword = 0, currentActifBow = 0, currentActifShield = 0;
  std::vector<eng::Template> bow, shield, sword;  // set in the scene: one per upgrade level
  eng::ObjectHandle swordman, bowman, shieldman;  // set in the scene: the selection tokens
  eng::ObjectHandle defender;
  int maxFighter{};  // set in the scene
  int currentNumberOfFighters = 0;

  void Start() override;
  void Update() override;
  bool HandlesTap() const override { return true; }
  void OnTap() override;

  void SetDefender(eng::ObjectHandle token) { defender = token; }
  void SpawnDefender(eng::Vec2 squar);
  eng::Vec2 GetSquarClicked() const;
  void DeactiveElectricLines();
  eng::Sequence clignoton();
  // The refused tap seen as well as heard: the chosen kind's button shakes, and
  // the fighter counter too when the army is full.
  void ShowRefusal(bool armyFull);

  // Legions: six fighters at once on spawn points 0 to 5, free of stars, for one
  // stored charge each.
  static constexpr int kLegionSize = 6;
  void SwordLegion();
  void BowsLegion();
  void ShieldsLegion();
  void SwordMixte();
  // The player's units standing now, also those made earlier in this frame.
  int LiveFighters() const;

 private:
  enum class LegionKind { Sword, Bow, Shield };
  // All six or none: every point and template is checked before any unit is made,
  // and the charge is spent only when all six stand.
  void Legion(std::string_view key, eng::ObjectHandle shop, const LegionKind (&kinds)[kLegionSize]);
  const eng::Template* TemplateOf(LegionKind kind) const;
  // One kind's deployment: the template of the stored level, clamped to the list.
  bool Deploy(const std::vector<eng::Template>& list, int level, int cost, eng::Vec2 squar);
  void FollowPress();
  // A press on the column deploys when let go where it began, at the pressed height.
  ColumnPress press_;
  eng::Vec2 pressedSquar_;
};

}  // namespace sl
