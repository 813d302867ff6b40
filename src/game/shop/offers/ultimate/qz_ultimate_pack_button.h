#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class IAPProductSO;

/// The ultimate pack's button on the main screen: the time left and the discount. It shows only while the offer runs.
class QZUltimatePackButton : public Component {
 public:
  void UpdateView(Ref<IAPProductSO> product, bool isDiscount, bool isShowRemainTime);
  void UpdateTime(const std::string& time);

 private:
  ENGINE_TYPE(QZUltimatePackButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnClick();

  Ref<Button> _button;
  Ref<Text> _remainTimeText;
  Ref<SceneObject> _remainTimeGO;
  Ref<Text> _discountText;
  Ref<SceneObject> _discountGO;
};

}  // namespace qz
