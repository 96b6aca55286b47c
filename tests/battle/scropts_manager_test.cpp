/*
 * Puts the battle manager into a small world with one unit of each kind and reads back what it
 * does to their roles, the clock, the stored counts and the panels. Tests set order flags or
 * stored values, wake the world with flush_awake and then step frames, because the manager turns
 * flags into switched roles in its own frame step. Calls made directly on the manager, such as the
 * enemy switches or Pause, are checked at once with no frame between. Time boosts and pauses share
 * one time scale, so the tests also check which of them wins.
 */
#include "battle/scropts_manager.h"

#include "base/prefs_keys.h"
#include "battle/attackordefend.h"
#include "battle/reload.h"
#include "battle/stars_display.h"
#include "battle_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "units/give_order.h"

namespace {

// Not null, so a cleared target can be told from an untouched one. The tests only compare this
// handle and do not look up an object with it.
constexpr eng::ObjectHandle kSomeTarget{3, 1};

// Gives a role a target that the tests can watch. It starts as kSomeTarget and turns null when
// ClearAttackTarget runs, so a null target proves that the manager made that call.
template <class Role>
struct Chaser : Role {
  eng::ObjectHandle attackTarget = kSomeTarget;
  void ClearAttackTarget() override { attackTarget = {}; }
};
struct AttackSword : Chaser<sl::PlayerMeleeAttack> {};
struct Attacker : Chaser<sl::PlayerBowAttack> {};
struct gbowman : sl::PlayerBowShot {};
struct Appoattacksword : Chaser<sl::EnemyMeleeAttack> {};
struct appattacker : Chaser<sl::EnemyBowAttack> {};
struct bowman : sl::EnemyBowShot {};
struct Defendinposition : sl::DefenceFormation {};
struct Gshieldmandefence : sl::DefenceFormation {};
struct Organisedattackbow : sl::OrganisedAttackFormation {};

// The references are bound in the order they are declared, so managerObject has to stay above the
// components that are added to it.
struct Manager : sltest::BattleWorld {
  eng::GameObject& managerObject = w.create("match manager");
  sl::Attackordefend& flags = managerObject.add<sl::Attackordefend>();
  sl::ScroptsManager& manager = managerObject.add<sl::ScroptsManager>();
  Defendinposition& defence = managerObject.add<Defendinposition>();
  Gshieldmandefence& shieldDefence = managerObject.add<Gshieldmandefence>();
  Organisedattackbow& organised = managerObject.add<Organisedattackbow>();

  // sword and shield have the same role type. Only the tag of the unit they sit on tells them
  // apart, and the same goes for badSword and badShield.
  AttackSword* sword = nullptr;
  AttackSword* shield = nullptr;
  Attacker* bowAttack = nullptr;
  gbowman* bowShot = nullptr;
  Appoattacksword* badSword = nullptr;
  Appoattacksword* badShield = nullptr;
  appattacker* badBowAttack = nullptr;
  bowman* badBowShot = nullptr;

  // Each archer gets two roles on one object, one that chases and one that shoots, because the
  // enemy switches turn off the first and leave the second running. Units with gdefender are the
  // player's, those with defender the enemy's.
  Manager() {
    sword = &unit<sl::gdefender>("Swordman").add<AttackSword>();
    shield = &unit<sl::gdefender>("gshieldman").add<AttackSword>();
    eng::GameObject& bow = unit<sl::gdefender>("bowman");
    bowAttack = &bow.add<Attacker>();
    bowShot = &bow.add<gbowman>();
    badSword = &unit<sl::defender>("Apposwordman").add<Appoattacksword>();
    badShield = &unit<sl::defender>("bshieldman").add<Appoattacksword>();
    eng::GameObject& badBow = unit<sl::defender>("Appobowman");
    badBowAttack = &badBow.add<appattacker>();
    badBowShot = &badBow.add<bowman>();
  }

  // Writes all three flags every time, so nothing of an earlier order lingers. No role changes
  // here: that happens in the next frame stepped.
  void order(bool attack, bool defend, bool organisedAttack) {
    flags.SetAttack(attack);
    flags.SetDefend(defend);
    flags.SetorganisedAttack(organisedAttack);
  }

  // sword, shield, bow attack, bow shot, defence formations, organised formation
  std::array<bool, 6> playerState() const {
    // The two defence formations share one slot, which is true only when both are on. If just one
    // of them were on, the slot would read 0.
    return {sword->enabled, shield->enabled, bowAttack->enabled, bowShot->enabled,
            defence.enabled && shieldDefence.enabled, organised.enabled};
  }
  // Writes the enabled flags directly, past the manager, to force a known state before a frame.
  void setAll(bool on) {
    for (eng::Behaviour* b : std::initializer_list<eng::Behaviour*>{sword, shield, bowAttack, bowShot, &defence, &shieldDefence, &organised})
      b->enabled = on;
  }
};

// Each set of flags is tried from two opposite starts. A valid order gives the same result from
// both, so it sets every slot. With none or several flags raised the results differ: attack plus
// defend keeps 111111 from all on and 000000 from all off, which shows that the manager touched
// nothing.
TEST_F(Manager, OrderHoldsOnlyWithExactlyOneFlag) {
  using S = std::array<bool, 6>;
  struct Case {
    bool attack, defend, organisedAttack;
    S fromOn, fromOff;  // the state reached from everything on, and from everything off
  } cases[] = {
      {true, false, false, S{1, 1, 1, 1, 0, 0}, S{1, 1, 1, 1, 0, 0}},
      {false, true, false, S{0, 0, 0, 0, 1, 0}, S{0, 0, 0, 0, 1, 0}},
      {false, false, true, S{1, 0, 0, 0, 0, 1}, S{1, 0, 0, 0, 0, 1}},
      {true, true, false, S{1, 1, 1, 1, 1, 1}, S{0, 0, 0, 0, 0, 0}},
      {true, false, true, S{1, 1, 1, 1, 1, 1}, S{0, 0, 0, 0, 0, 0}},
      {false, true, true, S{1, 1, 1, 1, 1, 1}, S{0, 0, 0, 0, 0, 0}},
      {true, true, true, S{1, 1, 1, 1, 1, 1}, S{0, 0, 0, 0, 0, 0}},
      {false, false, false, S{1, 1, 1, 1, 1, 1}, S{0, 0, 0, 0, 0, 0}},
  };
  w.flush_awake();
  frames(1);
  for (const Case& c : cases) {
    order(c.attack, c.defend, c.organisedAttack);
    // Forced before the frame and not after it, so that the manager has the last word on the state
    // compared.
    setAll(true);
    frames(1);
    EXPECT_EQ(playerState(), c.fromOn) << c.attack << c.defend << c.organisedAttack;
    setAll(false);
    frames(1);
    EXPECT_EQ(playerState(), c.fromOff) << c.attack << c.defend << c.organisedAttack;
  }
}

// The attack order runs first, so that the defend order arrives as a change during battle. The
// shield is switched off like the others but keeps its target, so being disabled does not by
// itself clear one.
TEST_F(Manager, DefenceClearsSwordAndBowTargetsButNotShields) {
  order(true, false, false);
  w.flush_awake();
  frames(2);
  order(false, true, false);
  frames(1);
  EXPECT_TRUE(sword->attackTarget.is_null());
  EXPECT_TRUE(bowAttack->attackTarget.is_null());
  // The shield's role could clear its target just as the sword's can, so the difference lies in
  // which units the manager picks.
  EXPECT_EQ(shield->attackTarget, kSomeTarget);
  EXPECT_FALSE(shield->enabled);
}

// Waking leaves the new unit enabled, and the next frame turns it off although no flag has
// changed. The manager must therefore apply the standing order to units again, not just when an
// order is given.
TEST_F(Manager, UnitDeployedLaterJoinsTheCurrentOrder) {
  order(false, true, false);
  w.flush_awake();
  frames(1);
  auto& late = unit<sl::gdefender>("Swordman").add<AttackSword>();
  w.flush_awake();
  EXPECT_TRUE(late.enabled);
  frames(1);
  EXPECT_FALSE(late.enabled);
}

TEST_F(Manager, EnemySwitches) {
  w.flush_awake();
  frames(1);
  manager.DeactivateBadbowmans();
  manager.DeactivateBadswordmans();
  manager.DeactivateBShieldmans();
  EXPECT_FALSE(badBowAttack->enabled);
  EXPECT_TRUE(badBowAttack->attackTarget.is_null());
  EXPECT_TRUE(badBowShot->enabled);  // archers keep shooting from where they stand
  EXPECT_FALSE(badSword->enabled);
  EXPECT_TRUE(badSword->attackTarget.is_null());
  EXPECT_FALSE(badShield->enabled);
  EXPECT_EQ(badShield->attackTarget, kSomeTarget);
  // Deactivating left the shot on, so it is turned off by hand. Otherwise the last check would
  // pass for it even if ActivateBadbowmans did nothing to it.
  badBowShot->enabled = false;
  manager.ActivateBadbowmans();
  manager.ActivateBadswordmans();
  manager.ActivateBShieldmans();
  EXPECT_TRUE(badBowAttack->enabled && badBowShot->enabled && badSword->enabled && badShield->enabled);
}

// A disabled manager would not act on new flags, so GiveOrder has to enable it as well as swap the
// flags. Both happen at once, while the units follow in the next frame.
TEST_F(Manager, OrderButtonEnablesTheManagerAgain) {
  order(false, false, true);
  w.flush_awake();
  frames(1);
  manager.enabled = false;  // the organised block stands
  sl::GiveOrder(flags, sl::Order::Defend);
  EXPECT_TRUE(manager.enabled);
  EXPECT_FALSE(flags.attack || flags.organisedAttack);
  frames(1);
  EXPECT_TRUE(defence.enabled);
  EXPECT_FALSE(sword->enabled);
}

// Two presses use up the stored count of 2 but do not stack: the scale is 2, not 4. The presses
// come at 0 s and 5 s, the game is paused at 5 s and resumed at 15.1 s, and the last check is at
// 20.1 s.
TEST_F(Manager, DoubleSpeedTwoPressesAndPause) {
  eng::GameObject& pause = w.create("pause panel");
  pause.SetActive(false);
  manager.PauseMenu = pause.handle();
  prefs.SetInt(sl::keys::kDoubleTime, 2);
  w.flush_awake();
  frames(1);
  manager.SpeedUpTime();
  seconds(5);
  manager.SpeedUpTime();
  EXPECT_EQ(prefs.GetInt(sl::keys::kDoubleTime), 0);
  EXPECT_FLOAT_EQ(w.time_scale(), 2);
  manager.Pause();
  EXPECT_TRUE(pause.active_self());
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
  // The first boost ends 15 s of real time after it began; the pause holds.
  seconds(10.1f);
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
  EXPECT_TRUE(pause.active_self());
  manager.resume();
  EXPECT_FALSE(pause.active_self());
  // The first boost ran out during the pause, so resuming goes to 1 and not back to the 2 that was
  // in force before it.
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
  seconds(5);  // the second boost ends at normal speed
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
}

// The count of boosts is not set and reads 0, so the press opens the shop in place of speeding up
// time, and the count must not drop below 0.
TEST_F(Manager, NoBoostLeftOpensTheCoinShopAndPauses) {
  eng::GameObject& shop = w.create("coin shop");
  shop.set_tag("Coins");
  eng::GameObject& shopCanvas = w.create("coin shop canvas", &shop);
  shopCanvas.add<eng::Canvas>();
  // The tag sits on the active parent and the canvas under it is inactive, so the manager has to
  // reach the canvas through the tagged object.
  shopCanvas.SetActive(false);
  w.flush_awake();
  frames(1);
  manager.SpeedUpTime();
  EXPECT_TRUE(shopCanvas.active_in_hierarchy());
  EXPECT_FLOAT_EQ(w.time_scale(), 0);
  EXPECT_EQ(prefs.GetInt(sl::keys::kDoubleTime), 0);
  manager.resume();
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
}

// Stopping the clock with no panel on screen would leave the player no way to go on, so both calls
// must leave the scale at 1.
TEST_F(Manager, NoPauseWithoutAPanelToResumeFrom) {
  w.flush_awake();
  frames(1);
  manager.SpeedUpResourceSysteme();  // no coin shop in this scene
  manager.Pause();                   // no pause panel either
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
}

// Unlike the time boost, this one stacks: 1 becomes 2, then 4. Each press lasts 10 s and undoes
// its own doubling, so with presses at 0 s and 3 s the speed is 2 at 10.1 s and 1 at 13.1 s.
TEST_F(Manager, DoubleIncomeTwoPressesStackAndUnwind) {
  auto& stars = w.create("stars").add<sl::StarsDisplay>();
  stars.resourceSpeed = 1;
  prefs.SetInt(sl::keys::kDoubleResources, 2);
  w.flush_awake();
  frames(1);
  manager.SpeedUpResourceSysteme();
  seconds(3);
  manager.SpeedUpResourceSysteme();
  EXPECT_FLOAT_EQ(stars.resourceSpeed, 4);
  EXPECT_EQ(prefs.GetInt(sl::keys::kDoubleResources), 0);
  w.set_time_scale(0);  // real time runs on while paused
  seconds(7.1f);
  EXPECT_FLOAT_EQ(stars.resourceSpeed, 2);
  seconds(3);
  EXPECT_FLOAT_EQ(stars.resourceSpeed, 1);
  // None left: no count below 0.
  manager.SpeedUpResourceSysteme();
  EXPECT_EQ(prefs.GetInt(sl::keys::kDoubleResources), 0);
}

TEST_F(Manager, EnergyCapFollowsTheStore) {
  w.flush_awake();
  // A stored 0 or negative value falls back to 24, while 32 is taken as it is. One frame after
  // each write is enough for the manager to pick it up.
  for (auto [stored, cap] : {std::pair{0, 24}, std::pair{-4, 24}, std::pair{32, 32}}) {
    prefs.SetInt(sl::keys::kMaxEnergy, stored);
    frames(1);
    EXPECT_EQ(manager.maxEnergy, cap);
  }
}

TEST_F(Manager, QuitRestoresTimeAndAsksForTheMap) {
  w.register_scene(16, "map", [](eng::World&) {});
  w.flush_awake();
  frames(1);
  // Stopped first, as behind a pause, so the scale of 1 checked below can only come from
  // QuitParty. The map is merely asked for and stays pending here, since no frame follows.
  w.set_time_scale(0);
  manager.QuitParty();
  EXPECT_FLOAT_EQ(w.time_scale(), 1);
  EXPECT_EQ(w.pending_scene(), 16);
}

// Built on the bare battle world, because here the registered scene makes its own manager and
// makes it again on reload.
struct Retry : sltest::BattleWorld {};

TEST_F(Retry, ReloadsTheSceneWithEnergyAtTheCap) {
  w.register_scene(3, "battle", [](eng::World& world) {
    eng::GameObject& o = world.create("match manager");
    o.add<sl::ScroptsManager>();
    o.add<sl::Reload>();
  });
  w.load_scene_now(3);
  // Written before the frame, so the manager's cap is already 32 when Retry lifts the stored
  // energy from 3 to 32.
  prefs.SetInt(sl::keys::kMaxEnergy, 32);
  prefs.SetInt(sl::keys::kEnergy, 3);
  frames(1);
  w.find_first<sl::Reload>()->Retry();
  EXPECT_EQ(prefs.GetInt(sl::keys::kEnergy), 32);
  EXPECT_EQ(w.pending_scene(), 3);
  // Retry only asks for the scene. The load happens in this frame, after which -1 means that none
  // is pending.
  frames(1);
  EXPECT_EQ(w.active_scene(), 3);
  EXPECT_EQ(w.pending_scene(), -1);
}

// made counts how often the template runs, so a refusal has to come before anything is built. It
// lasts only while a dragon is in the world: once the first is destroyed and a frame has passed,
// another is allowed.
TEST_F(Manager, SecondDragonIsRefused) {
  int made = 0;
  eng::Template dragon = [&made](eng::World& world) -> eng::GameObject& {
    ++made;
    eng::GameObject& d = world.create("dragon");
    d.set_tag("Drag");
    return d;
  };
  w.flush_awake();
  frames(1);
  manager.ActivateDragon(dragon);
  manager.ActivateDragon(dragon);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(w.log_contains("there is one"));
  eng::GameObject* d = w.find_with_tag("Drag");
  ASSERT_NE(d, nullptr);
  // The template sets no position, so this place comes from ActivateDragon.
  EXPECT_EQ(d->transform().position(), (eng::Vec3{-15, 10, 0}));
  w.destroy(*d);
  frames(1);
  manager.ActivateDragon(dragon);
  EXPECT_EQ(made, 2);
}

TEST_F(Manager, RewardIsReadFromTheWinPanelLabel) {
  auto& label = w.create("reward").add<eng::Label>("150");
  manager.txt = label.object().handle();
  w.flush_awake();
  frames(1);
  EXPECT_EQ(manager.Reward, 150);
  // Above 32767, so the reward becomes 0 and does not keep the earlier 150.
  label.text = "40000";
  frames(1);
  EXPECT_EQ(manager.Reward, 0);
}

// The whole text has to be one number. Spaces around it and a leading plus are accepted, but a
// trailing letter or a decimal point makes the result 0, as does a value outside -32768 to 32767,
// however long.
TEST(ParseReward, DecimalSixteenBitOrZero) {
  struct Case {
    const char* text;
    int reward;
  } cases[] = {{"120", 120}, {"-5", -5},   {"32767", 32767}, {"-32768", -32768}, {"32768", 0},
               {"-32769", 0}, {"12a", 0},  {"", 0},          {"1.5", 0},         {"abc", 0},
               {" 42 ", 42}, {"+7", 7},    {"99999999999999999999", 0}};
  for (const Case& c : cases) EXPECT_EQ(sl::ParseReward(c.text), c.reward) << '"' << c.text << '"';
}

}  // namespace
