/*
 * Lets the player change their name in a text field on the same object and refuses the name of
 * anyone else in the database. A refused name brings up the error text and puts the stored one
 * back.
 */
#include "game/progression/identity/widgets/player_name_input.h"

#include "engine/text/text_field.h"
#include "engine/tween/tween.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/identity/personal_info.h"

namespace qz {

ENGINE_DESCRIBE(PlayerNameInput) {
  REQUIRED(playerDatabase);
  REQUIRED(playerName);
  REQUIRED(errorText);
  FIELD(ease);
  ACTION(OnEndEdit);
}

void PlayerNameInput::OnStart() {
  errorText->SetLocalScale(Vec3(0.f));
  field = object()->Get<TextField>();
  field->SetCharacterLimit(k_CharacterLimit);
  field->SetText(playerName->value());
  field->SetUpperCase(true);
  field->onEndEdit.Add(this, &PlayerNameInput::OnEndEdit);
}

void PlayerNameInput::OnEndEdit(std::string name) {
  const bool taken = std::ranges::any_of(playerDatabase->value(), [&](const std::shared_ptr<PersonalInfo>& someone) {
    // The player's own entry is skipped, so confirming an unchanged name is not refused on its
    // account.
    return someone && !someone->isLocal() && someone->name() == name;
  });
  // Stops the delayed shrinking of an earlier refusal, which would otherwise hide the new message
  // too soon.
  tween::Kill(errorText);
  if (taken) {
    tween::ShakePosition(errorText, 0.5f, {.strength = Vec3(1.f), .vibrato = 10, .randomness = 90.f, .fadeOut = true});
    tween::Scale(errorText, 1.f, 0.5f).Ease(ease);
    // Starts counting along with the growth: full size at 0.5 seconds, shrinking from 2, gone at
    // 2.5.
    tween::Scale(errorText, 0.f, 0.5f).Delay(2.f);
    field->SetTextSilently(playerName->value());
    return;
  }
  tween::Scale(errorText, 0.f, 0.5f);
  playerName->SetValue(std::move(name));
}

}  // namespace qz
