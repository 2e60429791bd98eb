/*
 * Builds a page of map cards from DataManager's list and switches between pages. Start copies the
 * list, picks a page, then draws cards and toggles in that order, the toggles marking the page
 * already chosen. After that a page change runs through TogglesSelected, which stores the page and
 * redraws the cards, whether it began at a toggle or at the next and previous buttons. Each redraw
 * works out the card states afresh from the progress and records.
 */
#include "progress/level_choose.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "progress/data_manager.h"
#include "progress/main_menu.h"
#include "progress/mode_select_panel.h"
#include "uikit/star_row.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

Ref<LevelChoose> LevelChoose::instane;

namespace {
bool IsComingSoon(const std::string& text) { return text == MapList::kComingSoon; }

void ClearChildren(Transform* parent) {
  if (!parent) return;
  for (Transform* child : parent->children()) {
    // Out of sight at once; gone at the end of the frame.
    child->gameObject()->SetActive(false);
    // Removal waits for the end of the frame, so until then an old toggle can still be found by
    // name; ShowPage tests activeSelf for that reason.
    Destroy(child->gameObject());
  }
}

void PlaceAt(GameObject* go, float x) {
  if (RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr) {
    rt->anchoredPosition.x = x;
    rt->Layout();
  }
}
}  // namespace

void LevelChoose::Awake() {
  if (!instane) instane = this;
}

void LevelChoose::OnEnable() {
  EventManager::StartListening("LevelTextupdateUI", this, &LevelChoose::LanguageChanged);
}

void LevelChoose::OnDisable() {
  EventManager::StopListening("LevelTextupdateUI", this, &LevelChoose::LanguageChanged);
}

void LevelChoose::LanguageChanged(GameObject*, const Text&, const Text&) {
  // Before Start has filled the list there is no page to redraw.
  if (!levels.empty()) loadPage(page);
}

void LevelChoose::OnDestroy() {
  // A second instance never registered itself, so its end must not clear the first one's entry.
  if (instane.get() == this) instane.Reset();
}

void LevelChoose::Start() {
  // Checked here rather than on creation: the menu's own data manager may wake after us.
  DataManager* dm = DataManager::instance.get();
  if (!dm) {
    if (World* world = World::Current()) world->LoadScene("MainMenu", LoadSceneMode::Single);
    return;
  }
  // Open is true only for a newly added map, so once both are in the progress this loop saves
  // nothing.
  for (const char* first : GameProgressData::kOpenFromTheStart)
    if (dm->progress.Open(first)) dm->SaveGameProgress();

  const std::vector<MapList::Level>* list = dm->getMapList();
  levels = list ? *list : std::vector<MapList::Level>{};
  const int count = static_cast<int>(levels.size());
  // Rounds up: 7 maps give (7 + 2) / 3 = 3 pages, and an empty list gives 0.
  Maxpage = (count + kCardsPerPage - 1) / kCardsPerPage;

  // MainMenu::Awake writes -1, which here means that no page has been chosen during this visit.
  page = PlayerPrefs::GetInt(MainMenu::Page_InSession, -1);
  if (page == -1) {
    // The page of the newest map: the one holding the last opened map before the first
    // locked one. With every listed map opened there is none; the last page is shown then.
    int i = 0;
    while (i < count && dm->progress.IsOpened(levels[i].scene)) ++i;
    // With four maps opened and the fifth locked, i is 4 and (4 - 1) / 3 = 1, the second page.
    // With three opened, i - 1 keeps the first page rather than one holding only locked maps.
    page = i < count ? (i - 1) / kCardsPerPage : Maxpage - 1;
  }
  // A page remembered from a longer list must still exist.
  page = std::max(0, std::min(page, Maxpage - 1));
  loadPage(page);
  DisplayToggles();
}

// Draws page `p` without storing it; TogglesSelected and Start set `page` first, and
// LanguageChanged relies on that value. The last page may be short: with 7 maps, page 2 runs from
// 6 to 7 and makes one card.
void LevelChoose::loadPage(int p) {
  Transform* panel = levelPanel.get();
  ClearChildren(panel);
  if (!panel || !LevelPrefab) return;
  const int count = static_cast<int>(levels.size());
  const int from = p * kCardsPerPage;
  const int to = std::min(count, from + kCardsPerPage);
  for (int i = from; i < to; ++i) {
    GameObject* card = Instantiate(LevelPrefab.get(), panel);
    if (!card) continue;
    card->name = levels[i].scene;
    // The three slots become -1, 0 and 1, so at a spacing of 560 the cards stand at -560, 0 and
    // 560; a lone card on a short page takes the left slot.
    PlaceAt(card, (i - from - 1) * cardSpacing);
    SetUpCard(card, levels[i]);
  }
}

void LevelChoose::SetUpCard(GameObject* card, const MapList::Level& level) {
  const bool placeholder = IsComingSoon(level.name);
  Transform* t = card->transform();
  if (Transform* header = t->Find("Header")) {
    header->gameObject()->SetActive(!placeholder);
    if (!placeholder) UiKit::SetText(header->gameObject()->GetComponent<Label>(), MapList::DisplayName(level.name));
  }
  // The name and the scene are tested separately: a map with a real name but a placeholder scene
  // keeps its header and shows this sign too.
  if (Transform* soon = t->Find("Comingsoon"))
    soon->gameObject()->SetActive(placeholder || IsComingSoon(level.scene));
  if (Transform* image = t->Find("LevelImage"))
    if (Image* img = image->gameObject()->GetComponent<Image>()) img->sprite = level.image;
  if (Transform* starsObject = t->Find("Stars")) {
    const DataManager* dm = DataManager::instance.get();
    const int best = dm && !placeholder ? dm->records.BestStars(level.scene) : 0;
    starsObject->gameObject()->SetActive(best > 0);
    if (StarRow* row = starsObject->gameObject()->GetComponent<StarRow>()) row->SetStars(best);
  }
  Transform* play = t->Find("btnPlay");
  if (!play) return;
  play->gameObject()->SetActive(!placeholder);
  if (placeholder) return;
  Button* button = play->gameObject()->GetComponent<Button>();
  Transform* textObject = play->Find("Text");
  Label* text = textObject ? textObject->gameObject()->GetComponent<Label>() : nullptr;
  DataManager* dm = DataManager::instance.get();
  // Tested before IsBuilt, so a map that is neither opened nor built reads "Locked" and not
  // "Coming soon".
  if (!dm || !dm->progress.IsOpened(level.scene)) {
    if (button) button->interactable = false;
    UiKit::SetText(text, Words::Text("Locked", "Locked"));
    return;
  }
  if (!MapList::IsBuilt(level.scene)) {
    // Opened by the victory on the map before it, but not made yet: nothing to load.
    if (button) button->interactable = false;
    UiKit::SetText(text, Words::Text("ComingSoon", "Coming soon"));
    if (Transform* soon = t->Find("Comingsoon")) soon->gameObject()->SetActive(true);
    return;
  }
  if (button) {
    button->interactable = true;
    // The listener holds its own copy of the entry, so it does not depend on `levels` staying
    // unchanged.
    MapList::Level chosen = level;
    button->AddListener([this, chosen] { GoToLevel(chosen); });
  }
  // Reached only for an opened, built map; without a saved file the caption stays as the prefab
  // has it.
  if (Saves::FileExists(level.scene + ".kvf")) UiKit::SetText(text, Words::Text("Resume", "Resume"));
}

void LevelChoose::DisplayToggles() {
  Transform* folder = togglesFolder.get();
  ClearChildren(folder);
  if (!folder || !TogglePrefab) return;
  ToggleGroup* group = folder->gameObject()->GetComponent<ToggleGroup>();
  for (int i = 0; i < Maxpage; ++i) {
    GameObject* go = Instantiate(TogglePrefab.get(), folder);
    if (!go) continue;
    go->name = std::to_string(i);
    // Centres the row on 0: at a spacing of 80, three toggles stand at -80, 0 and 80, four at
    // -120, -40, 40 and 120.
    PlaceAt(go, (i - (Maxpage - 1) * 0.5f) * toggleSpacing);
    Toggle* toggle = go->GetComponent<Toggle>();
    if (!toggle) continue;
    toggle->group = group;
    // Set silently and before the listener is added, because Start has already drawn this page and
    // a notification would draw it again.
    toggle->SetIsOnWithoutNotify(i == page);
    toggle->AddListener([this, i](bool on) { TogglesSelected(on, i); });
  }
}

void LevelChoose::TogglesSelected(bool isChecked, int p) {
  // A toggle going off reports here as well; ignoring it leaves the redraw to the one going on.
  if (!isChecked) return;
  page = p;
  PlayerPrefs::SetInt(MainMenu::Page_InSession, page);
  loadPage(page);
}

void LevelChoose::ShowPage(int newPage) {
  Transform* folder = togglesFolder.get();
  Transform* t = folder ? folder->Find(std::to_string(newPage)) : nullptr;
  Toggle* toggle = t && t->gameObject()->activeSelf() ? t->gameObject()->GetComponent<Toggle>() : nullptr;
  // Switching the page's toggle on shows the page and remembers it.
  if (toggle && !toggle->isOn) {
    toggle->SetIsOn(true);
    return;
  }
  // Reached when the toggle is missing, inactive or already on, where switching it on could not
  // bring the page up.
  TogglesSelected(true, newPage);
}

void LevelChoose::DisplayNextLevel() {
  if (page < Maxpage - 1) ShowPage(page + 1);
}

void LevelChoose::DisplayPrevLevel() {
  if (page > 0) ShowPage(page - 1);
}

void LevelChoose::GoToLevel(const MapList::Level& level) {
  if (wl::ModeSelectPanel* panel = ModeSelectPanel.get())
    panel->SetUpShow(level.name, level.scene, level.requireLevel, level.name);
}

WL_REGISTER_COMPONENT(LevelChoose);

}  // namespace wl
