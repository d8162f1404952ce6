#include "engine/assets/ComponentFields.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void FieldList::Append(ComponentField field) {
    // Runs during static initialisation, before logging is set up: report and stop at once.
    const auto fail = [&](const char* why) {
        std::fprintf(stderr, "Component '%s': field '%s' %s\n", m_ComponentName.c_str(), field.Name().c_str(),
                     why);
        std::abort();
    };
    if (field.Name().empty() || field.Name() == "type") fail("is not a usable field name");
    for (const ComponentField& existing : m_Fields)
        if (existing.Name() == field.Name()) fail("is described twice");
    m_Fields.push_back(std::move(field));
}

}  // namespace engine
