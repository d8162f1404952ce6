/*
 * Picks an object's clips from the model at a given source, or else from the ModelInstance on the
 * object itself.
 */
#include "engine/model/ModelClips.h"

#include "engine/core/Log.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelLibrary.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<const AnimationClips> ModelClips::Of(const SceneObject& object, const ResourcePath& source) {
    if (!source.Empty()) return ModelLibrary::Require(source.Path())->Clips();
    // Model() is null until the instance has built its model, so a call made before that ends in
    // the error below.
    if (const ModelInstance* instance = object.GetComponent<ModelInstance>(); instance && instance->Model())
        return instance->Model()->Clips();
    Log::Error("{}: no model to take clips from", object.Path());
    return nullptr;
}

}  // namespace engine
