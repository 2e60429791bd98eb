/*
 * Shows short messages under the interface root. A message call obtains an object, pooled or newly
 * instantiated, fills its labels, pushes the toasts on screen down and starts a delayed fade whose
 * completion disposes of the object. The rising number skips the push and the fade and moves
 * upwards instead. The pooled flag travels from creation to that completion, because a pooled
 * object is only deactivated while a fresh one is destroyed.
 */
#include "uikit/toast.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "uikit/pools.h"
#include "uikit/ui_kit.h"

namespace wl {

namespace {

// `object` is null when no toast could be made, so callers test it before use; `pooled` decides
// how Release disposes of it.
struct Shown {
  GameObject* object = nullptr;
  bool pooled = false;
};

Vector3 ScreenCentre(GameObject* root) {
  Vector3 p = root->transform()->position();
  return {p.x, p.y, 0};
}

// From the pool when a pool manager is registered, else a fresh copy of the template.
Shown Take(GameObject* root, Pools::List Pools::*list, Ref<GameObject> Pools::*prefab,
           const char* poolName, const char* templateName, const char* fallbackName,
           Vector3 at) {
  // The member pointers pick the list and the prefab on the registered manager, so one function
  // serves the three pooled kinds. Both must belong to the same kind.
  if (Pools* pools = Pools::instane.get()) {
    GameObject* go =
        pools->GetObjectPool_UI(pools->*list, (pools->*prefab).get(), poolName, root->transform());
    // Layout comes before the position; the other way round the anchors would overwrite `at`.
    UiKit::Place(go);
    if (go) go->transform()->SetPosition(at);
    return {go, true};
  }
  const GameObject* tpl = Resources::LoadTemplate(UiKit::TemplatePath(templateName));
  if (!tpl) return {};
  GameObject* go = Instantiate(tpl, at, 0.0f, root->transform());
  UiKit::Place(go);
  if (go) {
    go->name = fallbackName;
    // Set again because Place may have moved the copy to where its anchors put it.
    go->transform()->SetPosition(at);
  }
  return {go, false};
}

// Makes a copy outside the pool, which Release later destroys. It takes no position, so the toast
// starts where the template's anchors place it.
Shown Fresh(GameObject* root, const char* templateName) {
  const GameObject* tpl = Resources::LoadTemplate(UiKit::TemplatePath(templateName));
  GameObject* go = tpl ? Instantiate(tpl, root->transform()) : nullptr;
  UiKit::Place(go);
  if (go) go->name = "Toast";
  return {go, false};
}

// Gives null when the child is absent or carries no label. SetLabel accepts that, so a template
// without the child loses just that text.
Label* LabelOfChild(GameObject* go, int index) {
  Transform* child = index < go->transform()->childCount() ? go->transform()->GetChild(index) : nullptr;
  return child ? child->gameObject()->GetComponent<Label>() : nullptr;
}

// A null `color` leaves the label's present colour, as showBG wants.
void SetLabel(Label* label, const std::string& text, const Color* color) {
  if (!label) return;
  UiKit::SetText(label, text);
  if (color) label->color = *color;
}

// How far the toasts on screen move for the new one: its own height, so that stacked toasts
// never cover each other, and at least `atLeast` world units.
float Step(GameObject* toast, float atLeast) {
  const RectTransform* rt = toast->GetComponent<RectTransform>();
  if (!rt) return atLeast;
  // The rect height is in local units and the world scale converts it: 60 at a scale of 0.01 gives
  // 0.6, which beats 0.35, while 30 gives 0.3 and the minimum of 0.35 is used.
  return std::max(atLeast, rt->rect().height * toast->transform()->lossyScale().y);
}

// Every toast on screen whose tag contains `tagPart` moves down by `by` (the new one too).
void PushDown(GameObject* root, const char* tagPart, float by) {
  // The tag is matched by part, so "Toast" also moves objects tagged "ToastBG", but "ToastBG"
  // leaves plain ones where they are. Inactive children move too; Take gives a pooled toast its
  // position again on reuse.
  for (Transform* child : root->transform()->children())
    if (child->gameObject()->tag.find(tagPart) != std::string::npos)
      child->SetPosition(child->position() - Vector3{0, by, 0});
}

void Release(const Ref<GameObject>& go, bool pooled) {
  // The reference is empty when the object was destroyed before its tween ended, for example by
  // the close button.
  if (!go) return;
  if (pooled) go->SetActive(false);
  else Destroy(go.get());
}

// Holds for `hold` seconds of game time, fades out over kFade, then goes away.
void FadeAway(const Shown& s, float hold, bool resetAlpha) {
  CanvasGroup* group = s.object->GetComponent<CanvasGroup>();
  Ref<GameObject> go = s.object;
  bool pooled = s.pooled;
  if (!group) return;
  // A pooled toast ended its last showing at alpha 0 and would stay invisible without this.
  if (resetAlpha) group->SetAlpha(1);
  Tweens::Fade(group, 0, Toast::kFade)
      .SetDelay(std::max(0.0f, hold))
      .OnComplete([go, pooled] { Release(go, pooled); });
}

}  // namespace

void Toast::show(const std::string& str, Color color) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  Log::Info("Toast: " + str);
  Shown s = Take(root, &Pools::UI_Toast, &Pools::toast, "Toast", kToast, "Toast", ScreenCentre(root));
  if (!s.object) return;
  SetLabel(s.object->GetComponent<Label>(), str, &color);
  // Release left a reused toast inactive, so it is switched on here, once its text is in place.
  s.object->SetActive(true);
  // With a step of 0.4, a second toast ends 0.4 below the centre and the first one 0.8 below it.
  PushDown(root, "Toast", Step(s.object, kShift));
  FadeAway(s, kHold, true);
}

void Toast::showBG(const std::string& str) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  Log::Info("Toast: " + str);
  Shown s = Take(root, &Pools::UI_ToastBG, &Pools::toastBG, "ToastBG", kToastBG, "ToastBG",
                 ScreenCentre(root));
  if (!s.object) return;
  SetLabel(LabelOfChild(s.object, 1), str, nullptr);
  s.object->SetActive(true);
  PushDown(root, "ToastBG", Step(s.object, kShift));
  FadeAway(s, kHold, true);
}

void Toast::showToast2(const std::string& content, Color color_text, Color color_bg,
                       float duration) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  Log::Info("Toast: " + content);
  Shown s = Fresh(root, kToast3);
  if (!s.object) return;
  SetLabel(LabelOfChild(s.object, 0), content, &color_text);
  if (Image* plate = s.object->GetComponent<Image>()) plate->color = color_bg;
  PushDown(root, "Toast", Step(s.object, kShift));
  // The fade is taken out of `duration` so that both together last that long: 2 s becomes a hold
  // of 1.5 s and a fade of 0.5 s.
  FadeAway(s, duration - kFade, true);
}

void Toast::showToastTwoRow(const std::string& title, const std::string& content,
                            Color color_title, Color color_content, float duration,
                            bool isShowClose) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  Log::Info("Toast: " + title + " - " + content);
  Shown s = Fresh(root, kToastTwoRow);
  if (!s.object) return;
  SetLabel(LabelOfChild(s.object, 0), title, &color_title);
  SetLabel(LabelOfChild(s.object, 1), content, &color_content);
  // The close control is child 2; a template with fewer children simply goes without it.
  if (s.object->transform()->childCount() > 2) {
    GameObject* close = s.object->transform()->GetChild(2)->gameObject();
    close->SetActive(isShowClose);
    if (Button* b = close->GetComponent<Button>(); b && isShowClose) {
      Ref<GameObject> go = s.object;
      b->AddListener([go] {
        if (go) Destroy(go.get());
      });
    }
  }
  PushDown(root, "Toast", Step(s.object, kShiftTwoRow));
  // Passing false makes the fade start from the template's own alpha.
  FadeAway(s, duration - kFade, false);
}

void Toast::showInfo(Vector3 pos, int value) {
  GameObject* root = UiKit::Root();
  if (!root) return;
  Shown s = Take(root, &Pools::UI_ToastInfo, &Pools::toastInfo, "toastInfo", kToastInfo,
                 "toastInfo (notpool)", pos);
  if (!s.object) return;
  s.object->transform()->SetPosition(pos);
  s.object->SetActive(true);
  static const Color kRed{1, 0, 0, 1};
  static const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  SetLabel(s.object->GetComponent<Label>(),
           value < 0 ? std::to_string(value) : "+" + std::to_string(value),
           value < 0 ? &kRed : &kYellow);
  Transform* t = s.object->transform();
  Ref<GameObject> go = s.object;
  bool pooled = s.pooled;
  // The target is relative to the local position after placement: a number starting at local y 120
  // ends at 170.
  Tweens::LocalMoveY(t, t->localPosition().y + kInfoRise, kInfoSeconds)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete([go, pooled] { Release(go, pooled); });
}

}  // namespace wl
