#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace wl {

namespace {
float Sample(const std::vector<Animator::Key>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Animator::Key& a = keys[i - 1];
      const Animator::Key& b = keys[i];
      float span = b.time - a.time;
      return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

const Animator::Key* Stepped(const std::vector<Animator::Key>& keys, float t) {
  const Animator::Key* k = keys.empty() ? nullptr : &keys.front();
  for (const Animator::Key& key : keys)
    if (key.time <= t) k = &key;
  return k;
}

template <class Fn>
void ForColour(GameObject* go, Fn fn) {
  for (auto& c : go->components()) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) fn(s->color);
    else if (auto* g = dynamic_cast<Graphic*>(c.get())) fn(g->color);
    else if (auto* k = dynamic_cast<SkeletonAnimation*>(c.get())) fn(k->color);
  }
}
}  // namespace

void FieldCodec<AnimatorKey>::Read(const Json& j, AnimatorKey& out, LoadContext& ctx) {
  if (j.is_array() && j.size() == 2 && JsonNumberAs<float>(j[0])) {
    out.time = *JsonNumberAs<float>(j[0]);
    if (j[1].is_number()) {
      if (std::optional<float> v = JsonNumberAs<float>(j[1])) out.value = *v;
      else ctx.Error(codec_detail::OutOfRange<float>(j[1], "a key value"));
    } else {
      ctx.Push(1);
      FieldCodec<Sprite>::Read(j[1], out.sprite, ctx);
      ctx.Pop();
    }
    return;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      ctx.Push(it.key());
      if (it.key() == "time") FieldCodec<float>::Read(it.value(), out.time, ctx);
      else if (it.key() == "value") FieldCodec<float>::Read(it.value(), out.value, ctx);
      else if (it.key() == "sprite") FieldCodec<Sprite>::Read(it.value(), out.sprite, ctx);
      else ctx.Error("unknown field \"" + it.key() + "\" in a key");
      ctx.Pop();
    }
    return;
  }
  ctx.Error("expected a key [time, value], [time, \"img:<path>\"] or {time, value, sprite}");
}

Json FieldCodec<AnimatorKey>::Write(const AnimatorKey& k) {
  if (k.sprite) return Json::array({k.time, FieldCodec<Sprite>::Write(k.sprite)});
  return Json::array({k.time, k.value});
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

void Animator::Play(const std::string& state) {
  const Clip* clip = FindClip(state);
  if (!clip) {
    Log::Warning("Animator of \"" + name() + "\" has no state \"" + state + "\"");
    return;
  }
  state_ = state;
  time_ = 0;
  Apply(*clip, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
  if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
    triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(triggers_, trigger); }

std::vector<std::string> Animator::GetClipNames() const {
  std::vector<std::string> names;
  for (const Clip& c : clips) names.push_back(c.name);
  return names;
}

void Animator::OnEnable() {
  triggers_.clear();
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  // Triggers waiting for a state that has a transition on them fire at once.
  for (const Transition& tr : transitions) {
    if (tr.trigger.empty() || (tr.from != state_ && tr.from != "*")) continue;
    auto it = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
    if (it == triggers_.end()) continue;
    triggers_.erase(it);
    Play(tr.to);
    break;
  }
  const Clip* clip = FindClip(state_);
  if (!clip) return;
  float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  time_ += dt;
  if (clip->loop) {
    float len = std::max(clip->length, 1e-4f);
    Apply(*clip, std::fmod(time_, len));
    return;
  }
  Apply(*clip, std::min(time_, clip->length));
  if (time_ < clip->length) return;
  for (const Transition& tr : transitions)
    if (tr.trigger.empty() && (tr.from == state_ || tr.from == "*")) {
      Play(tr.to);
      return;
    }
}

void Animator::Apply(const Clip& clip, float t) {
  for (const Track& track : clip.tracks) {
    Transform* target = track.path.empty() ? transform() : transform()->Find(track.path);
    if (!target || track.keys.empty()) continue;
    GameObject* go = target->gameObject();
    const std::string& p = track.property;
    if (p == "sprite") {
      const Key* k = Stepped(track.keys, t);
      if (!k) continue;
      if (auto* s = go->GetComponent<SpriteRenderer>()) s->sprite = k->sprite;
      if (auto* i = go->GetComponent<Image>()) i->sprite = k->sprite;
      continue;
    }
    if (p == "active") {
      const Key* k = Stepped(track.keys, t);
      if (k) go->SetActive(k->value >= 0.5f);
      continue;
    }
    float v = Sample(track.keys, t);
    Vector3 pos = target->localPosition();
    Vector3 scale = target->localScale();
    if (p == "positionX") target->SetLocalPosition({v, pos.y, pos.z});
    else if (p == "positionY") target->SetLocalPosition({pos.x, v, pos.z});
    else if (p == "scaleX") target->SetLocalScale({v, scale.y, scale.z});
    else if (p == "scaleY") target->SetLocalScale({scale.x, v, scale.z});
    else if (p == "scale") target->SetLocalScale({v, v, scale.z});
    else if (p == "rotation") target->SetLocalRotation(v);
    else if (p == "fillAmount") {
      if (auto* i = go->GetComponent<Image>()) i->fillAmount = v;
    }
    else if (p == "alpha") {
      if (auto* g = go->GetComponent<CanvasGroup>()) g->SetAlpha(v);
      else ForColour(go, [v](Color& c) { c.a = v; });
    } else if (p == "colorR") ForColour(go, [v](Color& c) { c.r = v; });
    else if (p == "colorG") ForColour(go, [v](Color& c) { c.g = v; });
    else if (p == "colorB") ForColour(go, [v](Color& c) { c.b = v; });
  }
}

WL_REGISTER_COMPONENT(Animator);

}  // namespace wl
