#pragma once

#include <string>
#include <utility>

namespace engine {

// A reference to a sprite, sound or template under Resources/, without extension
// ("Sprites/Gun_01"). Only the path is kept; each kind of resource is loaded by its own loader.
class ResourcePath {
public:
    ResourcePath() = default;
    explicit ResourcePath(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    bool Empty() const { return m_Path.empty(); }
    bool operator==(const ResourcePath&) const = default;

private:
    std::string m_Path;
};

}  // namespace engine
