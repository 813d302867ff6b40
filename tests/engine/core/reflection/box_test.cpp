#include "engine/core/reflection/box.h"

#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Counts its live copies through the shared count it holds, and fills `Size` bytes.
template <size_t Size>
struct Counted {
  explicit Counted(std::shared_ptr<int> live) : live(std::move(live)) { ++*this->live; }
  Counted(const Counted& other) : live(other.live), filler(other.filler) { ++*live; }
  Counted(Counted&& other) noexcept : live(other.live), filler(other.filler) { ++*live; }
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --*live; }

  std::shared_ptr<int> live;
  std::array<char, Size> filler{};
};

// Small values live inside the box and large ones on the heap; either way each copy, move and overwrite leaves
// exactly the live copies that the boxes hold.
template <class T>
void CheckLifetimes() {
  const auto live = std::make_shared<int>(0);
  {
    Box first = T(live);
    EXPECT_EQ(*live, 1);
    Box second = first;
    EXPECT_EQ(*live, 2);
    Box third = std::move(first);
    EXPECT_EQ(*live, 2) << "a move hands the value over";
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(third.Is<T>());
    second = third;
    EXPECT_EQ(*live, 2) << "an overwrite ends the old value";
    second = 5;
    EXPECT_EQ(*live, 1);
    EXPECT_EQ(second.As<int>(), 5);
    Box& same = third;
    third = std::move(same);
    EXPECT_EQ(*live, 1) << "a move onto itself keeps the value";
    EXPECT_TRUE(third.Is<T>());
  }
  EXPECT_EQ(*live, 0);
}

TEST(BoxTest, ValuesInsideAndOnTheHeapLiveAsLongAsTheirBoxes) {
  CheckLifetimes<Counted<8>>();
  CheckLifetimes<Counted<200>>();
}

TEST(BoxTest, ReadsBackOnlyTheTypeItHolds) {
  struct Large {
    std::array<double, 32> values{};
  };
  Large large;
  large.values[31] = 2.5;
  const Box boxes[] = {Box(3), Box("text"), Box(large), Box(std::function<int()>([] { return 7; }))};
  EXPECT_EQ(boxes[0].As<int>(), 3);
  EXPECT_FALSE(boxes[0].Is<float>());
  EXPECT_EQ(boxes[1].As<std::string>(), "text");
  EXPECT_EQ(boxes[2].As<Large>().values[31], 2.5);
  EXPECT_EQ(boxes[3].As<std::function<int()>>()(), 7);
  EXPECT_THROW(boxes[2].As<int>(), std::runtime_error);
  const Box copy = boxes[2];
  EXPECT_EQ(copy.As<Large>().values[31], 2.5);
}

}  // namespace
}  // namespace engine
