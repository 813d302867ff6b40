/*
 * Keeps idle gear cards for reuse, so that a list rebuild mostly moves existing cards around. Load
 * tops the idle cards up to the default capacity, a few per frame, and reports progress through
 * the task it returns. Get hands out a card that is still inactive, which the taker fills in and
 * activates; Release resets it and takes it back.
 */
#include "game/garage/gear_list/gear_button_pool.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_group.h"
#include "game/garage/cards/gear_button.h"

namespace qz {

ENGINE_DESCRIBE(GearButtonPool) {
  FIELD(m_DefaultCapacity);
  REQUIRED(m_GearButtonPrefab);
  REQUIRED(m_Container);
}

/// The pool's fill, which the loading screen waits for.
class PoolFillTask final : public IAsyncTask {
 public:
  explicit PoolFillTask(int total) : total(total) {}
  bool isCompleted() const override { return made >= total; }
  float percentageComplete() const override { return total > 0 ? std::min(1.f, float(made) / float(total)) : 1.f; }
  void Made() {
    // Raised once, on reaching the total; with a total of 0 it is not raised, and the task counts
    // as completed from the start.
    if (++made == total) completed.Raise();
  }

 private:
  Event<>& completedEvent() override { return completed; }
  int total, made = 0;
  Event<> completed;
};

namespace {
constexpr int kCardsPerFrame = 6;  // Enough to be ready before the loading screen closes, without a long frame.
}

std::shared_ptr<IAsyncTask> GearButtonPool::Load() {
  // With a capacity of 30 and 10 idle cards, 20 are made, over four frames: 6, 6, 6 and 2.
  const int total = std::max(0, m_DefaultCapacity - IdleCount());
  auto task = std::make_shared<PoolFillTask>(total);
  if (total > 0) Start(Fill(task));
  return task;
}

Routine GearButtonPool::Fill(std::shared_ptr<PoolFillTask> task) {
  while (!task->isCompleted()) {
    for (int i = 0; i < kCardsPerFrame && !task->isCompleted(); ++i) {
      if (const auto card = Make()) Release(card);
      // Counted even when no card could be made, or the loop and the loading task would not end.
      task->Made();
    }
    co_await NextFrame();
  }
}

Ref<GearButton> GearButtonPool::Make() {
  if (!m_GearButtonPrefab) return nullptr;
  return Instantiate(m_GearButtonPrefab, m_Container);
}

Ref<GearButton> GearButtonPool::Get() {
  const auto pool = Instance();
  if (!pool) return nullptr;
  Ref<GearButton> card;
  // Empty references among the idle cards are dropped on the way.
  while (!card && !pool->idle.empty()) {
    card = pool->idle.back();
    pool->idle.pop_back();
  }
  if (!card) card = pool->Make();
  if (card) card->CanvasGroup()->SetAlpha(1.f);
  return card;
}

void GearButtonPool::Release(Ref<GearButton> card) {
  const auto pool = Instance();
  if (!card || !pool) return;
  // A card listed twice would be handed out to two takers.
  if (std::ranges::find(pool->idle, card) != pool->idle.end()) throw std::logic_error("The card is already idle");
  card->object()->SetParent(pool->m_Container, Keep::LocalPose);
  card->object()->SetLocalPosition(Vec3(0));
  card->CanvasGroup()->SetAlpha(0.f);
  if (const auto button = card->GetButton()) {
    button->SetInteractable(true);
    button->onClick.Clear();
  }
  if (const auto layout = card->LayoutElement()) layout->SetIgnored(false);
  if (card->IsSelected()) card->DeSelect();
  card->object()->SetActive(false);
  pool->idle.push_back(card);
}

}  // namespace qz
