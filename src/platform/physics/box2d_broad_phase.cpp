#include "platform/physics/box2d_broad_phase.h"

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>
#include <dlfcn.h>

#include <typeinfo>
#include <vector>

namespace {

uint64_t offered = 0;

// Box2D's default filter rule, asked before the pair is kept.
bool FilterMeets(const b2Fixture* a, const b2Fixture* b) {
  const b2Filter& fa = a->GetFilterData();
  const b2Filter& fb = b->GetFilterData();
  if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) return fa.groupIndex > 0;
  return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}

const b2Fixture* FixtureOf(void* proxy_user_data) { return static_cast<b2FixtureProxy*>(proxy_user_data)->fixture; }

using LibraryUpdate = void (*)(b2BroadPhase*, b2ContactManager*);

// The library's own definition, for a world whose filter is not the default.
LibraryUpdate LibraryUpdatePairs() {
  static LibraryUpdate update = reinterpret_cast<LibraryUpdate>(
      dlsym(RTLD_NEXT, "_ZN12b2BroadPhase11UpdatePairsI16b2ContactManagerEEvPT_"));
  return update;
}

}  // namespace

template <>
void b2BroadPhase::UpdatePairs<b2ContactManager>(b2ContactManager* manager) {
  const b2ContactFilter* filter = manager->m_contactFilter;
  bool default_filter = filter && typeid(*filter) == typeid(b2ContactFilter);
  if (!default_filter) {
    if (LibraryUpdate update = LibraryUpdatePairs()) {
      update(this, manager);
      offered += uint64_t(m_pairCount);
      return;
    }
  }

  // As the library's QueryCallback, with the filter asked before the pair is kept.
  struct Query {
    b2BroadPhase& phase;
    std::vector<b2Pair>& pairs;
    int32 query_id;
    const b2Fixture* query_fixture;
    bool filtered;  // by the default rule, which is the world's
    bool QueryCallback(int32 proxy_id) {
      if (proxy_id == query_id) return true;
      // Both moving: the pair is found from the other side.
      if (phase.m_tree.WasMoved(proxy_id) && proxy_id > query_id) return true;
      if (filtered) {
        const b2Fixture* other = FixtureOf(phase.m_tree.GetUserData(proxy_id));
        if (other->GetBody() == query_fixture->GetBody() || !FilterMeets(query_fixture, other)) return true;
      }
      pairs.push_back({b2Min(proxy_id, query_id), b2Max(proxy_id, query_id)});
      return true;
    }
  };

  thread_local std::vector<b2Pair> pairs;
  pairs.clear();
  for (int32 i = 0; i < m_moveCount; ++i) {
    int32 id = m_moveBuffer[i];
    if (id == e_nullProxy) continue;
    Query query{*this, pairs, id, FixtureOf(m_tree.GetUserData(id)), default_filter};
    m_tree.Query(&query, m_tree.GetFatAABB(id));
  }
  offered += pairs.size();
  for (const b2Pair& pair : pairs) manager->AddPair(m_tree.GetUserData(pair.proxyIdA), m_tree.GetUserData(pair.proxyIdB));

  for (int32 i = 0; i < m_moveCount; ++i)
    if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
  m_moveCount = 0;
}

namespace eng {

void quick_box2d_broad_phase() {}
uint64_t box2d_pairs_offered() { return offered; }

}  // namespace eng
