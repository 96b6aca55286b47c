/*
 * Checks how the enemy picks a unit kind, waits until it can pay, and places the unit in the
 * world. The spawner and the resource it spends sit on one object, and the tests steer them by
 * writing the next kind and the star count directly. Units come from bare templates that carry
 * just a tag, so results are read by counting tags and looking at positions.
 */
#include "battle/enemy_spawn_systeme.h"

#include <vector>

#include "battle/enemy_resource_systeme.h"
#include "battle_fixture.h"

namespace {

struct EnemySpawn : sltest::BattleWorld {
  sl::EnemyResourceSysteme* resources = nullptr;
  sl::EnemySpawnSysteme* spawner = nullptr;

  // The tag is also the object's name. Nothing is added that could move the unit, so it stays
  // where the spawner put it.
  static eng::Template tagged(const char* tag) {
    return [tag](eng::World& world) -> eng::GameObject& {
      eng::GameObject& o = world.create(tag);
      o.set_tag(tag);
      return o;
    };
  }

  // Income off: the tests set the resource by hand.
  void build(int efficiency) {
    eng::GameObject& o = w.create("enemy spawner");
    resources = &o.add<sl::EnemyResourceSysteme>();
    // Income, efficiency and templates are filled in before flush_awake, so the spawner wakes
    // fully set up.
    resources->resourceSpeed = 0;
    spawner = &o.add<sl::EnemySpawnSysteme>();
    spawner->efficiency = efficiency;
    spawner->sword = tagged("Apposwordman");
    spawner->bow = tagged("Appobowman");
    spawner->shield = tagged("bshieldman");
    w.flush_awake();
  }
  size_t spawned() const { return w.count_with_tag("Apposwordman") + w.count_with_tag("Appobowman") + w.count_with_tag("bshieldman"); }
};

TEST_F(EnemySpawn, KindTableSetsTemplateAndPrice) {
  build(1);
  struct Case {
    int next, price;
    const char* tag;
  } cases[] = {{1, 2, "Apposwordman"}, {3, 2, "Apposwordman"}, {2, 4, "Appobowman"}, {4, 4, "Appobowman"}, {5, 6, "bshieldman"}};
  // Odd and even numbers up to 4 share two kinds: 1 and 3 cost 2 stars, 2 and 4 cost 4, and 5
  // alone costs 6.
  for (const Case& c : cases) {
    spawner->nextSpwan = c.next;
    spawner->ChangeElementToSpawn();
    EXPECT_EQ(spawner->currentPrice, c.price);
    EXPECT_EQ(spawner->elementToSpawn(w).tag(), c.tag);
  }
  // Any other value keeps the last kind.
  spawner->nextSpwan = 9;
  spawner->ChangeElementToSpawn();
  // The 6 is left over from the table's last row, so the shieldman row has to stay last.
  EXPECT_EQ(spawner->currentPrice, 6);
}

TEST_F(EnemySpawn, NothingIsOrderedWithoutResource) {
  build(1);
  // Checks come within 2 seconds of each other, so 20 seconds cover many of them.
  seconds(20);
  EXPECT_EQ(spawned(), 0u);
  EXPECT_FALSE(spawner->ready);
  EXPECT_EQ(resources->star, 0);
}

TEST_F(EnemySpawn, ShieldmanWaitsForSixStarsThenPaysOnCreation) {
  build(1);
  frames(1);
  spawner->nextSpwan = 5;
  resources->star = 5;
  // Five stars are one short of the shieldman's price of 6, however often the spawner checks.
  seconds(5);
  EXPECT_EQ(spawned(), 0u);
  resources->star = 6;
  // The next check within 2 s, the spawn 1 s after it.
  seconds(3.1f);
  ASSERT_EQ(w.count_with_tag("bshieldman"), 1u);
  // 6 - 6 = 0: the price is taken once, and nothing is left for a second unit.
  EXPECT_FLOAT_EQ(resources->star, 0);
}

TEST_F(EnemySpawn, UnitsAppearAtTheRightEdgeOnTheGroundBand) {
  build(0);
  resources->resourceSpeed = 100;  // always able to pay
  std::vector<eng::GameObject*> units;
  // One minute of frames. The position and the next kind are checked after each frame, so a value
  // out of range shows even if no unit was made from it.
  for (int i = 0; i < 60 * 60; ++i) {
    w.frame();
    EXPECT_FLOAT_EQ(spawner->spawnPos.x, 12);
    EXPECT_GE(spawner->spawnPos.y, -5.3f);
    EXPECT_LE(spawner->spawnPos.y, -3.4f);
    EXPECT_GE(spawner->nextSpwan, 1);
    EXPECT_LE(spawner->nextSpwan, 5);
  }
  for (const char* tag : {"Apposwordman", "Appobowman", "bshieldman"}) {
    w.find_all_with_tag(tag, units);
    for (eng::GameObject* u : units) {
      eng::Vec3 p = u->transform().position();
      EXPECT_FLOAT_EQ(p.x, 12);
      EXPECT_GE(p.y, -5.3f);
      EXPECT_LE(p.y, -3.4f);
    }
  }
  // 20 units in 60 seconds is one every 3 seconds on average.
  EXPECT_GE(spawned(), 20u);
  for (const char* tag : {"Apposwordman", "Appobowman", "bshieldman"}) EXPECT_GT(w.count_with_tag(tag), 0u) << tag;
}

}  // namespace
