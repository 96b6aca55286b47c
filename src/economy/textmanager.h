#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The shop's special items: pick one, see its label, buy one with coins or gems.
class Textmanager : public eng::Behaviour {
 public:
  std::string specialItem;
  int currentPrice = 0;
  std::vector<eng::ObjectHandle> texts;  // set in the scene: one label per item
  int textIndexe = 0;
  std::string device;
  // Set in the scene: each item's price, by index; Buy charges the price of the
  // item selected when it runs.
  std::vector<int> prices;
  // Set in the scene: the Buy button, dimmed while the selected item cannot be paid
  // for (a tap still opens the shop that sells what is missing), and one mark per
  // item, shown on the selected one.
  eng::ObjectHandle buyButton;
  std::vector<eng::ObjectHandle> marks;

  void Update() override;

  void ChangeTextIndexe(int indexe);
  void SetCurrentPrice(int price);
  void Buy();
  // Hands out one of the selected item free; no button offers it.
  void IncreaseSpecialAbility();
  void OpenCoinsIfNotEnough();
  void OpenGemsIfNotEnough();
};

// The item and its currency key ("Coins" or "Gems") of a shop index 0 to 6.
struct SpecialItem {
  std::string_view key;
  std::string_view device;
};
bool SpecialItemAt(int index, SpecialItem& out);

}  // namespace sl
