#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Renderer;
}

namespace qz {

/// A pyramid that rises into view when the match starts.
class EgyptPyramidHandle : public Component {
 public:
  void OnMatchStarted();

 private:
  ENGINE_TYPE(EgyptPyramidHandle, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<Renderer> m_PyramidRenderer;
};

}  // namespace qz
