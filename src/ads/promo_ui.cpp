/*
 * Helpers that find a tile's parts, play its animation and put textures on its raw images. They
 * accept null objects, so calls such as Play(AnimatorOf(x)) can be chained without checks.
 * ContentTexture reads and decodes the file on each call and caches nothing.
 */
#include "ads/promo_ui.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/main_menu_ads.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"

namespace wl {

std::vector<GameObject*> PromoUi::Children(GameObject* object, std::string_view name) {
  std::vector<GameObject*> out;
  if (!object) return out;
  for (Transform* child : object->transform()->children())
    if (child->gameObject()->name == name) out.push_back(child->gameObject());
  return out;
}

Animator* PromoUi::AnimatorOf(GameObject* object) {
  return object ? object->GetComponent<Animator>() : nullptr;
}

void PromoUi::Play(Animator* anim) {
  if (anim && anim->isActiveAndEnabled()) anim->Play(MainMenuAds::kAnimState);
}

void PromoUi::SetPicture(GameObject* object, std::shared_ptr<const Texture> texture) {
  RawImage* raw = object ? object->GetComponent<RawImage>() : nullptr;
  if (!raw) return;
  raw->texture = std::move(texture);
  // The image is clear until now, so setting the texture alone would leave it invisible.
  raw->color = Color::White();
}

std::shared_ptr<const Texture> PromoUi::ContentTexture(const Sprite& sprite) {
  Engine* engine = Engine::Current();
  if (!engine || sprite.empty()) return nullptr;
  namespace fs = std::filesystem;
  const fs::path base = fs::path(engine->config().contentDir) / sprite.path();
  // The first file that opens decides: with both present the .svg is used, and if it fails to
  // decode the .png is not tried.
  for (const char* ext : {".svg", ".png"}) {
    std::ifstream in(base.string() + ext, std::ios::binary);
    if (!in) continue;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    return Texture::FromEncoded(data.data(), data.size());
  }
  return nullptr;
}

}  // namespace wl
