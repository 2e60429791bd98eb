#include "uikit/crit_text_controler.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace wl {

void CritTextControler::setColor(int code) {
  type = code;
  Color c = normal;
  Sprite icon;
  switch (code) {
    case 1: c = yeallow; break;
    case 2: c = green; break;
    case 3: c = red; break;
    case 11: icon = imgCoin; break;
    case 22: icon = imgGem; break;
    default: break;
  }
  if (text) text->color = c;
  if (img) {
    img->sprite = icon;
    img->gameObject()->SetActive(static_cast<bool>(icon));
  }
}

void CritTextControler::setText(const std::string& str) {
  if (text) {
    text->word.clear();
    text->SetText(str);
  }
}

void CritTextControler::OnEnable() {
  // Heals and hurts (codes 2 and 3) pop larger than gold and gems.
  const bool big = type == 2 || type == 3;
  const float from = big ? 3.5f : 2.5f;
  transform()->SetLocalScale({from, from, from});
  Tweens::Scale(transform(), big ? 1.5f : 1.0f, 0.2f).SetRealTime().OnComplete([this] {
    scaleComplete();
  });
}

void CritTextControler::scaleComplete() {
  const float y = transform()->position().y;
  Tweens::MoveY(transform(), y + 1.0f, 0.5f).SetDelay(0.2f).SetRealTime().OnComplete([this] {
    gameObject()->SetActive(false);
  });
}

void CritTextControler::OnDisable() {
  // A copy given back early (or made and parked by the pool) must not be finished off by
  // the tweens of its last showing once it is reused.
  Tweens::KillAll(transform());
}

WL_REGISTER_COMPONENT(CritTextControler);

}  // namespace wl
