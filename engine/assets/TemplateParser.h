#pragma once

#include <string>
#include <string_view>

#include "engine/assets/LoadResult.h"
#include "engine/assets/Template.h"

namespace engine {

// Turns template and scene JSON into checked Templates (the format is described in Template.h).
// Every problem is reported with the source name and the place: a JSON pointer such as
// /children/2/components/0/m_Speed, or the line and column of a syntax error.
class TemplateParser {
public:
    // Objects nest at most this deep (the root is level 1); deeper files are refused.
    static constexpr int kMaxDepth = 64;

    static LoadResult<Template> ParseTemplate(std::string_view text, const std::string& source);
    // sceneName is the name the file is loaded by; the file's "name" must agree with it.
    static LoadResult<Template> ParseScene(std::string_view text, const std::string& source,
                                           std::string_view sceneName);
};

}  // namespace engine
