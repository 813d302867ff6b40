#pragma once

#include "game/foundation/events/serialized_enum.h"

namespace qz {

/// Marks a pick of a sound: a member of `GeneralSFX`, `QZSFX` or `SFX`.
struct SoundIDAttribute {};

/// An authored sound, written `GeneralSFX.UITapButton`.
using SoundID = SerializedEnum<SoundIDAttribute>;

}  // namespace qz
