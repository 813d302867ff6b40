#pragma once

#include "engine/ui/ui_rect.h"
#include "game/foundation/singleton.h"
#include "game/framework/messages/notice_fade_text.h"

namespace qz {

/// Shows short notices that rise and fade, such as the one that no video is ready.
class ToastUI : public Singleton<ToastUI> {
 public:
  /// At the default position; under the container when `parent` is none.
  static Ref<NoticeFadeText> Show(std::string message, Ref<SceneObject> parent = nullptr);
  static Ref<NoticeFadeText> Show(std::string message, Vec2 anchoredPos, Ref<SceneObject> parent = nullptr);

  void OnShowAdNotAvailableNotice();

 private:
  ENGINE_TYPE(ToastUI, Singleton<ToastUI>);
  void OnStart() override;
  void OnDestroy() override;

  Vec2 m_DefaultPosition;  ///< Anchored position.
  Ref<NoticeFadeText> m_NoticeTextPrefab;
  Ref<UiRect> m_Container;
};

}  // namespace qz
