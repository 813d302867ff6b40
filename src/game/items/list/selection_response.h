#pragma once

namespace qz {

/// A part of a list cell that answers when the cell is selected, such as a frame that lights up.
class ISelectionResponse {
 public:
  virtual ~ISelectionResponse() = default;
  /// `isForceSelect` when the list chose the cell itself rather than a finger.
  virtual void Select(bool isForceSelect) = 0;
  virtual void Deselect() = 0;
};

}  // namespace qz
