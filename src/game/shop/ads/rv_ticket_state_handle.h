#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
class UiRect;
}  // namespace engine

namespace qz {

class CurrencyManager;

/// The icon of a video button: a skip-ad ticket, moved by its offset, while the player holds one to pay with; the
/// video otherwise.
class RVTicketStateHandle : public Component {
 public:
  void UpdateView();
  /// Takes `position` as the icon's resting place and shows the icon for the balance at once; for an owner that
  /// moves the icon before this starts.
  void StartFrom(Vec2 position) {
    originalAnchoredPos = position;
    UpdateView();
  }

 private:
  ENGINE_TYPE(RVTicketStateHandle, Component);
  void OnStart() override;
  void OnFrame() override { UpdateView(); }

  Ref<Image> icon;
  Ref<Sprite> videoSprite;
  Ref<Sprite> ticketSprite;
  Vec2 ticketOffset{0, 0};
  Vec2 originalAnchoredPos{0, 0};
  // Whether the player held a ticket at the store's revision `checkedAt_`, by the currencies of `checkedBy_`.
  bool hasTicket_ = false;
  uint64_t checkedAt_ = UINT64_MAX;
  Ref<CurrencyManager> checkedBy_;
  // Where the icon was last seen or put, and its object's version then: until the object moves again, or the place
  // wanted changes, its anchored position is known without reading it.
  Vec2 placedAt_{0, 0};
  uint32_t placedVersion_ = 0;
  bool placed_ = false;
};

}  // namespace qz
