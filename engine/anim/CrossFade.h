#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// Layers of whatever is playing (a clip, an animator state), the newest fading in over the
// others. A fade that starts while another runs takes the weights of the moment, so a change of
// mind mid-fade never pops.
template <class T>
class CrossFade {
public:
    // The newest layer; fadeSeconds 0 cuts to it.
    void Start(T value, float fadeSeconds) {
        const float top = TopWeight();
        for (std::size_t i = 0; i < m_Layers.size(); ++i)
            m_Layers[i].m_StartWeight =
                i + 1 == m_Layers.size() ? top : m_Layers[i].m_StartWeight * (1.0f - top);
        m_Layers.push_back({std::move(value), 1.0f});
        m_Duration = std::max(fadeSeconds, 0.0f);
        m_Elapsed = 0.0f;
        if (m_Duration == 0.0f) DropFaded();
    }
    void Advance(float deltaSeconds) {
        m_Elapsed += deltaSeconds;
        if (m_Elapsed >= m_Duration) DropFaded();
    }
    void Clear() { m_Layers.clear(); }

    bool Empty() const { return m_Layers.empty(); }
    bool Fading() const { return m_Layers.size() > 1; }
    T& Top() { return m_Layers.back().m_Value; }
    const T& Top() const { return m_Layers.back().m_Value; }

    // fn(T&, weight) for every layer, oldest first; the weights add up to 1.
    template <class Fn>
    void ForEach(Fn fn) {
        const float top = TopWeight();
        for (std::size_t i = 0; i < m_Layers.size(); ++i)
            fn(m_Layers[i].m_Value,
               i + 1 == m_Layers.size() ? top : m_Layers[i].m_StartWeight * (1.0f - top));
    }

private:
    struct Layer {
        T m_Value;
        float m_StartWeight;
    };

    float TopWeight() const {
        if (m_Layers.size() <= 1 || m_Duration <= 0.0f) return 1.0f;
        return std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f);
    }
    void DropFaded() {
        if (m_Layers.size() > 1) m_Layers.erase(m_Layers.begin(), m_Layers.end() - 1);
    }

    std::vector<Layer> m_Layers;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
};

}  // namespace engine
