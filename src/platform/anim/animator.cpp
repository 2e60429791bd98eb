/*
 * Plays one clip at a time and writes its sampled tracks onto the object's subtree. Play selects a
 * state and writes its first pose at once; Update then fires a waiting trigger, advances the
 * clock, writes the new pose and, once a clip that does not loop has ended, follows a transition
 * without a trigger. Apply goes through Bind, which turns track paths and property names into
 * pointers, and these are used until BindingCurrent finds the clip or the subtree changed. The key
 * codec at the top reads and writes the short forms used in content.
 */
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
// Linear between neighbouring keys, with the end values held outside them: keys (0, 1) and (0.5,
// 0.4) give 0.7 at 0.25. Of two keys at the same time, the earlier one still holds at exactly that
// time and the later one takes over after it.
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

// The last key at or before `t`, or the first key when `t` precedes them all; null only for an
// empty list. The result points into `keys`.
const Animator::Key* Stepped(const std::vector<Animator::Key>& keys, float t) {
  const Animator::Key* k = keys.empty() ? nullptr : &keys.front();
  for (const Animator::Key& key : keys)
    if (key.time <= t) k = &key;
  return k;
}

}  // namespace

void FieldCodec<AnimatorKey>::Read(const Json& j, AnimatorKey& out, LoadContext& ctx) {
  if (j.is_array() && j.size() == 2 && JsonNumberAs<float>(j[0])) {
    out.time = *JsonNumberAs<float>(j[0]);
    if (j[1].is_number()) {
      if (std::optional<float> v = JsonNumberAs<float>(j[1])) out.value = *v;
      else ctx.Error(codec_detail::OutOfRange<float>(j[1], "a key value"));
    } else {
      // Errors inside the sprite are reported under index 1 of the pair, so Push and Pop must stay
      // matched.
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
  // A key with a sprite is written without its number. A key without one goes out as [time,
  // value], which reads back with the sprite still empty.
  if (k.sprite) return Json::array({k.time, FieldCodec<Sprite>::Write(k.sprite)});
  return Json::array({k.time, k.value});
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const Animator::Clip* Animator::CurrentClip() {
  // The remembered index is trusted only while the clip there still bears the state's name;
  // otherwise the clips are searched again, so editing the list at run time does not play the
  // wrong clip.
  if (clipIndex_ < clips.size() && clips[clipIndex_].name == state_) return &clips[clipIndex_];
  const Clip* clip = FindClip(state_);
  if (clip) clipIndex_ = static_cast<size_t>(clip - clips.data());
  return clip;
}

void Animator::Play(const std::string& state) {
  const Clip* clip = FindClip(state);
  if (!clip) {
    Log::Warning("Animator of \"" + name() + "\" has no state \"" + state + "\"");
    return;
  }
  // The state changes only after the clip was found, so an unknown name leaves the current one
  // running. Writing the pose at 0 here avoids a frame that still shows the old state.
  state_ = state;
  clipIndex_ = static_cast<size_t>(clip - clips.data());
  time_ = 0;
  Apply(*clip, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
  // A trigger set twice before it is used counts once. It waits until a matching transition
  // consumes it, ResetTrigger removes it or the animator is enabled again.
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
  if (!triggers_.empty()) {
    for (const Transition& tr : transitions) {
      // The first match in authored order wins, so a "*" entry listed early hides later ones for
      // the same trigger. At most one trigger fires per update; the others keep waiting.
      if (tr.trigger.empty() || (tr.from != state_ && tr.from != "*")) continue;
      auto it = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
      if (it == triggers_.end()) continue;
      triggers_.erase(it);
      Play(tr.to);
      break;
    }
  }
  const Clip* clip = CurrentClip();
  if (!clip) return;
  float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  // Taken before the clock moves, so the update that crosses the end still writes the last pose.
  // With length 1, time 0.98 and a step of 0.04, the pose at 1 is written now and not again next
  // frame.
  const bool ended = time_ >= clip->length;
  time_ += dt;
  if (clip->loop) {
    // The floor keeps fmod from dividing by zero on a clip of no length. time_ itself keeps
    // growing: 2.25 in a clip of length 1 samples 0.25. Looping clips return here and so never
    // reach the transitions below.
    float len = std::max(clip->length, 1e-4f);
    Apply(*clip, std::fmod(time_, len));
    return;
  }
  // A finished clip wrote its last pose when it ended and holds it without writing again,
  // so whatever sets the same property afterwards (a zoomed ring's size) keeps its value.
  if (!ended) Apply(*clip, std::min(time_, clip->length));
  if (time_ < clip->length) return;
  for (const Transition& tr : transitions)
    if (tr.trigger.empty() && (tr.from == state_ || tr.from == "*")) {
      // The next state starts at 0; time past the end of this clip is not carried over.
      Play(tr.to);
      return;
    }
}

Animator::Property Animator::PropertyNamed(const std::string& p) {
  using P = Property;
  static constexpr std::pair<const char*, P> kNames[] = {
      {"sprite", P::kSprite},         {"active", P::kActive},       {"positionX", P::kPositionX},
      {"positionY", P::kPositionY},   {"scaleX", P::kScaleX},       {"scaleY", P::kScaleY},
      {"scale", P::kScale},           {"rotation", P::kRotation},   {"fillAmount", P::kFillAmount},
      {"alpha", P::kAlpha},           {"colorR", P::kColorR},       {"colorG", P::kColorG},
      {"colorB", P::kColorB}};
  for (const auto& [name, property] : kNames)
    if (p == name) return property;
  return P::kNone;
}

bool Animator::BindingCurrent(const Clip& clip) const {
  // The bound pointers lead into the track list and the subtree, so a replaced list, another clip
  // or a changed structure version each calls for a new Bind.
  return boundClip_ == &clip && boundTracks_ == clip.tracks.data() && boundTrackCount_ == clip.tracks.size() &&
         boundVersion_ == transform()->structureVersion();
}

void Animator::Bind(const Clip& clip) {
  bound_.clear();
  colours_.clear();
  boundClip_ = &clip;
  boundTracks_ = clip.tracks.data();
  boundTrackCount_ = clip.tracks.size();
  boundVersion_ = transform()->structureVersion();
  for (const Track& track : clip.tracks) {
    BoundTrack b;
    b.track = &track;
    b.target = track.path.empty() ? transform() : transform()->Find(track.path);
    b.property = PropertyNamed(track.property);
    if (b.target && !track.keys.empty()) {
      GameObject* go = b.target->gameObject();
      b.spriteRenderer = go->GetComponent<SpriteRenderer>();
      b.image = go->GetComponent<Image>();
      b.group = go->GetComponent<CanvasGroup>();
      // Kept as an index, not a pointer, because colours_ may move its storage while later tracks
      // add to it.
      b.firstColour = static_cast<uint32_t>(colours_.size());
      for (auto& c : go->components()) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) colours_.push_back(&s->color);
        else if (auto* g = dynamic_cast<Graphic*>(c.get())) colours_.push_back(&g->color);
        else if (auto* k = dynamic_cast<SkeletonAnimation*>(c.get())) colours_.push_back(&k->color);
      }
      b.colourCount = static_cast<uint32_t>(colours_.size()) - b.firstColour;
    } else {
      // An entry is still added for a track without target or keys: Apply pairs bound_[i] with the
      // clip's track i, and ApplyTrack skips a null target.
      b.target = nullptr;
    }
    bound_.push_back(b);
  }
}

void Animator::Apply(const Clip& clip, float t) {
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    // A track may reshape the subtree (an "active" key, or what its enabling does): the rest
    // is found again before it is written.
    if (!BindingCurrent(clip)) Bind(clip);
    ApplyTrack(bound_[i], t);
  }
}

void Animator::ApplyTrack(const BoundTrack& b, float t) {
  Transform* target = b.target;
  if (!target) return;
  const std::vector<Key>& keys = b.track->keys;
  auto colours = [&](auto fn) {
    for (uint32_t c = 0; c < b.colourCount; ++c) fn(*colours_[b.firstColour + c]);
  };
  switch (b.property) {
    case Property::kSprite:
      if (const Key* k = Stepped(keys, t)) {
        if (b.spriteRenderer) b.spriteRenderer->sprite = k->sprite;
        if (b.image) b.image->sprite = k->sprite;
      }
      return;
    case Property::kActive:
      if (const Key* k = Stepped(keys, t)) target->gameObject()->SetActive(k->value >= 0.5f);
      return;
    case Property::kNone:
      return;
    default:
      break;
  }
  // From here the property is a blended number. Bind dropped tracks without keys, so Sample has at
  // least one to read.
  const float v = Sample(keys, t);
  const Vector3 pos = target->localPosition();
  const Vector3 scale = target->localScale();
  switch (b.property) {
    case Property::kPositionX: target->SetLocalPosition({v, pos.y, pos.z}); break;
    case Property::kPositionY: target->SetLocalPosition({pos.x, v, pos.z}); break;
    case Property::kScaleX: target->SetLocalScale({v, scale.y, scale.z}); break;
    case Property::kScaleY: target->SetLocalScale({scale.x, v, scale.z}); break;
    case Property::kScale: target->SetLocalScale({v, v, scale.z}); break;
    case Property::kRotation: target->SetLocalRotation(v); break;
    case Property::kFillAmount:
      if (b.image) b.image->fillAmount = v;
      break;
    case Property::kAlpha:
      // A CanvasGroup takes the alpha when there is one; the target's own colours are then left
      // alone.
      if (b.group) b.group->SetAlpha(v);
      else colours([v](Color& c) { c.a = v; });
      break;
    case Property::kColorR: colours([v](Color& c) { c.r = v; }); break;
    case Property::kColorG: colours([v](Color& c) { c.g = v; }); break;
    case Property::kColorB: colours([v](Color& c) { c.b = v; }); break;
    default: break;
  }
}

WL_REGISTER_COMPONENT(Animator);

}  // namespace wl
