/*
 * Creates meshes and keeps their bounds and version in step with their vertices.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Atomic, so meshes made on different threads still get different ids.
std::atomic<std::uint64_t> s_NextMeshId{1};
}  // namespace

// The bounds read m_Data because the parameter has already been moved from; this relies on m_Data
// being declared before m_Bounds.
Mesh::Mesh(MeshData data, bool dynamic)
    : m_Data(std::move(data)),
      m_Bounds(Bounds::Of(m_Data.positions)),
      m_Dynamic(dynamic),
      m_Id(s_NextMeshId++) {}

std::shared_ptr<const Mesh> Mesh::Create(MeshData data) {
    return std::make_shared<const Mesh>(std::move(data), false);
}

std::shared_ptr<Mesh> Mesh::CreateDynamic(MeshData data) {
    return std::make_shared<Mesh>(std::move(data), true);
}

void Mesh::SetData(MeshData data) {
    if (!m_Dynamic) {
        Log::Error("A static mesh cannot change its vertices; make it with Mesh::CreateDynamic");
        return;
    }
    m_Data = std::move(data);
    m_Bounds = Bounds::Of(m_Data.positions);
    ++m_Version;
}

}  // namespace engine
