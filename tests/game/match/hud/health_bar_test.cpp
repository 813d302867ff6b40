#include "game/match/hud/health/health_bar.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/kept_clear.h"
#include "engine/ui/ui_group.h"
#include "game/match/hud/health/damage_text_manager.h"
#include "game/match/hud/health/health_bar_spawner.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

constexpr std::string_view kBar = R"(
rect: {size: [240, 60]}
components:
  - HealthBar: {filler: ./Fill, m_HealthValueText: ./Value, playerName: ./Name, m_CellHealths: [./Fill],
                localPlayerHealthColor: 00FF00, localTeamPlayerHealthColor: 2E9BFF, opponentPlayerHealthColor: FF4757}
children: [{name: Fill, image: {}}, {name: Value, text: ""}, {name: Name, text: ""}]
)";

class HudTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    WriteContent("templates/test/bar.yaml", kBar);
    WriteContent("templates/test/number.yaml", "text: \"\"\nchildren: [{image: {}}]\n");
    spawner =
        Spawn("canvas: 1\ncomponents: [{HealthBarSpawner: {healthBarPrefab: test/bar}}]")->Get<HealthBarSpawner>();
  }

  static void Spawned(const Ref<QZRobot>& robot) {
    GameEventHandler::Invoke(RobotStatusEventCode::OnModelSpawned, robot, robot->ChassisInstanceTransform(), false);
  }

  static std::string TextOf(const Ref<HealthBar>& bar, std::string_view child) {
    return bar->object()->FindChild(child)->Get<Text>()->text();
  }

  struct Numbers {
    Ref<DamageTextManager> numbers;
    Ref<QZRobot> player, enemy;
  };
  /// A camera over the player's robot and an enemy beside it that outlasts many hits, and damage numbers of these
  /// fields on a canvas of their own.
  Numbers NumbersScene(std::string_view fields) {
    Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
    const Ref<DamageTextManager> numbers =
        Spawn(fmt::format("canvas: 2\ncomponents: [{{DamageTextManager: {{{}}}}}]", fields))->Get<DamageTextManager>();
    const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
    const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
    enemy->SetMaxHealth(100000.f);
    return {numbers, player, enemy};
  }

  static Rect InkOf(const Ref<Text>& text) {
    const Rect letters = text->ShownRect();
    const Ref<UiRect> rect = text->object()->Get<UiRect>();
    const Vec2 low = rect->LocalToScreen(letters.Min()), high = rect->LocalToScreen(letters.Max());
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  }

  Ref<HealthBarSpawner> spawner;
};

TEST_F(HudTest, BarsTakeTheTeamColourAndShowRoundedHealthUntilDeath) {
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> ally = Robot("bot", false, {-6, 0, 0}, "PlayerPart");
  const Ref<QZRobot> enemy = Robot("bot2", false, {6, 0, 0}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {player, ally, enemy}) Spawned(robot);
  ASSERT_EQ(spawner->Count(), 3);
  EXPECT_EQ(spawner->BarOf(player)->TeamColor(), Color::FromBytes(0, 0xFF, 0));
  EXPECT_EQ(spawner->BarOf(ally)->TeamColor(), Color::FromBytes(0x2E, 0x9B, 0xFF));
  EXPECT_EQ(spawner->BarOf(enemy)->TeamColor(), Color::FromBytes(0xFF, 0x47, 0x57));
  EXPECT_EQ(TextOf(spawner->BarOf(enemy), "Name"), "bot2");

  const Ref<HealthBar> bar = spawner->BarOf(enemy);
  Spawned(enemy);  // a rebuild keeps the bar
  EXPECT_EQ(spawner->BarOf(enemy), bar);
  enemy->SetMaxHealth(200.f);
  for (auto [health, shown] : std::vector<std::pair<float, std::string>>{{99.5f, "100"}, {98.5f, "98"}, {7.4f, "7"}}) {
    enemy->SetHealth(health);
    EXPECT_EQ(TextOf(bar, "Value"), shown);
  }
  EXPECT_FLOAT_EQ(bar->object()->FindChild("Fill")->Get<Image>()->fillAmount(), 7.4f / 200.f);

  enemy->SetHealth(0.f);
  EXPECT_EQ(TextOf(bar, "Value"), "0");
  EXPECT_FALSE(bar->object()->IsActiveSelf());
  EXPECT_FALSE(spawner->BarOf(enemy));
  RunSeconds(2.1f);
  EXPECT_FALSE(bar);

  // A robot back from the dead gets a new bar, and the old one hears nothing more.
  enemy->SetMaxHealth(150.f);
  Spawned(enemy);
  ASSERT_TRUE(spawner->BarOf(enemy));
  enemy->SetHealth(80.f);
  EXPECT_EQ(TextOf(spawner->BarOf(enemy), "Value"), "80");
}

// The shipped bar lays a ring in the team colour under its robot, which goes when the robot dies.
TEST_F(HudTest, TheRingLiesUnderTheRobotInItsColourAndGoesWithIt) {
  const auto shipped = Spawn("canvas: 1\ncomponents: [{HealthBarSpawner: {healthBarPrefab: match/health_bar}}]")
                           ->Get<HealthBarSpawner>();
  DestroyNow(spawner->object());
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  Spawned(enemy);
  const Ref<HealthBar> bar = shipped->BarOf(enemy);
  ASSERT_TRUE(bar);
  const Ref<SceneObject> ring = bar->Ring();
  ASSERT_TRUE(ring);
  RunFrames(2);
  EXPECT_TRUE(ring->IsActive());
  EXPECT_EQ(ring->Parent(), enemy->ChassisInstance()->CarPhysics()->object());
  const Ref<SpriteRenderer> picture = ring->GetInChildren<SpriteRenderer>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->color, Color::FromBytes(0xFF, 0x47, 0x57));
  EXPECT_EQ(LayerName(picture->object()->layer()), "Default") << "the match camera draws it";
  EXPECT_NEAR(picture->WorldBounds().center.x, enemy->ChassisInstance()->CarPhysics()->object()->Position().x, 0.1f);
  EXPECT_GT(picture->WorldBounds().size.x, 2.f);
  // The notch at the top of the picture points where the robot drives.
  const Ref<SceneObject> body = enemy->ChassisInstance()->CarPhysics()->object();
  EXPECT_GT(glm::dot(picture->object()->Rotation() * kUp, body->Forward()), 0.9f);

  enemy->BuildRobot(false);  // a rebuilt robot takes its ring along
  Spawned(enemy);
  RunFrames(2);
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->Parent(), enemy->ChassisInstance()->CarPhysics()->object());
  enemy->SetHealth(0.f);
  EXPECT_FALSE(ring->IsActiveSelf());
  RunSeconds(2.1f);
  EXPECT_FALSE(ring);
}

TEST_F(HudTest, DamageNumbersShowOnlyForTheLocalPlayersHitsAndReuseTheOldest) {
  const Ref<DamageTextManager> numbers =
      Spawn(
          "canvas: 2\ncomponents: [{DamageTextManager: {textPrefab: test/number, poolAmount: 2, "
          "m_ColorTextPlayer: FF4757, m_ColorTextOpponent: FFFFFF}}]")
          ->Get<DamageTextManager>();
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> enemy = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  const Ref<QZRobot> enemy2 = Robot("bot2", false, {-6, 0, 0}, "EnemyPart1");
  const Ref<QZRobot> ally = Robot("bot3", false, {0, 0, 6}, "PlayerPart");
  for (const Ref<QZRobot>& robot : {player, enemy, enemy2, ally}) robot->SetMaxHealth(100000.f);
  const auto shown = [&] {
    int count = 0;
    for (const auto& data : numbers->Pool()) count += data.text->object()->IsActiveSelf();
    return count;
  };
  Hit(ally, enemy);  // between computer robots: nothing
  EXPECT_EQ(shown(), 0);
  Hit(enemy, player);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(numbers->Pool()[0].text->color(), Color::FromBytes(0xFF, 0x47, 0x57));
  Hit(player, enemy);
  Hit(player, enemy2);  // the pool of two is full: the first number is cut short and reused
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(numbers->Pool()[0].text->color(), kWhite);
  RunSeconds(1.1f);
  EXPECT_EQ(shown(), 0);
}

// Robots side by side in a crowd: each bar moves clear of the bars placed before it, the player's never moves, and bars
// that stand apart stay on their robots.
TEST_F(HudTest, BarsOfACrowdStackClearOfEachOtherAndThePlayersStaysPut) {
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> near = Robot("bot", false, {0.6f, 0, -0.4f}, "EnemyPart");
  const Ref<QZRobot> behind = Robot("bot2", false, {-0.5f, 0, 0.6f}, "EnemyPart");
  const Ref<QZRobot> apart = Robot("bot3", false, {14, 0, 0}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {player, near, behind, apart}) Spawned(robot);
  RunSeconds(1.f);
  std::vector<Ref<HealthBar>> bars;
  for (const Ref<QZRobot>& robot : {player, near, behind, apart}) bars.push_back(spawner->BarOf(robot));
  const auto box = [](const Ref<HealthBar>& bar) {
    const auto corners = bar->object()->Get<UiRect>()->WorldCorners();
    return std::pair{Vec2(corners[0]), Vec2(corners[2])};  // bottom left, top right
  };
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = i + 1; j < 3; ++j) {
      const auto [a0, a1] = box(bars[i]);
      const auto [b0, b1] = box(bars[j]);
      const bool overlap = a0.x < b1.x - 0.5f && b0.x < a1.x - 0.5f && a0.y < b1.y - 0.5f && b0.y < a1.y - 0.5f;
      EXPECT_FALSE(overlap) << "bars " << i << " and " << j;
    }
  }
  EXPECT_EQ(bars[0]->Lift(), 0.f) << "the player's bar";
  EXPECT_GT(std::abs(bars[1]->Lift()) + std::abs(bars[2]->Lift()), 0.f);
  EXPECT_EQ(bars[3]->Lift(), 0.f) << "a bar that covers none";
  EXPECT_NEAR(bars[3]->object()->Position().y, bars[3]->TrackedPosition().y, 0.01f);

  // Once the crowd parts, the lifted bars settle back on their robots.
  near->ChassisInstanceTransform()->SetPosition({-14, 0, 0});
  behind->ChassisInstanceTransform()->SetPosition({0, 0, 14});
  RunSeconds(1.f);
  for (const Ref<HealthBar>& bar : bars) EXPECT_EQ(bar->Lift(), 0.f);
}

// Where a bar's letters and its body stand on the screen, to tell whether two of them meet.
Rect NameOf(const Ref<HealthBar>& bar) {
  const Ref<Text> name = bar->object()->FindChild("Name")->Get<Text>();
  const Rect shown = name->ShownRect();
  const Ref<UiRect> rect = name->object()->Get<UiRect>();
  return Rect::FromMinMax(rect->LocalToScreen(shown.Min()), rect->LocalToScreen(shown.Max()));
}
Rect BodyOf(const Ref<HealthBar>& bar) { return bar->object()->Get<UiRect>()->ScreenBounds(); }
Rect Grown(const Rect& rect, float pixels) {
  return {rect.x - pixels, rect.y - pixels, rect.width + 2.f * pixels, rect.height + 2.f * pixels};
}

// Names wider than their bars, and bars held down below the strip kept clear at the top, would meet side by side:
// a bar then gives way to the nearest free height.
TEST_F(HudTest, BarsWhoseNamesOrWhoseRobotsAtTheTopWouldMeetStandApart) {
  std::string wide(kBar);
  wide.replace(wide.find("filler:"), 0, "topInset: 200, ");
  const std::string_view name = "{name: Name, text: \"\"}";
  wide.replace(wide.find(name), name.size(),
               "{name: Name, rect: {anchor: top, size: [900, 30]}, text: {text: \"\", size: 30, shrink: false}}");
  WriteContent("templates/test/wide_bar.yaml", wide);
  const Ref<HealthBarSpawner> bars =
      Spawn("canvas: 2\ncomponents: [{HealthBarSpawner: {healthBarPrefab: test/wide_bar}}]")->Get<HealthBarSpawner>();
  DestroyNow(spawner->object());
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  struct Case {
    const char* what;
    Vec3 left, right;
  };
  const Case cases[] = {{"names meet", {-2.6f, 0, 0}, {2.6f, 0, 0}}, {"at the top", {-1, 0, 40}, {1, 0, 40}}};
  for (const Case& each : cases) {
    const Ref<QZRobot> left = Robot("bot", false, each.left, "EnemyPart");
    const Ref<QZRobot> right = Robot("bot2", false, each.right, "EnemyPart");
    for (const Ref<QZRobot>& robot : {left, right}) Spawned(robot);
    RunFrames(1);
    const Ref<HealthBar> a = bars->BarOf(left), b = bars->BarOf(right);
    for (const Ref<HealthBar>& bar : {a, b}) bar->object()->FindChild("Name")->Get<Text>()->SetText("PLAYER#AB123456");
    const float across = b->TrackedPosition().x - a->TrackedPosition().x;
    if (std::string_view(each.what) == "names meet") {
      ASSERT_GT(across, BodyOf(a).width) << "the bars themselves stand apart";
      ASSERT_LT(across, NameOf(a).width / 2 + NameOf(b).width / 2) << "but their names would meet";
    } else {
      ASSERT_GT(a->TrackedPosition().y, a->HighestFoot()) << "both robots stand above the line";
      ASSERT_LT(across, BodyOf(a).width);
    }
    RunSeconds(1.f);
    // Not edge to edge either: a gap shows between them.
    EXPECT_FALSE(Grown(NameOf(a), 2.f).Overlaps(NameOf(b))) << each.what;
    EXPECT_FALSE(Grown(BodyOf(a), 2.f).Overlaps(BodyOf(b))) << each.what;
    for (const Ref<HealthBar>& bar : {a, b}) {
      EXPECT_LE(bar->object()->Position().y, bar->HighestFoot() + 0.5f) << each.what << ": below the strip";
    }
    for (const Ref<QZRobot>& robot : {left, right}) DestroyNow(robot->object());
    RunFrames(1);
  }
}

// The pilots' faces and the stick: a bar makes way for them while they show, and rises over the stick rather than
// go under the thumb. The player's bar too.
TEST_F(HudTest, BarsMakeWayForTheInterfaceKeptClearWhileItShows) {
  const Ref<SceneObject> canvas = Spawn(R"(
canvas: 2
rect: fill
children:
  - {name: Face, rect: {size: [300, 300]}, image: {}, group: {alpha: 1}, components: [KeptClear]}
  - {name: Ring, rect: {size: [300, 300]}, image: {}}
  - {name: Bars, rect: fill, components: [{HealthBarSpawner: {healthBarPrefab: test/bar, keepAbove: [../Ring]}}]}
)");
  DestroyNow(spawner->object());
  const Ref<HealthBarSpawner> bars = canvas->FindChild("Bars")->Get<HealthBarSpawner>();
  const Ref<SceneObject> face = canvas->FindChild("Face"), ring = canvas->FindChild("Ring");
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> enemy = Robot("bot", false, {12, 0, 10}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {player, enemy}) Spawned(robot);
  face->SetActive(false);
  ring->SetActive(false);
  RunFrames(2);
  const Ref<HealthBar> own = bars->BarOf(player), other = bars->BarOf(enemy);
  // The face over the rival's bar, the ring a little above the middle of the player's.
  face->SetPosition(Vec3(BodyOf(other).Center(), 0.f));
  ring->SetPosition(Vec3(BodyOf(own).Center() + Vec2(0.f, 40.f), 0.f));
  ring->SetActive(true);
  face->SetActive(true);
  RunSeconds(1.f);
  EXPECT_FALSE(BodyOf(other).Overlaps(face->Get<UiRect>()->ScreenBounds()));
  EXPECT_FALSE(BodyOf(own).Overlaps(ring->Get<UiRect>()->ScreenBounds()));
  EXPECT_GT(own->Lift(), 0.f) << "over the stick, though a lower place is nearer";

  // A piece that pops in by its scale takes its whole room from its first frame: the bar makes way once, not as it
  // grows.
  face->SetActive(false);
  RunFrames(1);
  face->SetLocalScale(Vec3(0.1f));
  face->SetActive(true);
  RunFrames(1);
  face->SetLocalScale(Vec3(1.f));
  EXPECT_FALSE(BodyOf(other).Overlaps(face->Get<UiRect>()->ScreenBounds())) << "at a tenth of its size";

  face->Get<UiGroup>()->SetAlpha(0.f);  // a face faded out is kept clear of no longer
  ring->SetActive(false);
  RunSeconds(1.f);
  EXPECT_EQ(other->Lift(), 0.f);
  EXPECT_EQ(own->Lift(), 0.f);
}

// A bar kept off a piece standing over it by a short move aside is kept off one that stands no nearer to it than that
// move takes it too: there it goes over both instead.
TEST_F(HudTest, ABarThatGivesWayAsideKeepsOffWhatStandsWhereItWouldGo) {
  const Ref<SceneObject> canvas = Spawn(R"(
canvas: 2
rect: fill
children:
  - {name: Post, rect: {size: [2, 180]}, image: {}, components: [KeptClear]}
  - {name: Far, rect: {size: [2, 180]}, image: {}, components: [KeptClear]}
  - {name: Bars, rect: fill, components: [{HealthBarSpawner: {healthBarPrefab: test/bar}}]}
)");
  DestroyNow(spawner->object());
  const Ref<HealthBarSpawner> bars = canvas->FindChild("Bars")->Get<HealthBarSpawner>();
  const Ref<SceneObject> post = canvas->FindChild("Post"), far = canvas->FindChild("Far");
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> robot = Robot("bot", false, kZero, "EnemyPart");
  Spawned(robot);
  post->SetActive(false);
  far->SetActive(false);
  RunFrames(2);
  const Ref<HealthBar> bar = bars->BarOf(robot);
  const Rect home = BodyOf(bar);
  const float unit = home.width / 240.f;  // the bar is 240 by 60, with a gap of 8 round it
  // The post, a quarter of the bar right of its middle and taller than three bars, leaves it the nearest place a
  // little to the left; the other stands inside that place, further from the bar's middle than the two half widths.
  post->SetPosition(Vec3(home.Center() + Vec2(60.f * unit, 0.f), 0.f));
  far->SetPosition(Vec3(home.Center() - Vec2(169.f * unit, 0.f), 0.f));
  post->SetActive(true);
  RunSeconds(1.f);
  ASSERT_LT(bar->Aside(), -60.f * unit) << "with the post alone it gives way aside";
  ASSERT_EQ(bar->Lift(), 0.f);
  far->SetActive(true);
  RunSeconds(1.f);
  const Rect body = BodyOf(bar);
  EXPECT_FALSE(body.Overlaps(post->Get<UiRect>()->ScreenBounds()));
  EXPECT_FALSE(body.Overlaps(far->Get<UiRect>()->ScreenBounds()));
  EXPECT_NE(bar->Lift(), 0.f) << "over or under both";
}

// A bar that stood high over a crowd comes back to the nearest free place when its robot joins it, one row below rather
// than stay two rows above.
TEST_F(HudTest, ABarStandsAsNearItsRobotAsTheOthersAllow) {
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> low = Robot("bot", false, kZero, "EnemyPart");
  const Ref<QZRobot> next = Robot("bot2", false, {0, 0, 0.05f}, "EnemyPart");
  const Ref<QZRobot> late = Robot("bot3", false, {0, 0, 2.3f}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {low, next, late}) Spawned(robot);
  RunSeconds(0.5f);
  const Ref<HealthBar> first = spawner->BarOf(low), second = spawner->BarOf(next), third = spawner->BarOf(late);
  const float row = BodyOf(first).height;
  const auto rows = [&](const Ref<HealthBar>& bar) {
    return (bar->object()->Position().y - first->object()->Position().y) / row;
  };
  ASSERT_NEAR(rows(second), 1.f, 0.25f) << "the second stands on the first";
  ASSERT_GT(rows(third), 1.75f) << "the third over both";
  late->ChassisInstanceTransform()->SetPosition({0, 0, 0.1f});
  RunSeconds(0.5f);
  EXPECT_LT(std::abs(third->TrackedPosition().y - third->object()->Position().y), 1.5f * row);
  EXPECT_NEAR(rows(third), -1.f, 0.25f) << "just below the first";
  EXPECT_FALSE(BodyOf(third).Overlaps(BodyOf(first)));
}

// A number rising towards its robot's bar stops short of it, and one that pops out on another robot's name moves off
// it.
TEST_F(HudTest, DamageNumbersKeepOffTheBarsAndNames) {
  WriteContent("templates/test/sized_number.yaml", "rect: {size: [140, 70]}\ntext: {text: \"\", size: 50}\n");
  const Ref<SceneObject> canvas = Spawn(R"(
canvas: 2
rect: fill
children:
  - {name: Bars, rect: fill, components: [{HealthBarSpawner: {healthBarPrefab: test/bar}}]}
  - name: Numbers
    rect: fill
    components: [{DamageTextManager: {textPrefab: test/sized_number, textFollowSpeed: 1, flyingUpOffset: [0, 400, 0], healthBars: ../Bars:HealthBarSpawner}}]
)");
  DestroyNow(spawner->object());
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<HealthBarSpawner> bars = canvas->FindChild("Bars")->Get<HealthBarSpawner>();
  const Ref<DamageTextManager> numbers = canvas->FindChild("Numbers")->Get<DamageTextManager>();
  const Ref<QZRobot> player = Robot("player", true, kZero, "PlayerPart");
  const Ref<QZRobot> enemy = Robot("bot", false, {8, 0, 0}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {player, enemy}) Spawned(robot);
  enemy->SetMaxHealth(100000.f);
  RunFrames(2);
  const Vec3 body = enemy->ChassisInstanceTransform()->Position();
  ASSERT_GT(numbers->GetTextScreenPos(body, 1.f).y, BodyOf(bars->BarOf(enemy)).Max().y) << "it would rise past the bar";
  Hit(player, enemy);
  const Ref<Text> number = numbers->Pool()[0].text;
  std::optional<bool> under;
  for (int frame = 0; frame < 50 && number->object()->IsActiveSelf(); ++frame) {
    RunFrames(1);
    const Rect ink = InkOf(number);
    for (const Ref<QZRobot>& robot : {player, enemy}) {
      EXPECT_FALSE(ink.Overlaps(BodyOf(bars->BarOf(robot)))) << "frame " << frame;
      EXPECT_FALSE(ink.Overlaps(NameOf(bars->BarOf(robot)))) << "frame " << frame;
    }
    // Steady: it does not jump over the bar it rises towards.
    const bool below = ink.Max().y <= BodyOf(bars->BarOf(enemy)).y;
    if (!under) under = below;
    EXPECT_EQ(below, *under) << "frame " << frame;
  }
  EXPECT_TRUE(under.value_or(false)) << "it rose from under the bar";
}

// Numbers of hits on one spot in quick succession stand off each other all their lives, the later making way.
TEST_F(HudTest, DamageNumbersOfQuickHitsKeepOffEachOther) {
  WriteContent("templates/test/sized_number.yaml", "rect: {size: [140, 70]}\ntext: {text: \"\", size: 50}\n");
  const auto [numbers, player, enemy] =
      NumbersScene("textPrefab: test/sized_number, poolAmount: 3, textFollowSpeed: 0.5, flyingUpOffset: [0, 120, 0]");
  const auto& pool = numbers->Pool();
  for (int hit = 0; hit < 3; ++hit) {
    Hit(player, enemy);
    for (int frame = 0; frame < 4; ++frame) {
      RunFrames(1);
      for (size_t i = 0; i < pool.size(); ++i) {
        for (size_t j = i + 1; j < pool.size(); ++j) {
          if (!pool[i].text->object()->IsActive() || !pool[j].text->object()->IsActive()) continue;
          EXPECT_FALSE(InkOf(pool[i].text).Overlaps(InkOf(pool[j].text))) << "hit " << hit << ", " << i << " and " << j;
        }
      }
    }
  }
}

// Bars stand only over robots in front of the camera: not over one behind it, nor where a robot that has gone was.
TEST_F(HudTest, ABarShowsNothingForARobotBehindTheCameraOrGone) {
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> front = Robot("bot", false, kZero, "EnemyPart");
  const Ref<QZRobot> back = Robot("bot2", false, {0, 0, -80}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {front, back}) Spawned(robot);
  RunFrames(2);
  const auto alpha = [](const Ref<HealthBar>& bar) {
    const Ref<UiGroup> group = bar->object()->Get<UiGroup>();
    return group ? group->alpha() : 1.f;
  };
  const Ref<HealthBar> frontBar = spawner->BarOf(front);
  EXPECT_EQ(alpha(frontBar), 1.f);
  EXPECT_TRUE(frontBar->IsTracking());
  EXPECT_EQ(alpha(spawner->BarOf(back)), 0.f);
  EXPECT_FALSE(spawner->BarOf(back)->IsTracking()) << "a hidden bar lifts no other";

  back->ChassisInstanceTransform()->SetPosition({4, 0, 4});  // it drives into view
  RunFrames(2);
  EXPECT_EQ(alpha(spawner->BarOf(back)), 1.f);

  DestroyNow(front->ChassisInstanceTransform());  // a robot's body taken away hides its bar, not freezes it
  RunFrames(2);
  ASSERT_TRUE(frontBar);
  EXPECT_EQ(alpha(frontBar), 0.f);
}

// A robot at a side of the screen: its bar and name slide in to stand whole on the screen, also when the robot's middle
// is just past the edge; as the robot leaves, the bar fades out where it stands, and it comes back with the robot.
TEST_F(HudTest, BarsOfRobotsAtTheScreensSidesStandWholeOnItAndFadeAsTheyLeave) {
  const Ref<Camera> camera =
      Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]")->Get<Camera>();
  RunFrames(1);
  // Where a robot stands whose bar follows a point at a share of the screen's width, half way up.
  const auto ground = [&](float across) {
    const Vec3 over(0.f, 2.5f, 0.f);  // the bar's offset
    const Ray ray = camera->ViewportRay({across, 0.5f});
    return ray.PointAt(ray.HitPlane(over, kUp).value_or(0.f)) - over;
  };
  const Ref<QZRobot> left = Robot("bot", false, ground(0.01f), "EnemyPart");
  const Ref<QZRobot> right = Robot("bot2", false, ground(1.01f), "EnemyPart");
  for (const Ref<QZRobot>& robot : {left, right}) Spawned(robot);
  for (const Ref<QZRobot>& robot : {left, right}) {
    spawner->BarOf(robot)->object()->FindChild("Name")->Get<Text>()->SetText("PLAYER#DT8146");
  }
  RunFrames(2);
  const Vec2 screen = Screen::Size();
  const auto alpha = [](const Ref<HealthBar>& bar) {
    const Ref<UiGroup> group = bar->object()->Get<UiGroup>();
    return group ? group->alpha() : 1.f;
  };
  const auto whole = [&](const Rect& rect) {
    return rect.x >= 1.f && rect.Max().x <= screen.x - 1.f && rect.y >= 0.f && rect.Max().y <= screen.y;
  };
  for (const Ref<QZRobot>& robot : {left, right}) {
    const Ref<HealthBar> bar = spawner->BarOf(robot);
    ASSERT_GT(bar->Footprint().width / 2.f, 0.01f * screen.x) << "over its robot, the bar would be cut";
    EXPECT_TRUE(whole(NameOf(bar))) << robot->object()->name();
    EXPECT_TRUE(whole(BodyOf(bar))) << robot->object()->name();
    EXPECT_EQ(alpha(bar), 1.f);
  }
  EXPECT_GT(spawner->BarOf(left)->Slide().x, 0.f) << "the left one slid in rightwards";
  EXPECT_LT(spawner->BarOf(right)->Slide().x, 0.f);

  // The left robot drives off the screen: its bar fades where it stands, whole, and stands over no other.
  const Ref<HealthBar> bar = spawner->BarOf(left);
  left->ChassisInstanceTransform()->SetPosition(ground(-0.5f));
  RunFrames(3);
  EXPECT_GT(alpha(bar), 0.f);
  EXPECT_LT(alpha(bar), 1.f);
  EXPECT_TRUE(whole(NameOf(bar)));
  RunSeconds(0.5f);
  EXPECT_EQ(alpha(bar), 0.f);
  EXPECT_FALSE(bar->IsTracking());
  left->ChassisInstanceTransform()->SetPosition(ground(0.2f));
  RunSeconds(0.5f);
  EXPECT_EQ(alpha(bar), 1.f);
  EXPECT_EQ(bar->Slide(), Vec2(0.f)) << "well inside, it stands over its robot";
}

// A crowd at a top corner, past the side: the bars, slid in to stand whole below the strip kept clear, go beside each
// other as well as down, each as near its robot as the others allow, rather than pile up in one column.
TEST_F(HudTest, BarsOfACrowdPastATopCornerStandBesideEachOtherAsWellAsBelow) {
  WriteContent("templates/test/inset_bar.yaml", std::string(kBar).replace(kBar.find("filler:"), 0, "topInset: 200, "));
  const Ref<HealthBarSpawner> inset =
      Spawn("canvas: 2\ncomponents: [{HealthBarSpawner: {healthBarPrefab: test/inset_bar}}]")->Get<HealthBarSpawner>();
  DestroyNow(spawner->object());
  const Ref<Camera> camera =
      Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]")->Get<Camera>();
  RunFrames(1);
  const Vec3 over(0.f, 2.5f, 0.f);  // the bar's offset
  const Ray ray = camera->ViewportRay({-0.08f, 0.95f});
  const Vec3 corner = ray.PointAt(ray.HitPlane(over, kUp).value_or(0.f)) - over;
  std::vector<Ref<QZRobot>> robots;
  for (const char* seat : {"bot", "bot2", "bot3"}) {
    robots.push_back(Robot(seat, false, corner + Vec3(0.3f, 0.f, -0.2f) * float(robots.size()), "EnemyPart"));
    Spawned(robots.back());
  }
  RunSeconds(1.f);
  std::vector<Ref<HealthBar>> bars;
  for (const Ref<QZRobot>& robot : robots) bars.push_back(inset->BarOf(robot));
  const float row = BodyOf(bars[0]).height, top = bars[0]->HighestFoot();
  const Vec2 screen = Screen::Size();
  for (size_t i = 0; i < bars.size(); ++i) {
    const Rect body = BodyOf(bars[i]);
    ASSERT_GT(bars[i]->Slide().x, 0.f) << i << ": slid in from the left";
    EXPECT_TRUE(body.x >= 0.f && body.Max().x <= screen.x) << i << ": whole on the screen";
    EXPECT_LE(bars[i]->object()->Position().y, top + 0.5f) << i << ": below the strip";
    EXPECT_LT(top - bars[i]->object()->Position().y, 1.5f * row) << i << ": at most one row down";
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(body.Overlaps(BodyOf(bars[j]))) << i << " and " << j;
  }
}

// The words over a robot that takes a boost, pulled on the screen after the robot has left it, keep off its bar, which
// fades where it stands.
TEST_F(HudTest, WordsOverARobotThatLeftTheScreenKeepOffItsFadingBar) {
  const Ref<HealthBarSpawner> shipped =
      Spawn("canvas: 2\nrect: fill\ncomponents: [{HealthBarSpawner: {healthBarPrefab: match/health_bar}}]")
          ->Get<HealthBarSpawner>();
  DestroyNow(spawner->object());
  const Ref<Camera> camera =
      Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]")->Get<Camera>();
  RunFrames(1);
  const auto ground = [&](Vec2 viewport) {
    const Ray ray = camera->ViewportRay(viewport);
    return ray.PointAt(ray.HitPlane(kZero, kUp).value_or(0.f));
  };
  const Ref<QZRobot> robot = Robot("bot", false, ground({0.5f, 0.04f}), "EnemyPart");
  Spawned(robot);
  RunFrames(2);
  const Ref<HealthBar> bar = shipped->BarOf(robot);
  const Ref<SceneObject> words = Spawn(
      "{use: ui/world_text, with: {text: +30% attack, size: 90}, rect: {size: [1000, 200], pivot: [0.5, -0.3]}, "
      "components: [KeepOnScreen]}");
  const Ref<SceneObject> body = robot->ChassisInstanceTransform();
  body->SetPosition(ground({0.5f, -0.4f}));
  const auto ink = [&] {
    const Rect area = words->Get<Text>()->ShownRect();
    const Vec2 low(camera->WorldToScreen(words->PointToWorld({area.Min(), 0.f})));
    const Vec2 high(camera->WorldToScreen(words->PointToWorld({area.Max(), 0.f})));
    return Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
  };
  for (int frame = 0; frame < 4; ++frame) {
    words->SetPosition(body->Position() + Vec3(0.f, 3.f, 0.f));  // as they follow the robot
    RunFrames(1);
    ASSERT_GT(bar->object()->Get<UiGroup>()->alpha(), 0.f) << "still fading";
    EXPECT_GE(ink().y, 0.f) << "on the screen";
    EXPECT_FALSE(ink().Overlaps(bar->object()->Get<UiRect>()->ScreenBounds())) << "frame " << frame;
  }
}

TEST_F(HudTest, ABarNearTheTopOfTheScreenStaysBelowTheStripKeptClear) {
  WriteContent("templates/test/inset_bar.yaml", std::string(kBar).replace(kBar.find("filler:"), 0, "topInset: 200, "));
  const Ref<HealthBarSpawner> inset =
      Spawn("canvas: 2\ncomponents: [{HealthBarSpawner: {healthBarPrefab: test/inset_bar}}]")->Get<HealthBarSpawner>();
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<QZRobot> near = Robot("bot", false, kZero, "EnemyPart");
  const Ref<QZRobot> far = Robot("bot2", false, {0, 0, 30}, "EnemyPart");
  for (const Ref<QZRobot>& robot : {near, far}) Spawned(robot);
  RunFrames(2);
  for (const Ref<QZRobot>& robot : {near, far}) {
    const Ref<HealthBar> bar = inset->BarOf(robot);
    const float scale = bar->object()->WorldScale().y;
    const float line = Screen::Size().y - (200.f + 60.f) * scale;  // the bar's foot, at most
    if (robot == far) {
      ASSERT_GT(spawner->BarOf(robot)->object()->Position().y, line) << "the far robot stands high enough";
      EXPECT_NEAR(bar->object()->Position().y, line, 0.5f);
    } else {
      EXPECT_EQ(bar->object()->Position(), spawner->BarOf(robot)->object()->Position()) << "a bar lower down stays put";
    }
  }
}

// A number that would rise into a piece of the interface kept clear, as the score at the top, is held under it, and
// one over a robot at a side of the screen moves in to stand whole on it.
TEST_F(HudTest, DamageNumbersStandWholeOnTheScreenAndOffTheInterfaceKeptClear) {
  WriteContent("templates/test/sized_number.yaml", "rect: {size: [140, 70]}\ntext: {text: \"\", size: 50}\n");
  const auto [numbers, player, enemy] =
      NumbersScene("textPrefab: test/sized_number, textFollowSpeed: 1, flyingUpOffset: [0, 600, 0]");
  const Vec3 body = enemy->ChassisInstanceTransform()->Position();
  const Vec3 start = numbers->GetTextScreenPos(body, 0.f), end = numbers->GetTextScreenPos(body, 1.f);
  // A score across the screen, half way up the number's rise.
  const Ref<SceneObject> score = Spawn(fmt::format(
      "canvas: 3\nchildren: [{{name: Score, rect: {{anchor: bottomLeft, pivot: [0, 0], size: [{}, 60], at: [0, {}]}}, "
      "image: {{}}, components: [KeptClear]}}]",
      Screen::Size().x / numbers->object()->WorldScale().x,
      (start.y + end.y) / 2.f / numbers->object()->WorldScale().y));
  RunFrames(1);
  const Rect kept = score->FindChild("Score")->Get<UiRect>()->ScreenBounds();
  ASSERT_GT(kept.y, start.y) << "it stands above where the number pops out";
  ASSERT_LT(kept.Max().y, end.y) << "and below where it would end";
  Hit(player, enemy);
  const Ref<Text> number = numbers->Pool()[0].text;
  for (int frame = 0; frame < 50 && number->object()->IsActiveSelf(); ++frame) {
    RunFrames(1);
    EXPECT_LE(InkOf(number).Max().y, kept.y) << "frame " << frame;
  }

  // The enemy at the right edge: its number moves in.
  const Ray ray = Camera::Main()->ViewportRay({1.f, 0.3f});
  enemy->ChassisInstanceTransform()->SetPosition(ray.PointAt(ray.HitPlane(kZero, kUp).value_or(0.f)));
  RunFrames(2);
  Hit(player, enemy);
  const Ref<Text> second = numbers->Pool()[1].text;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    const Rect ink = InkOf(second);
    EXPECT_LE(ink.Max().x, Screen::Size().x) << "frame " << frame;
    EXPECT_GT(ink.Max().x, Screen::Size().x - ink.width) << "no further in than it must, frame " << frame;
  }
}

// Quick hits on a robot past the side of the screen pile their numbers at its edge. Where the interface kept clear
// leaves room there for one, the others stand beside it, never over it, and all stand whole on the screen.
TEST_F(HudTest, DamageNumbersPiledAtTheScreensEdgeStandBesideEachOther) {
  WriteContent("templates/test/sized_number.yaml", "rect: {size: [140, 70]}\ntext: {text: \"\", size: 50}\n");
  const auto [numbers, player, enemy] =
      NumbersScene("textPrefab: test/sized_number, poolAmount: 4, textFollowSpeed: 1, flyingUpOffset: [0, 0, 0]");
  const Ray ray = Camera::Main()->ViewportRay({1.2f, 0.5f});
  enemy->ChassisInstanceTransform()->SetPosition(ray.PointAt(ray.HitPlane(kZero, kUp).value_or(0.f)));
  RunFrames(2);
  const float scale = numbers->object()->WorldScale().y;
  const float hit = numbers->GetTextScreenPos(enemy->ChassisInstanceTransform()->Position(), 0.f).y / scale;
  const float height = Screen::Size().y / scale;
  // Strips at the right side above and below the hit leave an opening of 110 units: room for one number.
  const Ref<SceneObject> strips = Spawn(fmt::format(R"(
canvas: 3
rect: fill
children:
  - {{name: Above, rect: {{anchor: topRight, size: [220, {}]}}, image: {{}}, components: [KeptClear]}}
  - {{name: Below, rect: {{anchor: bottomRight, size: [220, {}]}}, image: {{}}, components: [KeptClear]}}
)",
                                                    height - hit - 55.f, hit - 55.f));
  RunFrames(1);
  const Rect above = strips->FindChild("Above")->Get<UiRect>()->ScreenBounds();
  const Rect below = strips->FindChild("Below")->Get<UiRect>()->ScreenBounds();
  ASSERT_NEAR(above.y - below.Max().y, 110.f * scale, 1.f);
  for (int i = 0; i < 4; ++i) Hit(player, enemy);
  const auto& pool = numbers->Pool();
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    int shown = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
      if (!pool[i].text->object()->IsActive()) continue;
      ++shown;
      const Rect ink = InkOf(pool[i].text);
      EXPECT_GE(ink.x, 0.f) << "frame " << frame << ", " << i;
      EXPECT_LE(ink.Max().x, Screen::Size().x) << "frame " << frame << ", " << i;
      EXPECT_FALSE(ink.Overlaps(above) || ink.Overlaps(below)) << "frame " << frame << ", " << i;
      for (size_t j = i + 1; j < pool.size(); ++j) {
        if (!pool[j].text->object()->IsActive()) continue;
        EXPECT_FALSE(ink.Overlaps(InkOf(pool[j].text))) << "frame " << frame << ", " << i << " and " << j;
      }
    }
    EXPECT_EQ(shown, 4) << "each hit keeps its number, frame " << frame;
  }
}

// A number pops in large, fades out at the end of its life, and quick hits stand apart rather than on one point.
TEST_F(HudTest, DamageNumbersPopFadeAndStandApart) {
  WriteContent("templates/test/fading_number.yaml", "text: \"\"\ngroup: {}\nchildren: [{image: {}}]\n");
  const auto [numbers, player, enemy] = NumbersScene(
      "textPrefab: test/fading_number, poolAmount: 3, popScale: 1.5, fadeFrom: 0.5, textFollowSpeed: 1, "
      "spreadSteps: [[0, 0], [-90, 40], [90, 20]]");
  for (int i = 0; i < 3; ++i) Hit(player, enemy);
  const auto& pool = numbers->Pool();
  EXPECT_FLOAT_EQ(pool[0].text->object()->LocalScale().x, 1.5f);
  RunSeconds(0.3f);
  for (size_t i = 0; i < pool.size(); ++i) {
    for (size_t j = i + 1; j < pool.size(); ++j) {
      const Vec3 gap = pool[i].text->object()->Position() - pool[j].text->object()->Position();
      EXPECT_GT(Length(Vec2(gap)), 20.f * numbers->object()->WorldScale().x) << i << " and " << j;
    }
  }
  EXPECT_FLOAT_EQ(pool[0].text->object()->LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(pool[0].text->object()->Get<UiGroup>()->alpha(), 1.f);
  RunSeconds(0.45f);
  const float fading = pool[0].text->object()->Get<UiGroup>()->alpha();
  EXPECT_GT(fading, 0.f);
  EXPECT_LT(fading, 0.8f);
}

// The rise is in canvas units: the same share of the screen in a small window as in a large one.
TEST_F(HudTest, ADamageNumberRisesTheSameShareOfTheScreenAtAnySize) {
  Spawn("tag: MainCamera\nposition: [0, 30, -20]\nrotation: [55, 0, 0]\ncomponents: [Camera]");
  const Ref<DamageTextManager> numbers =
      Spawn("canvas: 2\ncomponents: [{DamageTextManager: {textPrefab: test/number, flyingUpOffset: [0, 100, 0]}}]")
          ->Get<DamageTextManager>();
  RunFrames(1);
  const float scale = numbers->object()->WorldScale().y;
  const Vec3 start = numbers->GetTextScreenPos(kZero, 0.f);
  const Vec3 end = numbers->GetTextScreenPos(kZero, 1.f);
  EXPECT_NEAR(end.y - start.y, 100.f * scale, 0.01f);
}

}  // namespace
}  // namespace qz

#include "engine/ui/ui_group.h"
#include "game/match/hud/health/health_bar_obstacle.h"

namespace qz {
namespace {

class ObstacleBarTest : public engine::EngineTest {};

TEST_F(ObstacleBarTest, AHitShowsTheBarAndAQuietWhileHidesItAgain) {
  const Ref<HealthBarObstacle> bar = Spawn(R"(
canvas: 1
group: {alpha: 0}
components: [{HealthBarObstacle: {canvasGroupFilled: ., _filler: ./Fill}}]
children: [{name: Fill, image: {fill: Right}}]
)")
                                         ->Get<HealthBarObstacle>();
  const Ref<UiGroup> group = bar->object()->Get<UiGroup>();
  bar->SetUp(Spawn("name: Prop"));
  bar->SetFilledAmount(0.6f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  EXPECT_FLOAT_EQ(bar->object()->FindChild("Fill")->Get<Image>()->fillAmount(), 0.6f);
  RunSeconds(3.f);
  bar->SetFilledAmount(0.3f);  // another hit keeps it up for another 5 s
  RunSeconds(4.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

}  // namespace
}  // namespace qz
