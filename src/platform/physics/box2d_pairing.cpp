#include "platform/physics/box2d_pairing.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>

namespace {
bool replaced = false;

bool SameContact(const b2Contact* c, const b2Fixture* fa, int32 ia, const b2Fixture* fb, int32 ib) {
  const b2Fixture* ca = c->GetFixtureA();
  const b2Fixture* cb = c->GetFixtureB();
  int32 ja = c->GetChildIndexA(), jb = c->GetChildIndexB();
  return (ca == fa && cb == fb && ja == ia && jb == ib) || (ca == fb && cb == fa && ja == ib && jb == ia);
}
}  // namespace

void b2ContactManager::AddPair(void* proxyUserDataA, void* proxyUserDataB) {
  replaced = true;
  auto* proxyA = static_cast<b2FixtureProxy*>(proxyUserDataA);
  auto* proxyB = static_cast<b2FixtureProxy*>(proxyUserDataB);
  b2Fixture* fixtureA = proxyA->fixture;
  b2Fixture* fixtureB = proxyB->fixture;
  int32 indexA = proxyA->childIndex;
  int32 indexB = proxyB->childIndex;
  b2Body* bodyA = fixtureA->GetBody();
  b2Body* bodyB = fixtureB->GetBody();
  if (bodyA == bodyB) return;

  // Both questions only read: asked first, they spare the walk for filtered pairs.
  if (!bodyB->ShouldCollide(bodyA)) return;
  if (m_contactFilter && !m_contactFilter->ShouldCollide(fixtureA, fixtureB)) return;

  // A contact between the two sits on both bodies' lists: walk both in step, so
  // the shorter one ends the search.
  for (b2ContactEdge *a = bodyA->m_contactList, *b = bodyB->m_contactList; a && b; a = a->next, b = b->next) {
    if (a->other == bodyB && SameContact(a->contact, fixtureA, indexA, fixtureB, indexB)) return;
    if (b->other == bodyA && SameContact(b->contact, fixtureA, indexA, fixtureB, indexB)) return;
  }

  b2Contact* c = b2Contact::Create(fixtureA, indexA, fixtureB, indexB, m_allocator);
  if (c == nullptr) return;
  // Creation may swap the fixtures.
  bodyA = c->GetFixtureA()->GetBody();
  bodyB = c->GetFixtureB()->GetBody();

  c->m_prev = nullptr;
  c->m_next = m_contactList;
  if (m_contactList != nullptr) m_contactList->m_prev = c;
  m_contactList = c;

  // Each body lists the contact first among its own, as the library does.
  auto link = [c](b2ContactEdge& node, b2Body* body, b2Body* other) {
    node.contact = c;
    node.other = other;
    node.prev = nullptr;
    node.next = body->m_contactList;
    if (body->m_contactList != nullptr) body->m_contactList->prev = &node;
    body->m_contactList = &node;
  };
  link(c->m_nodeA, bodyA, bodyB);
  link(c->m_nodeB, bodyB, bodyA);

  ++m_contactCount;
}

namespace eng {

void quick_box2d_pairing() {}
bool box2d_pairing_replaced() { return replaced; }

}  // namespace eng
