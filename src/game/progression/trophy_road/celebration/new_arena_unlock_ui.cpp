/*
 * Celebrates a newly opened arena through events that pass between the overlay and its animated
 * badge. StartUnlockNewArena makes PlayAnimationBadge fill in the arena's pictures, colours and
 * texts, bring up the overlay and trigger the badge animator. Cues in that animation call
 * QZBadgeHandle, which raises further events, and the overlay answers them with its text
 * animation, pattern, flash and closing. The two classes hold no reference to one another, so the
 * event codes are their whole contract. Hide also puts back the medal text's placeholder, which
 * the next PlayAnimationBadge needs.
 */
#include "game/progression/trophy_road/celebration/new_arena_unlock_ui.h"

#include "engine/animation/animator.h"
#include "engine/content/asset.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture/render_texture.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/texture_image.h"
#include "engine/ui/graphics/ui_material.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/framework/view/confetti_particle_ui.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/items/modules/presentation_modules.h"
#include "game/items/requirements.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/progression/progression_events.h"

namespace qz {

ENGINE_DESCRIBE(QZNewArenaUnlockUI) {
  REQUIRED(cameraView);
  FIELD(badgeCamera);
  FIELD(badgeView);
  FIELD(viewUIAnimator);
  REQUIRED(badgeAnimator);
  REQUIRED(patternImg);
  REQUIRED(lightImageEffect);
  FIELD(m_BGImg);
  FIELD(badgeMeshRenderer);
  REQUIRED(arenaIndexText);
  REQUIRED(nameArenaText);
  REQUIRED(trophyText);
  REQUIRED(infoCanvasGroupVisibility);
  REQUIRED(partternCanvasGroupVisibility);
  REQUIRED(mainCanvasGroupVisibility);
  ACTION(Show);
  ACTION(Hide);
}

void QZNewArenaUnlockUI::OnCreateInstance() {
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::StartUnlockNewArena, this,
                                   &QZNewArenaUnlockUI::PlayAnimationBadge);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::OpenArenaUnlock, this, &QZNewArenaUnlockUI::Show);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::CloseArenaUnlock, this, &QZNewArenaUnlockUI::Hide);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::ShowTextAnimation, this, &QZNewArenaUnlockUI::ShowTextAnimation);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::ShowParttern, this, &QZNewArenaUnlockUI::ShowParttern);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::HideParttern, this, &QZNewArenaUnlockUI::HideParttern);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::StartBadgeAnimation, this,
                                   &QZNewArenaUnlockUI::StartUnlockArenaAnimation);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::EndUnBadgeAnimation, this,
                                   &QZNewArenaUnlockUI::EndUnlockArenaAnimation);
  GameEventHandler::AddActionEvent(ArenaUnlockEvent::ShowLightEffect, this, &QZNewArenaUnlockUI::ShowLightEffect);
  // Camera and view must share one texture, so it is created only when both are assigned.
  if (badgeCamera && badgeView) {
    badgeTexture = RenderTexture::Create(512, 512);
    badgeCamera->target = badgeTexture;
    badgeView->SetTexture(badgeTexture);
  }
  cameraView->SetActive(false);
  lightImageEffect->object()->SetActive(false);
  // The text animator stays off until the ShowTextAnimation cue enables it.
  if (viewUIAnimator) viewUIAnimator->SetEnabled(false);
}

void QZNewArenaUnlockUI::OnDestroy() {
  // Handlers are removed by code and object, so this list has to name the same nine codes that
  // OnCreateInstance registers. A code missing here would leave its handler registered after the
  // overlay is gone.
  for (const auto code :
       {ArenaUnlockEvent::StartUnlockNewArena, ArenaUnlockEvent::OpenArenaUnlock, ArenaUnlockEvent::CloseArenaUnlock,
        ArenaUnlockEvent::ShowTextAnimation, ArenaUnlockEvent::ShowParttern, ArenaUnlockEvent::HideParttern,
        ArenaUnlockEvent::StartBadgeAnimation, ArenaUnlockEvent::EndUnBadgeAnimation,
        ArenaUnlockEvent::ShowLightEffect}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  // The overlay created these two assets itself, by CloneAsset and RenderTexture::Create, so it
  // also has to destroy them.
  DestroyAsset(ownBackground);
  DestroyAsset(badgeTexture);
  Base::OnDestroy();
}

void QZNewArenaUnlockUI::PlayAnimationBadge(const EventParams& parameters) {
  // Either parameter may be missing: the pattern then keeps its present sprite, and the arena of
  // the previous call is used again. Without any arena so far, nothing is shown.
  if (const auto pattern = parameters.Find<Sprite>(0)) patternImg->SetSprite(pattern);
  if (const auto arena = parameters.Find<PvPArenaSO>(1)) arenaSO = arena;
  if (!arenaSO) return;
  const auto playable = arenaSO.As<QZPvPArenaSO>();
  if (playable) SetUpColorBG(playable);
  // The index counts from 0 and the label from 1 with at least two digits: index 0 gives "ARENA
  // 01", index 11 gives "ARENA 12".
  arenaIndexText->SetText(fmt::format("ARENA {:02}", arenaSO->index() + 1));
  if (arenaSO->GetModule<NameItemModule>()) nameArenaText->SetText(arenaSO->GetDisplayName());
  // An arena without a medal requirement shows 0.
  float required = 0;
  if (const auto medals = arenaSO->GetUnlockRequirement<Requirement_Currency>(
          [](const Requirement_Currency& need) { return need.currencyType == CurrencyType::Medal; })) {
    required = medals->requiredAmountOfCurrency;
  }
  // The shown text doubles as its own template. Replacing the 7 characters of "{value}" uses the
  // placeholder up, so a second call without Hide in between would keep the first arena's amount.
  std::string requirement = trophyText->text();
  if (const size_t at = requirement.find("{value}"); at != std::string::npos) {
    requirement.replace(at, 7, fmt::format("{}", required));
  }
  trophyText->SetText(requirement);
  // EndUnlockArenaAnimation switched these texts off at the end of the previous celebration.
  for (const auto& text : {arenaIndexText, nameArenaText, trophyText}) text->object()->SetActive(true);
  if (badgeMeshRenderer && playable && playable->LogoArena())
    badgeMeshRenderer->SetSharedMaterial(playable->LogoArena());
  Show();
  badgeAnimator->SetTrigger("BadgeAnimation");
}

void QZNewArenaUnlockUI::SetUpColorBG(Ref<PvPArenaSO> arena) {
  const auto playable = arena.As<QZPvPArenaSO>();
  if (!playable || !m_BGImg || !m_BGImg->material()) return;
  // The colours go into a private copy, because writing to the authored material would recolour
  // everything else that uses it. The copy is made once, and later arenas recolour the same one.
  if (!ownBackground) {
    ownBackground = CloneAsset(m_BGImg->material());
    m_BGImg->SetMaterial(ownBackground);
  }
  m_BGImg->material()->insideColor = playable->InsideColor();
  m_BGImg->material()->outsideColor = playable->OutsideColor();
}

// The pattern is left out here, since it has its own cues in ShowParttern and HideParttern.
void QZNewArenaUnlockUI::Show() {
  cameraView->SetActive(true);
  infoCanvasGroupVisibility->Show();
  mainCanvasGroupVisibility->Show();
}

void QZNewArenaUnlockUI::ShowTextAnimation() {
  if (!viewUIAnimator) return;
  viewUIAnimator->SetEnabled(true);
  viewUIAnimator->SetTrigger("PlayShowTextAnimation");
}

void QZNewArenaUnlockUI::ShowParttern() { partternCanvasGroupVisibility->Show(); }

void QZNewArenaUnlockUI::HideParttern() { partternCanvasGroupVisibility->Hide(); }

void QZNewArenaUnlockUI::ShowLightEffect() {
  const Ref<Image> light = lightImageEffect;
  light->object()->SetActive(true);
  // Scale and alpha are set before the tween too, so a flash that starts while an earlier one is
  // still running begins at full strength.
  light->object()->SetLocalScale(Vec3(1));
  light->SetAlpha(1);
  // The steps run one after the other: growing to 2.5 times the size takes 0.2 s and fading out
  // 0.5 s, so the light is switched off after 0.7 s and is back at its starting look for the next
  // flash.
  tween::Sequence(light->object())
      .Append(tween::Scale(light->object(), 2.5f, 0.2f))
      .Append(tween::Fade(light, 0.f, 0.5f))
      .OnComplete(this, [light] {
        light->object()->SetActive(false);
        light->object()->SetLocalScale(Vec3(1));
        light->SetAlpha(1);
      });
}

void QZNewArenaUnlockUI::StartUnlockArenaAnimation() {
  infoCanvasGroupVisibility->Show();
  // The flag rises with this cue and not in PlayAnimationBadge. Until the cue arrives,
  // IsRunningAnimator keeps its earlier value unless a caller sets it through
  // SetIsRunningAnimator.
  isRunningAnimator = true;
}

// Ends the wait of those who poll IsRunningAnimator, but leaves the overlay up; taking it down is
// left to Hide.
void QZNewArenaUnlockUI::EndUnlockArenaAnimation() {
  for (const auto& text : {arenaIndexText, nameArenaText, trophyText}) text->object()->SetActive(false);
  isRunningAnimator = false;
}

void QZNewArenaUnlockUI::Hide() {
  cameraView->SetActive(false);
  // Brings "{value}" back for the next arena's amount.
  trophyText->SetText(DEFAULT_TEXT_MEDAL);
  infoCanvasGroupVisibility->Hide();
  mainCanvasGroupVisibility->Hide();
}

ENGINE_DESCRIBE(QZBadgeHandle) {
  ACTION(HideEvent);
  ACTION(ShowTextAnimation);
  ACTION(StartUnlockArenaAnimation);
  ACTION(EndUnlockArenaAnimation);
  ACTION(Callconfetti);
  ACTION(ShowPartternArena);
  ACTION(HidePartternArena);
  ACTION(ShowLightEffect);
  ACTION(EnableSoundBadge);
}

void QZBadgeHandle::HideEvent() { GameEventHandler::Invoke(ArenaUnlockEvent::CloseArenaUnlock); }
void QZBadgeHandle::ShowTextAnimation() { GameEventHandler::Invoke(ArenaUnlockEvent::ShowTextAnimation); }
void QZBadgeHandle::StartUnlockArenaAnimation() { GameEventHandler::Invoke(ArenaUnlockEvent::StartBadgeAnimation); }
void QZBadgeHandle::EndUnlockArenaAnimation() { GameEventHandler::Invoke(ArenaUnlockEvent::EndUnBadgeAnimation); }
void QZBadgeHandle::ShowPartternArena() { GameEventHandler::Invoke(ArenaUnlockEvent::ShowParttern); }
void QZBadgeHandle::HidePartternArena() { GameEventHandler::Invoke(ArenaUnlockEvent::HideParttern); }
void QZBadgeHandle::ShowLightEffect() { GameEventHandler::Invoke(ArenaUnlockEvent::ShowLightEffect); }

void QZBadgeHandle::Callconfetti() {
  // Confetti and sound go straight to their singletons instead of through an event. Where one has
  // no instance, that effect is skipped and the celebration goes on.
  if (const auto confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
}

void QZBadgeHandle::EnableSoundBadge() {
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(QZSFX::UIUnlockArena, 1.f);
}

}  // namespace qz
