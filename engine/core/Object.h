#pragma once

#include <memory>

namespace engine {

// Base of everything a weak handle can point at. The life token expires when the object is
// destroyed, which is what lets handles read as empty instead of dangling.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return m_Life; }
    // Whether timed work for this object (its tweens) runs this frame: scene objects and
    // components only while they are active in the hierarchy and not being destroyed.
    virtual bool TakesPartInFrame() const { return true; }

private:
    std::shared_ptr<const void> m_Life = std::make_shared<int>(0);
};

}  // namespace engine
