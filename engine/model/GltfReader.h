#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/LoadResult.h"
#include "engine/model/ModelAsset.h"

namespace engine {

// Reads a glTF 2.0 file (.gltf with its buffers, or .glb) into a model. glTF is right-handed
// with -X to the right of a model facing +Z; the engine is left-handed with +X to the right,
// so X is mirrored on the way in (positions, normals, turns and clips alike) and a model faces
// +Z in both. Textures are kept as resource paths of the image files beside the model.
class GltfReader {
public:
    static LoadResult<std::shared_ptr<const ModelAsset>> Read(const std::filesystem::path& file);
};

}  // namespace engine
