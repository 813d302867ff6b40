/*
 * Runs value tweens for showing and hiding, wrapped in start and end events. Each operation calls
 * Told() first, then raises its start, then touches the animation; the immediate ones raise the
 * end before returning, the others from the animation's callback.
 */
#include "game/framework/visibility/animations/vorovi_visibility.h"

#include "game/framework/motion/vorovi.h"

namespace qz {

ENGINE_DESCRIBE(VORoviVisibility) {
  FIELD(m_ShowByDefault);
  REQUIRED(m_ShowAnim);
  FIELD(m_HideAnim);
}

void VORoviVisibility::Show() {
  Told();
  onStartShow.Invoke();
  m_ShowAnim->Play([self = Ref(this)] {
    if (self) self->onEndShow.Invoke();
  });
}

void VORoviVisibility::Hide() {
  Told();
  onStartHide.Invoke();
  auto done = [self = Ref(this)] {
    if (self) self->onEndHide.Invoke();
  };
  // With no hide animation, the same `done` callback ends the backward run of the show animation,
  // so listeners cannot tell the two apart.
  m_HideAnim ? m_HideAnim->Play(done) : m_ShowAnim->InversePlay(done);
}

void VORoviVisibility::ShowImmediately() {
  Told();
  onStartShow.Invoke();
  m_ShowAnim->SetToEnd();
  onEndShow.Invoke();
}

void VORoviVisibility::HideImmediately() {
  Told();
  onStartHide.Invoke();
  m_HideAnim ? m_HideAnim->SetToEnd() : m_ShowAnim->SetToStart();
  onEndHide.Invoke();
}

}  // namespace qz
