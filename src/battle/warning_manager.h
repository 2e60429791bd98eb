#pragma once
// A short "WARNING" banner: a skull effect, a sound and the text shrinking away letter by
// letter. Runs each time its object is activated and deactivates the object at the end.

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"

namespace wl {

class WarningManager : public Component {
 public:
  /// Game seconds the skull effect lives.
  static constexpr float kEffectSeconds = 5;

  /// Template of the skull particle effect, made at the world origin; may be empty.
  Ref<GameObject> skullEffect;
  /// Played at the start; empty takes the object's first sound source.
  Ref<AudioSource> sound;
  Ref<Label> text;
  /// Plays "Warning"; empty takes the object's animator when it has one.
  Ref<Animator> anim;

  static void Describe(TypeBuilder<WarningManager>& t) {
    t.Field("skullEffect", &WarningManager::skullEffect)
        .Field("sound", &WarningManager::sound)
        .Field("text", &WarningManager::text)
        .Field("anim", &WarningManager::anim);
  }

 protected:
  void OnEnable() override;

 private:
  Routine Run();
  void Show(const char* t);
};

}  // namespace wl
