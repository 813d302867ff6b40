#pragma once

namespace qz {

/// The offer of every skin at once. The shop shows some of its sections from the medals at which it shows.
struct FullSkinPopup {
  static constexpr int SHOW_TROPHY_THRESHOLD = 50;
};

}  // namespace qz
