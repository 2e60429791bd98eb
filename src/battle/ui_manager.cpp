#include "battle/ui_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/defeat_menu.h"
#include "battle/victory_dialog.h"
#include "combat/damage_taker.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/time_scale.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "platform/ui/ui_raycast.h"
#include "progress/common.h"
#include "progress/data_manager.h"
#include "towers/camera_control.h"
#include "towers/gem.h"
#include "towers/price.h"
#include "uikit/dialog_confirm.h"
#include "uikit/toast.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"


namespace wl {

namespace {

bool IsEnemy(const GameObject* go) {
  return go && (go->CompareTag("Enemy") || go->CompareTag("FlyingEnemy"));
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The nearest object from `go` upwards carrying a component of the named type.
GameObject* OwnerWith(GameObject* go, std::string_view typeName) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (c->type() && c->type()->name == typeName) return t->gameObject();
  return nullptr;
}

}  // namespace

void to_json(nlohmann::json& j, const UiManager::EnemyInfo& e) { j = RecordToJson(e); }

void from_json(const nlohmann::json& j, UiManager::EnemyInfo& e) {
  e.id = JsonNumberOrThrow<decltype(e.id)>(j.at("id"));
  j.at("name").get_to(e.name);
  e.level = JsonNumberOrThrow<decltype(e.level)>(j.at("level"));
  e.couter = JsonNumberOrThrow<decltype(e.couter)>(j.at("couter"));
  const nlohmann::json& img = j.at("img");
  std::string path = img.is_null() ? "" : img.get<std::string>();
  if (path.rfind("img:", 0) == 0) path = path.substr(4);
  e.img = path.empty() ? Sprite() : Sprite::FromPath(path);
}

void UiManager::Awake() {
  // The camera belongs to the map scene, loaded together with this one.
  cameraControl = World::Current() ? World::Current()->Find("Main Camera") : nullptr;
}

void UiManager::OnEnable() {
  EventManager::StartListening("UnitKilled", this, &UiManager::UnitKilled);
  EventManager::StartListening("AddGoldFormCollecter", this, &UiManager::AddGoldFormCollecter);
  EventManager::StartListening("ButtonPressed", this, &UiManager::ButtonPressed);
  EventManager::StartListening("Defeat", this, &UiManager::Defeat);
  EventManager::StartListening("Victory", this, &UiManager::Victory);
  EventManager::StartListening("FinishWave", this, &UiManager::FinishWave);
  EventManager::StartListening("FinishWaveNewEnemy", this, &UiManager::FinishWaveNewEnemy);
  EventManager::StartListening("SaveWave", this, &UiManager::SaveWave);
  EventManager::StartListening("StopSwampUnit", this, &UiManager::StopSwampUnit);
}

void UiManager::OnDisable() {
  EventManager::StopListening("UnitKilled", this, &UiManager::UnitKilled);
  EventManager::StopListening("AddGoldFormCollecter", this, &UiManager::AddGoldFormCollecter);
  EventManager::StopListening("ButtonPressed", this, &UiManager::ButtonPressed);
  EventManager::StopListening("Defeat", this, &UiManager::Defeat);
  EventManager::StopListening("Victory", this, &UiManager::Victory);
  EventManager::StopListening("FinishWave", this, &UiManager::FinishWave);
  EventManager::StopListening("FinishWaveNewEnemy", this, &UiManager::FinishWaveNewEnemy);
  EventManager::StopListening("SaveWave", this, &UiManager::SaveWave);
  EventManager::StopListening("StopSwampUnit", this, &UiManager::StopSwampUnit);
}

void UiManager::OnDestroy() {
  StopAllRoutines();
  TimeScale::ReleaseAll(this);
  TimeScale::ReleaseAll(&restartQuestion_);
}

bool UiManager::campaign() const { return PlayerPrefs::GetInt("EndlessMode", 0) != 1; }

std::string UiManager::sceneName() const {
  World* world = World::Current();
  Scene* scene = world ? world->activeScene() : nullptr;
  return scene ? scene->name : std::string();
}

void UiManager::Start() {
  PauseGame(false);
  if (campaign() && Saves::KeyExists("listEnemyKilled", saveFile()))
    listEnemyKilled = Saves::Load("listEnemyKilled", saveFile(), listEnemyKilled);
  if (gemText && DataManager::instance)
    gemText->SetText(std::to_string(DataManager::instance->progress.gem));
}

// --- Purse and displays -------------------------------------------------------------------

void UiManager::SetGold(int value, bool isAnim) {
  int shown = gold;
  gold = value;
  if (goldRoutine_) StopRoutine(goldRoutine_);
  goldRoutine_ = {};
  if (!goldAmount) return;
  if (isAnim && isActiveAndEnabled()) goldRoutine_ = StartRoutine(CountGold(shown, value));
  else goldAmount->SetText(std::to_string(value));
}

Routine UiManager::CountGold(int from, int to) {
  // Real time: the purse also changes while the game is paused or slowed by the ring.
  float elapsed = 0;
  while (elapsed < kGoldCountSeconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    float t = std::min(1.0f, elapsed / kGoldCountSeconds);
    int value = from + static_cast<int>(std::lround((to - from) * t));
    // The last digit rolls while the count runs, like a slot counter.
    scramble_ = scramble_ * 1664525u + 1013904223u;
    if (t < 1 && value >= 10) value = value / 10 * 10 + static_cast<int>(scramble_ >> 28) % 10;
    if (goldAmount) goldAmount->SetText(std::to_string(t < 1 ? value : to));
  }
  if (goldAmount) goldAmount->SetText(std::to_string(to));
  goldRoutine_ = {};
}

void UiManager::AddGold(int value) { SetGold(gold + value, value > 1); }

bool UiManager::SpendGold(int cost) {
  if (gold < cost) return false;
  SetGold(gold - cost, true);
  return true;
}

void UiManager::SetDefeatAttempts(int n) {
  if (defeatAttempts) defeatAttempts->SetText(std::to_string(n));
}

int UiManager::getTotalKill() const {
  int total = 0;
  for (const EnemyInfo& e : listEnemyKilled) total += e.couter;
  return total;
}

// --- Pause, restart, leaving ---------------------------------------------------------------

void UiManager::PauseGame(bool pause) {
  paused = pause;
  // Unpaused, the game runs at the chosen game speed, or in the slow motion of a ring that
  // is still open.
  if (pause) {
    TimeScale::Pause(this);
  } else {
    TimeScale::Unpause(this);
    ApplyGameSpeed();
  }
  EventManager::TriggerEvent("GamePaused", nullptr, std::string(pause ? "True" : "False"));
}

void UiManager::GoToLevel() { PauseGame(false); }

void UiManager::ApplyGameSpeed() {
  // Behind the defeat menu the frozen field plays on at normal speed.
  TimeScale::SetSpeed(this, ended_ && !won_ ? 1.0f : Common::SpeedGame);
}

void UiManager::ResumeGame() {
  GoToLevel();
  PauseGame(false);
}

void UiManager::GoToPauseMenu() { PauseGame(true); }

void UiManager::onClose() { GoToLevel(); }

void UiManager::LoadScene(const std::string& name) {
  EventManager::TriggerEvent("SceneQuit", nullptr, std::nullopt);
  if (World* world = World::Current()) world->LoadScene(name, LoadSceneMode::Single);
}

void UiManager::ExitFromLevel() { ExitFromLevelTo(exitSceneName); }

void UiManager::ExitFromLevelTo(const std::string& scene) {
  // The next scene starts at normal speed: every other pause of the battle is held by its
  // objects and ends with them.
  TimeScale::ReleaseAll(this);
  TimeScale::ReleaseAll(&restartQuestion_);
  LoadScene(scene);
}

void UiManager::RestartLevel() {
  GoToLevel();
  if (!campaign()) {
    LoadScene(sceneName());
    return;
  }
  Ref<UiManager> self = this;
  const bool asked = DialogConfirm::show(
      Words::Text("Restart", kRestartTitle), Text(Words::Text("RestartConfirm", kRestartText)),
      false,
      [self] {
        if (self) self->ConfirmRestart();
      },
      [self] {
        if (self) self->DeclineRestart();
      },
      Words::Text("Yes", "Yes"), 8, 5, Words::Text("No", "No"), -1, 2);
  // Another question is open (or there is no dialog to ask with): as if the player said no.
  if (!asked) {
    DeclineRestart();
    return;
  }
  // The battle stands while the question is open, whatever else is held or let go
  // meanwhile.
  TimeScale::Pause(&restartQuestion_);
}

void UiManager::ConfirmRestart() {
  std::string scene = sceneName();
  if (scene.empty()) return;
  if (Saves::FileExists(saveFile())) Saves::DeleteFile(saveFile());
  PlayerPrefs::SetInt("EndlessMode", 0);
  ExitFromLevelTo(scene);
}

void UiManager::DeclineRestart() {
  // Left paused the battle would stand frozen with no dialog to leave it by: the restart
  // came from the pause dialog (gone by now), or from an end menu that is still open. Go
  // back to where the player was.
  TimeScale::Unpause(&restartQuestion_);
  if (ended_) HoldEndState();
  else GoToLevel();
}

void UiManager::HoldEndState() {
  // Behind the end menus taps are off. The defeat lets the frozen field play on at normal
  // speed; the victory holds everything still.
  paused = true;
  if (won_) {
    TimeScale::Pause(this);
    return;
  }
  TimeScale::Unpause(this);
  ApplyGameSpeed();
}

void UiManager::ButtonPressed(GameObject*, const Text& param, const Text&) {
  if (!param) return;
  if (*param == "Pause") {
    PauseGame(true);
  } else if (*param == "Resume") {
    GoToLevel();
  } else if (*param == "Back") {
    ExitFromLevel();
  } else if (*param == "Restart") {
    RestartLevel();
  }
}

// --- Every frame: end of battle, taps and drags --------------------------------------------

void UiManager::Update() {
  CheckEndOfBattle();
  if (paused) return;
  HandlePointer();
}

void UiManager::CheckEndOfBattle() {
  if (!isFinishWave) return;
  float now = Time::timeSinceLevelLoad();
  if (now < static_cast<float>(time)) return;
  countDownTimeLastEnemyKill -= 5;
  time = static_cast<int>(std::floor(now)) + 2;
  if (countDownTimeLastEnemyKill > 0) return;
  if (!GameObject::FindGameObjectsWithTag("Enemy").empty() ||
      !GameObject::FindGameObjectsWithTag("FlyingEnemy").empty())
    return;
  isFinishWave = false;
  EventManager::TriggerEvent("AllEnemiesAreDead", nullptr, std::string("force"));
}

void UiManager::HandlePointer() {
  // An open dialog is modal: its taps are its own, and a drag stops under it.
  if (UiKit::AnyDialogOpen()) cameraIsDragged = false;
  if (Input::GetMouseButtonDown(0)) PointerPressed(Input::mousePosition());
  if (Input::GetMouseButtonCanceled(0)) {
    // The focus was lost mid-press: the player tapped nothing.
    cameraIsDragged = false;
    objDraged = nullptr;
    pressOwners.clear();
  } else if (Input::GetMouseButtonUp(0)) {
    PointerReleased(Input::mousePosition());
  }
  if (cameraIsDragged) DragCamera(Input::mousePosition());
  if (float wheel = Input::mouseScrollDelta(); wheel != 0 && !UiKit::AnyDialogOpen())
    // About the pointer: what is under it stays under it.
    if (CameraControl* control = cameraControl ? cameraControl->GetComponent<CameraControl>() : nullptr)
      control->ZoomBy(wheel, Input::mousePosition());
}

void UiManager::DragCamera(Vector2 screen) {
  Vector2 offset = screen - dragOrigin;
  // The offset works like a stick: the farther from the press, the faster the pan. Within
  // the tap threshold it pans nothing, so a tap never nudges the view.
  if (!CameraControl::IsDrag(offset, static_cast<float>(Screen::height()))) return;
  CameraControl* control = cameraControl ? cameraControl->GetComponent<CameraControl>() : nullptr;
  if (!control || Screen::width() <= 0 || Screen::height() <= 0) return;
  control->MoveX(-offset.x / static_cast<float>(Screen::width()));
  control->MoveY(-offset.y / static_cast<float>(Screen::height()));
}

namespace {
GameObject* OwnerOf(GameObject* hit) {
  // Named rather than included: gems and towers are built on top of the battle.
  for (const char* kind : {"Gem", "Tower", "AiBehavior"})
    if (GameObject* owner = OwnerWith(hit, kind)) return owner;
  return hit;
}
}  // namespace

void UiManager::MapHitOwners(Vector2 screen, std::vector<GameObject*>& out) const {
  out.clear();
  Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 world = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0});
  for (Collider2D* c : Physics2D::OverlapPointAll(Vector2{world.x, world.y}))
    if (c->gameObject()->CompareTag("UnitInfo"))
      if (GameObject* owner = OwnerOf(c->gameObject());
          std::find(out.begin(), out.end(), owner) == out.end())
        out.push_back(owner);
}

GameObject* UiManager::MapHitOwner(Vector2 screen) const {
  std::vector<GameObject*> owners;
  MapHitOwners(screen, owners);
  return owners.empty() ? nullptr : owners.front();
}

void UiManager::PointerPressed(Vector2 screen) {
  if (UiKit::AnyDialogOpen()) return;
  cameraIsDragged = true;
  dragOrigin = screen;
  std::vector<GameObject*> owners;
  MapHitOwners(screen, owners);
  if (owners.empty()) return;
  objDraged = owners.front();
  pressOwners.assign(owners.begin(), owners.end());
}

void UiManager::PointerReleased(Vector2 screen) {
  cameraIsDragged = false;
  // A tap on a dialog is the dialog's alone: what lies below it (ring and spell icons, the
  // map) hears nothing, not even the "nothing tapped" that would close a ring.
  if (UiKit::AnyDialogOpen()) {
    objDraged = nullptr;
    pressOwners.clear();
    return;
  }
  std::vector<GameObject*> ui = UiRaycast::RaycastAll(screen);
  if (ui.empty()) {
    // The first object under the release that was also under the press.
    std::vector<GameObject*> owners;
    MapHitOwners(screen, owners);
    GameObject* owner = nullptr;
    for (GameObject* o : owners)
      if (std::any_of(pressOwners.begin(), pressOwners.end(), [o](const Ref<GameObject>& p) { return p.get() == o; })) {
        owner = o;
        break;
      }
    EventManager::TriggerEvent("UserClick", owner, std::nullopt);
    return;
  }
  GameObject* icon = nullptr;
  for (GameObject* go : ui)
    if (go->CompareTag("ActionIcon")) {
      icon = go;
      break;
    }
  EventManager::TriggerEvent("UserUiClick", icon, std::nullopt);
}

// --- Kills, gold, saving -------------------------------------------------------------------

void UiManager::UnitKilled(GameObject* sender, const Text&, const Text&) {
  // Towers keep shooting the frozen field behind the defeat menu: those kills earn nothing.
  if (over_ || !IsEnemy(sender)) return;
  Price* price = sender->GetComponent<Price>();
  if (!price) return;
  int bounty = price->getPrice();

  int odds = bounty >= 100 ? 10 : bounty < 3 ? 75 : 30;
  if (Random::Range(0, odds) == 0 && GemPrefag) {
    GameObject* drop = Instantiate(GemPrefag.get(), sender->transform()->position(), 0.0f);
    if (Gem* gem = drop ? drop->GetComponent<Gem>() : nullptr) {
      gem->setBag(gemBag.get());
      gem->setRandom(bounty < 100 ? 10 : 4);
    }
  }

  AddGold(bounty);

  if (DamageTaker* health = sender->GetComponent<DamageTaker>())
    for (EnemyInfo& e : listEnemyKilled)
      if (e.id == health->id) {
        ++e.couter;
        break;
      }

  DataManager* data = DataManager::instance.get();
  if (!data) return;
  GameProgressData& p = data->progress;
  p.xp += static_cast<float>(bounty);
  if (p.xp >= static_cast<float>(p.level_player * 960 / 2)) {
    // The surplus above the threshold is not carried over.
    p.xp = 0;
    ++p.level_player;
    Toast::show(p.level_player <= Common::MAX_LEVEL_BONUSED
                    ? Words::Text("LevelUpBonus", "Level Up! Bonus: 1 gold added when start battle")
                    : Words::Text("LevelUp", "Level Up!"),
                Color::White());
  }
  data->SaveGameProgress();
}

void UiManager::AddGoldFormCollecter(GameObject*, const Text& param, const Text&) {
  int amount = 0;
  if (!over_ && param && ParseInt(*param, amount)) AddGold(amount);
}

void UiManager::SaveWave(GameObject*, const Text&, const Text&) {
  if (!campaign()) return;
  Saves::Save("listEnemyKilled", listEnemyKilled, saveFile());
  if (!save) return;
  if (saveRoutine_) StopRoutine(saveRoutine_);
  saveRoutine_ = StartRoutine(ShowSaveNotice());
}

Routine UiManager::ShowSaveNotice() {
  const std::string kText = Words::Text("SaveNotice", "Save");
  save->gameObject()->SetActive(true);
  save->SetText("");
  // Typed in over 1.5 s, then hidden 4 s after it appeared (game time).
  const float step = 1.5f / static_cast<float>(std::max<size_t>(1, kText.size()));
  for (size_t i = 1; i <= kText.size(); ++i) {
    co_await WaitSeconds(step);
    // Whole UTF-8 characters only: a continuation byte waits for the rest of its letter.
    if (i < kText.size() && (static_cast<unsigned char>(kText[i]) & 0xC0) == 0x80) continue;
    if (save) save->SetText(kText.substr(0, i));
  }
  co_await WaitSeconds(4.0f - 1.5f);
  if (save) save->gameObject()->SetActive(false);
  saveRoutine_ = {};
}

// --- End of the battle ---------------------------------------------------------------------

void UiManager::FinishWave(GameObject*, const Text&, const Text&) {
  if (!over_) isFinishWave = true;
}

void UiManager::StopSwampUnit(GameObject*, const Text&, const Text&) {
  over_ = true;
  isFinishWave = false;
}

void UiManager::FinishWaveNewEnemy(GameObject*, const Text&, const Text&) {
  countDownTimeLastEnemyKill = 30;
}

void UiManager::Defeat(GameObject*, const Text&, const Text&) { StartRoutine(DefeatSequence()); }

Routine UiManager::DefeatSequence() {
  co_await WaitSeconds(1);
  PauseGame(true);
  ended_ = true;
  HoldEndState();
  Log::Info("UiManager: defeat, battle paused");
  DefeatMenu::Show();
}

std::string UiManager::NextMapScene(const std::string& scene) {
  std::string rest = scene;
  if (size_t at = rest.find("Map"); at != std::string::npos) rest.erase(at, 3);
  int n = 0;
  if (!ParseInt(rest, n)) n = 0;
  return "Map" + std::to_string(n + 1);
}

void UiManager::Victory(GameObject*, const Text&, const Text&) { StartRoutine(VictorySequence()); }

Routine UiManager::VictorySequence() {
  co_await WaitSeconds(1);
  PauseGame(true);
  ended_ = true;
  won_ = true;
  HoldEndState();
  if (DataManager* data = DataManager::instance.get()) {
    std::string scene = sceneName();
    data->progress.Win(scene, NextMapScene(scene));
    data->SaveGameProgress();
  }
  Log::Info("UiManager: victory, battle paused");
  VictoryDialog::Show();
}

WL_REGISTER_COMPONENT(UiManager);

}  // namespace wl
