/*
 * Finds a mesh by scanning the list in order, so of two meshes with the same name the first is
 * returned.
 */
#include "engine/model/ModelAsset.h"

namespace engine {

const ModelMesh* ModelAsset::FindMesh(std::string_view name) const {
    for (const ModelMesh& mesh : m_Meshes)
        if (mesh.m_Name == name) return &mesh;
    return nullptr;
}

}  // namespace engine
