#pragma once

#include "game/items/item_module.h"
#include "game/items/rarity_type.h"

namespace qz {

/// What the item is called on screen and in analytics.
class NameItemModule : public ItemModule {
 public:
  const std::string& displayName() const { return m_DisplayName; }
  void SetDisplayName(std::string name) { m_DisplayName = std::move(name); }
  /// The asset's name.
  std::string internalName() const;
  /// The asset's name without spaces; "Wheel 0" becomes "WheelDefault".
  std::string analyticsName() const;

 private:
  ENGINE_TYPE(NameItemModule, ItemModule);

  std::string m_DisplayName;
};

/// A sentence about the item.
class DescriptionItemModule : public ItemModule {
 public:
  std::string description;

 private:
  ENGINE_TYPE(DescriptionItemModule, ItemModule);
};

/// How rare the item is.
class RarityItemModule : public ItemModule {
 public:
  RarityType rarityType() const { return m_RarityType; }
  void SetRarityType(RarityType rarity) { m_RarityType = rarity; }

 private:
  ENGINE_TYPE(RarityItemModule, ItemModule);

  RarityType m_RarityType = RarityType::Common;
};

/// The template that is instantiated to show or spawn the item.
class ModelTemplateItemModule : public ItemModule {
 public:
  virtual Ref<SceneObject> GetModelTemplateAsSceneObject() const = 0;
  template <class T>
  Ref<T> GetModelTemplate() const {
    return GetModelTemplateAsSceneObject()->Get<T>();
  }

 private:
  ENGINE_TYPE(ModelTemplateItemModule, ItemModule);
};

/// A model template named by one of its components, which `GetModelTemplate` answers when asked for that class.
template <class T>
class TypedModelTemplateItemModule : public ModelTemplateItemModule {
 public:
  Ref<SceneObject> GetModelTemplateAsSceneObject() const override {
    return m_ModelTemplate ? m_ModelTemplate->object() : nullptr;
  }
  Ref<T> modelTemplate() const { return m_ModelTemplate; }

 private:
  ENGINE_GENERIC_TYPE(TypedModelTemplateItemModule, ModelTemplateItemModule) { REQUIRED(m_ModelTemplate); }

  Ref<T> m_ModelTemplate;
};

/// A model template with any components.
class SceneObjectModelTemplateItemModule : public ModelTemplateItemModule {
 public:
  Ref<SceneObject> GetModelTemplateAsSceneObject() const override { return m_ModelTemplate; }
  void SetModelTemplate(Ref<SceneObject> root) { m_ModelTemplate = root; }

 private:
  ENGINE_TYPE(SceneObjectModelTemplateItemModule, ModelTemplateItemModule);

  Ref<SceneObject> m_ModelTemplate;
};

/// How close a computer driver must get for this part to hurt.
class AttackRangeModule : public ItemModule {
 public:
  bool isInfinityAttackRange = false;
  float attackRange = 0;
  float attackAngles = 0;

 private:
  ENGINE_TYPE(AttackRangeModule, ItemModule);
};

}  // namespace qz
