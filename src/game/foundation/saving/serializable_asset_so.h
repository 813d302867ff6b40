#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace qz {

/// An asset with an identity that stored data can refer to, whatever its file is called.
class SerializableAssetSO : public Asset {
 public:
  const std::string& guid() const { return m_guid; }

 protected:
  SerializableAssetSO() = default;

  std::string m_guid;

 private:
  ENGINE_TYPE(SerializableAssetSO, Asset);
};

}  // namespace qz
