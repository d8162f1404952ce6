#include "engine/model/ModelComponents.h"

#include "engine/assets/DescribedComponent.h"
#include "engine/model/ModelInstance.h"

namespace engine {

ARMORY_COMPONENT_FIELDS(ModelInstance) {
    fields.Add("m_Model", &ModelInstance::m_ModelPath);
    fields.Add("m_MeshColliders", &ModelInstance::m_MeshColliders);
}

void RegisterModelComponents() {
    RegisterDescribedComponent<ModelInstance>("ModelInstance");
}

}  // namespace engine
