#include "scenes/shop_scene.h"

#include <functional>
#include <string>

#include "audio/game_clips.h"
#include "campaign/backandmoney.h"
#include "economy/addcoins.h"
#include "economy/clesan_map.h"
#include "economy/enrgyupdate.h"
#include "economy/gems_manger.h"
#include "economy/max_energy.h"
#include "economy/shop_prices.h"
#include "economy/textmanager.h"
#include "economy/texts.h"
#include "scenes/balance_strip.h"
#include "scenes/menu_panels.h"
#include "scenes/side_screen.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

struct ItemRow {
  const char* name;
  const char* icon;
  const char* about;
  // A bare amount; whether it means gems or coins comes from `SpecialItemAt`.
  int price;
};
// In the order of the shop's item index (Textmanager): the key and currency follow it.
constexpr ItemRow kItems[] = {
    {"Sword legion", "ui/icons/sword.svg", "Six swordsmen join the fight.", kSwordLegionPrice.takes},
    {"Bow legion", "ui/icons/bow.svg", "Six bowmen join the fight.", kBowLegionGems},
    {"Shield legion", "ui/icons/shield.svg", "Six shield-men join the fight.", kShieldLegionGems},
    {"Mixed legion", "ui/icons/legion.svg", "Two of each kind join the fight.", kMixteLegionPrice.takes},
    {"Double income", "ui/icons/double_income.svg", "Stars grow twice as fast a while.", kDoubleResourcesPrice.takes},
    {"Arrow rain", "ui/icons/arrow_rain.svg", "Arrows fall on the enemy lines.", kArrowRainGems},
    {"Double speed", "ui/icons/double_speed.svg", "The battle runs twice as fast.", kDoubleTimePrice.takes},
};
// Where each item's stock shows in the Texts list (its own order).
constexpr int kStockSlot[] = {0, 1, 2, 3, 6, 5, 4};

// Plays the button's sound, then opens a panel through the map controller.
std::function<void()> ShopPanelOpener(eng::World& w, ObjectHandle ch, void (ClesanMap::*op)()) {
  return [&w, ch, op] {
    if (auto* b = w.get<Backandmoney>(ch)) b->PlayButtonSound();
    if (auto* m = w.get<ClesanMap>(ch)) (m->*op)();
  };
}

// The three exchanges, left: each opens its panel.
void ShopExchanges(eng::World& w, GameObject& screen, ObjectHandle ch) {
  GameObject& exchanges = ui::Node(screen, "exchanges", {0.5f, 0.5f}, {420, 620}, {-470, 100});
  exchanges.add<eng::Panel>();
  ui::Text(exchanges, "exchanges title", "Exchange", {0.5f, 0}, {360, 80}, {0, 30}, 52);
  struct Door {
    const char* name;
    const char* text;
    const char* icon;
    void (ClesanMap::*open)();
  } doors[] = {{"buy gems", "Gems", "ui/icons/gem.svg", &ClesanMap::OpenGems},
               {"buy coins", "Coins", "ui/icons/coin.svg", &ClesanMap::OpenCoins},
               {"buy energy", "Energy", "ui/icons/energy.svg", &ClesanMap::OpenEnergy}};
  for (int i = 0; i < 3; ++i) {
    eng::Button& b = ui::TextButton(exchanges, doors[i].name, doors[i].text, {0.5f, 0}, {320, 130},
                                    {0, 126 + float(i) * 150}, ShopPanelOpener(w, ch, doors[i].open));
    b.icon = doors[i].icon;
    b.text_size = 48;
  }
}

// Where the items' buttons stand: four in the first row, the rest centred under them.
struct ItemGrid {
  float left = -330, top = 110, columnStep = 220, rowStep = 160, secondRowShift = 110;
  eng::Vec2 button{150, 150};
};
constexpr ItemGrid kItemGrid;

// An item's button with its stock in the corner; picking it shows its card.
void ShopItemButton(eng::World& w, GameObject& items, int i, Texts& stock) {
  const ItemRow& row = kItems[i];
  float x = kItemGrid.left + float(i % 4) * kItemGrid.columnStep, y = kItemGrid.top + float(i / 4) * kItemGrid.rowStep;
  if (i >= 4) x += kItemGrid.secondRowShift;
  ObjectHandle ih = items.handle();
  // The selected item's mark: a blue frame just outside its button, drawn under it.
  GameObject& mark = ui::Node(items, std::string(row.name) + " chosen", {0.5f, 0},
                              kItemGrid.button + eng::Vec2{20, 20}, {x, y - 10});
  mark.add<eng::Image>("", eng::Color::rgb(0x3C6FB4));
  mark.SetActive(false);
  if (auto* t = items.get<Textmanager>()) t->marks.push_back(mark.handle());
  eng::Button& b = ui::IconButton(items, std::string(row.name), row.icon, {0.5f, 0}, kItemGrid.button, {x, y},
                                  [&w, ih, i] {
                                    if (auto* t = w.get<Textmanager>(ih)) t->ChangeTextIndexe(i);
                                  });
  // Light on a dark plate in the corner, large enough to read at a glance.
  GameObject& plate = ui::Node(b.object(), std::string(row.name) + " stock plate", {1, 1}, {78, 54}, {4, 4});
  plate.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 210));
  eng::Label& count = ui::Text(plate, std::string(row.name) + " stock", "0", {0.5f, 0.5f}, {74, 50}, {}, 42,
                               ui::kParchment);
  count.align = eng::Align::Right;
  stock.texts[size_t(kStockSlot[i])] = count.object().handle();
}

// The selected item's card: its name, what it does, its price.
void ShopItemCard(GameObject& items, int i, Textmanager& picker) {
  const ItemRow& row = kItems[i];
  GameObject& card = ui::Node(items, std::string(row.name) + " card", {0, 1}, {580, 130}, {36, -30});
  // Short of the price and its icon at the card's right.
  ui::Text(card, std::string(row.name) + " name", row.name, {0, 0}, {380, 56}, {0, 0}, 44, ui::kInk).align =
      eng::Align::Left;
  auto& about = ui::Text(card, std::string(row.name) + " about", row.about, {0, 1}, {580, 70}, {0, 0}, 30, ui::kInk, false);
  about.align = eng::Align::Left;
  SpecialItem item;
  SpecialItemAt(i, item);
  bool gems = item.device == "Gems";
  ui::Picture(card, std::string(row.name) + " price icon", gems ? "ui/icons/gem.svg" : "ui/icons/coin.svg", {1, 0},
                  {56, 56}, {-130, 0});
  ui::Text(card, std::string(row.name) + " price", std::to_string(row.price), {1, 0}, {120, 56}, {0, 0}, 44, ui::kInk)
      .align = eng::Align::Left;
  picker.texts.push_back(card.handle());
  picker.prices.push_back(row.price);
}

// The special items, right: pick one, read it, buy it.
void ShopSpecialItems(eng::World& w, GameObject& screen, ObjectHandle ch) {
  GameObject& items = ui::Node(screen, "special items", {0.5f, 0.5f}, {900, 620}, {230, 100});
  items.add<eng::Panel>();
  ui::Text(items, "items title", "Battle items", {0.5f, 0}, {700, 80}, {0, 30}, 52);
  auto& picker = items.add<Textmanager>();
  auto& stock = items.add<Texts>();
  stock.texts.resize(7);
  for (int i = 0; i < 7; ++i) {
    ShopItemButton(w, items, i, stock);
    ShopItemCard(items, i, picker);
  }
  ObjectHandle ih = items.handle();
  eng::Button& buy = ui::TextButton(items, "buy item", "Buy", {1, 1}, {230, 120}, {-24, -30}, [&w, ih, ch] {
    if (auto* b = w.get<Backandmoney>(ch)) b->PlayButtonSound();
    if (auto* t = w.get<Textmanager>(ih)) t->Buy();
  });
  buy.text_size = 52;
  picker.buyButton = buy.object().handle();
}

}  // namespace

void BuildShopScene(eng::World& w) {
  SideScreenCamera(w);

  GameObject& controller = w.create("Shop Controller");
  controller.add<Backandmoney>().button = std::string(clip::kButton);
  ObjectHandle ch = controller.handle();

  GameObject& screen = SideScreenCanvas(w, "shop screen");

  auto leave = [&w, ch] {
    if (auto* b = w.get<Backandmoney>(ch)) {
      b->PlayButtonSound();
      b->LoadMap();
    }
  };
  SideScreenHeading(screen, "shop", "Shop", leave);

  // Balances, top right.
  ui::BalanceBox<Addcoins>(screen, "coins", "ui/icons/coin.svg", {1, 0}, {-24, 24}, {250, 96});
  ui::BalanceBox<GemsManger>(screen, "gems", "ui/icons/gem.svg", {1, 0}, {-24, 128}, {250, 96});
  ui::BalanceBox<Enrgyupdate>(screen, "energy", "ui/icons/energy.svg", {1, 0}, {-24, 232}, {250, 96});

  ShopExchanges(w, screen, ch);
  ShopSpecialItems(w, screen, ch);

  SideScreenBackKey(w, controller, leave);
}

}  // namespace sl
