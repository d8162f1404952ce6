#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/LoadResult.h"
#include "engine/assets/Template.h"

namespace engine {

// Content loaded by path under Resources/ ("UI/MainView" is Resources/UI/MainView.json).
// Loaded content is kept and shared: it is never changed once loaded. Main thread only.
class Resources {
public:
    using TemplatePtr = std::shared_ptr<const Template>;

    // The same template object for every load of the same file; failures are not kept, so a
    // fixed file loads on the next try.
    static LoadResult<TemplatePtr> LoadTemplate(std::string_view path);
    // For shipped content the game cannot do without: a broken or missing file ends the
    // process through ContentError.
    static TemplatePtr RequireTemplate(std::string_view path);
    // For content that may be absent: nullptr when there is no such file, while a file that is
    // there but does not load is broken data and ends the process through ContentError.
    static TemplatePtr OptionalTemplate(std::string_view path);
    static std::filesystem::path TemplateFile(std::string_view path);
    // Forgets everything loaded (tests, switching the asset folder).
    static void ClearCache();
};

}  // namespace engine
