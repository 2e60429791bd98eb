/*
 * Fills the info panel from whatever was tapped. UserClick first empties and hides the panel, then
 * looks for a UnitInfo on the tapped object and hands both to ShowUnitInfo, which prefers the
 * UnitInfo's own figures and otherwise reads them from the health, attack or spawner components.
 * The panel switches its own object off, so listening is tied to Start and OnDestroy rather than
 * to being enabled.
 */
#include "towers/show_info.h"

#include <cstdio>

#include "combat/attack_melee.h"
#include "combat/attack_ranged.h"
#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/lang/languages.h"
#include "towers/defenders_spawner.h"

namespace wl {

namespace {

// A word of the tables in the player's language (and kept in it), else the text as written.
void ShowText(Label* label, const std::string& text) {
  if (!label) return;
  if (!text.empty() && Languages::Get().HasWord(text)) {
    label->SetWord(text);
    return;
  }
  // Numbers and names written as they stand must not stay tied to the word the label showed
  // before.
  label->word.clear();
  label->SetText(text);
}

void ShowIcon(Image* image, const Sprite& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->gameObject()->SetActive(true);
}

}  // namespace

std::string ShowInfo::DecimalText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
  // 1.50 becomes 1.5, while 2.00 is cut back to a bare point that is dropped afterwards. That
  // point also stops the loop, so 10.00 keeps the zero of its 10. A value of -0.001 prints as
  // -0.00 and would otherwise end as -0.
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

void ShowInfo::Start() {
  if (!listening_) EventManager::StartListening("UserClick", this, &ShowInfo::UserClick);
  listening_ = true;
  HideUnitInfo();
}

void ShowInfo::OnDestroy() {
  if (listening_) EventManager::StopListening("UserClick", this, &ShowInfo::UserClick);
  listening_ = false;
}

void ShowInfo::HideUnitInfo() {
  ShowText(unitName.get(), "");
  ShowText(primaryText.get(), "");
  ShowText(secondaryText.get(), "");
  if (primaryIcon) primaryIcon->gameObject()->SetActive(false);
  if (secondaryIcon) secondaryIcon->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void ShowInfo::ShowPanel() { gameObject()->SetActive(true); }

void ShowInfo::UserClick(GameObject* sender, const Text&, const Text&) {
  // ShowUnitInfo writes only the figures it finds and clears nothing, so without this a unit that
  // has no attack would keep the damage and icon of the last one.
  HideUnitInfo();
  if (!sender) return;
  if (UnitInfo* info = sender->GetComponentInChildren<UnitInfo>()) ShowUnitInfo(*info, sender);
}

void ShowInfo::ShowUnitInfo(const UnitInfo& info, GameObject* obj) {
  ShowText(unitName.get(), info.unitName.empty() && obj ? obj->name : info.unitName);
  if (info.HasFigures()) {
    ShowText(primaryText.get(), info.primaryText);
    ShowText(secondaryText.get(), info.secondaryText);
    if (info.primaryIcon) ShowIcon(primaryIcon.get(), info.primaryIcon);
    if (info.secondaryIcon) ShowIcon(secondaryIcon.get(), info.secondaryIcon);
    ShowPanel();
    return;
  }
  if (!obj) {
    ShowPanel();
    return;
  }
  DamageTaker* health = obj->GetComponentInChildren<DamageTaker>();
  Attack* attack = obj->GetComponentInChildren<Attack>();
  DefendersSpawner* spawner = obj->GetComponentInChildren<DefendersSpawner>();

  Sprite primary, secondary;
  if (health) {
    ShowText(primaryText.get(), std::to_string(health->hitpoints));
    primary = hitpointsIcon;
  } else if (attack || spawner) {
    ShowText(primaryText.get(), DecimalText(attack ? attack->cooldown : spawner->cooldown));
    primary = cooldownIcon;
  }
  if (attack) {
    ShowText(secondaryText.get(), std::to_string(attack->damage));
    // Another kind of attack still shows its damage, but `secondary` stays empty and its image
    // stays hidden.
    if (dynamic_cast<AttackMelee*>(attack)) secondary = meleeAttackIcon;
    else if (dynamic_cast<AttackRanged*>(attack)) secondary = rangedAttackIcon;
  } else if (spawner) {
    ShowText(secondaryText.get(), std::to_string(spawner->maxNum));
    secondary = defendersNumberIcon;
  }
  if (primary) ShowIcon(primaryIcon.get(), primary);
  if (secondary) ShowIcon(secondaryIcon.get(), secondary);
  ShowPanel();
}

WL_REGISTER_COMPONENT(ShowInfo);

}  // namespace wl
