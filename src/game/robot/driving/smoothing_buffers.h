#pragma once

// Rings of samples that steady a noisy reading. They allocate only when constructed, and every slot always counts, so
// the initial value weighs in until it is overwritten.
#include <algorithm>
#include <list>
#include <numeric>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

/// A ring in which the newest sample overwrites the oldest.
template <class T>
class SmoothingBuffer {
 public:
  SmoothingBuffer(int bufferSize, T initialValue) : m_Buffer(bufferSize, initialValue) {}

  void Add(T value) {
    m_Buffer[m_BufferIndex] = value;
    m_BufferIndex = (m_BufferIndex + 1) % m_Buffer.size();
  }
  std::vector<T>& GetBuffer() { return m_Buffer; }
  const std::vector<T>& GetBuffer() const { return m_Buffer; }

 private:
  size_t m_BufferIndex = 0;
  std::vector<T> m_Buffer;
};

/// The average of the last few numbers.
class SmoothingFloatBuffer : public SmoothingBuffer<float> {
 public:
  using SmoothingBuffer::SmoothingBuffer;

  float GetAvg() const { return std::accumulate(GetBuffer().begin(), GetBuffer().end(), 0.f) / GetBuffer().size(); }
};

/// A vote over the last few samples.
class SmoothingBoolBuffer {
 public:
  SmoothingBoolBuffer(int bufferSize, bool initialValue, float threshold)
      : initialValue(initialValue), m_Threshold(threshold), m_BoolBuffer(bufferSize, initialValue) {}

  void Add(bool value) { m_BoolBuffer.Add(value); }
  bool Get() const {
    const std::vector<bool>& votes = m_BoolBuffer.GetBuffer();
    return static_cast<float>(std::count(votes.begin(), votes.end(), true)) / votes.size() >= m_Threshold;
  }
  void Reset() { std::fill(m_BoolBuffer.GetBuffer().begin(), m_BoolBuffer.GetBuffer().end(), initialValue); }

 private:
  bool initialValue;
  float m_Threshold;  ///< The share of true samples from which it reads true.
  SmoothingBuffer<bool> m_BoolBuffer;
};

/// The last few positions, oldest first.
class PositionBuffer {
 public:
  PositionBuffer(int bufferSize, Vec3 initialValue) : m_Buffer(bufferSize, initialValue) {}

  void Add(Vec3 point) {
    m_Buffer.front() = point;
    m_Buffer.splice(m_Buffer.end(), m_Buffer, m_Buffer.begin());
  }
  const std::list<Vec3>& GetBuffer() const { return m_Buffer; }

 private:
  std::list<Vec3> m_Buffer;
};

}  // namespace qz
