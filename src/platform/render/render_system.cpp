#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_draw_list.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/sprite.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace wl {

namespace {

// Early in FrameStart so the layout and the input of a frame see the current screen size;
// the Render phase has no other system that draws.
[[maybe_unused]] const bool registered = EngineSystems::Register(
    1, [](Engine& e) { return std::unique_ptr<EngineSystem>(std::make_unique<RenderSystem>(e)); });

// Half-extent of the view used when no camera exists, as UiLayout and Canvas assume.
constexpr float kDefaultCameraSize = 5.625f;

RenderDeviceDef DeviceDef(const EngineConfig& config) {
  RenderDeviceDef def;
  switch (config.video) {
    case VideoMode::None: def.backend = RenderBackend::Null; break;
    case VideoMode::Offscreen: def.backend = RenderBackend::Offscreen; break;
    case VideoMode::Window: def.backend = RenderBackend::Window; break;
  }
  def.width = std::max(1, config.width);
  def.height = std::max(1, config.height);
  def.contentDir = config.contentDir;
  def.resizable = true;
  return def;
}

RgbaImage SoftDot() {
  // Full white in the middle, fading smoothly to nothing at the rim.
  constexpr int kSide = 64;
  RgbaImage img(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      float t = Mathf::Clamp01(1 - r);
      img.Set(x, y, Color(1, 1, 1, t * t * (3 - 2 * t)));
    }
  return img;
}

void Expand(Rect& box, bool& any, Vector2 p) {
  if (!any) {
    box = {p.x, p.y, 0, 0};
    any = true;
    return;
  }
  float x1 = std::max(box.x + box.width, p.x), y1 = std::max(box.y + box.height, p.y);
  box.x = std::min(box.x, p.x);
  box.y = std::min(box.y, p.y);
  box.width = x1 - box.x;
  box.height = y1 - box.y;
}

/// The world rectangle of the unit square under `quad`, added to `box`.
void ExpandQuad(Rect& box, bool& any, const Affine2& quad) {
  Expand(box, any, quad.TransformPoint({0, 0}));
  Expand(box, any, quad.TransformPoint({1, 0}));
  Expand(box, any, quad.TransformPoint({0, 1}));
  Expand(box, any, quad.TransformPoint({1, 1}));
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

HorizontalAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft:
      return HorizontalAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
      return HorizontalAlign::Right;
    default:
      return HorizontalAlign::Center;
  }
}

VerticalAlign VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight:
      return VerticalAlign::Top;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight:
      return VerticalAlign::Bottom;
    default:
      return VerticalAlign::Middle;
  }
}

bool NestedCanvas(const Canvas* c) {
  for (Transform* t = c->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return true;
  return false;
}

float ColumnLength(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  RenderDeviceDef def = DeviceDef(engine.config());
  device_ = RenderDevice::Create(def, &deviceError_);
  if (!device_) {
    Log::Error("Cannot open the display: " + deviceError_);
    def.backend = RenderBackend::Null;
    device_ = RenderDevice::Create(def);
  }
  white_ = {};
  device_->images().AddRgba("builtin:white", RgbaImage(4, 4, Color::White()));
  white_ = device_->images().Find("builtin:white");
  device_->images().AddRgba("builtin:soft_dot", SoftDot());
  dot_ = device_->images().Find("builtin:soft_dot");
  SyncScreenSize();
}

RenderSystem::~RenderSystem() {
  for (auto* list : {&items_, &arrivals_})
    for (WorldItem& item : *list)
      if (item.renderer) item.renderer->list_ = nullptr, item.renderer->listIndex_ = -1;
}

RenderSystem* RenderSystem::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SyncScreenSize() {
  int w = device_->width(), h = device_->height();
  if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

void RenderSystem::FrameStart() { SyncScreenSize(); }

ImageId RenderSystem::ImageOf(const Sprite& sprite) {
  if (sprite.empty()) return {};
  // Sprite paths are interned: the text's address names the path for the program's life.
  const std::string* key = &sprite.path();
  auto it = spriteImages_.find(key);
  if (it != spriteImages_.end()) return it->second;
  ImageId id = device_->images().Find(sprite.path());
  ++stats_.imageLookups;
  spriteImages_.emplace(key, id);
  return id;
}

ImageId RenderSystem::ImageOfPath(std::string_view path) {
  if (path.empty()) return {};
  // Skeleton data are loaded once and kept, so the text's address names the path.
  auto it = skeletonImages_.find(path.data());
  if (it != skeletonImages_.end()) return it->second;
  ImageId id = device_->images().Find(path);
  ++stats_.imageLookups;
  skeletonImages_.emplace(path.data(), id);
  return id;
}

ImageId RenderSystem::ImageOf(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return {};
  auto it = textures_.find(texture->id());
  if (it != textures_.end()) return it->second.image;
  ImageId id = texture->Register(device_->images());
  ++stats_.imageLookups;
  textures_.emplace(texture->id(), TextureEntry{texture, id});
  return id;
}

void RenderSystem::ReleaseDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture.expired()) {
      // The library has no removal; a one-pixel picture gives the memory back.
      device_->images().AddRgba("texture:" + std::to_string(it->first), RgbaImage(1, 1));
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool RenderSystem::Screenshot(const std::string& file, std::string* error) {
  if (!drawEveryFrame_ || (device_->lastFrameStats().frame == 0 && !device_->inFrame()))
    RenderFrame(true);
  return device_->SaveScreenshot(file, error);
}

void RenderSystem::Render() {
  // The null device shows nothing: its frames only follow what play depends on.
  RenderFrame(drawEveryFrame_ && device_->backend() != RenderBackend::Null);
}

void RenderSystem::RenderFrame(bool draw) {
  ++frame_;
  RenderSystemStats keep = stats_;
  stats_ = {};
  stats_.imageLookups = keep.imageLookups;
  SyncScreenSize();

  Camera* camera = Camera::main();
  const PixelRect viewport = device_->viewport();
  Vector2 at = camera ? Vector2(camera->transform()->position()) : Vector2{};
  float size = camera && camera->orthographicSize > 0 ? camera->orthographicSize
                                                      : kDefaultCameraSize;
  CameraView cv = CameraView::ForViewport(at, size, viewport);
  float ppu = cv.PixelsPerUnit(viewport).y;
  view_.pixelsPerUnit = ppu;
  view_.toScreen = {ppu, 0, 0, -ppu, viewport.width / 2 - at.x * ppu,
                    viewport.height / 2 + at.y * ppu};
  view_.bounds = cv.WorldBounds();

  if (!draw) {
    // Visibility still follows the camera; nothing reaches the device.
    dryRun_ = true;
    DrawWorld(camera);
    dryRun_ = false;
    ReportVisibility();
    return;
  }
  device_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
  DrawWorld(camera);
  DrawCanvases();
  if (!overlayText_.empty()) DrawOverlay();
  device_->EndFrame();
  ReportVisibility();
  if (frame_ % 600 == 0) ReleaseDeadTextures();
}

void RenderSystem::Track(Renderer* r) {
  if (r->listIndex_ >= 0) return;
  GameObject* go = r->gameObject();
  const auto& components = go->components();
  uint64_t index = 0;
  while (index < components.size() && components[index].get() != r) ++index;
  // Equal sorting keys draw in creation order: the object's, then the component's.
  r->sequence_ = (go->serial() << 16) | std::min<uint64_t>(index, 0xFFFF);
  r->list_ = this;
  if (unsorted_) {
    r->listIndex_ = static_cast<int>(items_.size());
    items_.push_back({r, 0, 0, r->sequence_});
    return;
  }
  // Newcomers wait on their own list: sorted among themselves and merged in at the next
  // frame, instead of each one sliding down the whole list.
  r->listIndex_ = kArrivalSlot | static_cast<int>(arrivals_.size());
  arrivals_.push_back({r, r->sortingLayerIndex(), r->sortingOrder, r->sequence_});
}

void RenderSystem::Untrack(Renderer* r) {
  if (r->listIndex_ < 0) return;
  if (unsorted_) {
    // No order to keep: the last one takes the slot.
    const size_t slot = static_cast<size_t>(r->listIndex_);
    items_[slot] = items_.back();
    items_[slot].renderer->listIndex_ = static_cast<int>(slot);
    items_.pop_back();
  } else if (r->listIndex_ & kArrivalSlot) {
    arrivals_[static_cast<size_t>(r->listIndex_ & ~kArrivalSlot)].renderer = nullptr;
    itemsLeft_ = true;
  } else {
    items_[static_cast<size_t>(r->listIndex_)].renderer = nullptr;
    itemsLeft_ = true;
  }
  r->list_ = nullptr;
  r->listIndex_ = -1;
  // It is not seen any more; the next frame says so (unless it is back by then).
  if (r->visible_) stoppedVisible_.emplace_back(r);
}

namespace {
bool DrawsBefore(const RenderSystem::WorldItem& a, const RenderSystem::WorldItem& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  return a.sequence < b.sequence;  // makes the key total: equal keys keep creation order
}

// Insertion sort: cheap on a list that is nearly in order, and it never allocates.
void InsertionSort(std::vector<RenderSystem::WorldItem>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    if (!DrawsBefore(items[i], items[i - 1])) continue;
    RenderSystem::WorldItem moving = items[i];
    size_t j = i;
    for (; j > 0 && DrawsBefore(moving, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = moving;
  }
}

void Refresh(std::vector<RenderSystem::WorldItem>& items) {
  std::erase_if(items, [](const RenderSystem::WorldItem& i) { return i.renderer == nullptr; });
  for (RenderSystem::WorldItem& item : items) {
    item.layer = item.renderer->sortingLayerIndex();
    item.order = item.renderer->sortingOrder;
  }
}
}  // namespace

void RenderSystem::StopSorting() {
  if (unsorted_) return;
  std::erase_if(items_, [](const WorldItem& i) { return i.renderer == nullptr; });
  for (const WorldItem& item : arrivals_)
    if (item.renderer) items_.push_back(item);
  arrivals_.clear();
  itemsLeft_ = false;
  for (size_t i = 0; i < items_.size(); ++i) items_[i].renderer->listIndex_ = static_cast<int>(i);
  unsorted_ = true;
}

void RenderSystem::ResumeSorting() {
  if (!unsorted_) return;
  for (WorldItem& item : items_) {
    item.layer = item.renderer->sortingLayerIndex();
    item.order = item.renderer->sortingOrder;
  }
  std::sort(items_.begin(), items_.end(), DrawsBefore);
  for (size_t i = 0; i < items_.size(); ++i) items_[i].renderer->listIndex_ = static_cast<int>(i);
  unsorted_ = false;
}

void RenderSystem::SortWorld() {
  ResumeSorting();
  // The order of the last frame is nearly right: a few units changed their order as they
  // walked, so sorting it again costs about one pass.
  if (itemsLeft_) {
    Refresh(items_);
    itemsLeft_ = false;
  } else {
    for (WorldItem& item : items_) {
      item.layer = item.renderer->sortingLayerIndex();
      item.order = item.renderer->sortingOrder;
    }
  }
  InsertionSort(items_);
  if (!arrivals_.empty()) {
    Refresh(arrivals_);
    InsertionSort(arrivals_);
    merged_.clear();
    std::merge(items_.begin(), items_.end(), arrivals_.begin(), arrivals_.end(),
               std::back_inserter(merged_), DrawsBefore);
    std::swap(items_, merged_);
    arrivals_.clear();
  }
  for (size_t i = 0; i < items_.size(); ++i) items_[i].renderer->listIndex_ = static_cast<int>(i);
}

namespace {
bool Same(const Affine2& a, const Affine2& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
}  // namespace

bool RenderSystem::BackdropPiece::operator==(const BackdropPiece& o) const {
  return renderer == o.renderer && image == o.image && Same(quad, o.quad) && color == o.color;
}

bool RenderSystem::BackdropKey::operator==(const BackdropKey& o) const {
  return pieces == o.pieces && Same(view, o.view) && viewport == o.viewport && clear == o.clear;
}

size_t RenderSystem::PrepareBackdrop(Camera* camera) {
  // The world's static bottom: sprites on the ground layers, below everything that moves.
  static const int kTop = SortingLayers::IndexOf("Decoration");
  BackdropKey& now = backdropNow_;
  now.pieces.clear();
  for (const WorldItem& item : items_) {
    if (item.layer > kTop || item.renderer->kind() != Renderer::Kind::Sprite) break;
    auto* s = static_cast<SpriteRenderer*>(item.renderer);
    BackdropPiece piece{s, {}, {}, s->color};
    if (!SpriteQuad(*s, piece.image, piece.quad)) piece.image = {};
    now.pieces.push_back(piece);
  }
  now.view = view_.toScreen;
  now.viewport = device_->viewport();
  now.clear = camera->backgroundColor;
  // A bottom that changed since the last frame (a pan, a fading road) is drawn as it is;
  // one that stayed is kept, and costs one copy a frame from then on.
  const bool steady = !now.pieces.empty() && now == backdropBefore_;
  std::swap(backdropBefore_, backdropNow_);
  if (!steady) return 0;
  const BackdropKey& key = backdropBefore_;
  if (!backdropValid_ || !(key == backdropKept_)) {
    if (!device_->BeginBackdrop(key.clear)) return 0;
    for (size_t i = 0; i < key.pieces.size(); ++i) DrawSprite(*static_cast<SpriteRenderer*>(items_[i].renderer));
    device_->EndBackdrop();
    backdropKept_ = key;
    backdropValid_ = true;
  }
  device_->DrawBackdrop();
  return key.pieces.size();
}

void RenderSystem::DrawWorld(Camera* camera) {
  const bool frameDry = dryRun_;
  if (frameDry) StopSorting();
  else SortWorld();
  stats_.renderers = static_cast<int>(items_.size());
  changes_.clear();
  const size_t backdrop = !frameDry && camera ? PrepareBackdrop(camera) : 0;
  for (size_t index = 0; index < items_.size(); ++index) {
    const WorldItem& item = items_[index];
    Renderer* r = item.renderer;
    // What the backdrop shows is not drawn again; its visibility is still followed.
    dryRun_ = frameDry || index < backdrop;
    if (frameDry) {
      // Nothing is drawn: only a listener's renderer needs to know whether it is seen.
      GameObject* go = r->gameObject();
      if (r->watchedAt_ != go->componentsAdded()) {
        r->watchedAt_ = go->componentsAdded();
        r->watched_ = false;
        for (const auto& c : go->components()) {
          const ComponentType* type = c->type();
          if (!type || type->listensToVisibility) r->watched_ = true;
        }
      }
      if (!r->watched_) continue;
    }
    bool visible = false;
    if (camera) {
      switch (r->kind()) {
        case Renderer::Kind::Sprite: visible = DrawSprite(*static_cast<SpriteRenderer*>(r)); break;
        case Renderer::Kind::Skeleton: visible = DrawSkeleton(*static_cast<SkeletonAnimation*>(r)); break;
        case Renderer::Kind::Particles: visible = DrawParticles(*static_cast<ParticleSystem*>(r)); break;
      }
    }
    if (visible) ++stats_.drawnRenderers;
    if (visible != r->visible_) {
      r->visible_ = visible;
      changes_.push_back({Ref<Renderer>(r), visible, {r, 0, 0, item.sequence}});
      if (unsorted_) {
        changes_.back().key.layer = r->sortingLayerIndex();
        changes_.back().key.order = r->sortingOrder;
      }
    }
  }
  dryRun_ = frameDry;
  if (unsorted_)
    std::sort(changes_.begin(), changes_.end(),
              [](const Change& a, const Change& b) { return DrawsBefore(a.key, b.key); });
  // Renderers that stopped running while seen (disabled, deactivated) and are still off.
  for (const Ref<Renderer>& ref : stoppedVisible_) {
    Renderer* r = ref.get();
    if (r && r->listIndex_ < 0 && r->visible_) {
      r->visible_ = false;
      changes_.push_back({Ref<Renderer>(r), false, {}});
    }
  }
  stoppedVisible_.clear();
}

void RenderSystem::SetOverlayText(std::string text) {
  if (text == overlayText_) return;
  overlayText_ = std::move(text);
  overlayLaidOut_ = false;
}

void RenderSystem::DrawOverlay() {
  TextStyle style;
  style.size = 18;
  style.color = Color(1, 1, 0.6f, 1);
  style.richText = false;
  style.wrap = false;
  if (!overlayLaidOut_) {
    overlayLayout_ = device_->LayoutLabel(overlayText_, style);
    overlayLaidOut_ = true;
  }
  const Vector2 size = device_->MeasureText(overlayText_, style);
  device_->FillRect({4, 4, size.x + 12, size.y + 8}, Color(0, 0, 0, 0.6f));
  device_->DrawTextLayout(overlayLayout_, {10, 8});
}

void RenderSystem::ReportVisibility() {
  // After drawing: a callback may change the scene, which must not happen mid-list.
  // Every component of the renderer's object hears it (a projectile that removes itself
  // off screen is not the renderer).
  for (auto& [ref, visible, key] : changes_) {
    Renderer* r = ref.get();
    GameObject* go = r ? r->gameObject() : nullptr;
    if (!go) continue;
    const auto& components = go->components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (visible) ComponentCalls::BecameVisible(c);
      else ComponentCalls::BecameInvisible(c);
    }
  }
  changes_.clear();
}

void RenderSystem::DrawQuad(ImageId image, const Affine2& quad, Color color, float fillAmount,
                            FillOrigin fillOrigin) {
  if (dryRun_) return;
  QuadPlacement q = DecomposeQuad({quad.a, quad.b, quad.c, quad.d, 0, 0});
  SpriteDraw d;
  d.image = image;
  Vector2 centre = view_.toScreen.TransformPoint(quad.TransformPoint({0.5f, 0.5f}));
  d.position = centre;
  d.size = q.size * view_.pixelsPerUnit;
  d.pivot = {0.5f, 0.5f};
  d.rotation = q.rotation;
  d.flipX = q.flipX;
  // Upright and upside-down quads are drawn without turning: a software renderer turns
  // pictures through slow copies, and a half turn is the same as flipping both ways.
  if (std::fabs(d.rotation) < 0.01f) {
    d.rotation = 0;
  } else if (std::fabs(std::fabs(d.rotation) - 180) < 0.01f) {
    d.rotation = 0;
    d.flipX = !d.flipX;
    d.flipY = true;
  }
  d.color = color;
  d.fillAmount = fillAmount;
  // The device cuts the fill on the drawn quad; a mirrored picture fills from its own edge.
  if (d.flipX && fillOrigin == FillOrigin::Left) fillOrigin = FillOrigin::Right;
  else if (d.flipX && fillOrigin == FillOrigin::Right) fillOrigin = FillOrigin::Left;
  if (d.flipY && fillOrigin == FillOrigin::Bottom) fillOrigin = FillOrigin::Top;
  else if (d.flipY && fillOrigin == FillOrigin::Top) fillOrigin = FillOrigin::Bottom;
  d.fillOrigin = fillOrigin;
  device_->DrawSprite(d);
}

bool RenderSystem::SpriteQuad(SpriteRenderer& s, ImageId& id, Affine2& quad) {
  id = ImageOf(s.sprite);
  if (!id.valid()) return false;
  Vector2 size = (s.size.x == 0 && s.size.y == 0) ? device_->images().NaturalSize(id) : s.size;
  if (!(size.x > 0) || !(size.y > 0)) return false;
  // Unit square → the picture around its pivot, mirrored about the pivot, then the object.
  Affine2 local{size.x * (s.flipX ? -1.0f : 1.0f), 0, 0, size.y * (s.flipY ? -1.0f : 1.0f), 0, 0};
  local.tx = -s.pivot.x * local.a;
  local.ty = -s.pivot.y * local.d;
  quad = s.transform()->localToWorld() * local;
  return true;
}

bool RenderSystem::DrawSprite(SpriteRenderer& s) {
  ImageId id;
  Affine2 quad;
  if (!SpriteQuad(s, id, quad)) return false;
  Rect box;
  bool any = false;
  ExpandQuad(box, any, quad);
  if (!Overlaps(box, view_.bounds)) return false;
  DrawQuad(id, quad, s.color);
  return true;
}

bool RenderSystem::DrawSkeleton(SkeletonAnimation& k) {
  SkeletonInstance* instance = k.instance();
  if (!instance) return false;
  BuildDrawList(*instance, k.transform()->localToWorld(), skeletonItems_);
  Rect box;
  bool any = false;
  const Affine2 centred = Affine2::Translation({-0.5f, -0.5f});
  for (const SkeletonDrawItem& item : skeletonItems_) ExpandQuad(box, any, item.transform * centred);
  if (!any || !Overlaps(box, view_.bounds)) return false;
  for (const SkeletonDrawItem& item : skeletonItems_)
    DrawQuad(ImageOfPath(item.image), item.transform * centred, item.color);
  return true;
}

bool RenderSystem::DrawParticles(ParticleSystem& ps) {
  const auto& particles = ps.particles();
  if (particles.empty()) return false;
  ImageId id = ps.sprite ? ImageOf(ps.sprite) : dot_;
  if (!id.valid()) id = dot_;
  const bool dot = id == dot_;
  Vector2 natural = device_->images().NaturalSize(id);
  float aspect = natural.x > 0 ? natural.y / natural.x : 1.0f;
  const bool vector = device_->images().Info(id).kind == ImageKind::Vector;
  Affine2 toWorld = ps.localSpace ? ps.transform()->localToWorld() : Affine2::Identity();
  const float ppu = view_.pixelsPerUnit;

  Rect box;
  bool any = false;
  for (const ParticleSystem::Particle& p : particles) {
    float s = ps.SizeOf(p);
    Vector2 at = toWorld.TransformPoint(p.position);
    Expand(box, any, {at.x - s, at.y - s});
    Expand(box, any, {at.x + s, at.y + s});
  }
  if (!any || !Overlaps(box, view_.bounds)) return false;
  if (dryRun_) return true;

  for (const ParticleSystem::Particle& p : particles) {
    float w = ps.SizeOf(p);
    if (vector) {
      // Vector art is rasterised per drawn size: particles share a few sizes instead of
      // each making its own picture every frame (whole pixels below the smallest step).
      float px = w * ppu;
      px = px > static_cast<float>(ImageLibrary::SizeBucket(0))
               ? static_cast<float>(ImageLibrary::SizeBucket(px))
               : std::max(1.0f, std::round(px));
      w = px / ppu;
    }
    if (!(w > 0)) continue;
    Vector2 at = toWorld.TransformPoint(p.position);
    SpriteDraw d;
    d.image = id;
    d.position = view_.toScreen.TransformPoint(at);
    d.size = {w * ppu, w * aspect * ppu};
    d.rotation = dot ? 0.0f : p.rotation;
    d.color = p.color;
    device_->DrawSprite(d);
    ++stats_.particles;
  }
  return true;
}

void RenderSystem::DrawCanvases() {
  UiLayout* layout = engine_.GetSystem<UiLayout>();
  if (!layout) return;
  // Everything the frame changed is in place (a pass with nothing changed costs one run
  // down each canvas's list); a screenshot between frames sees the same.
  layout->LayoutAll();
  layout->Canvases(canvases_);
  for (Canvas* c : canvases_) {
    if (NestedCanvas(c)) continue;  // drawn in its parent canvas's hierarchy order
    ++stats_.canvases;
    const UiTree& tree = layout->Tree(c);
    if (!tree.nodes.empty()) DrawUiNode(tree, 0, 1);
  }
}

void RenderSystem::DrawUiNode(const UiTree& tree, int index, float alpha) {
  const UiNode& node = tree.nodes[static_cast<size_t>(index)];
  for (uint32_t i = node.partsBegin; i < node.groupsEnd; ++i) {
    auto* g = static_cast<CanvasGroup*>(tree.parts[i]);
    if (g->enabled()) alpha *= g->alpha();
  }
  if (!(alpha > 0)) return;  // nothing below can show
  RectTransform* rt = node.rect;
  if (rt) {
    Affine2 world;
    bool placed = false;
    for (uint32_t i = node.groupsEnd; i < node.partsEnd; ++i) {
      auto* g = static_cast<Graphic*>(tree.parts[i]);
      if (!g->enabled()) continue;
      if (!placed) {
        world = node.object->transform()->localToWorld();
        placed = true;
      }
      DrawGraphic(*g, world, node.area, alpha);
    }
  }
  auto children = [&] {
    for (int child = index + 1; child < node.end; child = tree.nodes[static_cast<size_t>(child)].end)
      DrawUiNode(tree, child, alpha);
  };
  const RectMask* mask = rt ? node.mask : nullptr;
  if (!mask || !mask->enabled() || dryRun_) {
    children();
    return;
  }
  // The children are cut to this rectangle, inside any clip an outer mask set.
  Vector2 min, max;
  rt->GetWorldCorners(min, max);
  Vector2 a = view_.toScreen.TransformPoint(min), b = view_.toScreen.TransformPoint(max);
  PixelRect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  const std::optional<PixelRect> outer = clip_;
  if (outer) {
    float x0 = std::max(clip.x, outer->x), y0 = std::max(clip.y, outer->y);
    float x1 = std::min(clip.x + clip.width, outer->x + outer->width);
    float y1 = std::min(clip.y + clip.height, outer->y + outer->height);
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clip_ = clip;
  device_->SetClipRect(clip);
  children();
  clip_ = outer;
  if (outer) device_->SetClipRect(*outer);
  else device_->ClearClipRect();
}

void RenderSystem::DrawGraphic(Graphic& g, const Affine2& world, const Rect& rect, float alpha) {
  if (g.kind() == Graphic::Kind::Label) {
    DrawLabel(static_cast<Label&>(g), world, rect, alpha);
    return;
  }
  if (!(rect.width > 0) || !(rect.height > 0)) return;
  Color color = g.color;
  color.a *= alpha;
  if (!(color.a > 0)) return;
  Rect r = rect;
  ImageId id = white_;
  float fill = 1;
  FillOrigin origin = FillOrigin::Left;
  if (g.kind() == Graphic::Kind::Image) {
    auto* img = static_cast<Image*>(&g);
    if (img->sprite) id = ImageOf(img->sprite);
    if (img->preserveAspect && img->sprite) {
      Vector2 n = device_->images().NaturalSize(id);
      if (n.x > 0 && n.y > 0) {
        float scale = std::min(r.width / n.x, r.height / n.y);
        Vector2 fit = n * scale;
        r = {r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
      }
    }
    if (img->type == Image::Type::Filled) {
      fill = Mathf::Clamp01(img->fillAmount);
      origin = img->fillMethod == Image::FillMethod::Horizontal ? FillOrigin::Left
               : img->fillMethod == Image::FillMethod::Vertical ? FillOrigin::Bottom
                                                                : FillOrigin::Radial360;
      if (!(fill > 0)) return;
    }
  } else if (g.kind() == Graphic::Kind::RawImage) {
    auto* raw = static_cast<RawImage*>(&g);
    if (raw->texture) id = ImageOf(raw->texture);
  } else {
    return;
  }
  Affine2 quad = world * Affine2{r.width, 0, 0, r.height, r.x, r.y};
  DrawQuad(id, quad, color, fill, origin);
  ++stats_.graphics;
}

void RenderSystem::DrawLabel(Label& label, const Affine2& world, const Rect& rect, float alpha) {
  if (label.text.empty()) return;
  float opacity = label.color.a * alpha;
  if (!(opacity > 0)) return;
  const float ppu = view_.pixelsPerUnit;
  // Sizes from the transform's scale alone, so a moving label keeps its layout.
  float sx = ColumnLength(world.a, world.b) * ppu, sy = ColumnLength(world.c, world.d) * ppu;
  if (!(sy > 0)) return;
  Vector2 centre = view_.toScreen.TransformPoint(
      world.TransformPoint({rect.x + rect.width / 2, rect.y + rect.height / 2}));
  float bw = std::max(0.0f, rect.width * sx), bh = std::max(0.0f, rect.height * sy);
  PixelRect box{centre.x - bw / 2, centre.y - bh / 2, bw, bh};

  TextStyle style;
  style.size = static_cast<float>(label.fontSize);
  style.scale = sy;
  style.color = {label.color.r, label.color.g, label.color.b, 1};
  style.bold = label.bold;
  style.align = HorizontalOf(label.alignment);
  style.verticalAlign = VerticalOf(label.alignment);
  style.wrap = label.wrap;
  style.lineSpacing = label.lineSpacing;
  style.richText = label.richText;
  ++stats_.graphics;

  if (device_->backend() == RenderBackend::Null) {
    // Nothing to see: count the label without laying it out.
    style.opacity = opacity;
    device_->DrawText(label.text, box, style);
    return;
  }
  Label::DrawCache& cache = label.drawCache_;
  if (cache.width != bw || cache.height != bh || !(cache.style == style) ||
      cache.text != label.text) {
    cache.layout = device_->FitLabel(label.text, style, bw, bh);
    cache.text = label.text;
    cache.style = style;
    cache.width = bw;
    cache.height = bh;
    ++stats_.labelLayouts;
  }
  Vector2 origin{box.x, box.y};
  if (label.outline.a > 0) {
    // An edge of about a twentieth of the letter height, drawn in eight directions.
    float d = std::max(1.0f, std::round(style.size * style.scale / 20));
    Color edge = label.outline;
    const Vector2 dirs[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                             {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (const Vector2& dir : dirs)
      device_->DrawTextLayout(cache.layout, origin + dir * d, opacity, -1, &edge);
  }
  device_->DrawTextLayout(cache.layout, origin, opacity);
}

}  // namespace wl
