#include "scenes/battle_scene.h"

#include <array>
#include <string>
#include <vector>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "battle/add_health.h"
#include "battle/attackordefend.h"
#include "battle/back_key.h"
#include "battle/battle_report.h"
#include "battle/defender.h"
#include "battle/defender_spawner.h"
#include "battle/destroytower.h"
#include "battle/dye_or_walk.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/enemy_spawn_systeme.h"
#include "battle/gdefender.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "battle/spice_up.h"
#include "battle/tower.h"
#include "camera/camerashake.h"
#include "camera/pan_zoom.h"
#include "camera/zomm_in_and_out.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "scenes/battle_formations.h"
#include "scenes/battle_links_wiring.h"
#include "scenes/battle_keys.h"
#include "scenes/battle_screen.h"
#include "scenes/battlefield.h"
#include "scenes/defensive_archer_templates.h"
#include "scenes/effect_templates.h"
#include "scenes/level_table.h"
#include "scenes/power_panel.h"
#include "scenes/ui_build.h"
#include "scenes/unit_rig.h"
#include "scenes/unit_templates.h"
#include "units/depth_scale.h"

namespace sl {

namespace {

using eng::GameObject;

std::vector<eng::Template> Levels(Side side, UnitKind kind) {
  std::vector<eng::Template> list;
  for (int level = 0; level < 5; ++level) list.push_back(UnitTemplate(side, kind, level));
  return list;
}

// The part of a tower that fighters and arrows hit; every hit reaches the tower.
void TowerTarget(eng::World& w, GameObject& tower, bool player) {
  GameObject& target = w.create(player ? "player tower wall" : "enemy tower wall", &tower);
  target.set_tag(std::string(player ? tags::kSoldiers : tags::kEnemy));
  auto& shape = eng::Collider::Box(target, {2.2f, 5.0f}, {0, 2.5f}, true);
  shape.category = layers::kTower;
  shape.mask = player ? uint16_t(layers::kEnemyShot | layers::kEnemySense | layers::kPower)
                      : uint16_t(layers::kPlayerShot | layers::kPlayerSense | layers::kPower);
  if (player)
    target.add<gdefender>().bossTower = tower.handle();
  else
    target.add<defender>().bossTower = tower.handle();
}

GameObject& TowerObject(eng::World& w, bool player) {
  GameObject& tower = w.create(player ? "Player Tower" : "Enemy Tower");
  tower.transform().set_local_position({player ? kPlayerTowerX : kEnemyTowerX, kTowerBaseY, 0});
  if (!player) tower.set_tag(std::string(tags::kGoodTower));
  tower.add<Tower>();
  // The trunk the fighters walk up to and strike.
  auto& rb = tower.add<eng::RigidBody>(eng::BodyType::Kinematic);
  rb.set_gravity_scale(0);
  TowerTarget(w, tower, player);
  return tower;
}

GameObject& TowerArt(eng::World& w, bool player) {
  // Beside the tower, not under it: the fallen art stays when the tower is removed.
  GameObject& holder = w.create(player ? "player tower parts" : "enemy tower parts");
  holder.transform().set_local_position({player ? kPlayerTowerX : kEnemyTowerX, kTowerBaseY, 0});
  return BuildTowerPart(w, holder, player);
}

// Scenery and the camera that pans, zooms and shakes over it.
GameObject& BuildBattleCamera(eng::World& w, const LevelRow& row) {
  GameObject& camera = BuildBattlefield(w, row);
  auto& pan = camera.add<PanZoom>();
  pan.minX = row.cameraMinX;
  pan.maxX = row.cameraMaxX;
  auto& zoom = camera.add<ZommInAndOut>();
  zoom.zoomInCoord = row.zoomInCoord;
  zoom.zoomOutCoord = row.zoomOutCoord;
  // The battle opens on the whole field: the column and the fronts in one view.
  zoom.fitToWindow = true;
  zoom.fit.bottomShare = kBattleHudBottomShare;
  zoom.zoommedIn = true;
  zoom.ZoomOut();
  camera.add<Camerashake>().amplitude = 0.08f;
  return camera;
}

// The selection tokens of the three kinds: swordsman, bowman, shield-man.
std::array<eng::ObjectHandle, 3> BuildSelectionTokens(eng::World& w) {
  GameObject& tokens = w.create("selection tokens");
  GameObject& sword = w.create("swordman", &tokens);
  GameObject& bow = w.create("bowman", &tokens);
  GameObject& shield = w.create("shieldman", &tokens);
  return {sword.handle(), bow.handle(), shield.handle()};
}

// The match manager with the order flags; a battle starts under the attack order.
GameObject& BuildMatchManager(eng::World& w, const LevelRow& row) {
  GameObject& manager = w.create("Match Manager");
  auto& flags = manager.add<Attackordefend>();
  flags.attack = true;
  flags.defend = false;
  flags.organisedAttack = false;
  auto& sm = manager.add<ScroptsManager>();
  sm.medal = "bronze";
  sm.inMap = false;
  sm._XP = row.xp;
  sm.levelIndex = row.levelIndex;
  sm.links = GameBattleLinks();
  manager.add<DyeOrWalk>();
  manager.add<BattleReport>();
  return manager;
}

// The deployment column at the left edge, where a tap sends out the chosen kind.
GameObject& BuildDeploymentColumn(eng::World& w, const LevelRow& row,
                                  const std::array<eng::ObjectHandle, 3>& tokens) {
  GameObject& column = w.create("Deployment Column");
  column.transform().set_local_position({kDeployX, (kGroundTop + kGroundBottom) * 0.5f, 0});
  auto& lane = column.add<eng::Sprite>("effects/deploy_lane.svg", eng::Vec2{1.3f, kGroundTop - kGroundBottom + 0.3f});
  lane.layer = DepthLayer(kGroundTop) - 1;
  auto& tap_area = eng::Collider::Box(column, {1.6f, kGroundTop - kGroundBottom}, {}, true);
  tap_area.category = layers::kScreen;
  tap_area.mask = 0;  // taps only: it meets nothing
  auto& spawner = column.add<DefenderSpawner>();
  spawner.maxFighter = row.maxFighter;
  spawner.sword = Levels(Side::Player, UnitKind::Swordsman);
  spawner.bow = Levels(Side::Player, UnitKind::Bowman);
  spawner.shield = Levels(Side::Player, UnitKind::Shieldman);
  spawner.swordman = tokens[0];
  spawner.bowman = tokens[1];
  spawner.shieldman = tokens[2];
  return column;
}

// The enemy's income, clock and spawning; returns the spawning object.
GameObject& BuildEnemySystems(eng::World& w, const LevelRow& row) {
  // Income and clock stand until the player leaves, since the win's records read
  // its battle time.
  GameObject& enemy = w.create("Enemy Systems");
  auto& income = enemy.add<EnemyResourceSysteme>();
  income.difficultyBase = row.difficultyBase;
  income.resourceSpeed = row.enemyResourceSpeed;
  // The first battle waits for a newcomer to raise an army, until it has been won.
  const auto* prefs = w.service<PrefsStore>();
  income.waitForPlayer = row.levelIndex == 1 && prefs && prefs->GetString(LevelKey(*prefs, keys::kUnlocked, 1)) != "true";
  // Spawning on its own object, which the enemy tower's fall switches off.
  GameObject& spawning = w.create("Enemy Spawning");
  auto& spawn = spawning.add<EnemySpawnSysteme>();
  spawn.efficiency = row.efficiency;
  spawn.sword = UnitTemplate(Side::Enemy, UnitKind::Swordsman, 0);
  spawn.bow = UnitTemplate(Side::Enemy, UnitKind::Bowman, 0);
  spawn.shield = UnitTemplate(Side::Enemy, UnitKind::Shieldman, 0);
  return spawning;
}

// Both towers with their drawn parts, and a defensive archer on a balcony of each.
struct BattleTowers {
  GameObject& player;
  GameObject& enemy;
  eng::ObjectHandle playerArt, enemyArt;
};

BattleTowers BuildBattleTowers(eng::World& w) {
  GameObject& player = TowerObject(w, true);
  GameObject& enemy = TowerObject(w, false);
  eng::ObjectHandle player_art = TowerArt(w, true).handle();
  eng::ObjectHandle enemy_art = TowerArt(w, false).handle();
  constexpr float kArcherFeetY = -1.0f;
  w.instantiate(DefensiveArcherTemplate(Side::Player, kArcherFeetY), {kPlayerTowerX + 0.55f, kArcherFeetY, 0});
  w.instantiate(DefensiveArcherTemplate(Side::Enemy, kArcherFeetY), {kEnemyTowerX - 0.55f, kArcherFeetY, 0});
  return {player, enemy, player_art, enemy_art};
}

// The towers' health and the panels their falls open; the enemy tower's fall also
// stops the enemy's spawning.
void AddTowerFalls(const BattleTowers& towers, const LevelRow& row, const BattleScreen& screen,
                   GameObject& spawning) {
  auto& gt = towers.player.add<Gtower>();
  gt.health = row.playerTowerHealth;
  gt.towers = {towers.playerArt};
  gt.smoke = SmokeTemplate();
  gt.winCanvas = screen.win.canvas;
  auto& dt = towers.enemy.add<Destroytower>();
  dt.health = row.enemyTowerHealth;
  dt.towers = {towers.enemyArt};
  dt.smoke = SmokeTemplate();
  dt.otherTower = towers.player.handle();
  dt.looseCanvas = screen.loss.canvas;
  dt.spawners = {spawning.handle()};
}

// Timed tower health change, on the levels that have one.
void AddTowerRepairs(eng::World& w, const LevelRow& row, const BattleTowers& towers) {
  if (row.objectifTime <= 0) return;
  auto& add = w.create("Tower Repairs").add<AddHealth>();
  add.objectifTime = row.objectifTime;
  add.HowMuchToAddG = row.howMuchToAddG;
  add.HowMuchToAddB = row.howMuchToAddB;
  add.bossTower = towers.player.handle();
  add.badTower = towers.enemy.handle();
  add.health = row.addHealthThresholdG;
  add.badHealth = row.addHealthThresholdB;
}

// Enemy swordsmen once the enemy tower is weakened, on the levels that have them.
void AddReinforcements(eng::World& w, const LevelRow& row, const BattleTowers& towers) {
  if (row.healthToSpawnOn <= 0 || row.reinforcements <= 0) return;
  GameObject& reinforce = w.create("Reinforcements");
  auto& spice = reinforce.add<SpiceUp>();
  spice.bosstower = towers.enemy.handle();
  spice.healthToSpawnOn = row.healthToSpawnOn;
  spice.ObjectToSpawn = UnitTemplate(Side::Enemy, UnitKind::Swordsman, 0);
  for (int i = 0; i < row.reinforcements; ++i)
    spice.placesToSpawn.push_back(
        {12.0f + 0.4f * float(i % 2), kGroundTop - 0.3f - 1.4f * float(i) / float(row.reinforcements), 0});
  // The enemy's backup is announced as it comes.
  spice.warning = BuildBackUpAnnouncement(w);
}

}  // namespace

void BuildBattleScene(eng::World& w, const LevelRow& row) {
  // Built in this order on purpose: behaviours step in creation order.
  GameObject& camera = BuildBattleCamera(w, row);
  const std::array<eng::ObjectHandle, 3> tokens = BuildSelectionTokens(w);
  GameObject& manager = BuildMatchManager(w, row);
  GameObject& column = BuildDeploymentColumn(w, row, tokens);
  GameObject& spawning = BuildEnemySystems(w, row);
  const BattleTowers towers = BuildBattleTowers(w);

  const BattleObjects objects{manager.handle(), column.handle(), camera.handle(), tokens[0], tokens[1], tokens[2],
                              towers.player.handle(), towers.enemy.handle()};
  const BattleScreen screen = BuildBattleScreen(w, row, objects);
  w.create("Back Key").add<BackKey>().coverRunning = CoverRunning;
  auto& sm = *manager.get<ScroptsManager>();
  sm.txt = screen.win.rewardLabel;
  sm.PauseMenu = screen.pause.canvas;
  AddPowers(w, row, {screen.hud, manager.handle(), camera.handle(), column.handle()});

  AddTowerFalls(towers, row, screen, spawning);
  AddFormations(w, manager, towers.player, row);
  AddTowerRepairs(w, row, towers);
  AddReinforcements(w, row, towers);
  AddBattleKeys(w, screen, column.handle());
}

}  // namespace sl
