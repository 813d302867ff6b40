/*
 * Flies pooled currency icons between two points of the interface in one of three styles.
 * CreateEmission only builds an emission; the caller adds its listeners and delays and then starts
 * it once. Begin stores the emission in `flights`, which keeps it alive, and makes two markers
 * that turn the given positions into anchored coordinates. Icons then come from TakeIcon, move by
 * tween or by a per-frame loop, and end in Land, which returns them to the shared pool. The last
 * landing runs Finish, which removes the markers and drops the emission from `flights`.
 */
#include "game/economy/display/currency_icons_emitter.h"

#include "engine/core/math/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_so.h"
#include "game/economy/display/currency_emitter_config_so.h"

namespace qz {

namespace {

// Pooled icons wait far above the screen.
constexpr Vec3 kParked{0.f, 100000.f, 0.f};

Vec2 UnitDisc() { return VisualRandom().InsideUnitCircle(); }

}  // namespace

ENGINE_DESCRIBE(CurrencyIconsEmitter) {
  REQUIRED(currencyIconPrefab);
  REQUIRED(baseSrcDes);
  REQUIRED(currencySODictionary);
  FIELD(poolPrewarmAmount);
  REQUIRED(currencyEmitterConfigSO);
}

void CurrencyIconsEmitter::OnCreate() {
  // The icons are created under this object, so the pool's destroyer checks each reference before
  // it destroys the icon behind it.
  imagePooling = std::make_unique<ObjectPooling<Ref<UiRect>>>([this] { return MakeIcon(); },
                                                              [](Ref<UiRect> icon) {
                                                                if (icon) DestroyNow(icon->object());
                                                              });
  imagePooling->SetPregenerateOffset(poolPrewarmAmount);
}

void CurrencyIconsEmitter::OnDestroy() {
  // Lets go of the emissions before the pool their icons came from. A caller may still hold one,
  // which is why Land returns early once the emitter is gone.
  flights.clear();
  if (imagePooling) imagePooling->DestroyPool();
}

Ref<UiRect> CurrencyIconsEmitter::MakeIcon() {
  const Ref<Image> image = Instantiate(currencyIconPrefab, object());
  image->object()->SetActive(false);
  image->object()->SetPosition(kParked);
  return UiRect::Of(image->object());
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(
    CurrencyType currencyType, Vec3 from, Vec3 to, int iconAmount, float emitDuration, float moveDuration,
    float startRadius, float endRadius) {
  return std::make_shared<Emission>(this, currencyType, from, to, iconAmount, emitDuration, moveDuration, startRadius,
                                    endRadius);
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType currencyType,
                                                                                     Vec3 from, Vec3 to,
                                                                                     int iconAmount) {
  const auto& config = *currencyEmitterConfigSO;
  return CreateEmission(currencyType, from, to, iconAmount, config.emitDuration, config.moveDuration,
                        config.startRadius, config.endRadius);
}

// The type of the last argument picks the meaning: `5` is five icons, while `5.f` is a currency
// amount that the curve turns into a number of icons. A double fits neither overload better and
// does not compile.
std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(CurrencyType currencyType,
                                                                                     Vec3 from, Vec3 to,
                                                                                     float currencyAmount) {
  return CreateEmission(currencyType, from, to, currencyEmitterConfigSO->IconAmountOf(currencyType, currencyAmount));
}

ENGINE_DESCRIBE(CurrencyIconsEmitter::Emission) {}

CurrencyIconsEmitter::Emission::Emission(Ref<CurrencyIconsEmitter> emitter, CurrencyType currencyType, Vec3 from,
                                         Vec3 to, int amount, float emitDuration, float moveDuration, float startRadius,
                                         float endRadius)
    : currencyIconsEmitter(emitter),
      currencyType(currencyType),
      from(from),
      to(to),
      amount_(amount),
      emitDuration(emitDuration),
      moveDuration(moveDuration),
      startRadius(startRadius),
      endRadius(endRadius) {}

// A listener must not add another to the list being raised, because push_back may move the
// vector's storage during this loop.
void CurrencyIconsEmitter::Emission::RaiseAll(const std::vector<std::function<void()>>& actions) {
  for (const auto& action : actions) action();
}

// The emission must be owned by a shared_ptr, or shared_from_this throws. With fewer than one
// icon, completion is raised within this very call, without markers or an entry in `flights`, so
// listeners have to be added before the start.
bool CurrencyIconsEmitter::Emission::Begin() {
  if (started) throw std::logic_error("An emission is started once");
  started = true;
  if (amount_ < 1) {
    RaiseAll(allMoveComplete);
    return false;
  }
  currencyIconsEmitter->flights.push_back(shared_from_this());
  // A marker is set by its position and later read by its anchoredPosition(), the coordinates in
  // which the icons move.
  const auto marker = [&](Vec3 at) {
    const Ref<UiRect> made = Instantiate(currencyIconsEmitter->baseSrcDes, currencyIconsEmitter->object());
    made->object()->SetPosition(at);
    return made;
  };
  source = marker(from);
  destination = marker(to);
  return true;
}

Ref<UiRect> CurrencyIconsEmitter::Emission::TakeIcon() {
  const Ref<UiRect> icon = currencyIconsEmitter->imagePooling->Get();
  // Emissions share the pool, so a reused icon may still show another currency's sprite. The scale
  // is reset for the same reason; RadiateEmit sets its own afterwards.
  const Ref<CurrencySO> currency = currencyIconsEmitter->currencySODictionary->Get(currencyType);
  if (currency) icon->Get<Image>()->SetSprite(currency->emittedIcon);
  icon->object()->SetLocalScale(kOne);
  return icon;
}

// A random point in the disc of `radius` about `around`; a radius of 0 gives `around` itself.
Vec2 CurrencyIconsEmitter::Emission::Scatter(Vec2 around, float radius) const { return around + radius * UnitDisc(); }

// The icon is already visible during `delay`, resting where the caller placed it.
void CurrencyIconsEmitter::Emission::FlyToDestination(Ref<UiRect> icon, float delay, Ease ease) {
  icon->object()->SetActive(true);
  const Vec2 end = Scatter(destination->anchoredPosition(), endRadius);
  tween::MoveAnchored(icon, end, moveDuration).Delay(delay).Unscaled().Ease(ease).OnComplete(this, [this, icon] {
    Land(icon);
  });
}

void CurrencyIconsEmitter::Emission::Land(Ref<UiRect> icon) {
  if (!currencyIconsEmitter) return;
  icon->object()->SetActive(false);
  // The icon is back in the pool before the listeners run, so an emission started by a listener
  // can take it again. `landed_` grows after them: with 3 icons, the listeners of the third
  // landing still read 2, then the count reaches 3 and Finish runs.
  currencyIconsEmitter->imagePooling->Add(icon);
  RaiseAll(eachMoveComplete);
  if (++landed_ == amount_) Finish();
}

void CurrencyIconsEmitter::Emission::Finish() {
  if (source) DestroyNow(source->object());
  if (destination) DestroyNow(destination->object());
  RaiseAll(allMoveComplete);
  // Last: this may be what kept the emission alive.
  std::erase_if(currencyIconsEmitter->flights, [this](const auto& each) { return each.get() == this; });
}

// Queues the bursts of all icons in one call, so the eachMoveStart listeners have all run before
// it returns, ahead of the delays.
void CurrencyIconsEmitter::Emission::RadiateEmit() {
  if (!Begin()) return;
  const auto& config = *currencyIconsEmitter->currencyEmitterConfigSO;
  for (int i = 0; i < amount_; ++i) {
    // Spreads the icons evenly from 0 to 1. With 5 icons, i = 1 gives f = 0.25, so a startRadius
    // of 100 gives a radius of 32.5, and a delay range of 0 to 0.3 gives 0.075 s. The max() keeps
    // a single icon from dividing 0 by 0; it gets f = 0.
    const float f = Clamp01(static_cast<float>(i) / static_cast<float>(std::max(amount_ - 1, 1)));
    const float radius = Lerp(0.1f * startRadius, startRadius, f);
    const float delay = Lerp(config.radiateDelayRange.x, config.radiateDelayRange.y, f);
    RaiseAll(eachMoveStart);
    const Ref<UiRect> icon = TakeIcon();
    icon->object()->SetActive(true);
    icon->SetAnchoredPosition(source->anchoredPosition());
    // Only the direction is random, since the radius is fixed by `f`. A point too near the centre
    // has no usable direction, and that icon stays at the source.
    Vec2 direction = UnitDisc();
    direction = Length(direction) > 0.00001f ? Normalized(direction) : Vec2(0.f);
    const Vec2 burst = source->anchoredPosition() + radius * direction;
    icon->object()->SetLocalScale({config.initScale, config.initScale, 1.f});
    tween::Scale(icon->object(), kOne, config.radiateDuration).Delay(delay).Unscaled().Ease(Ease::InCubic);
    tween::MoveAnchored(icon, burst, config.radiateDuration)
        .Delay(delay)
        .Unscaled()
        .Ease(Ease::OutCubic)
        .OnComplete(this, [this, icon, configRef = currencyIconsEmitter->currencyEmitterConfigSO] {
          // Drawn when this icon's burst ends, so icons set off at different times. A range of 0
          // to 0.3 and a delayToMove of 0.3 give a pause of 0.3 to 0.6 s.
          const float pause =
              VisualRandom().Range(configRef->moveDelayRange.x, configRef->moveDelayRange.y) + configRef->delayToMove;
          FlyToDestination(icon, pause, Ease::InBack);
        });
  }
}

void CurrencyIconsEmitter::Emission::Emit() {
  if (Begin()) currencyIconsEmitter->Start(SequentialFlight());
}

Routine CurrencyIconsEmitter::Emission::SequentialFlight() {
  // Held in the coroutine frame, so the emission outlives its entry in `flights` for as long as
  // this routine exists.
  const std::shared_ptr<Emission> self = shared_from_this();
  // Begin has ruled out an amount below 1. The first icon does not wait: 4 icons over 1 s appear
  // at 0, 0.25, 0.5 and 0.75 s.
  const float interval = emitDuration / static_cast<float>(amount_);
  for (int spawned = 0; spawned < amount_; ++spawned) {
    if (spawned > 0) co_await RealSeconds(interval);
    RaiseAll(eachMoveStart);
    const Ref<UiRect> icon = TakeIcon();
    const Vec2 start = Scatter(source->anchoredPosition(), startRadius);
    // The zero vector means that no spawn position was set, so the exact origin cannot serve as
    // one.
    if (spawnPos == Vec3(0.f)) {
      icon->SetAnchoredPosition(start);
      FlyToDestination(icon, startDelay, Ease::OutQuad);
    } else {
      icon->SetAnchoredPosition(Vec2(spawnPos));
      icon->object()->SetActive(true);
      tween::MoveAnchored(icon, start, spawnToFromPosDuration).OnComplete(this, [this, icon] {
        FlyToDestination(icon, startDelay, Ease::OutQuad);
      });
    }
  }
}

void CurrencyIconsEmitter::Emission::BurstEmit() {
  if (Begin()) currencyIconsEmitter->Start(BurstFlight());
}

// Moves the icons itself, frame by frame, instead of with one tween each, so they travel on one
// shared `t` and land in the same frame.
Routine CurrencyIconsEmitter::Emission::BurstFlight() {
  const std::shared_ptr<Emission> self = shared_from_this();
  const bool hasSpawn = spawnPos != Vec3(0.f);
  std::vector<BurstData> icons;
  for (int i = 0; i < amount_; ++i) {
    const Ref<UiRect> icon = TakeIcon();
    const Vec2 start = Scatter(source->anchoredPosition(), startRadius);
    icon->SetAnchoredPosition(hasSpawn ? Vec2(spawnPos) : start);
    icon->object()->SetActive(true);
    icons.push_back({icon, start});
  }
  // A duration of 0 skips this leg and the division by it; the flight below starts from
  // FromPosition either way.
  if (hasSpawn && spawnToFromPosDuration > 0.f) {
    for (float t = 0.f; t <= 1.f; co_await NextFrame()) {
      t += Time::Delta() / spawnToFromPosDuration;
      for (const BurstData& each : icons) {
        each.IconInstance->SetAnchoredPosition(Lerp(Vec2(spawnPos), each.FromPosition, std::min(t, 1.f)));
      }
    }
  }
  co_await Seconds(startDelay);
  // `t` may overshoot 1, and min() then puts the icons exactly at the end: steps of 0.4 are drawn
  // at 0.4, 0.8 and 1. The wait after the last step leaves them there for a frame before they
  // land.
  for (float t = 0.f; t <= 1.f; co_await NextFrame()) {
    t += Time::Delta() / moveDuration;
    for (const BurstData& each : icons) {
      const Vec2 end = Scatter(destination->anchoredPosition(), endRadius);
      each.IconInstance->SetAnchoredPosition(Lerp(each.FromPosition, end, std::min(t, 1.f)));
    }
  }
  // The last landing erases the emission from `flights`; `self` keeps it valid until the routine
  // returns.
  for (const BurstData& each : icons) Land(each.IconInstance);
}

}  // namespace qz
