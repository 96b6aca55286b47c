#include <gtest/gtest.h>

#include <box2d/b2_broad_phase.h>
#include <box2d/box2d.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// A filter with Box2D's own rule that is not the default object: its world pairs
// through the release's update (UpdatePairsAsReleased), so it is the reference.
struct SameRuleFilter : b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return b2ContactFilter::ShouldCollide(a, b); }
};

struct EventLog : b2ContactListener {
  std::vector<std::string>* out;
  static std::string Name(b2Contact* c) {
    return std::to_string(c->GetFixtureA()->GetUserData().pointer) + "-" +
           std::to_string(c->GetFixtureB()->GetUserData().pointer);
  }
  void BeginContact(b2Contact* c) override { out->push_back("begin " + Name(c)); }
  void EndContact(b2Contact* c) override { out->push_back("end " + Name(c)); }
};

// Two crowds of trigger bodies walking into each other and into traps, shots of
// both sides flying through them, fixtures sharing a body, a group that always
// meets and one that never does, a teleported body, bodies sent to no place and
// back: what the world did, step by step (each step's contact list in order, and
// every begin and end).
std::vector<std::string> Battle(bool reference, uint64_t& offered) {
  b2World world(b2Vec2(0, 0));
  SameRuleFilter same_rule;
  if (reference) world.SetContactFilter(&same_rule);
  std::vector<std::string> log;
  EventLog listener;
  listener.out = &log;
  world.SetContactListener(&listener);

  uintptr_t next_name = 1;
  auto body_at = [&](b2Vec2 at, b2Vec2 velocity) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.linearVelocity = velocity;
    def.allowSleep = false;
    def.fixedRotation = true;
    return world.CreateBody(&def);
  };
  auto box = [&](b2Body* body, float hx, float hy, uint16 category, uint16 mask, int16 group = 0) {
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    def.filter.groupIndex = group;
    def.userData.pointer = next_name++;
    body->CreateFixture(&def);
  };
  // Still traps in the crowds' way, several side by side: a fighter walking in
  // finds more than one new pair at a time.
  for (int i = 0; i < 12; ++i) {
    b2BodyDef def;
    def.position = {-0.6f + 0.1f * float(i), 0.3f * float(i % 4)};
    b2Body* trap = world.CreateBody(&def);
    box(trap, 0.05f, 0.3f, i % 2 ? 0x4 : 0x8, i % 2 ? 0x2 : 0x1);
  }
  std::vector<b2Body*> fighters;
  for (int i = 0; i < 120; ++i) {
    bool left = i < 60;
    float x = (left ? -2.0f : 2.0f) + (left ? -0.25f : 0.25f) * float((i % 60) / 15);
    b2Body* b = body_at({x, 0.12f * float(i % 15)}, {left ? 0.9f : -0.9f, 0});
    box(b, 0.225f, 0.575f, left ? 0x1 : 0x2, left ? 0x8 : 0x4, i % 20 == 0 ? int16(left ? 1 : -1) : int16(0));
    if (i % 30 == 0) box(b, 0.4f, 0.2f, left ? 0x1 : 0x2, left ? 0x8 : 0x4);  // a second shape on the body
    fighters.push_back(b);
  }
  for (int step = 0; step < 240; ++step) {
    // Slow shots, so that fighters often have several in reach at once.
    if (step % 3 == 0 && step < 150) {
      bool left = step % 6 == 0;
      b2Body* shot = body_at({left ? -4.0f : 4.0f, 0.1f * float(step % 17)}, {left ? 4.0f : -4.0f, 0.3f});
      box(shot, 0.15f, 0.03f, left ? 0x4 : 0x8, left ? 0x2 : 0x1);
    }
    if (step % 40 == 5) fighters[size_t(step) % fighters.size()]->SetTransform({0, 3}, 0);
    // Places that are not numbers, for a while: the same as the library, and no fault.
    if (step == 100) fighters[7]->SetTransform({std::numeric_limits<float>::quiet_NaN(), 0}, 0);
    if (step == 110) fighters[8]->SetTransform({std::numeric_limits<float>::infinity(), 0}, 0);
    if (step == 120) {
      fighters[7]->SetTransform({-3, 1}, 0);
      fighters[8]->SetTransform({3, 1}, 0);
    }
    world.Step(1.0f / 60.0f, 8, 3);
    std::string contacts = "step " + std::to_string(step) + ":";
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) contacts += " " + EventLog::Name(c);
    log.push_back(contacts);
  }
  offered = b2PairsOffered();
  return log;
}

TEST(Box2dBroadPhase, SameContactsInTheSameOrderForFewerPairs) {
  uint64_t before = b2PairsOffered(), after_reference = 0, after_quick = 0;
  std::vector<std::string> reference = Battle(true, after_reference);
  std::vector<std::string> quick = Battle(false, after_quick);
  ASSERT_EQ(quick.size(), reference.size());
  for (size_t i = 0; i < reference.size(); ++i) ASSERT_EQ(quick[i], reference[i]) << "line " << i;
  // The battle met something: shots hit fighters.
  EXPECT_NE(std::count_if(quick.begin(), quick.end(), [](const std::string& l) { return l.starts_with("begin"); }), 0);
  uint64_t reference_pairs = after_reference - before, quick_pairs = after_quick - after_reference;
  EXPECT_LT(quick_pairs * 3, reference_pairs);
}

}  // namespace
