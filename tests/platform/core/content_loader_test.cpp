/*
 * Loads scenes, templates and included parts from fixture files and checks the objects that come
 * out, along with the errors logged for broken files. A test component with many kinds of field
 * receives the values, so a test can follow each reference to the object it should reach.
 * LoadSceneNow takes effect within the call, while LoadScene needs a frame to run before its
 * result can be seen. Each test makes its own engine, and pointers into a world or template are
 * used only while that engine lives.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"

namespace wl {
namespace {

// Carries plain values, references to objects and to components, lists and a nested struct, so
// that one component exercises the reading of them all. The initial values matter: tests of broken
// input expect to find them unchanged.
class Probe : public Component {
 public:
  // A struct with its own Describe, so that list elements are read by field name and may hold
  // references too. Errors inside one extend the path, as in waves/0/count.
  struct Wave {
    int count = 0;
    Ref<Probe> enemy;
    static void Describe(TypeBuilder<Wave>& t) {
      t.Field("count", &Wave::count);
      t.Field("enemy", &Wave::enemy);
    }
  };
  int hitpoints = 1;
  float speed = 0;
  std::string label;
  Color tint;
  Vector2 offset;
  Ref<Probe> self;
  Ref<GameObject> weapon;
  Ref<GameObject> prefab;
  Ref<Transform> target;
  Ref<Probe> goal;
  std::vector<Vector2> waypoints;
  std::vector<Wave> waves;
  Sprite icon;
  int pings = 0;
  void Ping() { ++pings; }

  // The names given here are the keys used in the content files and in error paths, so renaming
  // one means changing the fixtures. Message is what lets SendMessage reach Ping by name.
  static void Describe(TypeBuilder<Probe>& t) {
    t.Field("hitpoints", &Probe::hitpoints)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("tint", &Probe::tint)
        .Field("offset", &Probe::offset)
        .Field("self", &Probe::self)
        .Field("weapon", &Probe::weapon)
        .Field("prefab", &Probe::prefab)
        .Field("target", &Probe::target)
        .Field("goal", &Probe::goal)
        .Field("waypoints", &Probe::waypoints)
        .Field("waves", &Probe::waves)
        .Field("icon", &Probe::icon)
        .State("pings", &Probe::pings)
        .Message("Ping", &Probe::Ping);
  }
};
WL_REGISTER_COMPONENT(Probe);

EngineConfig FixtureConfig() {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  return c;
}

TEST(ContentLoader, SceneReferencesTemplatesAndCopiesResolve) {
  Engine engine(FixtureConfig());
  LogCapture log;
  ASSERT_TRUE(engine.world().LoadSceneNow("LoaderScene", LoadSceneMode::Single));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_EQ(engine.world().activeScene()->name, "LoaderScene");

  GameObject* spawner = GameObject::Find("Spawner");
  ASSERT_TRUE(spawner);
  // LoadSceneNow has already placed the objects, so no frame is needed before looking at them.
  EXPECT_EQ(spawner->transform()->position(), Vector3(2, 3, 0));
  EXPECT_FLOAT_EQ(spawner->transform()->rotation(), 90);
  auto* p = spawner->GetComponent<Probe>();
  ASSERT_TRUE(p->prefab);
  EXPECT_EQ(p->prefab->name, "Grunt");
  EXPECT_EQ(p->prefab->layer, 1) << "layers may be named";
  EXPECT_EQ(p->prefab->world(), nullptr) << "a template is not in the world";
  EXPECT_EQ(p->target->gameObject()->name, "Goal");
  ASSERT_TRUE(p->goal) << "inactive objects are still referenced";
  EXPECT_EQ(p->goal->gameObject()->name, "Flag");
  ASSERT_EQ(p->waves.size(), 1u);
  EXPECT_EQ(p->waves[0].count, 3);
  // Compared by pointer: both references to the template lead to the same object, not to two
  // separately built copies.
  EXPECT_EQ(p->waves[0].enemy.get(), p->prefab->GetComponent<Probe>());

  const Probe* proto = p->prefab->GetComponent<Probe>();
  EXPECT_EQ(proto->hitpoints, 30);
  EXPECT_EQ(proto->tint, Color(1, 128 / 255.0f, 0));
  EXPECT_EQ(proto->offset, Vector2(1, 2));
  EXPECT_EQ(proto->icon.path(), "art/units/grunt");
  EXPECT_EQ(proto->waypoints.size(), 2u);
  // In this template, self points at the Probe on its child, which is what the label shows. The
  // copy below depends on this.
  EXPECT_EQ(proto->self->label, "weapon");

  // A template placed in the scene keeps its own name and takes the overrides.
  GameObject* boss = GameObject::Find("Boss");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->GetComponent<Probe>()->hitpoints, 300);
  EXPECT_EQ(proto->hitpoints, 30) << "overrides do not touch the template";

  // A copy names itself "(Clone)" and its inner references point into the copy.
  GameObject* copy = Instantiate(p->prefab.get(), Vector3(7, 1, 0), 0.0f);
  EXPECT_EQ(copy->name, "Grunt(Clone)");
  EXPECT_EQ(copy->transform()->position(), Vector3(7, 1, 0));
  auto* cp = copy->GetComponent<Probe>();
  EXPECT_EQ(cp->weapon->transform()->parent(), copy->transform());
  // Had the reference been copied as it stood, self would still lead to the template's weapon
  // instead of the copy's.
  EXPECT_EQ(cp->self->gameObject(), cp->weapon.get());
  // The child keeps its local offset of 0.5 from the parent: 7 + 0.5 = 7.5, with no rotation to
  // turn it.
  EXPECT_EQ(cp->weapon->transform()->position(), Vector3(7.5f, 1, 0));

  // One receiver is counted, the Probe on the copy itself; the Probe on its weapon child is not
  // reached.
  EXPECT_EQ(copy->SendMessage("Ping"), 1);
  EXPECT_EQ(cp->pings, 1);
}

TEST(ContentLoader, TemplatesMayReferToEachOther) {
  Engine engine(FixtureConfig());
  LogCapture log;
  // Loading a brings in b, which refers back to a. The unfinished a must already be available for
  // that, or the two would load each other without end.
  const GameObject* a = Resources::LoadTemplate("templates/cycle/a");
  ASSERT_TRUE(a);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  const GameObject* b = a->GetComponent<Probe>()->prefab.get();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name, "B");
  // Both directions are checked by pointer, for the object and for a component on it, so a second
  // copy of a would fail here.
  EXPECT_EQ(b->GetComponent<Probe>()->prefab.get(), a);
  EXPECT_EQ(b->GetComponent<Probe>()->goal.get(), a->GetComponent<Probe>());
  EXPECT_EQ(Resources::LoadTemplate("templates/cycle/b"), b) << "built once";
}

TEST(ContentLoader, ACopyOfATemplateStillResolvingIsAnError) {
  // "copied" refers to "copier", which copies "copied" back before its reference is bound:
  // the copy would silently lack it.
  Engine engine(FixtureConfig());
  LogCapture log;
  // The errors are expected, so they are kept off the console; the capture still receives them.
  // Echo is turned on again once the load is done.
  Log::SetEcho(false);
  Resources::LoadTemplate("templates/cycle/copied");
  Log::SetEcho(true);
  EXPECT_TRUE(log.Contains("copier.json: /children/0/template: template \"templates/cycle/copied\" is copied "
                           "while its references are still being resolved"));
}

TEST(ContentLoader, ErrorsNameTheFileAndPathAndKeepDefaults) {
  Engine engine(FixtureConfig());
  LogCapture log;
  Log::SetEcho(false);
  engine.world().LoadSceneNow("BrokenScene", LoadSceneMode::Single);
  Log::SetEcho(true);
  // Numbers in a path are positions counted from zero, so /objects/0/components/1 is the second
  // component of the first object. All of these come from one load: a mistake is logged and
  // reading goes on with the next value.
  const char* expected[] = {
      "/objects/0/colour: unknown object key \"colour\"",
      "/objects/0/layer: unknown layer \"Nope\"",
      "/objects/0/components/0: unknown component type \"NoSuchType\"",
      "/objects/0/components/1/hitpoints: expected a whole number",
      "/objects/0/components/1/nothing: unknown field \"nothing\" of Probe",
      "/objects/0/components/1/tint: expected a colour",
      "/objects/0/components/1/waves/0/count: expected a whole number",
      "/objects/0/components/1/target: @Missing: no object at \"Missing\" in this file",
      "/objects/0/components/1/prefab: res:templates/none: template \"templates/none\" not found",
      "/objects/1/layer: expected a layer name or a number from 0 to 31, got 40",
      "/objects/1/components/0/hitpoints: expected a whole number from -2147483648 to 2147483647, got 3000000000.0",
      "/objects/1/components/0/speed: expected a number within the range of a float, got 1e+300",
  };
  for (const char* e : expected) {
    EXPECT_TRUE(log.Contains(e)) << e;
    EXPECT_TRUE(log.Contains("BrokenScene.json: /objects")) << "errors name the file";
  }
  GameObject* a = GameObject::Find("A");
  ASSERT_TRUE(a);
  auto* p = a->GetComponent<Probe>();
  // The bad hitpoints leave the initial 1 in place, while speed, in the same component, is still
  // read and replaces its initial 0.
  EXPECT_EQ(p->hitpoints, 1);
  EXPECT_EQ(p->speed, 2);
}

TEST(ContentLoader, PartsAreReadWhereTheyAreIncluded) {
  Engine engine(FixtureConfig());
  LogCapture log;
  ASSERT_TRUE(engine.world().LoadSceneNow("PartsScene", LoadSceneMode::Single));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

  // The part's objects take its place among the scene's own, in order.
  std::vector<std::string> names;
  // Only the roots are listed, so children such as Flag do not appear, and the order is compared
  // as well as the names.
  for (GameObject* root : engine.world().activeScene()->roots()) names.push_back(root->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Goal", "Place1", "Place2", "Last", "Captain"}));

  // References inside a part resolve in the including scene, both ways.
  auto* place = GameObject::Find("Place1")->GetComponent<Probe>();
  // Place1 comes from the part and Goal from the scene, while the reference from Flag to Place1
  // below stays among included objects.
  EXPECT_EQ(place->target->gameObject(), GameObject::Find("Goal"));
  EXPECT_EQ(place->weapon.get(), GameObject::Find("Last"));
  // A part may include a part, and a field's value may come from one.
  Transform* flag = GameObject::Find("Place2")->transform()->Find("Flag");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->gameObject()->GetComponent<Probe>()->weapon.get(), GameObject::Find("Place1"));
  EXPECT_EQ(GameObject::Find("Last")->GetComponent<Probe>()->waypoints,
            (std::vector<Vector2>{{0, 0}, {1, 2}, {3, 2}}));

  // A template copy sets fields of a descendant too; its references resolve in the scene.
  GameObject* captain = GameObject::Find("Captain");
  EXPECT_EQ(captain->GetComponent<Probe>()->hitpoints, 90);
  auto* axe = captain->transform()->Find("Weapon")->gameObject()->GetComponent<Probe>();
  EXPECT_EQ(axe->label, "axe");
  EXPECT_EQ(axe->target->gameObject(), GameObject::Find("Goal"));
  const GameObject* grunt = Resources::LoadTemplate("templates/units/grunt");
  EXPECT_EQ(grunt->transform()->Find("Weapon")->gameObject()->GetComponent<Probe>()->label, "weapon")
      << "the template keeps its own values";
}

TEST(ContentLoader, PartErrorsNameWhereTheyAreIncluded) {
  Engine engine(FixtureConfig());
  LogCapture log;
  Log::SetEcho(false);
  engine.world().LoadSceneNow("BrokenParts", LoadSceneMode::Single);
  Log::SetEcho(true);
  // A part's name in parentheses marks where the path enters it, and the next number counts within
  // that part: /objects/2/(parts/bad)/0 is its first object. Keys under set name an object and a
  // component, so a missing object and a missing component give different errors.
  const char* expected[] = {
      "/objects/0: part \"parts/none\" not found or unreadable",
      "includes nest too deep",
      "/objects/2/(parts/bad)/0/components/0/hitpoints: expected a whole number",
      "/objects/3/components/0/hitpoints: expected {\"include\": \"parts/...\"}",
      "/objects/4/set/Shield:Probe: the template has no object at \"Shield\"",
      "/objects/4/set/Weapon:Label: \"Weapon\" has no Label",
  };
  for (const char* e : expected) EXPECT_TRUE(log.Contains(e)) << e;
  EXPECT_TRUE(GameObject::Find("B")) << "what can be read is built";
  EXPECT_EQ(GameObject::Find("A")->GetComponent<Probe>()->hitpoints, 1);
}

TEST(ContentLoader, MissingSceneIsReportedAndChangesNothing) {
  Engine engine(FixtureConfig());
  engine.world().LoadSceneNow("LoaderScene", LoadSceneMode::Single);
  // The capture begins after the good load, so what it holds comes from the failed one.
  LogCapture log;
  Log::SetEcho(false);
  engine.world().LoadScene("NoSuchScene", LoadSceneMode::Single);
  // LoadScene only asks for the load; the missing file is reported when the frame carries it out.
  // The old scene must not be torn down before the new one is known to exist.
  engine.Frame(0.01f);
  Log::SetEcho(true);
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_EQ(engine.world().activeScene()->name, "LoaderScene");
  EXPECT_TRUE(GameObject::Find("Spawner"));
}

TEST(SceneManager, LoadsTakeEffectAtTheEndOfTheFrameAndKeepPersistentObjects) {
  Engine engine(FixtureConfig());
  engine.world().LoadSceneNow("LoaderScene", LoadSceneMode::Single);
  GameObject* keeper = engine.world().CreateObject("Keeper");
  DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it follows the old Spawner, whereas Find
  // would return the new one of the same name.
  Ref<GameObject> spawner(GameObject::Find("Spawner"));
  engine.world().LoadScene("LoaderScene", LoadSceneMode::Single);
  EXPECT_TRUE(spawner) << "not before the end of the frame";
  engine.Frame(0.01f);
  // The two checks together show a replacement: the first object is gone and another has taken its
  // name.
  EXPECT_FALSE(spawner);
  EXPECT_TRUE(GameObject::Find("Spawner"));
  EXPECT_TRUE(GameObject::Find("Keeper"));

  engine.world().LoadScene("LoaderScene", LoadSceneMode::Additive);
  // Additive keeps the scene already loaded, so its objects are counted together with the new
  // ones.
  engine.Frame(0.01f);
  // Per copy: Spawner, Boss and its Weapon (the Flag is inactive).
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u * 3u) << "two copies of the scene";
  // Both copies share a name, so the active scene is told apart by pointer.
  EXPECT_EQ(engine.world().activeScene(), engine.world().scenes()[1]);
}

}  // namespace
}  // namespace wl
