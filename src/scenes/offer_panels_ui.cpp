#include "scenes/offer_panels_ui.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "base/prefs_keys.h"
#include "base/refusal_shake.h"
#include "base/tags.h"
#include "battle/scropts_manager.h"
#include "economy/add_manager.h"
#include "economy/addcoins.h"
#include "economy/clesan_map.h"
#include "economy/coins_iap.h"
#include "economy/energy_iap.h"
#include "economy/enrgyupdate.h"
#include "economy/gems_manger.h"
#include "economy/map_rewards.h"
#include "economy/max_energy.h"
#include "economy/offer_panels.h"
#include "economy/opentheshop.h"
#include "economy/purchase_manager.h"
#include "economy/shop_prices.h"
#include "platform/animation/animator.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

// Five cards of 248 at steps of 264 span 1304, which fits the window's 1360. A wider card or a
// sixth column needs a wider window, and new numbers in Card and Fit.
constexpr eng::Vec2 kWindow{1360, 900};
constexpr eng::Vec2 kCard{248, 290};

// One offer: what it gives, and a button with its price (or "Watch" for an advert).
void Card(GameObject& grid, int index, const std::string& name, const std::string& icon, const std::string& gives,
          const std::string& price, const std::string& priceIcon, std::function<void()> buy) {
  int col = index % 5, row = index / 5;
  eng::Vec2 at{-528.0f + float(col) * 264.0f, -160.0f + float(row) * 310.0f};
  GameObject& card = ui::Node(grid, name, {0.5f, 0.5f}, kCard, at);
  auto& face = card.add<eng::Panel>();
  face.border_scale = 0.6f;
  face.color = eng::Color::rgb(0xF3E2BD);
  ui::Picture(card, name + " icon", icon, {0.5f, 0}, {110, 110}, {0, 18});
  auto& what = ui::Text(card, name + " gives", gives, {0.5f, 0}, {236, 56}, {0, 132}, 32, ui::kInk);
  what.wrap = false;
  eng::Button& b = ui::TextButton(card, name + " buy", price, {0.5f, 1}, {216, 86}, {0, -14}, std::move(buy));
  b.icon = priceIcon;
  b.text_size = 36;
  b.object().add<RefusalShake>();  // a purchase that cannot be made shakes its button
}

// A balance on the panel's foot: an icon and a label kept up to date by `Shows`.
template <class Shows>
void Balance(GameObject& window, const std::string& name, const std::string& icon, float x) {
  GameObject& box = ui::Node(window, name, {0.5f, 1}, {250, 80}, {x, -34});
  box.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 60));
  ui::Picture(box, name + " icon", icon, {0, 0.5f}, {64, 64}, {10, 0});
  eng::Label& l = ui::Text(box, name + " label", "0", {1, 0.5f}, {160, 70}, {-12, 0}, 42, ui::kInk);
  l.align = eng::Align::Right;
  l.shrink_to_fit = true;  // up to 2 147 483 647 on one line
  l.object().add<Shows>();
}

// Which boost button opened the coin panel, if one did ("double speed" or
// "double income"), and how to start that boost.
struct BoostOpener {
  // Empty while no boost button is behind the open panel; closing the panel through the battle's
  // close clears it. `start` stays empty in the menus, so it is tested before each call.
  std::string opener;
  std::function<void(const std::string&)> start;
};

// The pointers serve only while the panel is being built; callbacks that run later keep the handle
// and look the object up again.
struct Panel {
  ObjectHandle root;
  GameObject* window = nullptr;
  GameObject* grid = nullptr;
};

// `close` gets the panel's root when its close button is pressed.
Panel MakePanel(eng::World& w, const std::string& title, std::string_view tag,
                const std::function<void(ObjectHandle)>& close) {
  // The root stays active and only the canvas beneath it starts hidden. Root and canvas are
  // therefore different handles: the panel is shown and closed by its root, while the back key's
  // list takes the canvas.
  GameObject& root = w.create(title);
  if (!tag.empty()) root.set_tag(std::string(tag));
  GameObject& canvas = ui::Canvas(w, title + " canvas", 30, true);
  canvas.set_parent(&root, false);
  GameObject& win = ui::Window(canvas, title + " window", title, kWindow);
  ui::IconButton(win, "close", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24}, [close, self = root.handle()] { close(self); });
  GameObject& grid = ui::Node(win, title + " offers", {0.5f, 0.5f}, {kWindow.x - 80, 640}, {0, 10});
  canvas.SetActive(false);
  return {root.handle(), &win, &grid};
}

// Centres the last row of offers, and a single row in a lower window.
void Fit(Panel& p) {
  // Call this once, after the last card: it counts the grid's children and moves them from where
  // they stand, so a second call would move them again, and any other child of the grid would
  // count as an offer.
  const auto& cards = p.grid->children();
  int n = int(cards.size());
  if (n == 0) return;
  // Gives 1 to 5, never 0: ten cards leave a last row of 5 and no shift. Seven leave 2, shifted by
  // 3 * 132 = 396, which takes them from -528 and -264 to -132 and 132.
  int last = (n - 1) % 5 + 1;
  float shift = float(5 - last) * 132.0f;
  for (int k = n - last; k < n; ++k)
    if (auto* r = cards[size_t(k)]->get<eng::RectTransform>()) r->position.x += shift;
  // With one row the window drops from 900 to 600 in height, and the cards move down 150, from
  // -160 to -10, to sit near its middle.
  if (n <= 5) {
    if (auto* r = p.window->get<eng::RectTransform>()) r->size.y -= 300;
    for (GameObject* card : cards)
      if (auto* r = card->get<eng::RectTransform>()) r->position.y += 150;
  }
}

std::string Plus(int n) { return "+" + std::to_string(n); }

// A card's press, routed to the components of the offers object.
struct OfferCalls {
  eng::World* w;
  ObjectHandle offers;

  template <class Op>
  std::function<void()> Call(Op op) const {
    return [w = w, o = offers, op] {
      if (GameObject* g = w->get(o)) op(*g);
    };
  }
  // Marks which reward the advert pays, then plays it.
  template <class Mark>
  std::function<void()> Advert(Mark mark) const {
    return Call([mark](GameObject& g) {
      mark(g);
      if (auto* a = g.get<AddManager>()) a->PlayrewardedVideoAdd();
    });
  }
};

constexpr const char* kOfferCoinIcon = "ui/icons/coin.svg";
constexpr const char* kOfferGemIcon = "ui/icons/gem.svg";
constexpr const char* kOfferEnergyIcon = "ui/icons/energy.svg";
constexpr const char* kOfferCapIcon = "ui/icons/heart.svg";
constexpr const char* kOfferAdvertIcon = "ui/icons/play.svg";

void AddOfferControllers(GameObject& offersObject, bool inGame) {
  offersObject.add<CoinsIap>().inGame = inGame;
  offersObject.add<EnergyIap>().inGame = inGame;
  offersObject.add<PurchaseManager>();
  // The panels' own advert controller: only its adverts reach it, and a failed
  // or skipped one changes nothing. In a battle the rewards go through the match
  // manager (there is no ClesanMap there); in a menu through the ClesanMap.
  auto& adverts = offersObject.add<AddManager>();
  adverts.storeadd = true;
  adverts.uWon = false;
  adverts.inMap = inGame;
}

// The battle's coin items, from card `first` on: boosts and legions.
void CoinItemOfferCards(eng::World& w, GameObject& grid, int first, ObjectHandle o, std::shared_ptr<BoostOpener> boosts) {
  struct Item {
    void (CoinsIap::*buy)();
    const char* name;
    const char* icon;
    CoinItemPrice price;
    std::string_view key;
  } items[] = {{&CoinsIap::DoubleTime, "double speed", "ui/icons/double_speed.svg", kDoubleTimePrice, keys::kDoubleTime},
               {&CoinsIap::DoubleResources, "double income", "ui/icons/double_income.svg", kDoubleResourcesPrice,
                keys::kDoubleResources},
               {&CoinsIap::SwordLegInGame, "sword legion", "ui/icons/sword.svg", kSwordLegionPrice, keys::kSwordLegion},
               {&CoinsIap::MixteLegion, "mixed legion", "ui/icons/legion.svg", kMixteLegionPrice, keys::kMixteLegion}};
  int i = first;
  // An item that needs more coins than it takes says so, or a tap below the need
  // would seem to do nothing.
  for (const Item& it : items)
    Card(grid, i++, it.name, it.icon, it.price.needs > it.price.takes ? "+1, needs " + std::to_string(it.price.needs) : "+1",
         std::to_string(it.price.takes), kOfferCoinIcon,
         [&w, o, op = it.buy, key = it.key, boosts, name = std::string(it.name)] {
           GameObject* g = w.get(o);
           auto* prefs = w.service<PrefsStore>();
           if (!g || !prefs) return;
           int before = prefs->GetInt(key);
           (g->get<CoinsIap>()->*op)();
           if (prefs->GetInt(key) <= before) {
             // Short of what it needs: refused where the player looks, and heard.
             if (GameObject* button = w.find_by_name(name + " buy")) ShakeRefused(w, button->handle());
             PlayEffect(w, clip::kRefused, kUnitEffectVolume);
             return;
           }
           // Bought in the panel its own button opened: the boost starts at once.
           if (boosts->opener == name && boosts->start) boosts->start(name);
         });
}

Panel CoinOfferPanel(eng::World& w, const OfferCalls& calls, bool inGame, const std::function<void(ObjectHandle)>& close,
                std::shared_ptr<BoostOpener> boosts) {
  Panel coins = MakePanel(w, "Coin shop", inGame ? tags::kCoinsPanel : "", close);
  Card(*coins.grid, 0, "coins advert", kOfferCoinIcon, Plus(180), "Watch", kOfferAdvertIcon,
       calls.Advert([](GameObject& g) { g.get<CoinsIap>()->ChangeBool(); }));
  void (CoinsIap::*coinOffers[])() = {&CoinsIap::OfferCoins2, &CoinsIap::OfferCoins3, &CoinsIap::OfferCoins4,
                                      &CoinsIap::OfferCoins5, &CoinsIap::OfferCoins6};
  static_assert(std::size(coinOffers) == kCoinOfferPrices.size());
  int i = 1;
  for (size_t k = 0; k < kCoinOfferPrices.size(); ++k) {
    const CoinOfferPrice& c = kCoinOfferPrices[k];
    Card(*coins.grid, i++, "coins " + std::to_string(c.coins), kOfferCoinIcon, Plus(c.coins), std::to_string(c.gems),
         kOfferGemIcon, calls.Call([op = coinOffers[k]](GameObject& g) { (g.get<CoinsIap>()->*op)(); }));
  }
  if (inGame) CoinItemOfferCards(w, *coins.grid, i, calls.offers, std::move(boosts));
  Fit(coins);
  Balance<Addcoins>(*coins.window, "coin balance", kOfferCoinIcon, -140);
  Balance<GemsManger>(*coins.window, "gem balance", kOfferGemIcon, 140);
  return coins;
}

struct EnergyOffer {
  void (EnergyIap::*offer)(int);
  const char* name;
  const char* gives;
  int gems;
};

// The battle sells energy; the menus sell caps (each start fills the energy to the cap).
std::vector<EnergyOffer> EnergyOfferList(bool inGame) {
  std::vector<EnergyOffer> offers;
  if (inGame) {
    offers = {{&EnergyIap::Offer_2_Coins, "energy 6", "+6", kEnergy6Gems},
              {&EnergyIap::Offer_3_Coins, "energy 16", "+16", kEnergy16Gems},
              {&EnergyIap::Offer_4_Coins, "energy full", "Full", kEnergyFullGems}};
  } else {
    offers.push_back({&EnergyIap::Offer_Max1_Coins, "cap 32", "Cap 32", kCap32Gems});
    offers.push_back({&EnergyIap::Offer_Max2_Coins, "cap 40", "Cap 40", kCap40Gems});
    offers.push_back({&EnergyIap::Offer_5_Coins, "cap 48", "Cap 48", kCap48Gems});
    offers.push_back({&EnergyIap::Offer_Max4_Coins, "cap 64", "Cap 64", kCap64Gems});
  }
  offers.push_back({&EnergyIap::Offer_6_Coins, "free energy", "Free powers", EnergyIap::kFreeEnergyPrice});
  return offers;
}

Panel EnergyOfferPanel(eng::World& w, const OfferCalls& calls, bool inGame, const std::function<void(ObjectHandle)>& close) {
  Panel energy = MakePanel(w, "Energy shop", inGame ? tags::kEnergyPanel : "", close);
  Card(*energy.grid, 0, "energy advert", inGame ? kOfferEnergyIcon : kOfferCapIcon, inGame ? Plus(2) : "Cap 32", "Watch",
       kOfferAdvertIcon, calls.Advert([](GameObject& g) { g.get<EnergyIap>()->ChangeBool(); }));
  int i = 1;
  for (const EnergyOffer& e : EnergyOfferList(inGame))
    Card(*energy.grid, i++, e.name, !inGame && e.offer != &EnergyIap::Offer_6_Coins ? kOfferCapIcon : kOfferEnergyIcon, e.gives,
         std::to_string(e.gems), kOfferGemIcon,
         calls.Call([op = e.offer, gems = e.gems](GameObject& g) { (g.get<EnergyIap>()->*op)(gems); }));
  Fit(energy);
  Balance<Enrgyupdate>(*energy.window, "energy balance", kOfferEnergyIcon, -280);
  Balance<MaxEnergy>(*energy.window, "energy cap", kOfferCapIcon, 0);
  Balance<GemsManger>(*energy.window, "gem balance", kOfferGemIcon, 280);
  return energy;
}

Panel GemOfferPanel(eng::World& w, const OfferCalls& calls, bool inGame, const std::function<void(ObjectHandle)>& close) {
  Panel gems = MakePanel(w, "Gem shop", inGame ? tags::kGemsPanel : "", close);
  Card(*gems.grid, 0, "gems advert", kOfferGemIcon, Plus(15), "Watch", kOfferAdvertIcon,
       calls.Advert([](GameObject& g) { g.get<PurchaseManager>()->ChangeBool(); }));
  if (inGame) {
    struct Item {
      void (PurchaseManager::*buy)();
      const char* name;
      const char* icon;
      int price;
    } items[] = {{&PurchaseManager::BuyBowLegInGame, "bow legion", "ui/icons/bow.svg", kBowLegionGems},
                 {&PurchaseManager::BuyShieldLegInGame, "shield legion", "ui/icons/shield.svg", kShieldLegionGems},
                 {&PurchaseManager::BuyArrowRainInGame, "arrow rain", "ui/icons/arrow_rain.svg", kArrowRainGems}};
    int i = 1;
    for (const Item& it : items)
      Card(*gems.grid, i++, it.name, it.icon, "+1", std::to_string(it.price), kOfferGemIcon,
           calls.Call([op = it.buy](GameObject& g) { (g.get<PurchaseManager>()->*op)(); }));
  }
  Fit(gems);
  Balance<GemsManger>(*gems.window, "gem balance", kOfferGemIcon, 0);
  return gems;
}

// The offers; `inGame` picks the battle's items and routes the panels' closes.
OfferPanels Build(eng::World& w, GameObject& offersObject, bool inGame, std::function<void(ObjectHandle)> close,
                  std::shared_ptr<BoostOpener> boosts) {
  OfferPanels out;
  out.offers = offersObject.handle();
  AddOfferControllers(offersObject, inGame);
  const OfferCalls calls{&w, out.offers};
  out.coins = CoinOfferPanel(w, calls, inGame, close, std::move(boosts)).root;
  out.energy = EnergyOfferPanel(w, calls, inGame, close).root;
  out.gems = GemOfferPanel(w, calls, inGame, close).root;
  ObjectHandle roots[3] = {out.coins, out.energy, out.gems};
  for (int k = 0; k < 3; ++k)
    if (GameObject* r = w.get(roots[k]))
      if (!r->children().empty()) out.canvases[k] = r->children().front()->handle();
  return out;
}

}  // namespace

// The battle's shop drawer: a button by the boosts that slides out the ways to
// the coin and gem panels; either pauses the battle behind its panel.
void AddShopDrawer(eng::World& w, GameObject& hud) {
  GameObject& drawer = ui::Canvas(w, "shop drawer", 5);
  drawer.set_tag("Shop");
  drawer.add<eng::Animator>();
  GameObject& strip = ui::Node(drawer, "shop drawer strip", {1, 0}, {140, 280}, {-534, 150});
  strip.add<eng::Panel>().border_scale = 0.6f;
  drawer.SetActive(false);
  // The controller lives on an object of its own, outside the drawer it opens, so it stays active
  // while the drawer is hidden.
  GameObject& owner = w.create("shop drawer controller");
  auto& shop = owner.add<Opentheshop>();
  shop.canvas = drawer.handle();
  // Found now: the drawer is inactive when the drawer's own look-up runs.
  shop.shop = drawer.handle();
  shop.shopAnimator = drawer.handle();
  ObjectHandle h = owner.handle();
  // Turns one Opentheshop method into a callback that looks the controller up at each press. The
  // strip's buttons need two calls each, so they have their own lambdas.
  auto act = [&w, h](void (Opentheshop::*op)()) {
    return [&w, h, op] {
      if (auto* s = w.get<Opentheshop>(h)) (s->*op)();
    };
  };
  ui::IconButton(hud, "shop", "ui/icons/coin.svg", {1, 0}, {120, 120}, {-544, 20}, act(&Opentheshop::OpenOrClose));
  // The drawer is closed first, then the coin panel opens; the gem button below keeps the same
  // order.
  ui::IconButton(strip, "shop coins", "ui/icons/coin.svg", {0.5f, 0}, {110, 110}, {0, 20}, [&w, h] {
    if (auto* s = w.get<Opentheshop>(h)) {
      s->CloseShop();
      s->opencoins();
    }
  });
  ui::IconButton(strip, "shop gems", "ui/icons/gem.svg", {0.5f, 0}, {110, 110}, {0, 150}, [&w, h] {
    if (auto* s = w.get<Opentheshop>(h)) {
      s->CloseShop();
      s->opengems();
    }
  });
}

OfferPanels BuildMenuOfferPanels(eng::World& w, GameObject& controller) {
  w.create("reward marks").add<mapRewards>();
  auto& map = controller.add<ClesanMap>();
  // A watched energy advert in the menus raises the cap (energy itself fills at each start).
  map.inMap = true;
  GameObject& offers = w.create("offers");
  // The menus sell no boosts, so an empty BoostOpener is enough: only the battle's items look at
  // it.
  OfferPanels out =
      Build(w, offers, false, [&w](ObjectHandle panel) { ShowOfferPanel(w, panel, false); }, std::make_shared<BoostOpener>());
  // The panels' handles exist only once Build has returned, so the map component gets them here.
  map.Coins = out.coins;
  map.energy = out.energy;
  map.Gems = out.gems;
  return out;
}

OfferPanels BuildBattleOfferPanels(eng::World& w, ObjectHandle manager, GameObject& hud) {
  w.create("reward marks").add<mapRewards>();
  GameObject& offers = w.create("offers");
  auto boosts = std::make_shared<BoostOpener>();
  // Weak: the boost's start closes the panel through this, and must not own itself.
  auto closePanel = [&w, manager, weak = std::weak_ptr<BoostOpener>(boosts)](ObjectHandle panel) {
    // Every close button of the battle's panels ends here: the panel hides, the remembered opener
    // is dropped so that a later purchase can't start its boost, and the match resumes if its
    // manager still exists.
    ShowOfferPanel(w, panel, false);
    if (auto b = weak.lock()) b->opener.clear();
    if (auto* m = w.get<ScroptsManager>(manager)) m->resume();
  };
  OfferPanels out = Build(w, offers, true, closePanel, boosts);
  ObjectHandle coinPanel = out.coins;
  // Set after Build because it needs the coin panel's handle. The buy callbacks share this same
  // BoostOpener, so they see it when they are pressed.
  boosts->start = [&w, manager, coinPanel, closePanel](const std::string& boost) {
    // Closing comes first, so the match is running again before it is sped up. It also clears the
    // opener, which is harmless to `boost`: that refers to the buy button's own copy of the name.
    closePanel(coinPanel);
    auto* m = w.get<ScroptsManager>(manager);
    if (!m) return;
    if (boost == "double speed") m->SpeedUpTime();
    else m->SpeedUpResourceSysteme();
  };
  AddShopDrawer(w, hud);
  // The boost buttons remember that they opened the coin panel for want of a charge.
  for (const char* name : {"double speed", "double income"}) {
    // The HUD's boost buttons must already exist when this runs; one that is not found is skipped
    // and simply never becomes an opener.
    GameObject* button = hud.find_child(name);
    auto* b = button ? button->get<eng::Button>() : nullptr;
    if (!b) continue;
    // The button's earlier handler is moved into the new one and still does the work. `name` is a
    // bare pointer, which is fine for a string literal.
    b->on_click = [&w, coinPanel, boosts, name, pressed = std::move(b->on_click)] {
      // The panel's state is compared around the press. Closed before and open after means this
      // press opened it; a panel that was open already, or stays closed, records nothing.
      bool wasOpen = OfferPanelShown(w, coinPanel);
      if (pressed) pressed();
      if (!wasOpen && OfferPanelShown(w, coinPanel)) boosts->opener = name;
    };
  }
  return out;
}

}  // namespace sl

namespace sl {

void AddOfferPanelsToBackKey(eng::World& w, const OfferPanels& panels,
                             std::vector<std::pair<ObjectHandle, std::function<void()>>>& backPanels) {
  // Both arrays run gems, energy, coins, the reverse of the order in `canvases`, hence the indexes
  // 2, 1, 0. Inserting at begin() + k keeps that order and puts all three ahead of the entries
  // already in the list.
  ObjectHandle roots[3] = {panels.gems, panels.energy, panels.coins};
  ObjectHandle canvases[3] = {panels.canvases[2], panels.canvases[1], panels.canvases[0]};
  // The gem panel opens over the others, so it closes first.
  for (int k = 0; k < 3; ++k)
    backPanels.insert(backPanels.begin() + k, {canvases[k], [&w, root = roots[k]] { ShowOfferPanel(w, root, false); }});
}

}  // namespace sl
