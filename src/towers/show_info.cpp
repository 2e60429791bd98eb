#include "towers/show_info.h"

#include <cmath>
#include <cstdio>

#include "combat/damage_taker.h"
#include "platform/core/game_object.h"
#include "platform/lang/languages.h"

namespace wl {

namespace {

// Attacks and barracks spawners are read through the fields their classes declare, by
// the names they are registered under: every attack kind registered as "Attack…" with a
// "damage" and a "cooldown" counts, melee and ranged ones get their own icons.
enum class Part { Attack, Spawner };

bool IsPart(const ComponentType& type, Part part) {
  if (part == Part::Spawner) return type.name == "DefendersSpawner";
  return type.name.rfind("Attack", 0) == 0 && type.info.FindField("damage") &&
         type.info.FindField("cooldown");
}

// The first matching component on `go` or its active children, depth first like
// GetComponentInChildren.
const Component* FindPart(const GameObject* go, Part part) {
  if (!go->activeInHierarchy()) return nullptr;
  for (const auto& c : go->components())
    if (c->type() && IsPart(*c->type(), part)) return c.get();
  for (Transform* child : go->transform()->children())
    if (const Component* found = FindPart(child->gameObject(), part)) return found;
  return nullptr;
}

Json Declared(const Component* c, std::string_view field) {
  const FieldInfo* info = c->type()->info.FindField(field);
  return info ? info->write(c) : Json();
}

std::string IntText(const Json& v) {
  return v.is_number() ? std::to_string(static_cast<int>(v.get<double>())) : std::string();
}

// A word of the tables in the player's language (and kept in it), else the text as written.
void ShowText(Label* label, const std::string& text) {
  if (!label) return;
  if (!text.empty() && Languages::Get().HasWord(text)) {
    label->SetWord(text);
    return;
  }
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
  const Component* attack = FindPart(obj, Part::Attack);
  const Component* spawner = FindPart(obj, Part::Spawner);

  Sprite primary, secondary;
  if (health) {
    ShowText(primaryText.get(), std::to_string(health->hitpoints));
    primary = hitpointsIcon;
  } else if (attack || spawner) {
    Json cooldown = Declared(attack ? attack : spawner, "cooldown");
    ShowText(primaryText.get(),
             cooldown.is_number() ? DecimalText(cooldown.get<float>()) : std::string());
    primary = cooldownIcon;
  }
  if (attack) {
    ShowText(secondaryText.get(), IntText(Declared(attack, "damage")));
    const std::string& kind = attack->type()->name;
    if (kind == "AttackMelee") secondary = meleeAttackIcon;
    else if (kind == "AttackRanged") secondary = rangedAttackIcon;
  } else if (spawner) {
    ShowText(secondaryText.get(), IntText(Declared(spawner, "maxNum")));
    secondary = defendersNumberIcon;
  }
  if (primary) ShowIcon(primaryIcon.get(), primary);
  if (secondary) ShowIcon(secondaryIcon.get(), secondary);
  ShowPanel();
}

WL_REGISTER_COMPONENT(ShowInfo);

}  // namespace wl
