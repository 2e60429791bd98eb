/*
 * Builds a grid of language items and switches the current language when one is tapped. Start
 * makes the items from the word tables' list and gives their buttons a listener that leads to
 * onItemClick; that sets the language, fires the event and repaints. Items are matched to
 * languages by object name, so the name given in Start must stay the one that onItemClick looks up
 * and ShowSelection compares.
 */
#include "uikit/dialog_language.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "platform/core/log.h"
#include "platform/lang/languages.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace wl {

void DialogLanguage::Start() {
  Transform* parent = grid.get();
  if (!itemsPrelad || !parent) return;
  const auto& languages = Languages::Get().Languages();
  // At least one column, so the divisions below never divide by zero.
  const int perRow = std::max(1, columns);
  const int count = static_cast<int>(languages.size());
  // Rounds up: 7 languages in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  Vector2 cell{100, 100};
  if (const auto* rt = itemsPrelad->GetComponent<RectTransform>()) cell = rt->sizeDelta;
  Ref<DialogLanguage> self(this);
  for (int i = 0; i < count; ++i) {
    const LanguageInfo& language = languages[static_cast<size_t>(i)];
    GameObject* item = Instantiate(itemsPrelad.get(), parent);
    item->name = language.name;
    // Rows fill from the top; a short last row is centred like the full ones.
    const int row = i / perRow;
    // With those 7 languages the last row holds 7 - 2 * 3 = 1 item, at x = 0; for cells 100 wide
    // and a gap of 24, a full row sits at -124, 0 and 124.
    const int inRow = row == rows - 1 ? count - row * perRow : perRow;
    const float x = (static_cast<float>(i % perRow) - (inRow - 1) * 0.5f) * (cell.x + spacing.x);
    const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * (cell.y + spacing.y);
    if (auto* rt = item->GetComponent<RectTransform>()) rt->anchoredPosition = {x, y};
    else item->transform()->SetLocalPosition({x, y, 0});
    // Players find their language by the name they write it with, so the item shows that;
    // the object keeps the stable name the selection is matched by.
    if (Transform* text = item->transform()->Find("text"))
      if (auto* label = text->gameObject()->GetComponent<Label>()) label->SetText(language.nativeName);
    if (auto* button = item->GetComponent<Button>()) {
      const std::string name = language.name;
      button->AddListener([self, name] {
        if (DialogLanguage* dialog = self.get()) dialog->onItemClick(name);
      });
    }
  }
  ShowSelection();
}

void DialogLanguage::onItemClick(const std::string& item) {
  Localization& tables = Languages::Get();
  const LanguageInfo* language = tables.FindLanguageByName(item);
  if (!language) {
    Log::Warning("DialogLanguage: no language named " + item);
    return;
  }
  tables.SetLanguage(language->code);
  // Fired after SetLanguage, so handlers of the event find the new language current.
  EventManager::TriggerEvent("LevelTextupdateUI", gameObject(), std::nullopt, std::nullopt);
  ShowSelection();
}

void DialogLanguage::ShowSelection() {
  Transform* parent = grid.get();
  if (!parent) return;
  const LanguageInfo* current = Languages::Get().CurrentLanguage();
  for (Transform* child : parent->children()) {
    auto* image = child->gameObject()->GetComponent<Image>();
    if (!image) continue;
    const bool selected = current && child->gameObject()->name == current->name;
    image->sprite = selected ? itemColorSelected : itemColorDefault;
  }
}

void DialogLanguage::Close() { Destroy(gameObject()); }

WL_REGISTER_COMPONENT(DialogLanguage);

}  // namespace wl
