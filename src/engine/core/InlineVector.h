#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A list whose first N elements live inside it: most owners hold a few entries, made and dropped
/// by the thousand (coins each run a routine or two), and should not touch the heap for them.
/// Past N the whole list moves to the heap.
template <class T, std::size_t N>
class InlineVector {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& back() { return data()[size_ - 1]; }

  void push_back(const T& value) {
    if (!spilled_ && size_ == N) {
      heap_.assign(inline_, inline_ + N);
      spilled_ = true;
    }
    if (spilled_) {
      heap_.push_back(value);
    } else {
      inline_[size_] = value;
    }
    ++size_;
  }
  void pop_back() {
    --size_;
    if (spilled_) heap_.pop_back();
  }
  /// Removes the element at `at`, keeping the order of the rest.
  void erase(T* at) {
    std::move(at + 1, end(), at);
    pop_back();
  }

 private:
  T* data() { return spilled_ ? heap_.data() : inline_; }
  const T* data() const { return spilled_ ? heap_.data() : inline_; }

  T inline_[N]{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
  bool spilled_ = false;
};

}  // namespace engine
