#pragma once

#include <deque>

#include "game/foundation/singleton.h"
#include "game/framework/haptics/haptic_types.h"
#include "game/packs/cards/duplicate_gacha_cards_group.h"
#include "game/packs/model/gacha_pack.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Image;
class SoundClip;
class SoundSource;
class Text;
class UiGroup;
class ParticleEffect;
}  // namespace engine

namespace qz {

class GachaCardUI;

/// The pack opening: one overlay, kept across scenes, that hears `OnUnpackStart`. It grants everything at once, so
/// that leaving in the middle loses nothing, and then shows it: each box drops in and bursts open on a tap, its cards
/// flip one by one on taps, and a summary closes. Skip jumps to the summary. Requests that come while it shows wait
/// their turn, and each ends with `OnUnpackDone` on a later frame.
///
/// What a request has still to show is kept in the preferences from the commit that grants it until its show ends. A
/// run that ends in the middle (killed, or quit) shows those cards on the main screen of the next, after its loading,
/// as the rest of the box's opening: nothing is granted again, and no `OnUnpackStart` or `OnUnpackDone` is raised.
class OpenPackAnimationSM : public Singleton<OpenPackAnimationSM> {
 public:
  /// What one box, or the loose cards of a request, shows.
  struct Stage {
    Ref<GachaPack> pack;  ///< None for loose cards.
    DuplicateGachaCardsGroups groups;
  };
  /// One `OnUnpackStart`, granted when it came.
  struct Request {
    std::vector<Stage> stages;
    GachaCardList madeCards;  ///< Cards drawn from its packs, destroyed once it is shown.
    GachaCardList givenCards;
    bool offerBonusCard = false;  ///< A video on its best part card adds more of it.
    int keptAs = -1;              ///< Its entry among those kept unshown.
    bool resumed = false;         ///< Granted by an earlier run: its boxes are open already.
  };

  /// A card of a request as it is kept: an authored card itself, or what a made one stands for.
  struct KeptCard {
    Ref<GachaCard> card;
    Ref<ItemSO> item;  ///< The part, skin or skill of a made card.
    std::optional<CurrencyType> currency;
    float amount = 0;
    int count = 0;
    DrawCardGroupType groupType = DrawCardGroupType::Duplicate;
    int cardsBefore = 0;
    ENGINE_RECORD(KeptCard);
  };
  struct KeptStage {
    Ref<GachaPack> pack;
    std::vector<KeptCard> cards;
    ENGINE_RECORD(KeptStage);
  };
  struct KeptRequest {
    int id = 0;
    std::vector<KeptStage> stages;
    ENGINE_RECORD(KeptRequest);
  };
  static constexpr std::string_view kUnshownKey = "PackOpening_Unshown";

  bool IsOpening() const { return showing_; }
  int pendingRequests() const { return static_cast<int>(queue_.size()); }

  /// A tap anywhere during an opening.
  Event<> OnMouseClicked;
  Event<> OnSkipButtonClicked;

  void Tap();
  void Skip();
  /// Closes the summary.
  void Collect();

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(OpenPackAnimationSM, Singleton<OpenPackAnimationSM>);
  void OnUnpackStart(const EventParams& parameters);
  Routine Run();
  Routine ShowStage(Stage stage, int stageIndex, int stageCount);
  Routine ShowBox(Ref<GachaPack> pack, int cardCount);
  Routine ShowCard(DuplicateGachaCardsGroup group, int left, bool offerBonus);
  Routine ShowSummary(std::vector<Stage> stages);
  Routine WaitForTap(float earliest, std::string hintTerm);
  void Play(Ref<SoundClip> clip, float volume = 1.f);
  void Burst(Ref<ParticleEffect> effect);
  void Buzz(HapticTypes type);
  void ClearSummary();
  void OnBonusGranted(const RewardGrantedEventData& data);
  /// Keeps the request among those still to be shown, in the preferences.
  void Keep(Request& request);
  /// Drops the request's entry once it has been shown.
  void Forget(const Request& request);
  void StoreKept();
  /// Reads what an earlier run granted and did not show; a record that cannot be read is dropped with a warning.
  void LoadKept();
  Routine ResumeOnMainScreen();

  // The overlay's pieces.
  Ref<SceneObject> screen;
  Ref<Text> titleText;
  Ref<Text> hintText;
  Ref<Button> skipButton;
  Ref<SceneObject> box;
  Ref<Image> boxImage;
  Ref<Text> boxCounter;
  Ref<SceneObject> rays;
  Ref<Image> flash;
  Ref<GachaCardUI> card;
  Ref<SceneObject> cardBack;
  Ref<SceneObject> summary;
  Ref<SceneObject> summaryGrid;
  Ref<SceneObject> summaryCellTemplate;  ///< Holds a card view.
  Ref<Button> collectButton;
  Ref<RVButtonBehavior> bonusButton;
  Ref<ParticleEffect> openBurst;
  Ref<ParticleEffect> confetti;
  Ref<ParticleEffect> legendaryGlow;
  Ref<SoundSource> sounds;
  Ref<SoundClip> dropSound, shakeSound, openSound, flipSound, flipEpicSound, flipLegendarySound, newCardSound,
      summarySound;
  std::string tapToOpenTerm = "Packs_TapToOpen";
  std::string tapToContinueTerm = "Packs_TapToContinue";
  std::string cardsLeftTerm = "Packs_CardsLeft";
  std::string summaryTitleTerm = "Packs_YouGot";

  std::optional<Vec2> fullCellSize_, fullSpacing_;
  std::optional<DuplicateGachaCardsGroup> bonusTarget_;  ///< The card on show that a video can add to.
  int bonusAdded_ = 0;
  int bonusStage_ = -1, bonusGroupIndex_ = -1, currentStage_ = -1;
  std::deque<Request> queue_;
  std::vector<KeptRequest> kept_;
  int nextKeptId_ = 0;
  bool showing_ = false;
  bool tapped_ = false;
  bool skipped_ = false;
  bool collected_ = false;
};

}  // namespace qz
