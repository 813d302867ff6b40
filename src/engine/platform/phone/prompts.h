#pragma once

#include <memory>

#include "engine/core/objects/event.h"
#include "engine/core/reflection/enum.h"

namespace engine {

/// What the player said to personalised advertising.
ENGINE_ENUM(AdConsent,
            UA,   // Under age: never asked.
            NPA,  // Only advertising that is not personalised.
            PA,   // Personalised advertising.
            NE,   // Not asked where the player lives.
            UNKNOWN);

ENGINE_ENUM(PhonePrompt,
            RateUs,       // The store's own "enjoying the game?" dialog.
            StoreRating,  // The game's page in the store.
            PrivacySettings);

/// The dialogs that a phone's store and advertising kit lay over the game. This base shows nothing.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual void Show(PhonePrompt prompt) { onShown.Raise(prompt); }

  AdConsent consent = AdConsent::NE;
  Event<PhonePrompt> onShown;
};

/// Shows each prompt as a popup that says it is simulated: the templates under content/templates/phone.
std::unique_ptr<Prompts> MakeDesktopPrompts();

}  // namespace engine
