#pragma once
// An optional marker that runs along the road when its spawn point starts a wave: an
// animated object (its Animator's clip moves it along the path) that is hidden between runs.

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class SpawnControl : public Component {
 public:
  /// The marker's animation; the marker is the animator's object (a child of this one, so
  /// hiding it does not stop this component). May be none.
  Ref<Animator> anim;
  /// The clip that runs the marker along the path.
  std::string clipName = "Path";

  /// Shows the marker and plays its path animation from the start.
  void Play();
  /// The end of the path animation: hides the marker.
  void onComplete();
  bool isPlaying() const { return playing_; }

  static void Describe(TypeBuilder<SpawnControl>& t) {
    t.Field("anim", &SpawnControl::anim).Field("clipName", &SpawnControl::clipName);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetMarkerActive(bool active);
  bool playing_ = false;
};

}  // namespace wl
