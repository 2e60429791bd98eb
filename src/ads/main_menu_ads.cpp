/*
 * Fills the tile slots of the strip once a promoted list with apps exists, and answers taps on
 * them. Update polls until LoadAppsToUI finds such a list and sets `loaded`, which ends the
 * polling. Each slot then goes to ShowBonus or ShowApp, and both wire its button to onItemClick.
 * Icons arrive later through FetchIcon's callback, while delayed steps run as coroutines; both
 * hold Ref handles, because a tile or the menu can be gone by then.
 */
#include "ads/main_menu_ads.h"

#include <cmath>

#include "ads/app_icon.h"
#include "ads/appaditem.h"
#include "ads/load_list_ads.h"
#include "ads/promo_ui.h"
#include "ads/sevice.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/web/http.h"

namespace wl {

namespace {

// Passes a null slot or a missing child on as null. SetActive and the PromoUi helpers accept that,
// so a tile lacking a part needs no check at each call.
GameObject* Child(GameObject* slot, const char* name) {
  Transform* t = slot ? slot->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void SetActive(GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

Routine ShowNamesLater(Ref<GameObject> slot, float delay) {
  co_await WaitSeconds(delay);
  for (GameObject* text : PromoUi::Children(slot.get(), "Text")) {
    // Activation has to come first: PromoUi::Play skips an Animator that is not active and
    // enabled.
    text->SetActive(true);
    PromoUi::Play(PromoUi::AnimatorOf(text));
  }
}

// The picture appears 0.5 s after the start and the texts at 1.5 s, since the two waits add up.
Routine RevealBonus(Ref<GameObject> slot, std::shared_ptr<const Texture> picture) {
  co_await WaitSeconds(0.5f);
  PromoUi::Play(PromoUi::AnimatorOf(slot.get()));
  PromoUi::SetPicture(Child(slot.get(), "Image"), picture);
  co_await WaitSeconds(1.0f);
  for (GameObject* text : PromoUi::Children(slot.get(), "Text")) text->SetActive(true);
}

// Takes the package by value because the coroutine outlives the caller's string, which it still
// needs after the wait.
Routine OpenAfterAnimation(std::string package) {
  co_await WaitSeconds(0.5f);
  const std::string link = Sevice::GetAppLink(package);
  if (!link.empty()) Sevice::OpenLink(link);
}

Routine TakeBonus(Ref<GameObject> slot, std::shared_ptr<const Texture> taken) {
  co_await WaitSeconds(0.5f);
  for (GameObject* image : PromoUi::Children(slot.get(), "Image")) PromoUi::SetPicture(image, taken);
}

}  // namespace

void MainMenuAds::Start() {
  wasStarted_ = true;
  // The preference is written only when there are bonus kinds, so a run without them does not use
  // up the all-bonus first visit.
  if (!listBous.empty() && PlayerPrefs::GetInt(kFirstStartPreference, 0) == 0) {
    PlayerPrefs::SetInt(kFirstStartPreference, 1);
    isFullBonus = true;
  }
}

void MainMenuAds::Update() {
  if (loaded) return;
  const float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  // Moves the next look to the following whole second: at 3.4 s `time` becomes 4, and frames
  // before 4.0 s return above.
  time = static_cast<int>(std::floor(now)) + 1;
  if (LoadListAds::isListAppLoaded) LoadAppsToUI();
}

void MainMenuAds::OnEnable() {
  // Back on screen: tiles that show an app fetch and animate their icon again.
  if (!wasStarted_ || !loaded || !LoadListAds::isListAppLoaded) return;
  for (const Ref<GameObject>& ref : listApp) {
    GameObject* slot = ref.get();
    appaditem* item = slot ? slot->GetComponent<appaditem>() : nullptr;
    // Skips items without an app, as ShowBonus leaves them, and those whose animation is done.
    if (!item || !item->app || item->animDone) continue;
    PromoUi::Play(PromoUi::AnimatorOf(slot));
    SetActive(Child(slot, "Image"), true);
    FetchIcon(slot, item->app->icon);
    // The name stays hidden until the new icon arrives; FetchIcon's callback then brings it back
    // through ShowNamesLater.
    SetActive(Child(slot, "Text"), false);
  }
}

void MainMenuAds::OnDestroy() {
  // FetchIcon adds ids and nothing removes them when a request finishes, so Cancel is also called
  // with the ids of finished requests.
  for (std::uint64_t id : requests_) Http::Cancel(id);
  requests_.clear();
}

void MainMenuAds::LoadAppsToUI() {
  LoadListAds* list = LoadListAds::instane.get();
  const AppData* data = list ? list->Appdata() : nullptr;
  // Returns before `loaded` is set, so Update tries again a second later.
  if (!data || data->listApp.empty()) return;
  loaded = true;
  const int slots = static_cast<int>(listApp.size());
  int a = listBous.empty() ? -1 : Random::Range(0, slots);
  for (int i = 0; i < slots; ++i) {
    // With isFullBonus, `a` follows `i` and every slot matches. Otherwise each pass tosses a coin
    // that can drop the chosen slot for good: with a = 2, the tosses at i = 0, 1 and 2 must all
    // spare it, a chance of 1 in 8.
    if (isFullBonus) a = i;
    else if (Random::Range(0, 2) == 0) a = -1;
    GameObject* slot = listApp[static_cast<size_t>(i)].get();
    if (!slot) continue;
    // A bonus replaces the app of the same index, which is then left out. Slots beyond the end of
    // the list are not touched.
    if (i == a && !listBous.empty()) {
      ShowBonus(slot, listBous[static_cast<size_t>(Random::Range(0, static_cast<int>(listBous.size())))]);
    } else if (static_cast<size_t>(i) < data->listApp.size()) {
      ShowApp(slot, data->listApp[static_cast<size_t>(i)]);
    }
  }
}

void MainMenuAds::ShowBonus(GameObject* slot, const Bonus& bonus) {
  // Rolled once, so that the label and the click handler carry the same number.
  const int amount = Random::Range(bonus.MinBonus, bonus.MaxBonus);
  // Slots wait hidden in the scene until they have something to show.
  slot->SetActive(true);
  GameObject* image = Child(slot, "Image");
  SetActive(image, true);
  StartRoutine(RevealBonus(Ref<GameObject>(slot), PromoUi::ContentTexture(bonus.img)));
  if (auto* button = slot->GetComponent<Button>()) {
    button->RemoveAllListeners();
    Ref<MainMenuAds> self(this);
    Ref<GameObject> item(slot);
    Ref<Animator> anim(PromoUi::AnimatorOf(image));
    const std::string name = bonus.name;
    button->AddListener([self, item, anim, name, amount] {
      if (MainMenuAds* ads = self.get())
        ads->onItemClick(item.get(), "", anim.get(), ads->TYPE_BONUS, name, amount);
    });
  }
  if (GameObject* text = Child(slot, "Text")) {
    text->SetActive(false);
    if (auto* label = text->GetComponent<Label>())
      label->SetText("X" + std::to_string(amount) + " " + bonus.name);
  }
}

void MainMenuAds::ShowApp(GameObject* slot, const App& app) {
  slot->SetActive(true);
  if (auto* item = slot->GetComponent<appaditem>()) item->setApp(app);
  GameObject* image = Child(slot, "Image");
  SetActive(image, true);
  FetchIcon(slot, app.icon);
  if (auto* button = slot->GetComponent<Button>()) {
    // Clears earlier handlers so that one tap does not run onItemClick twice.
    button->RemoveAllListeners();
    Ref<MainMenuAds> self(this);
    Ref<GameObject> item(slot);
    Ref<Animator> anim(PromoUi::AnimatorOf(image));
    const std::string package = app.package;
    button->AddListener([self, item, anim, package] {
      if (MainMenuAds* ads = self.get())
        ads->onItemClick(item.get(), package, anim.get(), ads->TYPE_ADS, "", 0);
    });
  }
  if (GameObject* text = Child(slot, "Text")) {
    text->SetActive(false);
    if (auto* label = text->GetComponent<Label>()) label->SetText(app.name);
  }
}

void MainMenuAds::FetchIcon(GameObject* slot, const std::string& url) {
  Ref<MainMenuAds> self(this);
  Ref<GameObject> tile(slot);
  const std::uint64_t id =
      AppIcon::Fetch(url, [self, tile](std::shared_ptr<const Texture> texture, const std::string& error) {
        MainMenuAds* ads = self.get();
        GameObject* slot = tile.get();
        if (!ads || !slot) return;
        // After a failed fetch the name stays hidden too, since only the success path starts
        // ShowNamesLater.
        if (!texture) {
          Log::Warning(error);
          return;
        }
        if (auto* item = slot->GetComponent<appaditem>()) item->setImg(texture);
        PromoUi::Play(PromoUi::AnimatorOf(slot));
        PromoUi::SetPicture(Child(slot, "Image"), texture);
        if (ads->isShowAppName && ads->isActiveAndEnabled()) ads->StartRoutine(ShowNamesLater(tile, 1.0f));
      });
  // An id of zero is taken to mean that there is nothing to cancel.
  if (id) requests_.push_back(id);
}

void MainMenuAds::onItemClick(GameObject* item, const std::string& package, Animator* anim, int type,
                              const std::string& bonusName, int bonusNumber) {
  PromoUi::Play(anim);
  if (type == TYPE_BONUS) {
    if (auto* button = item ? item->GetComponent<Button>() : nullptr) button->RemoveAllListeners();
    Log::Info("Bonus taken: X" + std::to_string(bonusNumber) + " " + bonusName);
    StartRoutine(TakeBonus(Ref<GameObject>(item), PromoUi::ContentTexture(taked)));
    return;
  }
  StartRoutine(OpenAfterAnimation(package));
}

WL_REGISTER_COMPONENT(MainMenuAds);

}  // namespace wl
