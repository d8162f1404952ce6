/*
 * Stores callbacks and runs them from a copy, so a listener that changes the list does not disturb
 * the loop.
 */
#include "engine/ui/UiEvent.h"

namespace engine {

void UiEvent::AddListener(std::function<void()> listener) {
    // Calling an empty std::function throws, so none is stored.
    if (listener) m_Listeners.push_back(std::move(listener));
}

void UiEvent::RemoveAllListeners() {
    m_Listeners.clear();
}

void UiEvent::Invoke() const {
    const std::vector<std::function<void()>> listeners = m_Listeners;
    for (const auto& listener : listeners) listener();
}

}  // namespace engine
