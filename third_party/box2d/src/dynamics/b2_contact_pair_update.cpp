// Siegeline: the broad phase's pair update for a contact manager. Not part of the
// release; see README.md beside include/.
//
// The release's update proposes every pair of proxies whose boxes overlap, and
// only then does the contact manager ask the filter. In a battle most of those
// pairs are two fighters of one side, which never meet, so they cost a pair slot
// and a call each, hundreds of times per fighter per second. This one lists the
// tree's proxies once per update, in the order its queries visit them, and each
// moved shape scans only the shapes its filter meets, in that order: the pairs it
// keeps, and their order, are the release's. A world with a filter of its own,
// or a shape at a place that is not a finite number, gets the release's update.

#include "box2d/b2_broad_phase.h"
#include "box2d/b2_contact_manager.h"
#include "box2d/b2_fixture.h"
#include "box2d/b2_world_callbacks.h"

#include <cmath>
#include <typeinfo>
#include <vector>

namespace
{

uint64_t offered = 0;

// Box2D's default filter rule.
bool FilterMeets(const b2Filter& a, const b2Filter& b)
{
	if (a.groupIndex == b.groupIndex && a.groupIndex != 0)
	{
		return a.groupIndex > 0;
	}
	return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

// What one update needs of each proxy, read once instead of once per pair.
struct Leaf
{
	int32 id;
	b2Filter filter;
	const b2Body* body;
	b2AABB box;  // the tree's fat box, which no query of the update moves
};

// A leaf a shape may pair with, kept side by side with the others for a quick scan.
struct Partner
{
	b2AABB box;
	int32 id;
	const b2Body* body;
};

// Every proxy of the tree, in the order its queries visit them: a query's
// leaves, taken from this list in list order, come in the release's order.
struct Leaves
{
	std::vector<Leaf> list;
	std::vector<int32> index_of;  // by proxy id
	// Per filter met in this update, the leaves it may pair with, in list order.
	struct Partners
	{
		uint16 category, mask;
		std::vector<Partner> leaves;
	};
	std::vector<Partners> partners;
	size_t partners_used = 0;

	bool finite = true;  // every box listed is finite
	const b2DynamicTree* tree = nullptr;

	// Filled by a query over the whole tree.
	bool QueryCallback(int32 id)
	{
		const b2Fixture* f = static_cast<b2FixtureProxy*>(tree->GetUserData(id))->fixture;
		if (size_t(id) >= index_of.size())
		{
			index_of.resize(size_t(id) + 1, -1);
		}
		index_of[size_t(id)] = int32(list.size());
		const b2AABB& box = tree->GetFatAABB(id);
		Leaf leaf = {id, f->GetFilterData(), f->GetBody(), box};
		list.push_back(leaf);
		finite = finite && std::isfinite(box.lowerBound.x) && std::isfinite(box.lowerBound.y) &&
				 std::isfinite(box.upperBound.x) && std::isfinite(box.upperBound.y);
		return true;
	}

	const Leaf& Of(int32 id) const
	{
		return list[size_t(index_of[size_t(id)])];
	}

	// Whether the update's list has the proxy: one at an infinite place is not
	// listed, and meets nothing.
	bool Lists(int32 id) const
	{
		if (size_t(id) >= index_of.size())
		{
			return false;
		}
		int32 i = index_of[size_t(id)];
		return i >= 0 && size_t(i) < list.size() && list[size_t(i)].id == id;
	}

	const std::vector<Partner>& PartnersOf(const b2Filter& f)
	{
		for (size_t i = 0; i < partners_used; ++i)
		{
			if (partners[i].category == f.categoryBits && partners[i].mask == f.maskBits)
			{
				return partners[i].leaves;
			}
		}
		if (partners_used == partners.size())
		{
			partners.emplace_back();
		}
		Partners& p = partners[partners_used++];
		p.category = f.categoryBits;
		p.mask = f.maskBits;
		p.leaves.clear();
		for (const Leaf& leaf : list)
		{
			if ((f.maskBits & leaf.filter.categoryBits) != 0 && (f.categoryBits & leaf.filter.maskBits) != 0)
			{
				Partner partner = {leaf.box, leaf.id, leaf.body};
				p.leaves.push_back(partner);
			}
		}
		return p.leaves;
	}
};

// As the release's QueryCallback, with the filter asked before the pair is kept:
// for a shape in a group, which has the group's own rule.
struct GroupQuery
{
	const b2DynamicTree& tree;
	std::vector<b2Pair>& pairs;
	const Leaves& leaves;
	const Leaf& query;

	bool QueryCallback(int32 id)
	{
		if (id == query.id)
		{
			return true;
		}
		// Both moving: the pair is found from the other side.
		if (tree.WasMoved(id) && id > query.id)
		{
			return true;
		}
		const Leaf& other = leaves.Of(id);
		if (other.body == query.body || !FilterMeets(query.filter, other.filter))
		{
			return true;
		}
		b2Pair pair = {b2Min(id, query.id), b2Max(id, query.id)};
		pairs.push_back(pair);
		return true;
	}
};

}  // namespace

template <>
void b2BroadPhase::UpdatePairs<b2ContactManager>(b2ContactManager* manager)
{
	const b2ContactFilter* filter = manager->m_contactFilter;
	if (filter == nullptr || typeid(*filter) != typeid(b2ContactFilter))
	{
		UpdatePairsAsReleased(manager);
		offered += uint64_t(m_pairCount);
		return;
	}

	thread_local std::vector<b2Pair> pairs;
	thread_local Leaves leaves;
	pairs.clear();
	leaves.list.clear();
	leaves.partners_used = 0;
	leaves.tree = &m_tree;
	leaves.finite = true;
	if (m_moveCount > 0)
	{
		b2AABB everything;
		everything.lowerBound.Set(-b2_maxFloat, -b2_maxFloat);
		everything.upperBound.Set(b2_maxFloat, b2_maxFloat);
		m_tree.Query(&leaves, everything);
	}
	// A shape at a place that is not a number breaks the rule that a box holds its
	// children's, which the list's order rests on: the release's update then.
	if (!leaves.finite || leaves.list.size() != size_t(m_proxyCount) * (m_moveCount > 0))
	{
		UpdatePairsAsReleased(manager);
		offered += uint64_t(m_pairCount);
		return;
	}

	for (int32 i = 0; i < m_moveCount; ++i)
	{
		int32 id = m_moveBuffer[i];
		if (id == e_nullProxy || !leaves.Lists(id))
		{
			continue;
		}
		const Leaf& query = leaves.Of(id);
		// A shape in a group has the group's own rule: it walks the tree.
		if (query.filter.groupIndex != 0)
		{
			GroupQuery q = {m_tree, pairs, leaves, query};
			m_tree.Query(&q, query.box);
			continue;
		}
		// The shapes this one may meet, scanned in the tree's order, instead of
		// the tree's walk over every shape near it (most of a crowd is of one side).
		const std::vector<Partner>& partners = leaves.PartnersOf(query.filter);
		for (const Partner& other : partners)
		{
			if (!b2TestOverlap(other.box, query.box))
			{
				continue;
			}
			if (other.id == id || other.body == query.body)
			{
				continue;
			}
			if (m_tree.WasMoved(other.id) && other.id > id)
			{
				continue;
			}
			b2Pair pair = {b2Min(other.id, id), b2Max(other.id, id)};
			pairs.push_back(pair);
		}
	}
	offered += pairs.size();
	for (const b2Pair& pair : pairs)
	{
		manager->AddPair(m_tree.GetUserData(pair.proxyIdA), m_tree.GetUserData(pair.proxyIdB));
	}

	for (int32 i = 0; i < m_moveCount; ++i)
	{
		if (m_moveBuffer[i] != e_nullProxy)
		{
			m_tree.ClearMoved(m_moveBuffer[i]);
		}
	}
	m_moveCount = 0;
}

uint64_t b2PairsOffered()
{
	return offered;
}
