/*
 * Requires a file name of saved assets; key and encryption have defaults.
 */
#include "game/foundation/saving/saved_data_so.h"

namespace qz {

ENGINE_DESCRIBE(SavedData) {}

ENGINE_DESCRIBE(SavedDataSOBase) {
  REQUIRED(m_SaveFileName);
  FIELD(m_Key);
  FIELD(m_EncryptionType);
  ACTION(Save);
}

}  // namespace qz
