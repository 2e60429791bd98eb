#pragma once
// Draws each frame on the device the engine's config asks for (EngineConfig::video):
//   None → the null device (counts, no pixels), Offscreen → the software renderer into a
//   picture (screenshots of headless runs), Window → an SDL window, resizable.
// Order of a frame: clear to the main camera's background colour; the world's renderers
// (sprites, skeletons, particles) back to front by (sorting layer, sortingOrder), equal keys
// in creation order, through the main camera; then every root canvas by its sortingOrder,
// each in hierarchy order (parents under their children, earlier siblings under later
// ones). A nested canvas draws in its parent's hierarchy order.
//
// Visibility: a renderer is visible while its bounds overlap the main camera's view; the
// changes are reported to every component of its object through OnBecameVisible and
// OnBecameInvisible after the world is drawn
// (also on the null device, so headless runs behave as windowed ones). A renderer that is
// disabled, deactivated or without a camera counts as not visible.
//
// Frames that draw nothing (the null device, and headless frames between screenshots) do
// only what play depends on: the visibility of renderers whose object has a component that
// listens to it. No skeleton is posed for drawing and no interface is walked.
//
// The draw list is kept from frame to frame: renderers join it when they start running and
// leave it when they stop, and it is kept in order by an insertion sort over what moved
// (sorting orders change a little at a time as units walk), so no frame scans the world.
// Frames that draw nothing keep it in no order at all (joining at the end, leaving by a
// swap with the last): only the visibility changes they report are put in draw order, so
// the callbacks come in the same order as on a drawn frame. The next drawn frame sorts
// the whole list once.
//
// After warm-up a frame allocates nothing: image ids are cached per sprite, skeleton image
// and texture, labels keep their layout until their text or box changes, and the lists are
// reused.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/render/render_device.h"

namespace wl {

class Engine;
class Renderer;
class Camera;
class Canvas;
class GameObject;
class Graphic;
class Label;
class Sprite;
class Texture;
class SpriteRenderer;
class SkeletonAnimation;
class ParticleSystem;
struct SkeletonDrawItem;
struct UiTree;

/// What the last frame did, for tests, overlays and benchmarks.
struct RenderSystemStats {
  int renderers = 0;       ///< enabled world renderers in active objects
  int drawnRenderers = 0;  ///< of them, visible and drawn
  int particles = 0;       ///< particles drawn
  int canvases = 0;        ///< root canvases drawn
  int graphics = 0;        ///< interface images, raw images and labels drawn
  int labelLayouts = 0;    ///< labels laid out again (new text, size or box)
  /// Sprite, skeleton and texture images resolved in the library so far (each only once).
  uint64_t imageLookups = 0;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  /// The render system of the current engine, or null.
  static RenderSystem* Current();

  /// Never null. When the window or offscreen target could not open, the null device.
  RenderDevice& device() { return *device_; }
  /// Why the device the config asked for could not open; empty when it did.
  const std::string& deviceError() const { return deviceError_; }

  /// Saves the last drawn frame as a PNG file (drawing one first if none was drawn yet).
  /// False with `error` on the null device or when the file cannot be written.
  bool Screenshot(const std::string& file, std::string* error = nullptr);
  /// With false, frames only follow visibility and draw nothing; a screenshot draws the
  /// frame it saves. Headless runs that take a few pictures save a full draw per frame.
  void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  bool drawEveryFrame() const { return drawEveryFrame_; }

  /// The id of an image in this device's library, cached: a path is looked up once.
  ImageId ImageOf(const Sprite& sprite);
  ImageId ImageOf(const std::shared_ptr<const Texture>& texture);
  /// A white square, drawn for images without a sprite and raw images without a texture.
  ImageId whiteImage() const { return white_; }
  /// The soft round dot drawn for particles without a sprite.
  ImageId dotImage() const { return dot_; }

  /// Draws a frame now (the engine calls it in its Render phase).
  void Render() override;
  /// Keeps Screen at the device's size (a window may have been resized).
  void FrameStart() override;

  const RenderSystemStats& stats() const { return stats_; }

  /// A line drawn over everything in the top-left corner of the drawn frames (the frame
  /// time overlay); empty draws none.
  void SetOverlayText(std::string text);

 public:
  struct WorldItem {
    Renderer* renderer;  // null: left the list since the last frame
    int layer;
    int order;
    uint64_t sequence;  // creation order of the object, then component order
  };

 private:
  friend class Renderer;
  /// A renderer starts or stops running (Renderer::OnEnable / OnDisable).
  void Track(Renderer* renderer);
  void Untrack(Renderer* renderer);

  void RenderFrame(bool draw);
  /// Marks a renderer's slot on arrivals_ rather than items_.
  static constexpr int kArrivalSlot = 1 << 30;
  /// Drops the renderers that left, takes the current sorting keys and restores the order.
  void SortWorld();
  /// Leaves draw order for frames that draw nothing (see the top of this file).
  void StopSorting();
  /// Back to draw order: the whole list sorted once.
  void ResumeSorting();
  /// How many renderers at the start of the draw list the backdrop stands for this frame
  /// (drawn into it first when they changed); 0 draws them all as usual.
  size_t PrepareBackdrop(Camera* camera);
  /// The world quad a sprite renderer draws (false when it draws nothing).
  bool SpriteQuad(SpriteRenderer& sprite, ImageId& image, Affine2& quad);
  struct TextureEntry {
    std::weak_ptr<const Texture> texture;
    ImageId image;
  };
  /// World → screen pixels of the current frame.
  struct View {
    Affine2 toScreen;
    float pixelsPerUnit = 1;
    Rect bounds;  // visible world rectangle
  };

  void SyncScreenSize();
  void DrawWorld(Camera* camera);
  bool DrawSprite(SpriteRenderer& sprite);
  bool DrawSkeleton(SkeletonAnimation& skeleton);
  bool DrawParticles(ParticleSystem& particles);
  /// Draws `image` on the unit square mapped to the world by `quad`.
  void DrawQuad(ImageId image, const Affine2& quad, Color color, float fillAmount = 1,
                FillOrigin fillOrigin = FillOrigin::Left);
  void DrawCanvases();
  /// Draws node `index` of a canvas's list and its subtree.
  void DrawUiNode(const UiTree& tree, int index, float alpha);
  std::optional<PixelRect> clip_;  // the clip of the mask being drawn, if any
  void DrawGraphic(Graphic& graphic, const Affine2& world, const Rect& rect, float alpha);
  void DrawLabel(Label& label, const Affine2& world, const Rect& rect, float alpha);
  void ReportVisibility();
  void DrawOverlay();
  std::string overlayText_;
  TextLayout overlayLayout_;
  bool overlayLaidOut_ = false;
  ImageId ImageOfPath(std::string_view path);
  void ReleaseDeadTextures();

  Engine& engine_;
  std::unique_ptr<RenderDevice> device_;
  std::string deviceError_;
  RenderSystemStats stats_;
  View view_;
  uint64_t frame_ = 0;
  bool drawEveryFrame_ = true;
  bool dryRun_ = false;
  ImageId white_, dot_;

  std::unordered_map<const std::string*, ImageId> spriteImages_;  // interned Sprite paths
  std::unordered_map<const char*, ImageId> skeletonImages_;       // paths inside SkeletonData
  std::unordered_map<uint64_t, TextureEntry> textures_;

  std::vector<WorldItem> items_;     // running renderers, in draw order after SortWorld
  std::vector<WorldItem> arrivals_;  // started running since the last SortWorld
  std::vector<WorldItem> merged_;    // scratch of the merge
  bool itemsLeft_ = false;           // some slots of items_ are empty
  bool unsorted_ = false;            // items_ is in no order, without empty slots or arrivals
  std::vector<SkeletonDrawItem> skeletonItems_;
  // The backdrop: what the kept picture shows, and what the bottom of the list showed the
  // frame before (it is kept once it has stayed the same for two frames).
  struct BackdropPiece {
    const Renderer* renderer;
    ImageId image;
    Affine2 quad;
    Color color;
    bool operator==(const BackdropPiece& o) const;
  };
  struct BackdropKey {
    std::vector<BackdropPiece> pieces;
    Affine2 view;
    PixelRect viewport;
    Color clear;
    bool operator==(const BackdropKey& o) const;
  };
  BackdropKey backdropNow_, backdropBefore_, backdropKept_;
  bool backdropValid_ = false;
  std::vector<Canvas*> canvases_;
  std::vector<Ref<Renderer>> stoppedVisible_;  // left the list while visible
  struct Change {
    Ref<Renderer> renderer;
    bool visible;
    WorldItem key;  // where it draws, to report an unsorted frame's changes in draw order
  };
  std::vector<Change> changes_;
};

}  // namespace wl
