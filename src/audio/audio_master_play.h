#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

/// Lets scene content (a button's click list, an animation) play or stop a sound group or
/// a playlist by name: {"target": "@Button:AudioMasterPlay", "method": "PlayAudio",
/// "argument": "Victory"}.
class AudioMasterPlay : public Component {
 public:
  void PlayAudio(const std::string& name);
  void StopAudio(const std::string& name);

  static void Describe(TypeBuilder<AudioMasterPlay>& t) {
    t.Message("PlayAudio", &AudioMasterPlay::PlayAudio)
        .Message("StopAudio", &AudioMasterPlay::StopAudio);
  }
};

}  // namespace wl
