#pragma once
// A battle of the small tower fixture ("TowerMap": two building places with empty places,
// under the fixture interface "FlowUI") and shortcuts for taps on towers and ring icons.

#include <string>

#include "battle/flow_test_kit.h"
#include "platform/core/time.h"
#include "towers/tower.h"

namespace wl::towertest {

using flowtest::kFrame;

class TowerTest : public flowtest::FlowTest {
 protected:
  /// Opens TowerMap (through the fixture menu, so the data manager exists) and runs its
  /// first frame.
  void StartTowers(bool endless = false) {
    if (!dm()) OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", endless ? 1 : 0);
    Load("TowerMap");
    engine->Frame(kFrame);
  }
  GameObject* Place(const std::string& name) { return GameObject::Find(name); }
  /// What stands on the place: its child at index 1.
  GameObject* Slot(const std::string& place) {
    GameObject* p = Place(place);
    return p && p->transform()->childCount() > 1 ? p->transform()->GetChild(1)->gameObject() : nullptr;
  }
  Tower* TowerOn(const std::string& place) {
    GameObject* s = Slot(place);
    return s ? s->GetComponent<Tower>() : nullptr;
  }
  GameObject* Icon(const std::string& place, const std::string& icon) {
    GameObject* s = Slot(place);
    Transform* t = s ? s->transform()->Find("Ring/" + icon) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  /// A tap on a map object, as the HUD reports it.
  void Tap(GameObject* obj) {
    EventManager::TriggerEvent("UserClick", obj, std::nullopt);
    engine->Frame(kFrame);
  }
  /// Opens the ring of the place's tower, lets its icons start, then taps `icon` on it.
  void TapIcon(const std::string& place, const std::string& icon) {
    if (!TowerOn(place)->actionsShown()) Tap(Slot(place));
    EventManager::TriggerEvent("UserUiClick", Icon(place, icon), std::nullopt);
    engine->Frame(kFrame);
  }
  void SetGold(int gold) { hud()->SetGold(gold, false); }
};

}  // namespace wl::towertest
