/*
 * Turns an "EffectManager_TextCrit" event into a pooled text object: param is the text, param2 the
 * colour code, and the sender, if there is one, gives the position.
 */
#include "uikit/crit_text.h"

#include <charconv>

#include "uikit/crit_text_controler.h"
#include "uikit/pools.h"

namespace wl {

void CritText::OnEnable() {
  EventManager::StartListening("EffectManager_TextCrit", this, &CritText::ShowText);
}

void CritText::OnDisable() {
  EventManager::StopListening("EffectManager_TextCrit", this, &CritText::ShowText);
}

void CritText::ShowText(GameObject* sender, const Text& param, const Text& param2) {
  Pools* pools = Pools::instane.get();
  if (!pools) return;
  int code = 0;
  const std::string codeText = param2.value_or("");
  auto [end, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
  // An empty, missing or partly numeric code such as "3x" shows nothing, and is refused before a
  // copy is taken from the pool.
  if (ec != std::errc() || end != codeText.data() + codeText.size()) return;
  GameObject* copy = pools->GetObjectPool(pools->UI_CritText, critText.get(), "critText");
  if (!copy) return;
  if (CritTextControler* c = copy->GetComponent<CritTextControler>()) {
    c->setColor(code);
    c->setText(param.value_or(""));
  }
  if (sender) copy->transform()->SetPosition(sender->transform()->position());
  // Activated last, so the copy appears with its colour, text and place already set.
  copy->SetActive(true);
}

WL_REGISTER_COMPONENT(CritText);

}  // namespace wl
