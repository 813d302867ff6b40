#include "game/match/hud/health/health_bar.h"

#include "engine/core/time.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/match/hud/health/health_bar_spawner.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(HealthBar) {
  ORDER(-1);  // Follows its robot before the spawner lifts the bars clear of each other.
  FIELD(speed);
  FIELD(fadeSeconds);
  FIELD(filler);
  FIELD(offset);
  FIELD(topInset);
  FIELD(localPlayerHealthColor);
  FIELD(localTeamPlayerHealthColor);
  FIELD(opponentPlayerHealthColor);
  FIELD(playerName);
  FIELD(playerFlagIcon);
  FIELD(layoutRoot);
  FIELD(m_CirclePlayer);
  FIELD(m_ColorSpriteCircle);
  FIELD(m_HealthValueText);
  FIELD(m_CellHealths);
}

void HealthBar::OnCreate() { mainCam = MainCameraFindCache::Get(); }

void HealthBar::SetCompetitor(Ref<qz::Competitor> value) {
  competitor = value;
  Setup();
}

void HealthBar::TurnOffFlag() {
  if (playerFlagIcon) playerFlagIcon->object()->SetActive(false);
}

void HealthBar::Setup() {
  if (!competitor) return;
  const auto info = competitor->PersonalInfo();
  teamColor = LayerName(competitor->object()->layer()).find("Player") != std::string::npos ? localTeamPlayerHealthColor
                                                                                           : opponentPlayerHealthColor;
  if (info && info->isLocal()) teamColor = localPlayerHealthColor;

  for (const Ref<Image>& cell : m_CellHealths) cell->SetColor(teamColor);
  if (m_HealthValueText) {
    m_HealthValueText->SetText(fmt::format("{}", ExtensionMethods::RoundToInt(competitor->Health())));
  }
  if (filler) filler->SetFillAmount(competitor->MaxHealth() > 0.f ? competitor->HealthPercentage() : 0.f);
  if (playerName) {
    playerName->SetText(info ? info->name() : std::string());
    playerName->SetColor(teamColor);
  }
  if (playerFlagIcon && info) playerFlagIcon->SetSprite(info->nationalFlag());
  Start(FreezeLayout());

  // Each setup replaces the binding of the one before, so a rebuilt robot tells its bar once.
  if (boundCompetitor) boundCompetitor->OnHealthChanged.Remove(this, &HealthBar::HandleHealthChanged);
  competitor->OnHealthChanged.Add(this, &HealthBar::HandleHealthChanged);
  boundCompetitor = competitor;
  onSetupCompleted.Raise();

  const Ref<QZRobot> robot = competitor.As<QZRobot>();
  if (robot && m_CirclePlayer && robot->ChassisInstance() && robot->ChassisInstance()->CarPhysics()) {
    for (const Ref<SpriteRenderer>& sprite : m_ColorSpriteCircle) sprite->color = teamColor;
    m_CirclePlayer->SetParent(robot->ChassisInstance()->CarPhysics()->object());
    m_CirclePlayer->SetLocalPosition({0.f, 0.1f, 0.f});
    m_CirclePlayer->SetLocalScale(Vec3(3.7f));
    m_CirclePlayer->SetActive(!competitor->IsDead());
  }
}

Routine HealthBar::FreezeLayout() {
  if (layoutRoot) layoutRoot->SetActive(true);
  co_await Seconds(0.1f);
  // The layout is computed once; afterwards only numbers change.
  if (layoutRoot) {
    for (const Ref<LayoutGroup>& group : layoutRoot->GetAll<LayoutGroup>()) group->SetEnabled(false);
  }
}

void HealthBar::HandleHealthChanged(const qz::Competitor::HealthChangedEventData& data) {
  if (m_HealthValueText)
    m_HealthValueText->SetText(fmt::format("{}", ExtensionMethods::RoundToInt(data.CurrentHealth)));
  if (filler) filler->SetFillAmount(data.MaxHealth > 0.f ? data.CurrentHealth / data.MaxHealth : 0.f);
  if (m_CirclePlayer) m_CirclePlayer->SetActive(data.CurrentHealth > 0.f);
  if (data.CurrentHealth > 0.f) return;
  if (m_HealthValueText) m_HealthValueText->SetText("0");
  if (Spawner) Spawner->RemoveHealthBar(this);
  if (boundCompetitor) boundCompetitor->OnHealthChanged.Remove(this, &HealthBar::HandleHealthChanged);
  boundCompetitor = nullptr;
  // The ring rides on the robot's body; it goes with the bar.
  if (m_CirclePlayer && m_CirclePlayer->Parent() != object()) Destroy(m_CirclePlayer, 2.f);
  object()->SetActive(false);
  Destroy(object(), 2.f);
}

void HealthBar::OnLateFrame() { Follow(); }

void HealthBar::Follow() {
  // Once a frame: a bar made during the frame may come to its own late work after the spawner placed the others.
  if (followedFrame == Time::FrameCount()) return;
  followedFrame = Time::FrameCount();
  if (!mainCam) mainCam = MainCameraFindCache::Get();
  // A bar whose robot has gone, or whose robot stands behind the camera, would hang where it was last put, or where
  // the projection flips it: it shows nothing until its robot is in front of the camera again.
  const Vec3 viewport =
      robotTransform && mainCam ? mainCam->WorldToViewport(robotTransform->Position() + offset) : kZero;
  const bool inView = viewport.z > 0.f;
  const bool wasShown = shown && hasTracked;
  shown = inView;
  if (!inView) {
    ShowAs(0.f);
    return;
  }
  const Vec3 target = viewport * Vec3(mainCam->PixelSize(), 1.f);
  // The bar shows while it would reach onto the screen over its robot, between its sides and above its bottom; above
  // its top it stays, below the strip kept clear there. The spawner slides it in to stand whole on the screen. As its
  // robot leaves, the bar fades out where it stands, and it fades in as the robot comes back.
  const Rect reach = Footprint();
  const float left = target.x + reach.x, top = target.y + reach.y + reach.height;
  const bool onScreen = left + reach.width > 0.f && left < mainCam->PixelSize().x && top > 0.f;
  const float seen = onScreen ? 1.f : 0.f;
  ShowAs(wasShown && fadeSeconds > 0.f ? MoveTowards(visibility, seen, Time::Delta() / fadeSeconds) : seen);
  if (!hasTracked) tracked = object()->Position();
  hasTracked = true;
  tracked = Lerp(tracked, Vec3(target.x, target.y, tracked.z), speed);
  // One that shows is placed once, by the spawner as it lifts it, when the spawner's turn is still to come.
  if (!(IsTracking() && Spawner && Spawner->StacksLater())) Place();
}

// A robot near the screen's top edge keeps its bar below the score and the clock, where it can be read; the lift moves
// it from there.
void HealthBar::Place() {
  const float highest = HighestFoot();
  Vec3 position = tracked;
  position.x += slide.x + aside;
  position.y = std::min(std::min(position.y, highest) + slide.y + lift, highest);
  object()->SetPosition(position);
}

// Both are asked for several times a frame, by the bar, its spawner and the damage numbers; neither changes within a
// frame, so each is worked out once a frame.
float HealthBar::HighestFoot() const {
  if (topInset <= 0.f) return kInfinity;
  if (highestFrame == Time::FrameCount()) return highest;
  const Ref<UiRect> rect = object()->Get<UiRect>();
  const float height = rect ? rect->size().y : 0.f;
  highest = Screen::Size().y - (topInset + height) * object()->WorldScale().y;
  highestFrame = Time::FrameCount();
  return highest;
}

Rect HealthBar::Footprint() const {
  if (footprintFrame == Time::FrameCount()) return footprint;
  footprintFrame = Time::FrameCount();
  const Ref<UiRect> rect = object()->Get<UiRect>();
  if (!rect) return footprint = {};
  const Vec3 scale = object()->WorldScale();
  const Rect own = rect->LocalRect();
  float width = own.width;
  // A long name reaches past the ends of the bar.
  if (playerName && playerName->object()->IsActive()) width = std::max(width, playerName->ShownRect().width);
  return footprint = {(own.Center().x - width / 2.f) * scale.x, own.y * scale.y, width * scale.x, own.height * scale.y};
}

void HealthBar::ShowAs(float alpha) {
  if (visibility == alpha) return;
  visibility = alpha;
  const Ref<UiGroup> group = object()->GetOrAdd<UiGroup>();
  group->SetBlocks(false);
  group->SetAlpha(alpha);
}

void HealthBar::SetLift(float pixels, float sideways, Vec2 fromEdge) {
  lift = pixels;
  aside = sideways;
  slide = fromEdge;
  if (hasTracked) Place();
}

}  // namespace qz
