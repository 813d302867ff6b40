/*
 * Translates the play mode to a stored integer and back. SetGameMode stores first and then goes
 * through GetSaveMode, so setting and loading share one path that updates the run-time value and
 * raises the change event.
 */
#include "game/home/mode_variable.h"

#include "engine/render/texture/sprite.h"

namespace qz {

ENGINE_DESCRIBE(ModeVariable) { FIELD(SpriteMode); }

Mode ModeVariable::FromStored(int stored) {
  switch (stored) {
    case 2:
      return Mode::Boss;
    case 1:
      return Mode::Battle;
    default:
      return Mode::Normal;
  }
}

Mode ModeVariable::value() const { return hasKey() ? FromStored(Preferences::GetInt(key())) : m_InitialValue; }

void ModeVariable::Store(const Mode& mode) {
  const int stored = static_cast<int>(mode);
  // A mode numbered outside 0 to 2 is stored as 99, which FromStored reads back as Normal.
  Preferences::SetInt(key(), stored >= 0 && stored <= 2 ? stored : 99);
}

void ModeVariable::SetGameMode(Mode mode) {
  Store(mode);
  GetSaveMode();
}

Mode ModeVariable::GetSaveMode() {
  if (!hasKey()) Preferences::SetInt(key(), 0);
  const Mode mode = FromStored(Preferences::GetInt(key()));
  const Mode old = m_RuntimeValue;
  // Replaced before the event, so a listener that reads the run-time value sees the new mode.
  m_RuntimeValue = mode;
  if (old != mode) NotifyValueChanged({old, mode});
  return mode;
}

Ref<Sprite> ModeVariable::CurrentSpriteMode() const {
  const auto it = SpriteMode.find(value());
  return it == SpriteMode.end() ? nullptr : it->second;
}

}  // namespace qz
