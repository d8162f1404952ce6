#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/assets/LoadResult.h"

namespace engine {

// Loaded content kept by file, shared by every user and never changed once loaded. Keyed by
// file, so a different asset root never hands out another root's content; failures are not
// kept, so a fixed file loads on the next try. Main thread only.
template <class T>
class ContentCache {
public:
    using Ptr = std::shared_ptr<const T>;

    // load(file) returns a LoadResult<Ptr>; it runs only for a file not loaded yet.
    template <class Load>
    LoadResult<Ptr> Get(const std::filesystem::path& file, Load load) {
        if (auto it = m_Loaded.find(file); it != m_Loaded.end()) return LoadResult<Ptr>::Success(it->second);
        LoadResult<Ptr> loaded = load(file);
        if (loaded) m_Loaded.emplace(file, loaded.Value());
        return loaded;
    }
    void Clear() { m_Loaded.clear(); }

private:
    std::map<std::filesystem::path, Ptr> m_Loaded;
};

}  // namespace engine
