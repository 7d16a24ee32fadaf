// One entry of the slime selection list: the slime's bare name and price, its bowl with the lock
// cover, delete button and new-marker, its icon, and its lock and use state in the settings store
// ("Unlocked=" + name: absent -1 locked or never chosen, 0 unlocked and not chosen since, n chosen
// n times). A value type: copies share the same scene objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace gx {

class Texture2D;
struct Sprite;

class SlimeUIElement {
 public:
  std::string name;
  int32_t cost = 0;  // 0 is free
  Ref<GameObject> SlimeBowlListButton;
  Ref<GameObject> LockedPanel;
  Ref<GameObject> DeleteButton;
  Ref<GameObject> SendButton;  // "Send this slime", on the player's own slimes like delete
  Ref<GameObject> NewPanel;
  Ref<GameObject> InUseMark;  // shown on the bowl of the slime in use
  std::shared_ptr<Texture2D> texture;
  bool isGemUnlock = false;
  std::shared_ptr<Sprite> buyingButtonIcon_;
  std::shared_ptr<Sprite> buyingElementIcon_;
  bool deletable = false;  // what SetDeletionAllowed last said
  std::string category;

  SlimeUIElement() = default;
  // Renames the bowl to the slime, puts the icon in, finds the lock cover, delete button and
  // new-marker under it and writes the price on the lock. `priceText` replaces the written price.
  SlimeUIElement(std::string name, GameObject* bowl, std::shared_ptr<Texture2D> icon, int32_t cost, bool isGemUnlock,
                 std::shared_ptr<Sprite> buyButtonIcon, std::shared_ptr<Sprite> priceIcon,
                 const std::string* priceText = nullptr);

  static std::string Key(const std::string& name) { return "Unlocked=" + name; }
  int UseCount() const;  // the stored value, -1 when absent

  bool IsLocked() const { return cost != 0 && UseCount() < 0; }
  bool IsPurchased() const { return cost == 0 || UseCount() >= 0; }
  bool IsNew() const { return cost > 0 && UseCount() == 0; }
  bool IsAvailable(int64_t amount) const { return IsLocked() && amount >= cost; }
  void Purchase() const;
  void Utilize() const;

  void AddSelectAction(std::function<void()> fn) const;
  void AddLockedAction(std::function<void()> fn) const;
  void AddDeleteAction(std::function<void()> fn) const;
  void AddSendAction(std::function<void()> fn) const;
  void SetDeletionAllowed(bool allowed);
  // The new-marker and lock cover as the state says; both hidden while every slime is unlocked
  // for testing. `credits` is not used.
  void SetDisplay(int64_t credits, bool allSlimesUnlockedForTesting = false) const;
  void SetInUse(bool inUse) const;
  bool IsInUseShown() const { return InUseMark && InUseMark->activeSelf(); }
};

}  // namespace gx
