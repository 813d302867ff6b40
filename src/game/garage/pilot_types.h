#pragma once

#include "engine/core/reflection/enum.h"

namespace qz {

/// A pilot's animation state.
ENGINE_ENUM(CharacterState, Idle, Control, ReadyFight, Panic, Excited, Angry, Victory, Defeat);

/// A pilot's expression.
ENGINE_ENUM(CharacterEmotions, None, Anger, Sadness, Happiness, Surprise, Blink);

}  // namespace qz
