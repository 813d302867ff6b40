#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/math.h"
#include "engine/scene/layers.h"

namespace qz {

/// The constants that several features share.
struct Const {
  /// The names under which materials and property blocks know these properties.
  struct ShaderProperty {
    static constexpr char MainColor_ID[] = "_Color";
    static constexpr char TintColor_ID[] = "_Tint";
    static constexpr char EmissionColor_ID[] = "_EmissionColor";
    static constexpr char MainTexture_ID[] = "_MainTex";
    static constexpr char MaskTexture_ID[] = "_MaskTex";
    static constexpr char SecondTexture_ID[] = "_SecondTex";
    static constexpr char EmissionTexture_ID[] = "_EmissionMap";
    static constexpr char NormalTexture_ID[] = "_BumpMap";
  };

  /// Tags of scene objects.
  struct EngineTag {
    static constexpr char Default[] = "Untagged";
    static constexpr char Player[] = "Player";
    static constexpr char MainCamera[] = "MainCamera";
    static constexpr char Character[] = "Character";
  };

  /// Layer numbers, not masks; -1 for a layer that the project does not name.
  struct EngineLayerMask {
    static int Default();
    static int UI();
    static int IgnoreRaycast();
    static int Player();
    static int RenderTextureTarget();
    static int Character();
  };

  /// The masks of the arena's casts.
  struct QZLayerMask {
    static engine::LayerMask Ground();
    static engine::LayerMask Wall();
    static engine::LayerMask LocalPlayerRobot();
    static engine::LayerMask OtherPlayerRobots();
    static engine::LayerMask AllRobots();
  };

  struct IntValue {
    static constexpr int Invalid = -1;
    static constexpr int Zero = 0;
    static constexpr int One = 1;
  };

  struct FloatValue {
    static constexpr float Invalid = -1.f;
    static constexpr float ZeroF = 0.f;
    static constexpr float Half = 0.5f;
    static constexpr float OneF = 1.f;
  };

  struct StringValue {
    static constexpr char NonAvailable[] = "N/A";
    static constexpr char PlaceholderValue[] = "{value}";  ///< Where an authored text takes its number.
  };

  struct ColorValue {
    static constexpr engine::Color DefaultHSVColor{0.5f, 0.25f, 0.25f, 0.5f};
  };

  /// The item ids of logged currency changes. Their users fill in the tokens in braces.
  struct ResourceItemId {
    static constexpr char MainScreen[] = "Main screen";
    static constexpr char PvPChooseArena[] = "PvP Choose Arena";
    static constexpr char GetX2Money[] = "Get x2 money";
    static constexpr char GetBackMoney[] = "Get back money";
    static constexpr char Exchange[] = "Exchange";
    static constexpr char MoneyPack[] = "{MoneyPack}";
    static constexpr char GemPack[] = "{GemPack}";
    static constexpr char PvPVictory[] = "A";  ///< Followed by the arena's number, from 1.
    static constexpr char PvPLose[] = "{ArenaType} Lose";
    static constexpr char PvPEnterFee[] = "{ArenaType} Enter Fee";
    static constexpr char PvPBox[] = "PvP box";
    static constexpr char IAPBox[] = "IAP box";
    static constexpr char FreeBox[] = "FreeBox";
    static constexpr char TrophyReward[] = "Reward";
    static constexpr char CharacterUpgrade[] = "Character Upgrade";
    static constexpr char GearUpgrade[] = "Gear Upgrade";

    static std::vector<std::string_view> GetAllItemIds();
  };

  /// The base values of the robot stat formulas.
  struct UpgradeValue {
    static constexpr float BaseHp = 350.f;
    static constexpr float HpStepPercent = 0.1f;
    static constexpr float BaseAttack = 10.f;
    static constexpr float AttackStepPercent = 0.1f;
    static constexpr float StatsFactor = 0.1f;
    static constexpr float Virtual_Atk = 5.f;
  };

  /// Seconds between two effects of one contact.
  struct CollideValue {
    static constexpr float ReceiveCollisionForceCooldown = 0.06f;
    static constexpr float ImpactDamageCooldown = 0.5f;
    static constexpr float ContinuousDamageCooldown = 0.2f;
    static constexpr float ContinuousTriggerDamageCooldown = 0.4f;
  };

  struct PvPValue {
    static constexpr float StartMatchCountdownTime = 2.f;  ///< Seconds.
  };
};

}  // namespace qz
