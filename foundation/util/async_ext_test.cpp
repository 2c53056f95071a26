/*
 * Records the order in which steps, continuations and the completion run, through local vectors,
 * flags and counters captured by reference. A step that calls `next` at once shows the nesting;
 * one that stores it in `pending` lets the test continue the run later, as asynchronous work
 * would. A stored continuation shares ownership of the loop state, so it stays callable after
 * ForEachAsync has returned.
 */
#include "foundation/util/async_ext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Next = std::function<void()>;

TEST(AsyncExt, EmptySequenceCompletesBeforeReturning) {
  std::vector<std::string> trace;
  AsyncExt::ForEachAsync(std::vector<int>{}, [&](int, Next) { trace.push_back("block"); }, [&] { trace.push_back("cb"); });
  trace.push_back("returned");
  EXPECT_EQ(trace, (std::vector<std::string>{"cb", "returned"}));
}

TEST(AsyncExt, StepsCallingNextAtOnceRunNestedInOrder) {
  std::vector<std::string> trace;
  AsyncExt::ForEachAsync(
      std::vector<int>{1, 2, 3},
      [&](int i, Next next) {
        trace.push_back("enter " + std::to_string(i));
        next();
        trace.push_back("leave " + std::to_string(i));
      },
      [&] { trace.push_back("cb"); });
  // The completion runs inside the innermost `next`, so cb comes before the leave lines, and the
  // steps then unwind from 3 back to 1.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter 1", "enter 2", "enter 3", "cb", "leave 3", "leave 2", "leave 1"}));
}

TEST(AsyncExt, LaterContinuationsStartTheNextItemFromWhereTheyAreCalled) {
  std::vector<int> seen;
  std::vector<Next> pending;
  bool done = false;
  AsyncExt::ForEachAsync(
      std::vector<int>{1, 2}, [&](int i, Next next) { seen.push_back(i), pending.push_back(next); }, [&] { done = true; });
  EXPECT_EQ(seen, std::vector<int>{1});
  pending.back()();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(done);
  pending.back()();
  EXPECT_TRUE(done);
}

TEST(AsyncExt, ANextCalledTwiceAdvancesTheSharedPosition) {
  std::vector<int> seen;
  std::vector<Next> pending;
  int completions = 0;
  AsyncExt::ForEachAsync(
      std::vector<int>{1, 2, 3}, [&](int i, Next next) { seen.push_back(i), pending.push_back(next); },
      [&] { ++completions; });
  Next first = pending[0];
  // Item 1 is already taken, so the first call takes item 2 and the second item 3; the third finds
  // nothing left and completes.
  first();
  first();  // takes the item after the one the first call took
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  first();
  pending[1]();  // both chains find the sequence used up
  EXPECT_EQ(completions, 2);
}

TEST(AsyncExt, AStepThatNeverContinuesStopsTheRun) {
  std::vector<int> seen;
  bool done = false;
  AsyncExt::ForEachAsync(std::vector<int>{1, 2}, [&](int i, Next) { seen.push_back(i); }, [&] { done = true; });
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_FALSE(done);
}

TEST(AsyncExt, ExceptionsReachTheCallerOfTheStep) {
  auto throwing = [](int i, Next next) {
    if (i == 2) throw std::runtime_error("step 2");
    next();
  };
  // The throw in step 2 passes through step 1's call of `next` and out of ForEachAsync, because
  // both steps run on one call stack.
  EXPECT_THROW(AsyncExt::ForEachAsync(std::vector<int>{1, 2}, throwing, [] {}), std::runtime_error);
}

}  // namespace
