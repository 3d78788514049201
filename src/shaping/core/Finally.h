#pragma once
// Runs a step however a scope is left: the windows' way back after another
// window they opened returns, also when it fails.

#include <utility>

namespace cambrel {

template <class F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  ~Finally() { f_(); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

}  // namespace cambrel
