#pragma once

namespace qz {

/// The player looks at the home screen: the first loading screen gone, the home tab chosen and no popup over it.
/// Popups that open by themselves wait for this.
bool IsOnHomeScreen();

}  // namespace qz
