/*
 * Builds the more-apps board from the list LoadListAds holds when Start runs, and sends taps on to
 * the store. Start copies rows and items from their templates, asks AppIcon for the pictures and
 * ties the buttons to onItemClick. An icon may arrive during Start or much later, so the callbacks
 * hold Refs, and the ids of downloads stay in requests_ for OnDestroy to cancel.
 */
#include "ads/dialog_apps.h"

#include <algorithm>

#include "ads/app_icon.h"
#include "ads/load_list_ads.h"
#include "ads/promo_ui.h"
#include "platform/anim/animator.h"
#include "ads/sevice.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/web/http.h"
#include "uikit/ui_kit.h"

namespace wl {

namespace {

// `package` is taken by value because the coroutine goes on after onItemClick has returned, when a
// reference to its argument could be dangling.
Routine OpenAfterAnimation(std::string package) {
  co_await WaitSeconds(0.5f);
  const std::string link = Sevice::GetAppLink(package);
  if (!link.empty()) Sevice::OpenLink(link);
}

Vector2 SizeOf(const GameObject* go, Vector2 fallback) {
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->sizeDelta : fallback;
}

void PlaceAt(GameObject* go, Vector2 position) {
  if (auto* rt = go->GetComponent<RectTransform>()) rt->anchoredPosition = position;
  else go->transform()->SetLocalPosition({position.x, position.y, 0});
}

}  // namespace

void DialogApps::show() { UiKit::OpenDialog(kTemplate, kName); }

void DialogApps::hide() {
  // A second call during the fade must not start another fade and destroy.
  if (hiding_) return;
  hiding_ = true;
  UiKit::FadeOutAndDestroy(gameObject());
}

void DialogApps::OnDestroy() {
  for (std::uint64_t id : requests_) Http::Cancel(id);
  requests_.clear();
}

void DialogApps::Start() {
  LoadListAds* list = LoadListAds::instane.get();
  const AppData* data = list ? list->Appdata() : nullptr;
  // Nothing to show (offline and nothing kept): say so rather than show a blank board.
  if (emptyText) emptyText->SetActive(!data || data->listApp.empty());
  if (!data) return;
  UiKit::FadeIn(gameObject());
  Transform* parent = grid.get();
  if (!parent || !ItemPrelad || !rowPrelab) return;
  const Vector2 gridSize = SizeOf(parent->gameObject(), {1000, 600});
  const Vector2 rowSize = SizeOf(rowPrelab.get(), {gridSize.x, 200});
  const int count = static_cast<int>(data->listApp.size());
  // Rounds up so that a part-filled row counts: 11 apps give (11 + 4) / 5 = 3 rows, and 0 apps
  // give 0.
  const int rows = (count + kPerRow - 1) / kPerRow;
  // Rows from the top edge of the grid, items from the left edge of their row. When the
  // rows are taller than the grid, they are laid out as tall as they are and the grid is
  // scaled down to hold them.
  const float step = std::max(rowSize.x / kPerRow, 1.0f);
  const float height = rowSize.y * static_cast<float>(rows);
  // Positions are measured from the grid's centre. With a grid 600 high and four rows of 200,
  // height is 800 and top 400, so the rows sit at 300, 100, -100 and -300.
  const float top = std::max(gridSize.y, height) / 2;
  Ref<DialogApps> self(this);
  GameObject* row = nullptr;
  for (int k = 0; k < count; ++k) {
    const App& app = data->listApp[static_cast<size_t>(k)];
    if (k % kPerRow == 0) {
      row = Instantiate(rowPrelab.get(), parent);
      row->name = "Row" + std::to_string(k / kPerRow);
      PlaceAt(row, {0, top - rowSize.y * (static_cast<float>(k / kPerRow) + 0.5f)});
    }
    GameObject* item = Instantiate(ItemPrelad.get(), row->transform());
    item->name = "Item" + std::to_string(k);
    // The added half step centres an item in its cell: in a row 1000 wide the five items sit at
    // -400, -200, 0, 200 and 400.
    PlaceAt(item, {-rowSize.x / 2 + step * (static_cast<float>(k % kPerRow) + 0.5f), 0});
    Transform* imageT = item->transform()->Find("Image");
    GameObject* image = imageT ? imageT->gameObject() : nullptr;
    if (image) {
      Ref<GameObject> target(image);
      const std::uint64_t id = AppIcon::Fetch(
          app.icon, [target](std::shared_ptr<const Texture> texture, const std::string& error) {
            // The image may have been destroyed while the icon was on its way.
            if (!target) return;
            if (!texture) {
              Log::Warning(error);
              return;
            }
            PromoUi::Play(PromoUi::AnimatorOf(target.get()));
            PromoUi::SetPicture(target.get(), texture);
          });
      // An id of 0 means `done` has already run, so there is nothing to cancel.
      if (id) requests_.push_back(id);
    }
    if (auto* button = item->GetComponent<Button>()) {
      Ref<Animator> anim(PromoUi::AnimatorOf(image));
      // Copied because `app` refers into the loader's list, which may be shuffled or replaced
      // before the tap.
      const std::string package = app.package;
      button->AddListener([self, package, anim] {
        if (DialogApps* dialog = self.get()) dialog->onItemClick(package, anim.get());
      });
    }
    if (Transform* text = item->transform()->Find("Text"))
      if (auto* label = text->gameObject()->GetComponent<Label>()) UiKit::SetText(label, app.name);
  }
  if (height > gridSize.y) {
    // Continuing the example of four rows, 600 / 800 scales the grid by 0.75, in both directions
    // so that the items keep their shape.
    const float s = gridSize.y / height;
    parent->SetLocalScale({s, s, 1});
  }
}

void DialogApps::onItemClick(const std::string& package, Animator* anim) {
  PromoUi::Play(anim);
  StartRoutine(OpenAfterAnimation(package));
}

WL_REGISTER_COMPONENT(DialogApps);

}  // namespace wl
