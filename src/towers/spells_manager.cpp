/*
 * Empties the spell bar's folder of its icons once at start, then fills it from the level's
 * allowed spells, carrying a running x from icon to icon.
 */
#include "towers/spells_manager.h"

#include "battle/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "towers/user_action_icon.h"

namespace wl {

void SpellsManager::Start() {
  GameObject* folder = spellsFolder.get();
  if (!folder) return;
  for (UserActionIcon* icon : folder->GetComponentsInChildren<UserActionIcon>(true))
    Destroy(icon->gameObject());
  LevelManager* level = LevelManager::instance.get();
  if (!level) return;
  float x = 0;
  for (const Ref<GameObject>& spell : level->allowedSpells) {
    GameObject* prefab = spell.get();
    GameObject* icon = prefab ? Instantiate(prefab, folder->transform()) : nullptr;
    RectTransform* rect = icon ? icon->GetComponent<RectTransform>() : nullptr;
    // A null entry or an icon without a RectTransform does not advance x, so the row keeps no gap
    // for it.
    if (!rect) continue;
    rect->anchoredPosition.x = x;
    // With spacing 20, icons 100 wide land at 0, 120 and 240.
    x += rect->rect().width + spacing;
  }
}

WL_REGISTER_COMPONENT(SpellsManager);

}  // namespace wl
