#pragma once

namespace qz {

/// A flag that is voted on: true while it was set more often than cleared. The count may go below zero.
class StackedBool {
 public:
  explicit StackedBool(int count = 0) : m_StackCount(count) {}

  bool value() const { return m_StackCount > 0; }
  void SetValue(bool value) { m_StackCount += value ? 1 : -1; }
  operator bool() const { return value(); }

 private:
  int m_StackCount;
};

}  // namespace qz
