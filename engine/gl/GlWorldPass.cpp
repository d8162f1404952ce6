/*
 * Draws what one camera sees: Draw clears the camera's rectangle, CollectBatches turns the pass
 * into batches, and each batch becomes one instanced draw call. World matrices of all batches lie
 * in one array in drawing order, and a batch is a run within it, so the array and the batch list
 * must be filled together through AddBatch. The sky goes first, then opaque meshes, then blended
 * ones.
 */
#include "engine/gl/GlWorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/gl/GlShaders.h"
#include "engine/render/SkyDome.h"

namespace engine {

namespace {

// Must match the location of aWorld in the mesh vertex shader; the matrix uses this one and the
// next three.
constexpr GLuint kWorldLocation = 4;
// Materials name their textures by resource path; they are rasterised at this size when SVG.
constexpr float kMaterialTextureSize = 512.0f;

void SetColor3(int location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

GlWorldPass::GlWorldPass() : m_Program(GlShaders::kMeshVertex, GlShaders::kMeshFragment) {
    glGenBuffers(1, &m_Instances);
    m_View = m_Program.Uniform("uView");
    m_Projection = m_Program.Uniform("uProjection");
    m_BaseColor = m_Program.Uniform("uBaseColor");
    m_Texture = m_Program.Uniform("uTexture");
    m_Textured = m_Program.Uniform("uTextured");
    m_VertexColors = m_Program.Uniform("uVertexColors");
    m_Lit = m_Program.Uniform("uLit");
    m_HasNormals = m_Program.Uniform("uHasNormals");
    m_LightDirection = m_Program.Uniform("uLightDirection");
    m_LightColor = m_Program.Uniform("uLightColor");
    m_AmbientSky = m_Program.Uniform("uAmbientSky");
    m_AmbientGround = m_Program.Uniform("uAmbientGround");
    m_Fog = m_Program.Uniform("uFog");
    m_FogColor = m_Program.Uniform("uFogColor");
    m_FogRange = m_Program.Uniform("uFogRange");
}

GlWorldPass::~GlWorldPass() {
    glDeleteBuffers(1, &m_Instances);
}

// Only neighbours merge, because a batch's matrices must be adjacent. Draws A, A, B, A give three
// batches, starting at instances 0, 2 and 3. Mesh and material are compared by address and kept as
// pointers, so both must live until Draw has used them.
void GlWorldPass::AddBatch(const MeshDraw& draw, bool sky, bool mergeWithLast) {
    const float* matrix = glm::value_ptr(draw.world);
    m_Matrices.insert(m_Matrices.end(), matrix, matrix + 16);
    if (mergeWithLast && !m_Batches.empty()) {
        Batch& last = m_Batches.back();
        if (!last.sky && last.mesh == draw.mesh && last.material == draw.material) {
            ++last.instanceCount;
            return;
        }
    }
    // This draw's matrix is already in the array, hence the minus 1.
    m_Batches.push_back({draw.mesh, draw.material, m_Matrices.size() / 16 - 1, 1, sky});
}

void GlWorldPass::CollectBatches(const CameraPass& pass) {
    m_Matrices.clear();
    m_Batches.clear();
    if (pass.sky) {
        // Centred on the camera, inside its far plane, turned by the material's rotation.
        const float radius = std::max(pass.farClip * 0.5f, pass.nearClip * 2.0f);
        const float rotation = pass.sky->GetFloat("_Rotation");
        // Applied from the inside out: scale, then turn, then move to the camera, so the dome
        // turns about its own centre.
        const Matrix4 world = glm::scale(glm::rotate(glm::translate(Matrix4(1.0f), pass.position),
                                                     glm::radians(rotation), Vector3(0.0f, 1.0f, 0.0f)),
                                         Vector3(radius));
        AddBatch({SkyDome::SharedMesh().get(), pass.sky, world, 0.0f}, true, false);
    }
    for (const MeshDraw& draw : pass.opaque) AddBatch(draw, false, true);
    // Blended draws keep their far-to-near order; only neighbours that are the same thing merge.
    for (const MeshDraw& draw : pass.blended) AddBatch(draw, false, true);
}

// Sets every switch that differs between materials, on or off, so no batch inherits anything from
// the one before.
void GlWorldPass::SetMaterial(const Material& material, bool sky, bool fog, const GlMesh& gpu,
                              UiImageSource* images) {
    const Color& base = material.baseColor;
    glUniform4f(m_BaseColor, base.r, base.g, base.b, base.a);
    // An image that cannot be had leaves the material untextured, with its base colour still in
    // effect.
    const Texture* texture =
        material.texture.empty() || !images
            ? nullptr
            : images->Sprite(material.texture, kMaterialTextureSize, kMaterialTextureSize);
    glUniform1i(m_Textured, texture ? 1 : 0);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->Id());
    // A textured sky shows its picture; the dome's own gradient is for skies without one.
    glUniform1i(m_VertexColors, sky && texture ? 0 : 1);
    glUniform1i(m_Lit, material.unlit || sky ? 0 : 1);
    glUniform1i(m_HasNormals, gpu.hasNormals ? 1 : 0);
    glUniform1i(m_Fog, fog && material.fog && !sky ? 1 : 0);
    if (material.alphaBlended) {
        glEnable(GL_BLEND);
        // Blended surfaces are still hidden by nearer opaque ones, but write no depth, so they do
        // not hide each other.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        // The sky neither tests nor writes depth. It is drawn first, so everything after it covers
        // it, whatever the dome's radius.
        glDepthMask(sky ? GL_FALSE : GL_TRUE);
    }
    if (sky)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
}

int GlWorldPass::Draw(const CameraPass& pass, const WorldLighting& lighting, float pixelScale,
                      UiImageSource* images) {
    const Vector4& rect = pass.pixelRect;
    const GLint x = static_cast<GLint>(std::lround(rect.x * pixelScale));
    const GLint y = static_cast<GLint>(std::lround(rect.y * pixelScale));
    const GLsizei width = static_cast<GLsizei>(std::lround(rect.z * pixelScale));
    const GLsizei height = static_cast<GLsizei>(std::lround(rect.w * pixelScale));
    glViewport(x, y, width, height);
    // glClear ignores the viewport but respects the scissor, which keeps the clear inside this
    // camera's rectangle. The scissor test is still on when Draw returns.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    if (pass.clear == CameraClear::Color) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
        // The depth mask also governs glClear, so it has to be on for the depth to be cleared.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == CameraClear::DepthOnly) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    CollectBatches(pass);
    // Comes after the clearing, so a camera with nothing to draw still wipes its rectangle.
    if (m_Batches.empty() || !m_Program.Valid()) return 0;

    m_Program.Use();
    glUniformMatrix4fv(m_View, 1, GL_FALSE, glm::value_ptr(pass.view));
    glUniformMatrix4fv(m_Projection, 1, GL_FALSE, glm::value_ptr(pass.projection));
    glUniform1i(m_Texture, 0);
    glActiveTexture(GL_TEXTURE0);
    // Without a light the colour is black and only ambient remains. The direction still matters
    // for meshes without normals: they then count as facing up and get the full sky ambient.
    const Vector3 direction = lighting.hasLight ? lighting.lightDirection : Vector3(0.0f, -1.0f, 0.0f);
    glUniform3f(m_LightDirection, direction.x, direction.y, direction.z);
    SetColor3(m_LightColor, lighting.hasLight ? lighting.lightColor : Color{0.0f, 0.0f, 0.0f, 1.0f});
    SetColor3(m_AmbientSky, lighting.ambient.sky);
    SetColor3(m_AmbientGround, lighting.ambient.ground);
    SetColor3(m_FogColor, lighting.fog.color);
    glUniform2f(m_FogRange, lighting.fog.start, lighting.fog.end);
    // Both sides of every triangle are drawn: imported models do not agree on their winding.
    glDisable(GL_CULL_FACE);
    // Lets a surface at exactly the same depth as an earlier one draw over it.
    glDepthFunc(GL_LEQUAL);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    // One upload holds the matrices of all batches; the loop below only changes the offsets.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Matrices.size() * sizeof(float)),
                 m_Matrices.data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const Batch& batch : m_Batches) {
        const GlMesh& gpu = m_Meshes.Get(*batch.mesh);
        if (gpu.indexCount == 0) continue;
        SetMaterial(*batch.material, batch.sky, lighting.fog.enabled, gpu, images);
        glBindVertexArray(gpu.vertexArray);
        // Attribute pointers capture the buffer bound at this moment, and binding a vertex array
        // does not restore that binding.
        glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
        for (GLuint column = 0; column < 4; ++column) {
            // The pointers move to the batch's first matrix, so they are set anew for each batch.
            // First instance 2 and column 1 give (32 + 4) * 4 = 144 bytes.
            const GLuint location = kWorldLocation + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(
                location, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                reinterpret_cast<const void*>((batch.firstInstance * 16 + column * 4) * sizeof(float)));
            // Advances once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
        ++calls;
    }
    glBindVertexArray(0);
    // Left on so that a later depth clear elsewhere works, even after a blended batch.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    return calls;
}

}  // namespace engine
