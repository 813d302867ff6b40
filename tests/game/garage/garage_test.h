#pragma once

#include <string>
#include <string_view>

#include "game/garage/gear_saver.h"
#include "game/items/parts/qz_chassis_so.h"
#include "support/engine_test.h"

namespace qz {

/// A garage in `data/garage.yaml`: the test's own parts, the body variable `chassis` and the managers `guns`,
/// `wheels`, `bodies` and `specials` (with the special body `boss`), followed by the saved slots, which take the
/// parts of the list `all`; and the gear saver over them.
class GarageTest : public EngineTest {
 protected:
  void WriteGarage(std::string_view parts) {
    WriteContent("data/garage.yaml", std::string(parts) + R"(
  special: {is: PPrefItemSOVariable, m_Key: Special, m_InitialValue: ./boss, m_ItemSOList: ./specials}
  upper_1: {is: PPrefItemSOVariable, m_Key: Upper1, m_ItemSOList: ./all}
  upper_2: {extends: ./upper_1, m_Key: Upper2}
  front: {extends: ./upper_1, m_Key: Front}
  wheels_1: {extends: ./upper_1, m_Key: Wheels1}
  wheels_2: {extends: ./upper_1, m_Key: Wheels2}
  wheels_3: {extends: ./upper_1, m_Key: Wheels3})");
  }

  Ref<GearSaver> SpawnGearSaver() {
    Spawn(R"(
      components:
        - GearSaver: {specialSO: garage/special, chassisSO: garage/chassis, frontSO: garage/front,
                      wheels_1SO: garage/wheels_1, wheels_2SO: garage/wheels_2, wheels_3SO: garage/wheels_3,
                      upper_1: garage/upper_1, upper_2: garage/upper_2, _specialManager: garage/specials,
                      partManager: [garage/guns, garage/wheels, garage/bodies]})");
    return GearSaver::Instance();
  }

  template <class T>
  static Ref<T> Load(const std::string& name) {
    return Content::Load<T>("garage/" + name);
  }
  static Ref<QZPartSO> Part(const std::string& name) { return Load<QZPartSO>(name); }
  static Ref<QZChassisSO> Chassis(const std::string& name) { return Load<QZChassisSO>(name); }
};

}  // namespace qz
