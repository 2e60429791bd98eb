/*
 * Draws one level button from the saved progress and sells that level through a confirmation
 * dialog. Start reads the level from the object's name and its data from the icon, then Init sets
 * the look; Init runs again on each "UpgradeItem" event, so one purchase refreshes the listening
 * items. A tap goes through onClick to the dialog, whose Yes calls onOk. That method checks the
 * saved progress afresh, pays, saves, then sends the events. With a saved level of 2, items 1 and
 * 2 are bought, 3 is for sale and 4 ignores taps.
 */
#include "towers/upgrade_item.h"

#include <charconv>

#include "platform/core/resources.h"
#include "platform/ui/button.h"
#include "progress/data_manager.h"
#include "towers/dialog_upgrade.h"
#include "uikit/toast.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void UpgradeItem::OnEnable() {
  EventManager::StartListening("UpgradeItem", this, &UpgradeItem::UpgradeItemEvent);
}

void UpgradeItem::OnDisable() {
  EventManager::StopListening("UpgradeItem", this, &UpgradeItem::UpgradeItemEvent);
  sparkleWait_ = {};
}

int UpgradeItem::ParseLevel(const std::string& name) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  // Both checks are needed: from_chars stops at the first non-digit without an error, so "7b"
  // would otherwise read as 7.
  return ec == std::errc() && ptr == name.data() + name.size() ? value : 0;
}

std::string UpgradeItem::PriceText(int p) {
  return p == 0 ? Words::Text("PriceFree", "Free") : std::to_string(p);
}

void UpgradeItem::Start() {
  lv = ParseLevel(gameObject()->name);
  const IconTowerLevel* subject = icon ? icon->GetComponent<IconTowerLevel>() : nullptr;
  if (subject) {
    towerID = subject->towerID;
    for (const IconTowerLevel::LVInfo& e : subject->LVInfos)
      if (e.lv == lv) LVInfo = e;  // the last match wins
  }
  Init();
}

void UpgradeItem::UpgradeItemEvent(GameObject*, const Text&, const Text&) { Init(); }

std::string UpgradeItem::Info() const { return IconTowerLevel::Localized(LVInfo); }

void UpgradeItem::Init() {
  DataManager* data = DataManager::instance.get();
  if (!data) return;
  // try_emplace leaves a stored level alone, so only a subject seen for the first time is written
  // and later refreshes cost no save.
  auto [it, added] = data->progress.towerLevels.try_emplace(towerID, 0);
  if (added) data->SaveGameProgress();
  tower_lv = it->second;
  if (Transform* p = transform()->Find("Price")) price = p->gameObject()->GetComponent<Label>();
  Label* label = price.get();
  // The gem beside the price says "costs gems"; a bought level has no price.
  Transform* gemMark = label ? label->transform()->Find("Gem") : nullptr;

  if (tower_lv < lv) {
    if (label) UiKit::SetText(label, PriceText(LVInfo.price));
    if (gemMark) gemMark->gameObject()->SetActive(LVInfo.price != 0);
    isUnlock = false;
  } else {
    isUnlock = true;
    if (label) {
      if (IconTowerLevel::IsUnlock(LVInfo.info)) label->fontSize = unlockedFontSize;
      if (Text shortLabel = IconTowerLevel::ShortLabel(LVInfo.info, Info()))
        UiKit::SetText(label, *shortLabel);
    }
    if (gemMark) gemMark->gameObject()->SetActive(false);
    if (Image* bg = GetComponent<Image>(); bg && bg_active) bg->sprite = bg_active;
    if (arrow) arrow->color = kArrowBought;
  }

  // Only the next level sparkles. One handle guards the wait, so repeated refreshes don't queue
  // several sparkles, and a sparkle already shown goes once the gems no longer cover the price.
  if (lv != tower_lv + 1) return;
  if (!effectSpawm) {
    if (!sparkleWait_) sparkleWait_ = StartRoutine(ShowSparkle());
  } else if (data->progress.gem < LVInfo.price) {
    Destroy(effectSpawm.get());
    effectSpawm.Reset();
  }
}

Routine UpgradeItem::ShowSparkle() {
  // Real time: the menu may come back from a battle left paused.
  co_await WaitRealSeconds(kSparkleDelay);
  // Cleared before the exit below, or Init would take the wait as still running and not start
  // another.
  sparkleWait_ = {};
  DataManager* data = DataManager::instance.get();
  // Checked again after the wait: a purchase meanwhile may have moved the next level on.
  if (!data || effectSpawm || !effect || lv != data->progress.TowerLevel(towerID) + 1) co_return;
  if (data->progress.gem >= LVInfo.price)
    effectSpawm = Instantiate(effect.get(), transform()->position(), 0.0f, transform());
}

void UpgradeItem::onClick() {
  if (isUnlock) {
    Toast::show(IconTowerLevel::FullText(Info()), Color::White());
    return;
  }
  if (lv != tower_lv + 1) return;
  DialogUpgrade* dialog = DialogUpgrade::Show();
  if (!dialog) return;
  // Yes comes later, so the reference is tested in case the item has gone by then.
  Ref<UpgradeItem> self = this;
  dialog->callbackYes = [self] {
    if (self) self->onOk();
  };
  dialog->callbackNo = nullptr;
  dialog->setIcon(icon.get(), gameObject());
  dialog->setPrice(PriceText(LVInfo.price));
  dialog->setText(IconTowerLevel::FullText(Info()));
}

void UpgradeItem::onOk() {
  DataManager* data = DataManager::instance.get();
  if (!data) return;
  // Only the next level is sold, however the call came.
  if (lv != data->progress.TowerLevel(towerID) + 1) return;
  if (data->progress.gem < LVInfo.price) {
    Toast::show(Words::Format("NotEnoughGems", "Not enought {0} gem", {std::to_string(LVInfo.price)}),
                Color::White());
    return;
  }
  GameObject* ui = GameObject::Find("UI");
  if (!ui) ui = UiKit::Root();
  if (const GameObject* popup = ui ? Resources::LoadTemplate(UiKit::TemplatePath(kUpgradeOK)) : nullptr)
    Instantiate(popup, ui->transform());

  // Balance and level change together and are saved before the events, so listeners that reread
  // the progress see the purchase. With 50 gems and a price of 50 the balance becomes 0.
  data->progress.gem -= LVInfo.price;
  data->progress.towerLevels[towerID] = lv;
  data->SaveGameProgress();

  const std::string total = std::to_string(data->progress.gem);
  EventManager::TriggerEvent("GemChange", nullptr, total);
  EventManager::TriggerEvent("UpgradeItem", nullptr, total);
  // Init returns early for a bought level and leaves its sparkle alone, so it is removed here.
  if (effectSpawm) {
    Destroy(effectSpawm.get());
    effectSpawm.Reset();
  }
}

WL_REGISTER_COMPONENT(UpgradeItem);

}  // namespace wl
