/*
 * Loads a glTF file and turns it into a ModelAsset of nodes, meshes, materials and animation
 * clips. Read parses the file with tinygltf and hands the result to a builder, which converts
 * materials, meshes, the node tree and clips in that order, as later steps look up what earlier
 * ones stored. Positions, normals, rotations and translations are mirrored in X on the way. Errors
 * do not throw: the first one is stored, and Build returns null if there is one.
 */
#include "engine/model/GltfReader.h"

#include <tiny_gltf.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/AssetPaths.h"

namespace engine {

namespace {

using Failure = std::string;

// Images are drawn by the renderer from the files beside the model; the reader never needs
// their pixels.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // False would make tinygltf fail the whole load.
    return true;
}

// Negating X turns glTF's right-handed space into a left-handed one.
Vector3 Mirror(const Vector3& v) {
    return {-v.x, v.y, v.z};
}
// Matches the X flip of vectors: a turn about X stays as it is, while a turn about Y or Z changes
// direction, so 90 degrees about Y becomes -90.
Quaternion Mirror(const Quaternion& q) {
    return {q.w, q.x, -q.y, -q.z};
}

// Good for one Build call, which moves the nodes and meshes out. It keeps a reference to the
// parsed model, which must outlive it.
class GltfModelBuilder {
public:
    GltfModelBuilder(const tinygltf::Model& model, std::filesystem::path file)
        : m_Model(model), m_File(std::move(file)) {}

    std::shared_ptr<const ModelAsset> Build() {
        for (std::size_t i = 0; i < m_Model.materials.size(); ++i) m_Materials.push_back(MakeMaterial(i));
        for (std::size_t i = 0; i < m_Model.meshes.size(); ++i) m_Meshes.push_back(MakeMesh(i));
        // Material and mesh errors end here, before the node tree is walked.
        if (!m_Error.empty()) return nullptr;
        // defaultScene is -1 when the file names none; the first scene is used then. A file
        // without scenes gives a model without nodes.
        const int sceneIndex = m_Model.defaultScene >= 0 ? m_Model.defaultScene : 0;
        if (static_cast<std::size_t>(sceneIndex) < m_Model.scenes.size()) {
            std::set<std::string> names;
            for (int root : m_Model.scenes[static_cast<std::size_t>(sceneIndex)].nodes)
                AddNode(root, -1, "", names);
        }
        // Clips come after the nodes because MakeClip finds its targets in m_NodePaths.
        auto clips = std::make_shared<AnimationClips>();
        for (const tinygltf::Animation& animation : m_Model.animations) clips->Add(MakeClip(animation));
        if (!m_Error.empty()) return nullptr;
        return std::make_shared<const ModelAsset>(m_File.string(), std::move(m_Nodes), std::move(m_Meshes),
                                                  std::move(clips));
    }

    const std::string& Error() const { return m_Error; }

private:
    // Keeps the first error, since later ones are often just its results. Callers carry on with
    // empty data until the next check of m_Error.
    void Fail(const std::string& what) {
        if (m_Error.empty()) m_Error = m_File.string() + ": " + what;
    }

    // Reads every element of an accessor as floats (normalised integers scaled to 0..1).
    std::vector<float> Floats(int accessorIndex, int components) {
        std::vector<float> out;
        if (accessorIndex < 0 || static_cast<std::size_t>(accessorIndex) >= m_Model.accessors.size()) {
            Fail("accessor " + std::to_string(accessorIndex) + " does not exist");
            return out;
        }
        const tinygltf::Accessor& accessor = m_Model.accessors[static_cast<std::size_t>(accessorIndex)];
        const int count = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        // The caller states how many components it expects, so a two-component accessor used for
        // positions is refused here and not misread.
        if (count != components) {
            Fail("accessor " + std::to_string(accessorIndex) + " has " + std::to_string(count) +
                 " components, " + std::to_string(components) + " expected");
            return out;
        }
        const std::uint8_t* data = Data(accessor);
        if (!data) return out;
        const tinygltf::BufferView& view = m_Model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        // ByteStride covers both layouts: the view's own stride for interleaved data, or the
        // element size for packed data.
        const int stride = accessor.ByteStride(view);
        out.resize(accessor.count * static_cast<std::size_t>(components));
        for (std::size_t i = 0; i < accessor.count; ++i)
            for (int c = 0; c < components; ++c)
                out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] =
                    Component(data + i * static_cast<std::size_t>(stride), accessor.componentType, c);
        return out;
    }

    // Widens 8-bit and 16-bit indices to 32 bits, so the rest of the code deals with one index
    // type.
    std::vector<std::uint32_t> Indices(int accessorIndex) {
        std::vector<std::uint32_t> out;
        const tinygltf::Accessor& accessor = m_Model.accessors[static_cast<std::size_t>(accessorIndex)];
        const std::uint8_t* data = Data(accessor);
        if (!data) return out;
        const tinygltf::BufferView& view = m_Model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        const int stride = accessor.ByteStride(view);
        out.resize(accessor.count);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const std::uint8_t* at = data + i * static_cast<std::size_t>(stride);
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    out[i] = *at;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                    out[i] = Read<std::uint16_t>(at);
                    break;
                default:
                    out[i] = Read<std::uint32_t>(at);
                    break;
            }
        }
        return out;
    }

    // Finds the accessor's first element by adding the view's offset and the accessor's offset.
    // Returns null after recording an error, and callers then return an empty vector.
    const std::uint8_t* Data(const tinygltf::Accessor& accessor) {
        if (accessor.bufferView < 0 ||
            static_cast<std::size_t>(accessor.bufferView) >= m_Model.bufferViews.size()) {
            Fail("an accessor without a buffer view");
            return nullptr;
        }
        const tinygltf::BufferView& view = m_Model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        const tinygltf::Buffer& buffer = m_Model.buffers[static_cast<std::size_t>(view.buffer)];
        const int stride = accessor.ByteStride(view);
        // The count is unsigned, so zero is handled apart; count - 1 would wrap to a huge number.
        const std::size_t end =
            view.byteOffset + accessor.byteOffset +
            (accessor.count == 0 ? 0 : (accessor.count - 1) * static_cast<std::size_t>(stride)) +
            static_cast<std::size_t>(
                tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)));
        // ByteStride gives -1 for a layout it finds invalid.
        if (stride <= 0 || end > buffer.data.size()) {
            Fail("an accessor reaches past the end of its buffer");
            return nullptr;
        }
        return buffer.data.data() + view.byteOffset + accessor.byteOffset;
    }

    // Copies the bytes because the address may not be aligned for T, and reading through a cast
    // pointer would be undefined behaviour.
    template <class T>
    static T Read(const std::uint8_t* at) {
        T value;
        std::memcpy(&value, at, sizeof(T));
        return value;
    }

    // Integers are scaled by their largest value: a byte of 255 gives 1.0 and one of 51 gives 0.2.
    static float Component(const std::uint8_t* element, int type, int c) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return element[c] / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Read<std::uint16_t>(element + 2 * c) / 65535.0f;
            default:
                return Read<float>(element + 4 * c);
        }
    }

    std::shared_ptr<Material> MakeMaterial(std::size_t index) {
        const tinygltf::Material& source = m_Model.materials[index];
        auto material = Material::Create();
        const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
        // Without exactly four factors the material keeps its own default colour.
        if (factor.size() == 4)
            material->baseColor = {static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                   static_cast<float>(factor[2]), static_cast<float>(factor[3])};
        // The MASK mode counts as opaque here, as OPAQUE does.
        material->alphaBlended = source.alphaMode == "BLEND";
        material->unlit = source.extensions.contains("KHR_materials_unlit");
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) material->texture = TexturePath(texture);
        return material;
    }

    // The image as a resource path ("Models/Crate_wood"): its file beside the model.
    std::string TexturePath(int textureIndex) {
        const tinygltf::Texture& texture = m_Model.textures[static_cast<std::size_t>(textureIndex)];
        // A texture without an image is no error; the material just gets an empty path.
        if (texture.source < 0) return {};
        const tinygltf::Image& image = m_Model.images[static_cast<std::size_t>(texture.source)];
        // Images embedded as data URIs or in a buffer view have no file that the renderer could
        // open by path.
        if (image.uri.empty() || image.uri.starts_with("data:")) {
            Fail("image " + std::to_string(texture.source) + " is not a file beside the model");
            return {};
        }
        const std::filesystem::path file = m_File.parent_path() / image.uri;
        if (!std::filesystem::exists(file)) {
            Fail("the image " + image.uri + " is missing");
            return {};
        }
        // Normalising first resolves "..": a model in Models with the image "../Textures/wood.png"
        // gives "Textures/wood".
        std::filesystem::path relative =
            file.lexically_normal().lexically_relative(AssetPaths::ResourcesDir());
        return relative.replace_extension().generic_string();
    }

    // Builds one render mesh per primitive and a single collision mesh that joins them all. On an
    // error it stops early and returns what it has, which Build then throws away.
    ModelMesh MakeMesh(std::size_t index) {
        const tinygltf::Mesh& source = m_Model.meshes[index];
        ModelMesh mesh;
        mesh.m_Name = source.name.empty() ? "Mesh" + std::to_string(index) : source.name;
        auto collision = std::make_shared<CollisionMesh>();
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A mode of -1 is tinygltf's mark for one that was not set, and glTF's default is
            // triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
                Fail("mesh \"" + mesh.m_Name + "\" has a primitive that is not triangles");
                break;
            }
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) {
                Fail("mesh \"" + mesh.m_Name + "\" has a primitive without positions");
                break;
            }
            MeshData data;
            const std::vector<float> positions = Floats(position->second, 3);
            for (std::size_t i = 0; i + 2 < positions.size(); i += 3)
                data.positions.push_back(Mirror(Vector3(positions[i], positions[i + 1], positions[i + 2])));
            if (auto normal = primitive.attributes.find("NORMAL"); normal != primitive.attributes.end()) {
                const std::vector<float> normals = Floats(normal->second, 3);
                for (std::size_t i = 0; i + 2 < normals.size(); i += 3)
                    data.normals.push_back(Mirror(Vector3(normals[i], normals[i + 1], normals[i + 2])));
            }
            if (auto color = primitive.attributes.find("COLOR_0"); color != primitive.attributes.end()) {
                // Colours may have three or four components. Any other count asks Floats for four
                // and so fails there; three get an alpha of 1.
                const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(
                    m_Model.accessors[static_cast<std::size_t>(color->second)].type));
                const std::vector<float> colors = Floats(color->second, components == 3 ? 3 : 4);
                for (std::size_t i = 0; i + components - 1 < colors.size();
                     i += static_cast<std::size_t>(components))
                    data.colors.push_back(
                        {colors[i], colors[i + 1], colors[i + 2], components == 4 ? colors[i + 3] : 1.0f});
            }
            if (auto uv = primitive.attributes.find("TEXCOORD_0"); uv != primitive.attributes.end()) {
                const std::vector<float> uvs = Floats(uv->second, 2);
                for (std::size_t i = 0; i + 1 < uvs.size(); i += 2) data.uvs.push_back({uvs[i], uvs[i + 1]});
            }
            if (primitive.indices >= 0) {
                // The index order is not reversed for the mirroring. For triangles whose normals
                // followed their winding, the cross product of the edges now points against the
                // mirrored normal.
                data.indices = Indices(primitive.indices);
            } else {
                // Without indices each three vertices in a row form a triangle, so the indices
                // simply count up.
                for (std::uint32_t i = 0; i < data.positions.size(); ++i) data.indices.push_back(i);
            }
            // Must come before Consistent: a failed read leaves an empty stream, which would pass
            // there as an attribute the file does not have.
            if (!m_Error.empty()) break;
            if (!Consistent(data)) {
                Fail("mesh \"" + mesh.m_Name +
                     "\" has vertex streams of different lengths or indices out of range");
                break;
            }
            // Taken before the vertices are appended, as it shifts this primitive's indices. If
            // the first primitive has 24 vertices, index 0 of the second becomes 24 in the
            // collision mesh.
            const auto base = static_cast<std::uint32_t>(collision->m_Vertices.size());
            collision->m_Vertices.insert(collision->m_Vertices.end(), data.positions.begin(),
                                         data.positions.end());
            for (std::uint32_t i : data.indices) collision->m_Indices.push_back(base + i);
            ModelPrimitive part;
            // A missing or unknown material index falls back to the shared default material.
            part.m_Material =
                primitive.material >= 0 && static_cast<std::size_t>(primitive.material) < m_Materials.size()
                    ? m_Materials[static_cast<std::size_t>(primitive.material)]
                    : DefaultMaterial();
            // Moves the data away, so the collision mesh has to take its copies before this.
            part.m_Mesh = Mesh::Create(std::move(data));
            mesh.m_Primitives.push_back(std::move(part));
        }
        mesh.m_Collision = std::move(collision);
        return mesh;
    }

    // Optional streams must be empty or match the positions in length, and indices must come in
    // threes and stay below the vertex count. With 4 vertices, index 4 is refused, and so is a
    // list of 5 indices.
    static bool Consistent(const MeshData& data) {
        const std::size_t n = data.positions.size();
        if ((!data.normals.empty() && data.normals.size() != n) ||
            (!data.colors.empty() && data.colors.size() != n) ||
            (!data.uvs.empty() && data.uvs.size() != n) || data.indices.size() % 3 != 0)
            return false;
        for (std::uint32_t i : data.indices)
            if (i >= n) return false;
        return true;
    }

    std::shared_ptr<Material> DefaultMaterial() {
        // Made on first need and then shared by all primitives of the model that lack a material.
        if (!m_Default) m_Default = Material::Create();
        return m_Default;
    }

    // Adds a node and then its children, depth first, so a parent stands before its children in
    // m_Nodes and m_Parent is smaller than the node's own index. Scene roots have the parent -1.
    void AddNode(int index, int parent, const std::string& parentPath, std::set<std::string>& siblingNames) {
        if (index < 0 || static_cast<std::size_t>(index) >= m_Model.nodes.size()) {
            Fail("node " + std::to_string(index) + " does not exist");
            return;
        }
        // m_NodePaths also serves as the record of visited nodes. Without this check a cycle in
        // the file would recurse without end.
        if (m_NodePaths.contains(index)) {
            Fail("node " + std::to_string(index) + " appears twice in the tree");
            return;
        }
        const tinygltf::Node& source = m_Model.nodes[static_cast<std::size_t>(index)];
        ModelNode node;
        node.m_Name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        // A slash separates the parts of a path, so a name that contains one is replaced: node 5
        // named "a/b" becomes "Node5".
        if (node.m_Name.find('/') != std::string::npos) node.m_Name = "Node" + std::to_string(index);
        // Code finds parts by path: a second sibling of the same name could never be found.
        if (!siblingNames.insert(node.m_Name).second) {
            Fail("two nodes named \"" + node.m_Name + "\" under the same parent");
            return;
        }
        node.m_Parent = parent;
        // m_Meshes is in file order, so the file's index is kept unchanged; -1 means no mesh.
        node.m_Mesh = source.mesh;
        // glTF stores matrices by column, as GLM does, so element c * 4 + r goes to m[c][r].
        if (source.matrix.size() == 16) {
            Matrix4 m(1.0f);
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    m[c][r] = static_cast<float>(source.matrix[static_cast<std::size_t>(c * 4 + r)]);
            // Mirroring on both sides does to a matrix what Mirror does to a translation and a
            // rotation. Skew and perspective are dropped, as a node stores just position, rotation
            // and scale.
            const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1));
            Vector3 skew;
            Vector4 perspective;
            glm::decompose(mirror * m * mirror, node.m_Scale, node.m_Rotation, node.m_Position, skew,
                           perspective);
        } else {
            // Parts the file leaves out keep the defaults of ModelNode.
            if (source.translation.size() == 3)
                node.m_Position =
                    Mirror(Vector3(source.translation[0], source.translation[1], source.translation[2]));
            // glTF stores x, y, z, w, while the quaternion constructor takes w first.
            if (source.rotation.size() == 4)
                node.m_Rotation = Mirror(Quaternion(
                    static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                    static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
            // Scale needs no mirroring: flipping X before and after a scale along the axes cancels
            // out.
            if (source.scale.size() == 3)
                node.m_Scale = Vector3(source.scale[0], source.scale[1], source.scale[2]);
        }
        // The index this node is about to get, which its children store as their parent.
        const int self = static_cast<int>(m_Nodes.size());
        const std::string path = parentPath.empty() ? node.m_Name : parentPath + "/" + node.m_Name;
        m_NodePaths[index] = path;
        m_Nodes.push_back(std::move(node));
        // A fresh set for each node, so names have to be unique among siblings but may recur
        // elsewhere in the tree.
        std::set<std::string> childNames;
        for (int child : source.children) AddNode(child, self, path, childNames);
    }

    // Converts one animation, naming each target by its node path instead of its file index. Keys
    // are mirrored like the nodes' own transforms, so the animated pose and the rest pose share
    // one space.
    std::shared_ptr<const AnimationClip> MakeClip(const tinygltf::Animation& animation) {
        std::vector<ClipChannel> channels;
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto path = m_NodePaths.find(source.target_node);
            // Channels are skipped if their node is not in the loaded scene or if they drive morph
            // weights.
            if (path == m_NodePaths.end() || source.target_path == "weights") continue;
            const tinygltf::AnimationSampler& sampler =
                animation.samplers[static_cast<std::size_t>(source.sampler)];
            ClipChannel channel;
            channel.m_Path = path->second;
            const bool rotation = source.target_path == "rotation";
            channel.m_Property = rotation                        ? ClipProperty::Rotation
                                 : source.target_path == "scale" ? ClipProperty::Scale
                                                                 : ClipProperty::Translation;
            // Cubic splines are played as linear steps between their values, as their tangents are
            // dropped below.
            channel.m_Interpolation =
                sampler.interpolation == "STEP" ? ClipInterpolation::Step : ClipInterpolation::Linear;
            channel.m_Times = Floats(sampler.input, 1);
            const int components = rotation ? 4 : 3;
            const std::vector<float> values = Floats(sampler.output, components);
            // Cubic splines store in-tangent, value, out-tangent per key: keep the values.
            const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            const std::size_t step = perKey * static_cast<std::size_t>(components);
            // A cubic translation key takes 9 floats, with the value at 3 to 5, so i runs 3, 12,
            // 21. For a cubic rotation it starts at 4 and steps by 12; other samplers start at 0
            // and step by one element.
            for (std::size_t i = (perKey == 3 ? static_cast<std::size_t>(components) : 0);
                 i + components - 1 < values.size(); i += step) {
                if (rotation) {
                    const Quaternion q =
                        Mirror(Quaternion(values[i + 3], values[i], values[i + 1], values[i + 2]));
                    channel.m_Values.push_back({q.x, q.y, q.z, q.w});
                } else {
                    const Vector3 v(values[i], values[i + 1], values[i + 2]);
                    // Values share one four-component type, so translation and scale leave the
                    // last component at 0.
                    channel.m_Values.push_back(
                        Vector4(channel.m_Property == ClipProperty::Scale ? v : Mirror(v), 0.0f));
                }
            }
            // Each time needs exactly one value. If both reads failed, the two sizes are 0 and
            // match, but the stored error still makes Build return null.
            if (channel.m_Values.size() != channel.m_Times.size()) {
                Fail("animation \"" + animation.name +
                     "\" has a sampler whose times and values differ in number");
                break;
            }
            channels.push_back(std::move(channel));
        }
        return std::make_shared<const AnimationClip>(animation.name, std::move(channels));
    }

    // Owned by GltfReader::Read, where it lives until the build is done.
    const tinygltf::Model& m_Model;
    std::filesystem::path m_File;
    // Empty as long as nothing has failed.
    std::string m_Error;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::shared_ptr<Material> m_Default;
    std::vector<ModelMesh> m_Meshes;
    std::vector<ModelNode> m_Nodes;
    // File node index to path such as "Body/Arm", filled by AddNode and read by MakeClip.
    std::map<int, std::string> m_NodePaths;
};

}  // namespace

LoadResult<std::shared_ptr<const ModelAsset>> GltfReader::Read(const std::filesystem::path& file) {
    using Result = LoadResult<std::shared_ptr<const ModelAsset>>;
    if (!std::filesystem::exists(file)) return Result::Failure(file.string() + ": model not found");
    tinygltf::TinyGLTF loader;
    // Has to be set before loading, as tinygltf calls it while it parses the images.
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    // Binary and text glTF have separate loaders, and the extension picks one.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                           : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    while (!error.empty() && std::isspace(static_cast<unsigned char>(error.back()))) error.pop_back();
    if (!ok)
        return Result::Failure(file.string() + ": " +
                               (error.empty() ? std::string("not a glTF file") : error));
    GltfModelBuilder builder(model, file);
    auto built = builder.Build();
    // A null result comes with a stored error, so the failure has a text.
    if (!built) return Result::Failure(builder.Error());
    return Result::Success(std::move(built));
}

}  // namespace engine
