#include "game/foundation/foundation_test.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/haptics/haptic_response.h"

namespace qz {
namespace {

/// Writes down what reaches the vibration layer.
struct RecordingService : HapticServiceImpl {
  bool IsHapticsSupported() override { return true; }
  void PlayTransientHaptic(float, float, Component&) override { trace += "pulse "; }
  void PlayFlashHaptic(HapticTypes type) override {
    trace += fmt::format("flash{} ", HapticPackageVers4Impl::MapToPresetType(type));
  }
  void PlayContinuousHaptic(float, float, float duration, HapticTypes, Component&) override {
    trace += fmt::format("buzz{} ", duration);
  }
  void UpdateContinuousHaptic(float, float) override {}
  void StopContinuousHaptic() override { trace += "stop "; }
  void StopAllHaptics() override {}
  void SetHapticsActive(bool active) override { trace += active ? "on " : "off "; }
  void Initialize() override { trace += "init "; }
  void Reinitialize() override { trace += "reinit "; }
  void Release() override { trace += "release "; }

  std::string trace;
};

/// A trigger that a test pulls.
class TestTrigger : public Component, public IHapticNotifier {
 public:
  Event<>& onBeginHaptic() override { return begin; }
  Event<>& onStopHaptic() override { return stop; }
  Event<> begin, stop;

 private:
  ENGINE_TYPE(TestTrigger, Component);
};
ENGINE_DESCRIBE(TestTrigger) {}

class HapticsTest : public FoundationTest {
 protected:
  Ref<HapticManager> SpawnManager() {
    const auto object = Spawn("active: false\nuse: framework/haptic_manager");
    const auto manager = object->Get<HapticManager>();
    manager->SetHapticService(service);
    object->SetActive(true);
    return manager;
  }
  std::string Take() { return std::exchange(service->trace, ""); }

  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
};

TEST_F(HapticsTest, TheSettingAndReleaseGateTheService) {
  const auto manager = SpawnManager();
  EXPECT_EQ(Take(), "init on ");
  manager->PlayFlashHaptic(HapticTypes::None);
  manager->PlayFlashHaptic(HapticTypes::HeavyImpact);
  EXPECT_EQ(Take(), "flash-1 flash6 ");
  const auto setting = Content::Load<PPrefBoolVariable>("haptics/vibration_on");
  setting->SetValue(false);
  EXPECT_EQ(Take(), "off ");
  EXPECT_EQ(Preferences::GetInt("Haptic_On", 7), 0);

  manager->Release();
  manager->Release();
  setting->SetValue(true);
  manager->PlayTransientHaptic(1.f, 1.f);
  EXPECT_FALSE(manager->IsHapticsSupported());
  EXPECT_EQ(Take(), "release ");
  manager->Reinitialize();
  manager->Reinitialize();
  manager->PlayTransientHaptic(1.f, 1.f);
  EXPECT_EQ(Take(), "reinit pulse ");
}

TEST_F(HapticsTest, AResponsePlaysNoMoreOftenThanItsFrequency) {
  SpawnManager();
  const auto object = Spawn(R"(
components:
  - TestTrigger
  - HapticResponse: {m_IsContinuousHaptic: false, m_HapticUpdateMode: Discrete, m_HapticNotifierMono: .:TestTrigger})");
  const auto trigger = object->Get<TestTrigger>();
  RunFrames();
  Take();
  for (int i = 0; i < 6; ++i) {  // Every 0.1 s: plays at 0 and 0.3 s only.
    trigger->begin.Raise();
    RunSeconds(0.1f);
  }
  EXPECT_EQ(Take(), "flash5 flash5 ");
}

TEST_F(HapticsTest, AContinuousResponseRepeatsUntilTheStopSignal) {
  SpawnManager();
  const auto object = Spawn(R"(
components:
  - TestTrigger
  - HapticResponse: {m_HapticFrequency: 0.2, m_HapticNotifierMono: .:TestTrigger})");
  const auto trigger = object->Get<TestTrigger>();
  RunFrames();
  Take();
  trigger->begin.Raise();
  RunSeconds(0.5f);
  trigger->stop.Raise();
  RunSeconds(0.5f);
  EXPECT_EQ(Take(), "buzz0.2 buzz0.2 buzz0.2 stop ");
  object->Get<HapticResponse>()->SetEnabled(false);
  trigger->begin.Raise();
  EXPECT_EQ(Take(), "");
}

}  // namespace
}  // namespace qz
