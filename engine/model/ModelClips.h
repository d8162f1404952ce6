#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/ResourcePath.h"

namespace engine {

class SceneObject;

// Where animators and clip players find their clips.
class ModelClips {
public:
    // The clips of the model at source; with no source, of the model the object itself places
    // (its ModelInstance). nullptr, logged, when there is none; a source that does not load
    // ends the process through ContentError.
    static std::shared_ptr<const AnimationClips> Of(const SceneObject& object, const ResourcePath& source);
};

}  // namespace engine
