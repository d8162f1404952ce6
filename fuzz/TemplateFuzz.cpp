// The template and scene loader: the input is a JSON file, read both as a template and as a scene.
// What loads must be a well-formed tree; what does not must say why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/TemplateParser.h"
#include "fuzz/FuzzCheck.h"

namespace {

using armory::fuzz::Check;

// A template has its root; a scene may have no roots at all.
void CheckLoaded(const engine::LoadResult<engine::Template>& result, bool isScene) {
    if (!result) {
        Check(!result.Error().empty(), "a load failure without a message");
        return;
    }
    const auto& objects = result.Value().Objects();
    Check(isScene || !objects.empty(), "a loaded template without objects");
    Check(objects.empty() || objects.front().m_Parent == -1, "the first object is not a root");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const int parent = objects[i].m_Parent;
        Check(parent >= -1 && parent < static_cast<int>(i), "a parent that does not come before its child");
        for (const engine::TemplateComponent& component : objects[i].m_Components) {
            Check(component.m_Type != nullptr, "a component without a type");
            for (const engine::TemplateField& field : component.m_Fields) {
                Check(field.m_Field != nullptr, "a field without a description");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLoaded(engine::TemplateParser::ParseTemplate(text, "fuzz.json"), false);
    CheckLoaded(engine::TemplateParser::ParseScene(text, "fuzz.json", "Fuzz"), true);
    return 0;
}
