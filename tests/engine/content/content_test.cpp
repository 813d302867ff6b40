/*
 * Writes small YAML templates and assets, loads them through the engine and checks the objects,
 * assets and error texts that come out. The described types at the top give the content something
 * to fill: Blueprint for data files, the beacons for templates. The fixture lays down a project
 * and two templates before the base fixture starts, and the tests add their own files afterwards.
 * The error tests read the list that Content::CheckAll returns, so a file left broken by one step
 * would be counted in the next.
 */
#include "engine/content/content.h"

#include "engine/content/action_list.h"
#include "engine/content/on_demand.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Steel is 7 so that there are numbers between the members: 3 lies inside the range yet belongs to
// neither, which the table of bad content relies on.
ENGINE_ENUM(Alloy, Tin, Steel = 7);

struct Plating {
  Alloy alloy = Alloy::Tin;
  float thickness = 1.f;
  ENGINE_RECORD(Plating);
};
ENGINE_DESCRIBE(Plating) {
  FIELD(alloy);
  FIELD(thickness);
}

class Upgrade : public Object {
  ENGINE_TYPE(Upgrade, Object);
};
ENGINE_DESCRIBE(Upgrade) {}

// Content picks this type by name inside a list of Upgrade, as in `upgrades: [{Turbo: {boost:
// 2}}]`, so it must stay derived from Upgrade.
class Turbo : public Upgrade {
 public:
  int boost = 0;

 private:
  ENGINE_TYPE(Turbo, Upgrade);
};
ENGINE_DESCRIBE(Turbo) { FIELD(boost); }

// Names are appended in the order in which assets are enabled, each followed by a space, so one
// string comparison checks both the set and the order.
struct EnabledAssets {
  std::string names;
};

class Blueprint : public Asset {
 public:
  std::string title;
  Plating plating;
  Color paint;
  Ref<Blueprint> next;
  Ref<SceneObject> model;
  OnDemand<SceneObject> stand;
  OrderedMap<Alloy, int> costs;
  std::vector<std::shared_ptr<Upgrade>> upgrades;

 private:
  ENGINE_TYPE(Blueprint, Asset);
  void OnEnable() override { PerRun<EnabledAssets>().names += name() + " "; }
};
ENGINE_DESCRIBE(Blueprint) {
  FIELD(title);
  FIELD(plating);
  FIELD(paint);
  FIELD(next);
  FIELD(model);
  FIELD(stand);
  FIELD(costs);
  FIELD(upgrades);
}

class Beacon : public Component {
 public:
  void SetPeriod(float seconds) { period = seconds; }

  float period = 1.f;
  Plating plating;
  Ref<SceneObject> bulb;
  ActionList<float> onPulse;

 private:
  ENGINE_TYPE(Beacon, Component);
};
ENGINE_DESCRIBE(Beacon) {
  FIELD(period);
  FIELD(plating);
  // A Beacon written without a bulb is an error, so each template here that is meant to load gives
  // one; the bare `components: [Beacon]` is the failing case.
  REQUIRED(bulb);
  FIELD(onPulse);
  // Makes the method callable by name from content, as `Beacon.SetPeriod`; a near miss such as
  // `SetPeriot` is answered with this name.
  ACTION(SetPeriod);
}

class LoudBeacon : public Beacon {
  ENGINE_TYPE(LoudBeacon, Beacon);
};
ENGINE_DESCRIBE(LoudBeacon) {}

class ContentFormat : public EngineTest {
 protected:
  // No further content folders are named, because several tests expect an exact number of errors
  // from everything that is checked.
  std::vector<std::filesystem::path> ContentDirs() const override { return {}; }

  // The base SetUp comes last so that the layer and the palette colour are already written when it
  // runs.
  void SetUp() override {
    WriteContent("project.yaml", "{layers: {6: Ground}, palette: {rust: '#FF0000'}}");
    // `period` defaults to null, which leaves the component's own default in place, while `label`
    // names both the bulb object and the path that leads to it. `slot` decides where the children
    // given by a user of the template go: under Top.
    WriteContent("templates/beacon.yaml", R"(
      name: Beacon
      params: {period: ~, label: Bulb}
      slot: ./Top
      components: [{Beacon: {period: $(period), bulb: /Top/$(label), plating: {alloy: Steel}}}]
      children: [{name: Top, children: [{name: $(label)}]}])");
    // The parameter stands inside a longer text here, and on the third line; the bad-content table
    // expects errors that name axle.yaml:3, so the line breaks matter.
    WriteContent("templates/axle.yaml", "name: Axle\nparams: {track: 1}\nposition: [-$(track), 0, 0]");
    EngineTest::SetUp();
  }
};

TEST_F(ContentFormat, UseTakesParametersOverridesAndChildren) {
  // Three uses of one template: the first takes the defaults, the second changes everything it
  // can, and the third drops the component. `$Plain` lets the second point at an object of the
  // first.
  const auto root = Spawn(R"(
    layer: Ground
    children:
      - {use: beacon, name: Plain}
      - use: beacon
        with: {period: 3, label: Flame}
        components: [{LoudBeacon: {plating: {thickness: 2}}}]
        children: [{name: Extra}]
        set: {Flame:position: [0, 5, 0], Beacon.bulb: $Plain}
      - {use: beacon, name: Dark, without: [Beacon]})");
  const auto plain = root->FindChild("Plain")->Get<Beacon>();
  EXPECT_EQ(plain->period, 1.f);
  EXPECT_EQ(plain->bulb, root->FindChild("Plain/Top/Bulb"));
  // The layer is written on the root alone, so 6 shows that it reaches objects deep inside a used
  // template.
  EXPECT_EQ(plain->bulb->layer(), 6);

  // LoudBeacon derives from Beacon, so its entry takes over the template's Beacon instead of
  // adding a second one. Values merge key by key: the alloy comes from the template, the thickness
  // from the use.
  ASSERT_EQ(root->FindChild("Beacon")->GetAll<Beacon>().size(), 1u);
  const auto loud = root->FindChild("Beacon")->Get<LoudBeacon>();
  EXPECT_EQ(loud->period, 3.f);
  EXPECT_EQ(loud->plating.alloy, Alloy::Steel);
  EXPECT_EQ(loud->plating.thickness, 2.f);
  // The `set` entry wins over the bulb path that the template gives.
  EXPECT_EQ(loud->bulb, plain->object());
  EXPECT_EQ(root->FindChild("Beacon/Top/Flame")->LocalPosition().y, 5.f);
  EXPECT_TRUE(root->FindChild("Beacon/Top/Extra"));
  EXPECT_FALSE(root->FindChild("Dark")->Get<Beacon>());
}

TEST_F(ContentFormat, RepeatsCountForThemselves) {
  // `i` counts from 0 and `n` from 1. Right is the second entry, so it is named Right1 and turned
  // once by 180 degrees, which takes (0, 0, 2) to (0, 0, -2). Its third child, Right3, has made
  // two steps up, hence y = 2.
  const auto root = Spawn(R"(
    children:
      - each: [{side: Left}, {side: Right}]
        name: $(side)$(i)
        position: [0, 0, 2]
        turn: 180
        children: [{repeat: 3, name: $(side)$(n), step: [0, 1, 0]}])");
  EXPECT_LT(Distance(root->FindChild("Right1/Right3")->Position(), Vec3(0, 2, -2)), 1e-4f);
}

TEST_F(ContentFormat, ActionsCallTheClonesTargets) {
  // SetPeriod has no `with` and so receives the raised value; the other two calls get the fixed
  // argument written beside them.
  const auto root = Spawn(R"(
    use: beacon
    set: {Beacon.onPulse: [Beacon.SetPeriod, {call: $Bulb:SceneObject.SetLocalScale, with: 2}, {call: $Bulb:SceneObject.SetActive, with: false}]})");
  const auto clone = Instantiate(root->Get<Beacon>());
  // Clearing the list leaves the calls written in content in place, as the raise that follows
  // still runs all three.
  clone->onPulse.Clear();
  clone->onPulse.Raise(4.f);
  EXPECT_EQ(clone->period, 4.f);
  EXPECT_FALSE(clone->bulb->IsActive());
  EXPECT_EQ(clone->bulb->LocalScale(), Vec3(2.f));
  // The clone's actions must aim at the clone's own bulb; had they kept the source's target, this
  // one would be inactive.
  EXPECT_TRUE(root->Get<Beacon>()->bulb->IsActive());
}

TEST_F(ContentFormat, TablesShareExtendAndEnableReferencedAssetsFirst) {
  // The top-level `plating` is shared by the entries below it. a and b refer to each other, so
  // loading has to cope with a cycle.
  WriteContent("data/plans.yaml", R"(
    is: Blueprint
    plating: {thickness: 4}
    assets:
      a: {next: ./b, model: beacon, paint: rust/0.5, plating: {thickness: 5}, upgrades: [{Turbo: {boost: 2}}]}
      b: {next: plans/a, costs: {Steel: 1, Tin: 2}}
      c: {extends: ./a, plating: {alloy: Steel}, next: {title: inline}})");
  const auto a = Content::Load<Blueprint>("plans/a");
  // b comes first because a refers to it, although a is the one asked for and stands first in the
  // file.
  EXPECT_EQ(PerRun<EnabledAssets>().names, "b a ");
  EXPECT_EQ(a->next->next, a);
  // b gives no plating and so has the shared thickness of 4, while a overrides it with 5.
  EXPECT_EQ(a->next->plating.thickness, 4.f);
  // The map keeps the order of the file, where Steel stands before Tin, and not the order of the
  // enum's numbers.
  EXPECT_EQ(a->next->costs.begin()->first, Alloy::Steel);
  EXPECT_EQ(a->paint, kRed.WithAlpha(0.5f));
  EXPECT_FALSE(a->model->Get<Beacon>()->WasCreated());

  // LoadAll returns the assets in file order, so index 2 is c. It extends a, keeps a's thickness
  // of 5 and replaces `next` with an asset written in place.
  const auto c = Content::LoadAll<Blueprint>("plans").at(2);
  EXPECT_EQ(c->plating.thickness, 5.f);
  EXPECT_EQ(c->next->title, "inline");
  // Read from a file, inline or not, it is content; a copy made while playing is not.
  EXPECT_TRUE(c->IsContent());
  EXPECT_TRUE(c->next->path().empty());
  EXPECT_TRUE(c->next->IsContent());
  EXPECT_FALSE(CreateAsset<Blueprint>()->IsContent());

  // A clone shares the assets it refers to but gets its own copies of the upgrades it owns.
  const auto clone = CloneAsset(a);
  EXPECT_FALSE(clone->IsContent());
  EXPECT_EQ(clone->next, a->next);
  EXPECT_NE(clone->upgrades[0], a->upgrades[0]);
  EXPECT_EQ(Cast<Turbo>(clone->upgrades[0].get())->boost, 2);
  DestroyAsset(clone);
  // The reference itself turns false once its asset is destroyed, so holders can test it.
  EXPECT_FALSE(clone);
}

TEST_F(ContentFormat, AnOverFileLaysItsKeysOverTheFileOfItsName) {
  WriteContent("data/plans.yaml", R"(
    is: Blueprint
    assets:
      a: {title: first, plating: {alloy: Steel, thickness: 4}, upgrades: [{Turbo: {boost: 2}}]}
      b: {title: second})");
  // Maps are merged and lists replaced: a's plating keeps Steel and takes thickness 9, while the
  // empty list removes the Turbo. The new entry c lands after those of the base file.
  WriteContent("data/plans.over.yaml", "assets: {a: {plating: {thickness: 9}, upgrades: []}, c: {title: third}}");
  const auto plans = Content::LoadAll<Blueprint>("plans");
  ASSERT_EQ(plans.size(), 3u);
  EXPECT_EQ(plans[0]->title, "first");
  EXPECT_EQ(plans[0]->plating.alloy, Alloy::Steel);
  EXPECT_EQ(plans[0]->plating.thickness, 9.f);
  EXPECT_TRUE(plans[0]->upgrades.empty());
  EXPECT_EQ(plans[1]->title, "second");
  EXPECT_EQ(plans[2]->title, "third");
  // It is no file of its own.
  const auto listed = Content::ListFiles("data");
  EXPECT_NE(std::ranges::find(listed, "data/plans.yaml"), listed.end());
  EXPECT_EQ(std::ranges::find(listed, "data/plans.over.yaml"), listed.end());
}

TEST_F(ContentFormat, AReferenceOnDemandLoadsWhenFirstAskedForAndIsCheckedWithTheRest) {
  // `/` is the root of the template itself, which satisfies the required bulb without a child
  // object.
  WriteContent("templates/stand.yaml", "name: Stand\ncomponents: [{Beacon: {bulb: /}}]");
  WriteContent("data/plan.yaml", "is: Blueprint\nstand: stand");
  const auto plan = Content::Load<Blueprint>("plan");
  EXPECT_FALSE(plan->stand.IsLoaded());
  // Cloned before the first Get on purpose: the clone must see the load that the source triggers
  // later.
  const auto clone = CloneAsset(plan);
  const Ref<SceneObject> stand = plan->stand.Get();
  ASSERT_TRUE(stand);
  EXPECT_TRUE(stand->Get<Beacon>());
  EXPECT_TRUE(clone->stand.IsLoaded());
  EXPECT_EQ(clone->stand.Get(), stand);

  // A path that leads nowhere loads with the rest, and fails where it is written once it is asked for.
  WriteContent("data/stray.yaml", "is: Blueprint\nstand: stnad");
  const auto stray = Content::Load<Blueprint>("stray");
  try {
    stray->stand.Get();
    ADD_FAILURE() << "a path that leads nowhere was taken";
  } catch (const DataError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("data/stray.yaml:2: ")) << error.what();
    EXPECT_NE(std::string_view(error.what()).find("did you mean 'stand'"), std::string_view::npos) << error.what();
  }
  // Checking the content follows the reference of an asset that it loads.
  WriteContent("data/lost.yaml", "is: Blueprint\nstand: stnad");
  // stray.yaml holds the same bad path but was loaded earlier; the one error expected is that of
  // lost.yaml, which this check loads.
  const auto errors = Content::CheckAll();
  ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
  EXPECT_TRUE(errors[0].starts_with("data/lost.yaml:2: ")) << errors[0];
}

TEST_F(ContentFormat, SavedValuesSurviveJson) {
  WriteContent("data/plan.yaml", "is: Blueprint");
  Blueprint saved, loaded;
  // Quotes, a backslash, a line break, a control character and a letter beyond ASCII each need
  // correct escaping or encoding in JSON.
  saved.title = "12 \"é\" \\\n\x01";
  saved.plating.thickness = 0.1f;
  saved.next = Content::Load<Blueprint>("plan");
  saved.costs[Alloy::Steel] = -5;
  saved.upgrades = {std::make_shared<Turbo>(), nullptr};
  DataNode written = WriteValue(saved);
  // A key that no field answers to must not stop a save from being read.
  written.Set("retiredField", WriteValue(1));

  ReadContext context;
  ReadValue(loaded, DataNode::ParseJson(written.ToJson(), "save"), context);
  EXPECT_EQ(loaded.title, saved.title);
  EXPECT_EQ(loaded.next, saved.next);
  // The upgrades are read into new objects, so comparing pointers would fail; the written texts
  // compare their contents, the null entry included.
  EXPECT_EQ(WriteValue(loaded).ToJson(), WriteValue(saved).ToJson());
}

TEST_F(ContentFormat, LoadingByAddressEndsNextFrame) {
  const auto found = Content::LoadAsync<Beacon>("beacon");
  const auto missing = Content::LoadAsync<Beacon>("../project");
  const auto released = Content::LoadAsync<Beacon>("beacon");
  // Releasing one request must not disturb the other for the same address, which still gets its
  // result below.
  released->Release();
  EXPECT_FALSE(found->IsDone());
  RunFrames();
  EXPECT_TRUE(found->result().As<Beacon>());
  EXPECT_FALSE(missing->error().empty());
  EXPECT_FALSE(released->result());
}

TEST_F(ContentFormat, BadContentNamesFileLineAndRemedy) {
  // Each second line is written under a first line that is correct by itself. That is why `name:
  // Twice` repeats a key, and why `use: bad` and `extends: bad` refer to their own file. Of the
  // byte sequences, \xc3 starts a character that is never completed, and \xed\xa0\x80 encodes a
  // surrogate, which UTF-8 forbids.
  const struct {
    const char *folder, *secondLine, *message;
  } cases[] = {
      {"templates", "components: [Baecon]", "did you mean 'Beacon'"},
      {"templates", "components: [{Beacon: {perod: 1}}]", "did you mean 'period'"},
      {"templates", "components: [Beacon]", "needs 'bulb'"},
      {"templates", "components: [{Beacon: {period: fast}}]", "expected a number"},
      {"templates", "components: [{Beacon: {period: nan}}]", "expected a number"},
      {"templates", "components: [{Beacon: {bulb: ./Nothing}}]", "leads nowhere"},
      {"templates", "components: [{Beacon: {bulb: ../..}}]", "leads nowhere"},
      {"templates", "components: [{Beacon: {onPulse: Beacon.SetPeriot}}]", "did you mean 'SetPeriod'"},
      {"templates", "positon: [0, 0, 0]", "did you mean 'position'"},
      {"templates", "position: [0, 0]", "3 numbers"},
      {"templates", "layer: Grond", "did you mean 'Ground'"},
      {"templates", "use: bacon", "did you mean 'beacon'"},
      {"templates", "children: [{use: bad}]", "uses itself"},
      {"templates", "children: [{use: beacon, with: {lable: x}}]", "did you mean 'label'"},
      {"templates", "children: [{repeat: -1}]", "copies"},
      {"templates", "name: Twice", "given twice"},
      {"templates", "children: [a: ]]", ""},
      {"templates", "% broken \xc3", "no UTF-8"},
      {"templates", "label: \xed\xa0\x80", "no UTF-8"},
      {"data", "plating: {alloy: Stel}", "did you mean 'Steel'"},
      {"data", "paint: #FF0000", "needs quotes"},
      {"data", "next: nowhere", "has no 'nowhere'"},
      {"data", "next: templates/beacon", "has no Blueprint"},
      {"data", "upgrades: [Blueprint]", "no Upgrade type"},
      {"data", "extends: bad", "extends itself"},
      // Before, these four were taken: a number that no member has, a truth value as a text, and a parameter's bad
      // value was blamed on the template's line that uses it.
      {"data", "plating: {alloy: 3}", "Alloy has no member numbered 3"},
      {"data", "plating: {alloy: -2147483648}", "no member numbered"},
      {"data", "title: true", "expected a text, not true"},
      {"templates", "children: [{use: axle, with: {track: wide}}]", "(where templates/axle.yaml:3 uses it)"},
      // A list given to a parameter that stands inside a text.
      {"templates", "children: [{use: axle, with: {track: [1, 2]}}]", "(where templates/axle.yaml:3 uses it)"},
  };
  for (const auto& [folder, secondLine, message] : cases) {
    const std::string file = std::string(folder) + "/bad.yaml";
    WriteContent(file, fmt::format("{}\n{}", file.starts_with("data") ? "is: Blueprint" : "name: Bad", secondLine));
    const auto errors = Content::CheckAll();
    ASSERT_EQ(errors.size(), 1u) << secondLine;
    EXPECT_TRUE(errors[0].starts_with(file + ":2: ")) << errors[0];
    EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    // Replaces the broken file with one that has no errors. Without this, templates/bad.yaml would
    // still be reported when the rows move on to data/bad.yaml, and the count of one would fail.
    WriteContent(file, "assets: {}");
  }
}

class Badge : public Asset {
  ENGINE_TYPE(Badge, Asset);
  std::string font;
};
ENGINE_DESCRIBE(Badge) { REQUIRED(font); }

// Before, a field missing because the file that gives it is empty was blamed on the last file of the chain alone.
TEST_F(ContentFormat, AFieldMissingFromAChainOfExtendsNamesEveryFileOfIt) {
  // The empty file ends the chain from title over display to flat, so none of the three gives the
  // font.
  WriteContent("data/badges/flat.yaml", "");
  WriteContent("data/badges/display.yaml", "is: Badge\nextends: ./flat");
  WriteContent("data/badges/title.yaml", "is: Badge\nextends: ./display");
  const auto errors = Content::CheckAll();
  // The error is searched for and not counted, since display.yaml lacks the font as well.
  const auto title = std::ranges::find_if(
      errors, [](const std::string& error) { return error.starts_with("data/badges/title.yaml:1: "); });
  ASSERT_NE(title, errors.end()) << fmt::format("{}", fmt::join(errors, "\n"));
  EXPECT_NE(title->find("needs 'font'"), std::string::npos) << *title;
  EXPECT_NE(title->find("extending data/badges/display.yaml:1, extending data/badges/flat.yaml:1"), std::string::npos)
      << *title;
}

}  // namespace
}  // namespace engine
