#pragma once

#include <functional>
#include <vector>

namespace engine {

// Listeners of a UI event such as a button's click, called in the order they were added.
class UiEvent {
public:
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // A listener may add or remove listeners; the change counts from the next call.
    void Invoke() const;

private:
    std::vector<std::function<void()>> m_Listeners;
};

}  // namespace engine
