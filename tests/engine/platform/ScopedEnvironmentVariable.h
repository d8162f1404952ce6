/*
 * Saves a variable's value on construction and applies it again on destruction; nested uses unwind
 * in reverse order.
 */
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace engine::test {

// Sets (or, with nullopt, removes) an environment variable and puts the old value back afterwards.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
        : m_Name(std::move(name)) {
        // Copied before Apply, as setenv may invalidate getenv's pointer. An unset variable leaves
        // m_Old empty, so the destructor removes it.
        if (const char* old = getenv(m_Name.c_str())) m_Old = old;
        Apply(value);
    }
    ~ScopedEnvironmentVariable() { Apply(m_Old); }
    // A copy would restore the old value a second time.
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_Name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(m_Name.c_str());
        }
    }

    std::string m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace engine::test
