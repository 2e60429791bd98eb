#include "towers/gem_text.h"

#include "platform/core/game_object.h"
#include "progress/data_manager.h"

namespace wl {

void GemText::OnEnable() { EventManager::StartListening("GemChange", this, &GemText::GemChange); }

void GemText::OnDisable() { EventManager::StopListening("GemChange", this, &GemText::GemChange); }

void GemText::Start() {
  if (!text) text = GetComponent<Label>();
  setText();
}

void GemText::GemChange(GameObject*, const Text&, const Text&) { setText(); }

void GemText::setText() {
  // The record, not the event's text: every counter shows the one stored total.
  if (text && DataManager::instance) text->SetText(std::to_string(DataManager::instance->progress.gem));
}

WL_REGISTER_COMPONENT(GemText);

}  // namespace wl
