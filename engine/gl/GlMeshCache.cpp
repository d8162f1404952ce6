/*
 * Turns a mesh into a vertex array with one interleaved vertex buffer and an index buffer, and
 * keeps it by mesh id. Get compares versions and uploads only on a difference, then stamps the
 * entry with the current frame. EndFrame uses those stamps to free stale entries and advances the
 * counter, so it belongs after the frame's draws. Every GL call here, the destructor's included,
 * needs the context current.
 */
#include "engine/gl/GlMeshCache.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
// Position, normal, colour, uv.
constexpr int kFloatsPerVertex = 3 + 3 + 4 + 2;
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gpu] : m_Meshes) Release(gpu);
}

const GlMesh& GlMeshCache::Get(const Mesh& mesh) {
    // Creates an empty entry at version 0 for an unknown id. The returned reference survives later
    // insertions but not the entry's removal in EndFrame.
    GlMesh& gpu = m_Meshes[mesh.Id()];
    if (gpu.version != mesh.Version()) Upload(mesh, gpu);
    gpu.lastUsedFrame = m_Frame;
    return gpu;
}

void GlMeshCache::EndFrame() {
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        // At frame 200 an entry last used at 79 goes (121 > 120), while one used at 80 stays.
        if (m_Frame - it->second.lastUsedFrame > kFramesKept) {
            Release(it->second);
            it = m_Meshes.erase(it);
        } else {
            ++it;
        }
    }
    ++m_Frame;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
    const MeshData& data = mesh.Data();
    const std::size_t count = data.positions.size();
    // An array counts only if it has one element per vertex; otherwise defaults are written, so
    // the layout is the same for every mesh.
    const bool hasNormals = data.normals.size() == count;
    const bool hasColors = data.colors.size() == count;
    const bool hasUvs = data.uvs.size() == count;
    // The scratch buffer is a member so its memory is reused between uploads.
    m_Interleaved.resize(count * kFloatsPerVertex);
    float* out = m_Interleaved.data();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = data.positions[i];
        const Vector3 n = hasNormals ? data.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        const Color c = hasColors ? data.colors[i] : Color{};
        const Vector2 uv = hasUvs ? data.uvs[i] : Vector2(0.0f);
        for (float value : {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y}) *out++ = value;
    }
    // The GL objects are made once; later versions refill the same buffers.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    // Bound first because the vertex array records the index buffer and the attribute layout set
    // below.
    glBindVertexArray(gpu.vertexArray);
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Interleaved.size() * sizeof(float)),
                 m_Interleaved.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 usage);
    // 12 floats make 48 bytes per vertex; the attributes start at bytes 0, 12, 24 and 40.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 4, 2};
    std::size_t offset = 0;
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[location]);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(data.indices.size());
    gpu.hasNormals = hasNormals;
    gpu.version = mesh.Version();
}

void GlMeshCache::Release(GlMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
    glDeleteVertexArrays(1, &gpu.vertexArray);
}

}  // namespace engine
