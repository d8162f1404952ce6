#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of loading content: the value, or a message that names the file and the place.
template <class T>
class LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult result;
        result.m_Value.emplace(std::move(value));
        return result;
    }
    static LoadResult Failure(std::string error) {
        LoadResult result;
        result.m_Error = std::move(error);
        return result;
    }

    bool Ok() const { return m_Value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const { return *m_Value; }
    T& Value() { return *m_Value; }
    const std::string& Error() const { return m_Error; }

private:
    LoadResult() = default;

    std::optional<T> m_Value;
    std::string m_Error;
};

}  // namespace engine
