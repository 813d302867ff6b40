#pragma once

#include "engine/content/action_list.h"
#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace qz {

class BCFTUESO;
class ItemManagerSO;
class PPrefBoolVariable;

/// One tab of the build screen: which family of parts the gear list shows and the preview robot highlights, with
/// badges for new and upgradable parts.
class GearTabButton : public Component {
 public:
  /// -1 for a tab without parts; a body tab whose first item is a pre-built body reports `PrebuiltBody`.
  virtual QZPartSlot PartSlot() const;
  virtual QZPartType PartType() const;
  virtual Ref<qz::ItemManagerSO> ItemManagerSO() const { return itemManagerSO; }
  Ref<Button> GetButton() const { return button; }

  /// Applies the lessons' restrictions of the tabs; runs on every tab change.
  virtual void HandleOnCharacterOpen();
  virtual bool HasAnyNewItem() const;
  virtual bool HasAnyUpgradableItem() const;
  virtual void UpdateView();
  virtual void Select();
  virtual void Deselect();

  ActionList<> onSelected;
  ActionList<> onDeselected;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<Button> button;
  Ref<Image> bgImage;
  Ref<Sprite> selectedSprite, deselectedSprite;
  Ref<SceneObject> selectedLook;  ///< Shown while selected, for tabs drawn without sprites.
  Ref<SceneObject> newTag, upgradableTag;
  Ref<qz::ItemManagerSO> itemManagerSO;
  Ref<PPrefBoolVariable> equipFrontFTUE, upgradeFTUE;  ///< Tutorial steps done; none counts as done.
  Ref<SceneObject> FtueHand;
  Ref<BCFTUESO> m_BCFTUESO;

 private:
  ENGINE_TYPE(GearTabButton, Component);
};

/// The assemble tab: a row of sub-tabs, one for each family of parts, of which it stands for the selected one.
class CompositeGearTabButton : public GearTabButton {
 public:
  QZPartSlot PartSlot() const override;
  QZPartType PartType() const override;
  Ref<qz::ItemManagerSO> ItemManagerSO() const override;
  bool HasAnyNewItem() const override;
  bool HasAnyUpgradableItem() const override;
  void Select() override;
  void Deselect() override;

  Ref<GearTabButton> GetDefaultSelectedSubTabButton() const;
  Ref<GearTabButton> GetSelectedSubTabButton() const;
  /// Deselects the previous sub-tab and stores this one without selecting it.
  void SetSelectedSubTabButton(Ref<GearTabButton> tab);
  const std::vector<Ref<GearTabButton>>& SubTabButtons() const { return subTabButtons; }

 protected:
  void OnStart() override;

 private:
  ENGINE_TYPE(CompositeGearTabButton, GearTabButton);
  void OnSubTabClicked(Ref<GearTabButton> tab);

  std::vector<Ref<GearTabButton>> subTabButtons;  ///< The first is the default.
  mutable Ref<GearTabButton> selectedSubTabButton;
};

/// Tutorial flags that no lesson of this game sets read as done.
bool IsDone(const Ref<PPrefBoolVariable>& flag);

}  // namespace qz
