#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/core/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/team/bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {
namespace {

constexpr float kStep = 0.25f;
constexpr float kStuckLimit = 10.f;    ///< Seconds a robot may stand still without hurting anyone.
constexpr float kOutsideLimit = 10.f;  ///< Seconds a robot may spend beyond the walls or under the floor.
constexpr float kHalfWidth = 18.6f, kHalfLength = 26.6f;  // To the walls' middle lines.

/// Seconds of game time each match lasts: a duel's minute in the unit tests, longer through
/// `QUAZRIG_STAGE_MATCH_SECONDS` (bench/stage_matches).
float MatchSeconds() {
  const char* seconds = std::getenv("QUAZRIG_STAGE_MATCH_SECONDS");
  return seconds ? std::stof(seconds) : 60.f;
}

struct Stage {
  const char* path;
  bool team;
};

void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.path; }

std::string NameOf(const testing::TestParamInfo<Stage>& info) {
  std::string name = info.param.path;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

/// The computer robots of a match on a shipped stage, placed as the spawner places them, brought back after dying by
/// the match's revive: four against four with the team driver on a battle stage, one against one with the duel driver
/// on a duel stage.
class StageMatch : public RobotTest, public testing::WithParamInterface<Stage> {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    // The stage has a floor of its own and nothing beyond its walls: a robot thrown over one falls, as in the game.
    for (const Ref<BoxCollider>& floor : FindAllInScenes<BoxCollider>()) {
      if (floor->size().x >= 200.f) DestroyNow(floor->object());
    }
    WriteContent("data/test/stage_match.yaml",
                 "assets: {s1: {is: PlayerInfoVariable}, s2: {is: PlayerInfoVariable}, s3: {is: PlayerInfoVariable},"
                 " s4: {is: PlayerInfoVariable}, s5: {is: PlayerInfoVariable}, s6: {is: PlayerInfoVariable},"
                 " s7: {is: PlayerInfoVariable}, s8: {is: PlayerInfoVariable}}");
    Spawn("use: weapons/bullet_pool");
    Spawn("{use: match/team_revive, with: {delay: 3}}");
  }

  Ref<QZRobot> Bot(int seat, int team, const Ref<SceneObject>& spawn, bool duel) {
    const Ref<SceneObject> object = Spawn("use: robots/bot");
    object->SetPose(spawn->Position() + Vec3(0, 0.5f, 0), spawn->Rotation());
    object->SetLayer(LayerOf(team == 1 ? "PlayerPart" : "EnemyPart"));
    const Ref<PlayerInfoVariable> info = Content::Load<PlayerInfoVariable>(fmt::format("test/stage_match/s{}", seat));
    info->SetValue(std::make_shared<QZBotInfo>(std::make_shared<TestPersonalInfo>(fmt::format("s{}", seat), false),
                                               Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats"),
                                               Content::Load<QZ_AIProfile>("ai/profiles/medium")));
    const Ref<QZRobot> robot = object->Get<QZRobot>();
    robot->SetTeamId(team);
    robot->SetInfo(info);
    robot->BuildRobot(true);
    // A duel is driven by the duel driver, even on a stage with a map.
    if (duel && robot->BotController()) robot->BotController()->SetEnabled(false);
    return robot;
  }
};

TEST_P(StageMatch, BotsFightKillAndAreNeverStuckOrOutsideTheArena) {
  Random() = RandomSource(7);
  const Ref<SceneObject> stage = Spawn(fmt::format("use: {}", GetParam().path));
  const auto& spawns = stage->Get<QZFightingStage>()->GetContestantSpawnPoints();
  const bool team = GetParam().team;
  std::vector<Ref<QZRobot>> robots;
  if (team) {
    ASSERT_EQ(spawns.size(), 8u);
    for (int i = 0; i < 8; ++i) robots.push_back(Bot(i + 1, i < 4 ? 1 : 2, spawns[i], false));
  } else {
    ASSERT_EQ(spawns.size(), 4u);
    robots.push_back(Bot(1, 1, spawns[0], true));
    robots.push_back(Bot(2, 0, spawns[2], true));
  }
  RunFrames(2);
  StartLevel();

  struct Watch {
    Vec3 anchor;
    float since = 0.f;  ///< Since it last moved a unit, hurt someone or came back.
    float outsideSince = -1.f;
    bool dead = false;
    float health = 0.f;
  };
  std::vector<Watch> watches(robots.size());
  for (size_t i = 0; i < robots.size(); ++i) {
    watches[i].anchor = robots[i]->GetTargetPoint();
    watches[i].health = robots[i]->Health();
  }
  int kills = 0, deaths = 0;
  float longestStuck = 0.f, longestOutside = 0.f;
  std::string stuckName;
  const float seconds = MatchSeconds();
  for (float t = kStep; t <= seconds; t += kStep) {
    RunSeconds(kStep);
    for (size_t i = 0; i < robots.size(); ++i) {
      const Ref<QZRobot>& robot = robots[i];
      Watch& watch = watches[i];
      if (robot->Health() < watch.health) {
        // Whoever hurt it is busy, not stuck.
        for (size_t j = 0; j < robots.size(); ++j) {
          if (robots[j] == robot->LastRobotCauseDamageToMe()) watches[j].since = t;
        }
      }
      watch.health = robot->Health();
      if (robot->IsDead() != watch.dead) {
        watch.dead = robot->IsDead();
        if (watch.dead) {
          ++deaths;
          const Ref<QZRobot> killer = robot->LastRobotCauseDamageToMe();
          if (killer && killer != robot && killer->TeamId() != robot->TeamId()) ++kills;
        }
        watch.anchor = robot->GetTargetPoint();
        watch.since = t;
        watch.outsideSince = -1.f;
      }
      if (watch.dead) continue;
      const Vec3 at = robot->GetTargetPoint();
      if (Length(at - watch.anchor) > 1.f) {
        watch.anchor = at;
        watch.since = std::max(watch.since, t - kStep);
      }
      if (t - watch.since > longestStuck) {
        longestStuck = t - watch.since;
        stuckName = fmt::format("{} near ({:.1f}, {:.1f}, {:.1f})", robot->object()->name(), at.x, at.y, at.z);
      }
      const bool outside = std::abs(at.x) > kHalfWidth || std::abs(at.z) > kHalfLength || at.y < -1.f;
      if (!outside) {
        watch.outsideSince = -1.f;
      } else if (watch.outsideSince < 0.f) {
        watch.outsideSince = t;
      } else {
        longestOutside = std::max(longestOutside, t - watch.outsideSince);
      }
    }
  }
  fmt::print("{}: {:.0f} s, kills {}, deaths {}, longest still {:.2f} s ({}), longest outside {:.2f} s\n",
             GetParam().path, seconds, kills, deaths, longestStuck, stuckName, longestOutside);
  EXPECT_GT(kills, 0);
  EXPECT_LT(longestStuck, kStuckLimit) << stuckName;
  EXPECT_LT(longestOutside, kOutsideLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageMatch,
    testing::Values(Stage{"stages/scrapyard", true}, Stage{"stages/desert", true}, Stage{"stages/ice", true},
                    Stage{"stages/foundry", true}, Stage{"stages/harbour", true}, Stage{"stages/neon_roof", true},
                    Stage{"stages/scrapyard_stacks", true}, Stage{"stages/desert_ruins", true},
                    Stage{"stages/ice_glacier", true}, Stage{"stages/foundry_crucible", true},
                    Stage{"stages/harbour_docks", true}, Stage{"stages/neon_roof_skyline", true},
                    Stage{"stages/duel/scrapyard", false}, Stage{"stages/duel/desert", false},
                    Stage{"stages/duel/ice", false}, Stage{"stages/duel/foundry", false},
                    Stage{"stages/duel/harbour", false}, Stage{"stages/duel/neon_roof", false},
                    Stage{"stages/duel/scrapyard_lanes", false}, Stage{"stages/duel/desert_dunes", false},
                    Stage{"stages/duel/ice_rink", false}, Stage{"stages/duel/foundry_springs", false},
                    Stage{"stages/duel/harbour_mudflats", false}, Stage{"stages/duel/neon_roof_speedway", false}),
    NameOf);

}  // namespace
}  // namespace qz
