#pragma once

#include "engine/core/math/ease.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/list_variable.h"

namespace engine {
class TextField;
}

namespace qz {

class PersonalInfo;
class PPrefStringVariable;

/// The name field of the settings: capitals only, at most 13 letters, and no name that another contestant has.
class PlayerNameInput : public Component {
 public:
  static constexpr int k_CharacterLimit = 13;
  /// Leaderboard rows cut longer names to this and add "...".
  static constexpr int k_LeaderboardCharacterTruncate = 10;

  Ref<SceneObject> Error() const { return errorText; }
  void OnEndEdit(std::string name);

 private:
  ENGINE_TYPE(PlayerNameInput, Component);
  void OnStart() override;

  Ref<ListVariable<std::shared_ptr<PersonalInfo>>> playerDatabase;
  Ref<PPrefStringVariable> playerName;
  Ref<SceneObject> errorText;  ///< Says the name is taken.
  engine::Ease ease = engine::Ease::OutBack;
  Ref<TextField> field;
};

}  // namespace qz
