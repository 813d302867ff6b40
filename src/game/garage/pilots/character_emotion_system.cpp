/*
 * Adds up the damage each robot takes and, when one takes a set share of its health within a short
 * window, shows the two pilots' faces reacting. OnRobotDamaged keeps the sums and starts the
 * EmotionCharacter routine, which asks CharacterRoomPVP for each pilot's view, turns on the view
 * cameras, plays the emotions and hides it all again. m_IsPlayingEmotion stays set through the
 * show and its cool-down, which holds back the next show.
 */
#include "game/garage/pilots/character_emotion_system.h"

#include "engine/core/math/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/texture/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/pilots/character_room_pvp.h"
#include "game/garage/pilots/character_so.h"
#include "game/garage/pilots/character_system.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/identity/player_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

// The REQUIRED fields are used below without a null check. The FIELD ones may be empty, so code
// that touches them has to test them first.
ENGINE_DESCRIBE(CharacterEmotionSystem) {
  REQUIRED(m_PlayerScreen);
  REQUIRED(m_OpponentScreen);
  FIELD(m_PlayerRectEmoji);
  FIELD(m_OpponentRectEmoji);
  FIELD(m_PlayerImageEmoji);
  FIELD(m_OpponentImageEmoji);
  REQUIRED(m_EmotionScreenCanvasGroup);
  REQUIRED(m_CharacterEmotionConfigs);
  FIELD(m_CharacterRoomPVP);
}

namespace {

// A missing robot, or one without personal info, counts as not local.
bool IsLocal(const Ref<QZRobot>& robot) {
  const auto info = robot ? robot->PersonalInfo() : nullptr;
  return info && info->isLocal();
}

template <class T>
T Pick(const std::vector<T>& choices, T otherwise) {
  // An empty list in the configs falls back to the caller's default; it also keeps the index below
  // from being drawn out of an empty range.
  if (choices.empty()) return otherwise;
  return choices[VisualRandom().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void CharacterEmotionSystem::OnCreate() {
  // A tracker for each robot of the largest fight, so that the first hit on one does not grow the list.
  m_DamageTrackers.reserve(kRobotsTracked);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotDamaged, this, &CharacterEmotionSystem::OnRobotDamaged);
  m_EmotionScreenCanvasGroup->SetAlpha(0.f);
  m_EmotionScreenCanvasGroup->SetBlocks(false);
  for (const Ref<SceneObject>& badge : {m_PlayerRectEmoji, m_OpponentRectEmoji}) {
    if (badge) badge->SetLocalScale(Vec3(0.f));
  }
}

void CharacterEmotionSystem::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotDamaged, this);
}

// Finds the robot's tracker or adds one that starts now. The reference points into the vector, so
// use it before another robot is added: growth past the reserved capacity would move the entries.
CharacterEmotionSystem::DamageTracker& CharacterEmotionSystem::TrackerOf(const Ref<QZRobot>& robot) {
  for (auto& [known, tracker] : m_DamageTrackers) {
    if (known == robot) return tracker;
  }
  return m_DamageTrackers.emplace_back(robot, DamageTracker{0.f, Time::Now()}).second;
}

void CharacterEmotionSystem::OnRobotDamaged(const EventParams& parameters) {
  const Ref<QZRobot> damaged = parameters.Find<QZRobot>(0);
  const Ref<QZPart> part = parameters.Find<QZPart>(3);
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZRobot> attacker = chassis ? chassis->Robot() : nullptr;
  // Damage that cannot be traced through a part and its chassis to an attacking robot is left out
  // of the sum.
  if (!damaged || !attacker) return;
  DamageTracker& tracker = TrackerOf(damaged);
  // The window starts at the first hit counted and does not slide. The first hit after it runs out
  // clears the old sum and opens a new window, in which that same hit is counted.
  if (Time::Now() - tracker.StartTime > m_CharacterEmotionConfigs->DamageTrackerTime) tracker = {0.f, Time::Now()};
  tracker.TotalDamage += static_cast<float>(parameters.GetNumber(1));
  // DamagePercentage is on a scale of 0 to 100. With a MaxHealth of 1000 and a percentage of 20
  // the threshold is 200: a hit of 150 returns here, and a further 60 in the same window makes 210
  // and goes on.
  if (tracker.TotalDamage < damaged->MaxHealth() * m_CharacterEmotionConfigs->DamagePercentage / 100.f) return;
  // The sum is spent even if the next line then shows nothing, so a beating during a running show
  // is not saved up for later.
  tracker = {0.f, Time::Now()};
  // With the match screen hidden (a wreck waiting to respawn, the end of the match) there is nowhere to show faces.
  if (m_IsPlayingEmotion || !object()->IsActive()) return;
  m_EmotionCharacterCR = Start(EmotionCharacter(damaged, attacker));
}

namespace {

/// The screen's size in the pixels of the screen it is drawn on, as laid out, whatever it is scaled by for a moment.
Vec2 ShownPixels(const TextureImage& screen) {
  const Ref<UiRect> rect = screen.object()->Get<UiRect>();
  const Ref<Canvas> canvas = screen.object()->GetInParents<Canvas>();
  // A zero size makes FitTexture return early, which leaves the view's texture at the size it had.
  return rect && canvas ? rect->size() * canvas->ScaleFactor() : Vec2(0.f);
}

}  // namespace

Ref<CharacterInfo> CharacterEmotionSystem::ViewOf(const Ref<QZRobot>& robot) const {
  if (!m_CharacterRoomPVP || !robot || !robot->PlayerInfoVariable()) return nullptr;
  return m_CharacterRoomPVP->ViewOf(robot->PlayerInfoVariable()->value());
}

void CharacterEmotionSystem::ShowScreens(bool shown, const Ref<CharacterInfo>& playerView,
                                         const Ref<CharacterInfo>& opponentView) {
  m_EmotionScreenCanvasGroup->SetAlpha(shown ? 1.f : 0.f);
  for (const auto& [view, screen] :
       {std::pair(playerView, m_PlayerScreen), std::pair(opponentView, m_OpponentScreen)}) {
    if (!view || !view->RenderCamera()) continue;
    // Fitting can replace the view's texture, so it comes before the camera is turned on and
    // before the caller hands the texture to the screen.
    if (shown) view->FitTexture(ShownPixels(*screen));
    view->RenderCamera()->SetEnabled(shown);
  }
}

Routine CharacterEmotionSystem::EmotionCharacter(Ref<QZRobot> damaged, Ref<QZRobot> attacker) {
  const bool playerDamaged = IsLocal(damaged);
  // Leaves before m_IsPlayingEmotion is set, so a fight between two other robots does not use up
  // the cool-down.
  if (!playerDamaged && !IsLocal(attacker)) co_return;
  if (!m_CharacterRoomPVP) m_CharacterRoomPVP = FindInScenes<CharacterRoomPVP>();
  m_IsPlayingEmotion = true;
  const Ref<CharacterInfo> damagedView = ViewOf(damaged);
  const Ref<CharacterInfo> attackerView = ViewOf(attacker);
  // Damaged and attacker are re-sorted into player and opponent, because the screens belong to
  // sides and the emotions to roles.
  const Ref<CharacterInfo> playerView = playerDamaged ? damagedView : attackerView;
  const Ref<CharacterInfo> opponentView = playerDamaged ? attackerView : damagedView;
  const Ref<CharacterSystem> damagedPilot = damagedView ? damagedView->GetCharacterSystem() : nullptr;
  const Ref<CharacterSystem> attackerPilot = attackerView ? attackerView->GetCharacterSystem() : nullptr;

  // Has to run before the textures are read below: a texture fetched earlier might be one that
  // FitTexture has since destroyed.
  ShowScreens(true, playerView, opponentView);
  if (const Ref<SceneObject> frame = m_OpponentScreen->object()->Parent()) frame->SetActive(opponentView != nullptr);
  m_PlayerScreen->SetTexture(playerView ? playerView->RenderTexture() : Ref<RenderTexture>());
  m_OpponentScreen->SetTexture(opponentView ? opponentView->RenderTexture() : Ref<RenderTexture>());

  const auto feel = [](const Ref<CharacterSystem>& pilot, const Ref<CharacterInfo>& view, CharacterEmotions emotion,
                       CharacterState state, const Ref<Image>& badge) {
    if (!pilot) return;
    pilot->SetCurrentState(CharacterState::Control);
    pilot->SetEmotion(emotion);
    pilot->SetCurrentState(state);
    const Ref<CharacterSO> character = view ? view->GetCharacterSO() : nullptr;
    if (!badge || !character) return;
    const auto sprite = character->EmojiSpites.find(emotion);
    // The badge shows only if the character has a sprite for this emotion. A pilot that is missing
    // returns earlier and leaves its badge as it was.
    badge->object()->SetActive(sprite != character->EmojiSpites.end() && sprite->second);
    if (sprite != character->EmojiSpites.end()) badge->SetSprite(sprite->second);
  };
  const auto& configs = *m_CharacterEmotionConfigs;
  // Draws 0 or 1, so the beaten pilot is angry or panicking with equal chance.
  const CharacterState hurt = VisualRandom().Range(0, 2) == 0 ? CharacterState::Angry : CharacterState::Panic;
  feel(damagedPilot, damagedView, Pick(configs.DamagedRobotEmotions, CharacterEmotions::Anger), hurt,
       playerDamaged ? m_PlayerImageEmoji : m_OpponentImageEmoji);
  feel(attackerPilot, attackerView, Pick(configs.AttackerRobotEmotions, CharacterEmotions::Happiness),
       CharacterState::Excited, playerDamaged ? m_OpponentImageEmoji : m_PlayerImageEmoji);

  for (const Ref<SceneObject>& badge : {m_PlayerRectEmoji, m_OpponentRectEmoji}) {
    if (!badge) continue;
    badge->SetLocalScale(Vec3(0.f));
    tween::Scale(badge, 1.f, 0.5f).Ease(Ease::InOutBack).OnComplete(this, [badge] {
      // Half a second has passed since the tween began, so the badge is tested again before it is
      // shaken.
      if (!badge) return;
      tween::ShakeRotation(badge, 1.f, {.strength = Vec3(0.f, 0.f, 30.f), .vibrato = 10, .randomness = 90.f})
          .Ease(Ease::Linear);
    });
  }
  // The badges grow for the first half second and start shaking after it. At 1 s the faces relax
  // and the badges begin to shrink, so the second half of the shake overlaps the shrinking.
  co_await Seconds(1.f);
  for (const Ref<CharacterSystem>& pilot : {damagedPilot, attackerPilot}) {
    if (pilot) pilot->SetEmotion(CharacterEmotions::None);
  }
  for (const Ref<SceneObject>& badge : {m_PlayerRectEmoji, m_OpponentRectEmoji}) {
    if (badge) tween::Scale(badge, 0.f, 0.5f).Ease(Ease::InBack);
  }
  // Matches the 0.5 s shrink, so the screens go dark only once the badges are gone.
  co_await Seconds(0.5f);
  ShowScreens(false, playerView, opponentView);
  // The flag is held through the cool-down too: with CoolDownNextEmotion at 3, a new show can
  // start 1 + 0.5 + 3 = 4.5 s after this one began.
  co_await Seconds(configs.CoolDownNextEmotion);
  m_IsPlayingEmotion = false;
}

}  // namespace qz
