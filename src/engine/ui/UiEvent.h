#pragma once
#include <functional>
#include <vector>

namespace engine {

/// A list of callbacks a widget calls (a button's onClick, a slider's onValueChanged). Listeners may
/// add or remove listeners while being called; the change applies from the next Invoke.
template <class... Args>
class UiEvent {
 public:
  void AddListener(std::function<void(Args...)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<std::function<void(Args...)>> calling = listeners_;
    for (const auto& listener : calling)
      listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
