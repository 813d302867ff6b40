/*
 * Shows a prompt as an instance of a content template and keeps it in `dialog_`, so that the next
 * prompt can replace it. The template's root can also close itself through `Close`.
 */
#include "engine/platform/phone/prompts.h"

#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"
#include "engine/scene/instantiate.h"

namespace engine {
namespace {

/// The root of a simulated dialog.
class SimulatedPrompt : public Component {
 public:
  void Close() { Destroy(object()); }

 private:
  ENGINE_TYPE(SimulatedPrompt, Component);
};

ENGINE_DESCRIBE(SimulatedPrompt) { ACTION(Close); }

/// Keeps at most one dialog open.
class DesktopPrompts : public Prompts {
 public:
  void Show(PhonePrompt prompt) override {
    Destroy(dialog_);
    // `RateUs` and `StoreRating` share a template.
    const char* path = prompt == PhonePrompt::PrivacySettings ? "phone/privacy" : "phone/rate_us";
    dialog_ = Instantiate(Content::Load<SceneObject>(path));
    // Raises `onShown`, once the dialog exists.
    Prompts::Show(prompt);
  }

 private:
  Ref<SceneObject> dialog_;
};

}  // namespace

std::unique_ptr<Prompts> MakeDesktopPrompts() { return std::make_unique<DesktopPrompts>(); }

}  // namespace engine
