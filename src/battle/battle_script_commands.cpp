// Script commands for driving and checking battles from outside (end-to-end tests, bots,
// bug reports). They read and poke the game the way a test would; none of them is
// reachable from the game itself.
//
//   damage all|TAG AMOUNT       hurt every live enemy (or every unit with TAG) once
//   damage auto AMOUNT          hurt every live enemy each frame from now on, across
//                               scenes (an instant-kill defence); "damage auto 0" stops it
//   click PATH                  press the button or flip the toggle at PATH (names from a
//                               root object down) as a tap on it would
//   waitfor log TEXT SECONDS    run frames until a log line contains TEXT; fail after SECONDS
//   check file NAME present|absent                  a file of the player folder
//   check record FILE TYPE FIELD is|has VALUE       a field of a game data record
//   check save FILE KEY is|atleast VALUE            a value of the save store
//   check field PATH TYPE FIELD is VALUE            a declared field of a live component
//   check active PATH is true|false                 whether an object is shown (it and its parents active)
// Values compare as text: a JSON text value by its contents, anything else by its JSON
// form ("true", "12", "[1,2]"); "has" looks for VALUE among the elements of an array.

#include <string>
#include <vector>

#include "combat/damage_taker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_number.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace wl {
namespace {

using Args = ScriptDriver::Args;

bool IsEnemyTag(const std::string& tag) { return tag == "Enemy" || tag == "FlyingEnemy"; }

/// Hurts every live unit whose tag passes `want`. Returns how many were hit.
template <class Want>
int DamageAll(int amount, Want want) {
  int hit = 0;
  for (DamageTaker* unit : FindObjectsOfType<DamageTaker>()) {
    if (unit->isDie() || !want(unit->gameObject()->tag)) continue;
    unit->TakeDamage(amount);
    ++hit;
  }
  return hit;
}

// The "damage auto" defence: lives in the kept scene so it follows the player across maps.
class ScriptAutoDamage : public Component {
 public:
  int amount = 0;

 protected:
  void Update() override { DamageAll(amount, IsEnemyTag); }
};

GameObject* FindByPath(const std::string& path) {
  World* w = World::Current();
  if (!w) return nullptr;
  size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (Scene* s : w->scenes())
    for (GameObject* root : s->roots()) {
      if (root->name != rootName) continue;
      Transform* t = slash == std::string::npos ? root->transform()
                                                 : root->transform()->Find(path.substr(slash + 1));
      if (t) return t->gameObject();
    }
  return nullptr;
}

std::string Text(const Json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

std::string Compare(const std::string& what, const Json& actual, const std::string& op,
                    const std::string& expected) {
  if (op == "is") {
    if (Text(actual) == expected) return "";
    return what + " is " + actual.dump() + ", expected " + expected;
  }
  if (op == "has") {
    if (actual.is_array())
      for (const Json& e : actual)
        if (Text(e) == expected) return "";
    return what + " is " + actual.dump() + ", which does not hold " + expected;
  }
  if (op == "atleast") {
    double want = 0;
    if (!ScriptNumber::Parse(expected, want)) return "atleast takes a number";
    if (actual.is_number() && actual.get<double>() >= want) return "";
    return what + " is " + actual.dump() + ", expected at least " + expected;
  }
  return "unknown comparison \"" + op + "\" (is, has, atleast)";
}

std::string Damage(ScriptDriver& driver, const Args& a) {
  int amount = 0;
  if (a.size() != 2 || !ScriptNumber::Parse(a[1], amount) || amount < 0)
    return "usage: damage all|auto|TAG AMOUNT";
  if (a[0] == "auto") {
    ScriptAutoDamage* current = FindObjectOfType<ScriptAutoDamage>();
    if (amount == 0) {
      if (current) Destroy(current->gameObject());
      return "";
    }
    if (!current) {
      GameObject* go = driver.engine().world().CreateObject("ScriptAutoDamage");
      DontDestroyOnLoad(go);
      current = go->AddComponent<ScriptAutoDamage>();
    }
    current->amount = amount;
    return "";
  }
  const std::string tag = a[0];
  if (tag == "all") DamageAll(amount, IsEnemyTag);
  else DamageAll(amount, [&tag](const std::string& t) { return t == tag; });
  return "";
}

std::string Click(ScriptDriver& driver, const Args& a) {
  if (a.size() != 1) return "usage: click PATH";
  GameObject* go = FindByPath(a[0]);
  if (!go) return "no object \"" + a[0] + "\"";
  if (!go->activeInHierarchy()) return "object \"" + a[0] + "\" is not active";
  if (auto* button = go->GetComponent<Button>()) {
    if (!button->IsInteractable()) return "button \"" + a[0] + "\" is not interactable";
    button->Click();
  } else if (auto* toggle = go->GetComponent<Toggle>()) {
    if (!toggle->IsInteractable()) return "toggle \"" + a[0] + "\" is not interactable";
    toggle->SetIsOn(!toggle->isOn);
  } else {
    return "object \"" + a[0] + "\" has no button or toggle";
  }
  driver.engine().Frame(1.0f / 60);
  return "";
}

std::string WaitFor(ScriptDriver& driver, const Args& a) {
  double seconds = 0;
  if (a.size() < 3 || a[0] != "log" || !ScriptNumber::Parse(a.back(), seconds) || seconds < 0)
    return "usage: waitfor log TEXT SECONDS";
  std::string text;
  for (size_t i = 1; i + 1 < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
  constexpr float kFrame = 1.0f / 60;
  for (double waited = 0; waited <= seconds; waited += kFrame) {
    if (driver.log().Contains(text)) return "";
    if (driver.engine().quitRequested()) break;
    driver.engine().Frame(kFrame);
  }
  if (driver.log().Contains(text)) return "";
  return "no log line contains \"" + text + "\" after " + a.back() + " s";
}

std::string Check(ScriptDriver& driver, const Args& a) {
  Storage* storage = Storage::Current();
  if (a.size() == 3 && a[0] == "file") {
    if (!storage) return "no player folder";
    storage->FlushAll();
    bool present = storage->Files().Exists(a[1]);
    if (a[2] == "present") return present ? "" : "file " + a[1] + " is absent";
    if (a[2] == "absent") return present ? "file " + a[1] + " is present" : "";
    return "usage: check file NAME present|absent";
  }
  if (a.size() == 6 && a[0] == "record") {
    if (!storage) return "no player folder";
    std::optional<Json> fields = storage->Records().Read(a[1], a[2]);
    if (!fields) return "no readable " + a[2] + " record in " + a[1];
    if (!fields->contains(a[3])) return a[1] + " has no field " + a[3];
    return Compare(a[1] + " " + a[3], (*fields)[a[3]], a[4], a[5]);
  }
  if (a.size() == 5 && a[0] == "save") {
    if (!storage) return "no player folder";
    std::optional<Json> value = storage->Saves().LoadJson(a[2], a[1]);
    if (!value) return a[1] + " holds no key " + a[2];
    return Compare(a[1] + " " + a[2], *value, a[3], a[4]);
  }
  if (a.size() == 6 && a[0] == "field") {
    GameObject* go = FindByPath(a[1]);
    if (!go) return "no object \"" + a[1] + "\"";
    for (const auto& c : go->components()) {
      const ComponentType* type = c->type();
      if (!type || type->name != a[2]) continue;
      const FieldInfo* field = type->info.FindField(a[3]);
      if (!field) return a[2] + " has no field " + a[3];
      Json value = field->write(static_cast<const Component*>(c.get()));
      return Compare(a[1] + " " + a[2] + "." + a[3], value, a[4], a[5]);
    }
    return "object \"" + a[1] + "\" has no " + a[2];
  }
  if (a.size() == 4 && a[0] == "active" && a[2] == "is" && (a[3] == "true" || a[3] == "false")) {
    GameObject* go = FindByPath(a[1]);
    if (!go) return "no object \"" + a[1] + "\"";
    const bool shown = go->activeInHierarchy();
    if (shown == (a[3] == "true")) return "";
    return "object \"" + a[1] + "\" is " + (shown ? "shown" : "hidden");
  }
  (void)driver;
  return "usage: check file NAME present|absent | check record FILE TYPE FIELD is|has VALUE | "
         "check save FILE KEY is|atleast VALUE | check field PATH TYPE FIELD is VALUE | "
         "check active PATH is true|false";
}

[[maybe_unused]] const bool registered = [] {
  ScriptDriver::RegisterGlobal("damage", Damage);
  ScriptDriver::RegisterGlobal("click", Click);
  ScriptDriver::RegisterGlobal("waitfor", WaitFor);
  ScriptDriver::RegisterGlobal("check", Check);
  return true;
}();

}  // namespace
}  // namespace wl
