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

private:
    std::shared_ptr<const void> m_Life = std::make_shared<int>(0);
};

}  // namespace engine
