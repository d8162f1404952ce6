#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <glm/gtc/epsilon.hpp>
#include <map>
#include <optional>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A mesh's triangles and their bounding-volume tree, built once and shared by every collider
// of that mesh. Bullet reads the mesh's own arrays, so the mesh is kept alive here.
struct PhysicsMeshShape {
    explicit PhysicsMeshShape(std::shared_ptr<const CollisionMesh> source)
        : m_Source(std::move(source)),
          m_Triangles(
              static_cast<int>(m_Source->TriangleCount()),
              reinterpret_cast<int*>(const_cast<std::uint32_t*>(m_Source->m_Indices.data())),
              3 * static_cast<int>(sizeof(std::uint32_t)), static_cast<int>(m_Source->m_Vertices.size()),
              const_cast<btScalar*>(&m_Source->m_Vertices.front().x), static_cast<int>(sizeof(Vector3))),
          m_Shape(&m_Triangles, true) {}

    std::shared_ptr<const CollisionMesh> m_Source;
    btTriangleIndexVertexArray m_Triangles;
    btBvhTriangleMeshShape m_Shape;
};

// One collider in the Bullet world.
struct PhysicsBody {
    Collider* m_Collider = nullptr;
    btCollisionObject m_Object;
    std::unique_ptr<btCollisionShape> m_OwnShape;
    std::shared_ptr<PhysicsMeshShape> m_Mesh;
    Matrix4 m_World{0.0f};  // the object's world matrix at the last sync
    Vector3 m_ShapeScale{0.0f};
    bool m_InWorld = false;
    bool m_Dirty = true;
};

namespace {

// Rays longer than this are cut: Bullet needs a finite end point.
constexpr float kLongestRay = 100000.0f;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

const PhysicsBody& BodyOf(const btCollisionObject& object) {
    return *static_cast<const PhysicsBody*>(object.getUserPointer());
}

// Bullet's ray callbacks, tested against the layer of the collider's object as it is now, so a
// layer change needs no bookkeeping.
template <class Base>
class LayerRayCallback : public Base {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, LayerMask mask)
        : Base(from, to), m_Mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (m_SkipMeshes && BodyOf(*object).m_Mesh) return false;
        return m_Mask.Contains(BodyOf(*object).m_Collider->GetSceneObject().Layer());
    }
    // For a caller that casts against the mesh colliders itself.
    void SkipMeshes() { m_SkipMeshes = true; }

private:
    LayerMask m_Mask;
    bool m_SkipMeshes = false;
};

// The distances along the ray (origin, unit direction) between which it is inside the box,
// limited to 0..reach; nothing when it misses the box.
std::optional<std::pair<float, float>> SpanInBox(const Vector3& origin, const Vector3& unit, float reach,
                                                 const Vector3& low, const Vector3& high) {
    float enter = 0.0f, leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        if (unit[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float near = (low[axis] - origin[axis]) / unit[axis], far = (high[axis] - origin[axis]) / unit[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return std::pair{enter, leave};
}

btCollisionShape* MakeConvexShape(const ColliderShape& shape, const Vector3& scale,
                                  std::unique_ptr<btCollisionShape>& owner) {
    using Kind = ColliderShape::Kind;
    if (shape.m_Kind == Kind::Box) {
        owner = std::make_unique<btBoxShape>(ToBullet(glm::abs(shape.m_Size) * 0.5f * scale));
    } else if (shape.m_Kind == Kind::Sphere) {
        owner =
            std::make_unique<btSphereShape>(std::abs(shape.m_Radius) * std::max({scale.x, scale.y, scale.z}));
    } else {
        const int axis = std::clamp(shape.m_Direction, 0, 2);
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float radius = std::abs(shape.m_Radius) * across;
        const float cylinder = std::max(std::abs(shape.m_Height) * scale[axis] - 2.0f * radius, 0.0f);
        if (axis == 0)
            owner = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 1)
            owner = std::make_unique<btCapsuleShape>(radius, cylinder);
        else
            owner = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
    return owner.get();
}

}  // namespace

struct PhysicsWorld::Impl {
    static btDefaultCollisionConstructionInfo SmallPools() {
        // The world only answers rays: no contacts, so the contact pools can stay tiny.
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
        return info;
    }

    btDefaultCollisionConfiguration m_Configuration{SmallPools()};
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
    std::vector<std::unique_ptr<PhysicsBody>> m_Bodies;
    std::map<const CollisionMesh*, std::weak_ptr<PhysicsMeshShape>> m_Meshes;
    std::uint64_t m_SyncedVersion = 0;
    bool m_Dirty = false;

    std::shared_ptr<PhysicsMeshShape> MeshShape(const std::shared_ptr<const CollisionMesh>& mesh) {
        std::weak_ptr<PhysicsMeshShape>& cached = m_Meshes[mesh.get()];
        if (auto shared = cached.lock()) return shared;
        auto built = std::make_shared<PhysicsMeshShape>(mesh);
        cached = built;
        std::erase_if(m_Meshes, [](const auto& entry) { return entry.second.expired(); });
        return built;
    }

    // nullptr for a shape that has nothing to hit (a mesh collider without triangles).
    btCollisionShape* BuildShape(PhysicsBody& body, const Vector3& scale) {
        const ColliderShape shape = body.m_Collider->Shape();
        body.m_OwnShape.reset();
        body.m_Mesh.reset();
        body.m_ShapeScale = scale;
        if (shape.m_Kind != ColliderShape::Kind::Mesh) return MakeConvexShape(shape, scale, body.m_OwnShape);
        if (!shape.m_Mesh || shape.m_Mesh->TriangleCount() == 0 || shape.m_Mesh->m_Vertices.empty())
            return nullptr;
        body.m_Mesh = MeshShape(shape.m_Mesh);
        if (glm::all(glm::epsilonEqual(scale, Vector3(1.0f), 1e-6f))) return &body.m_Mesh->m_Shape;
        body.m_OwnShape =
            std::make_unique<btScaledBvhTriangleMeshShape>(&body.m_Mesh->m_Shape, ToBullet(scale));
        return body.m_OwnShape.get();
    }

    void Sync(PhysicsBody& body) {
        const Node& node = body.m_Collider->GetNode();
        const Matrix4 world = node.WorldMatrix();
        if (!body.m_Dirty && world == body.m_World) return;
        body.m_World = world;
        const Vector3 scale = glm::max(Vector3(glm::length(Vector3(world[0])), glm::length(Vector3(world[1])),
                                               glm::length(Vector3(world[2]))),
                                       Vector3(1e-5f));
        if (body.m_Dirty || scale != body.m_ShapeScale) {
            btCollisionShape* shape = BuildShape(body, scale);
            if (body.m_InWorld && !shape) m_World.removeCollisionObject(&body.m_Object);
            body.m_Object.setCollisionShape(shape);
            if (!shape) {
                body.m_InWorld = false;
                body.m_Dirty = false;
                return;
            }
        }
        if (!body.m_Object.getCollisionShape()) return;
        const Quaternion rotation = node.Rotation();
        const Vector3 origin = Vector3(world * Vector4(body.m_Collider->Center(), 1.0f));
        body.m_Object.setWorldTransform(
            btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin)));
        if (!body.m_InWorld) {
            // Filter mask 0: the broadphase never pairs bodies, rays are all this world serves.
            m_World.addCollisionObject(&body.m_Object, btBroadphaseProxy::DefaultFilter, 0);
            body.m_InWorld = true;
        } else {
            m_World.updateSingleAabb(&body.m_Object);
        }
        body.m_Dirty = false;
    }

    void SyncMoved() {
        const std::uint64_t version = Node::TransformVersion();
        if (version == m_SyncedVersion && !m_Dirty) return;
        for (auto& body : m_Bodies) Sync(*body);
        m_SyncedVersion = version;
        m_Dirty = false;
    }

    struct RaySpan {
        Vector3 m_Unit;
        float m_Length;
        Vector3 m_End;
    };

    // The ray as Bullet takes it, with the world brought up to date; nothing for a ray that
    // cannot hit anything.
    std::optional<RaySpan> Ray(const Vector3& origin, const Vector3& direction, float maxDistance) {
        const float length = glm::length(direction);
        if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return std::nullopt;
        SyncMoved();
        const Vector3 unit = direction / length;
        const float reach = std::min(maxDistance, kLongestRay);
        return RaySpan{unit, reach, origin + unit * reach};
    }

    RaycastHit MakeHit(const Vector3& origin, const RaySpan& ray, float fraction, const btVector3& normal,
                       const btCollisionObject& object) const {
        RaycastHit hit;
        hit.m_Distance = fraction * ray.m_Length;
        hit.m_Point = origin + ray.m_Unit * hit.m_Distance;
        const Vector3 n = FromBullet(normal);
        const float n2 = glm::dot(n, n);
        hit.m_Normal = n2 > 0.0f ? n / std::sqrt(n2) : -ray.m_Unit;
        Collider* collider = BodyOf(object).m_Collider;
        hit.m_Collider = Ref<Collider>(collider);
        hit.m_Object = Ref<SceneObject>(&collider->GetSceneObject());
        return hit;
    }
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : m_Impl->m_Bodies) {
        if (body->m_InWorld) m_Impl->m_World.removeCollisionObject(&body->m_Object);
        body->m_Collider->SetBody(nullptr);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.Body()) return;
    auto body = std::make_unique<PhysicsBody>();
    body->m_Collider = &collider;
    body->m_Object.setUserPointer(body.get());
    collider.SetBody(body.get());
    m_Impl->m_Bodies.push_back(std::move(body));
    m_Impl->m_Dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.Body();
    if (!body) return;
    if (body->m_InWorld) m_Impl->m_World.removeCollisionObject(&body->m_Object);
    collider.SetBody(nullptr);
    auto& bodies = m_Impl->m_Bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(), [body](const auto& b) { return b.get() == body; });
    if (it == bodies.end()) return;
    std::swap(*it, bodies.back());
    bodies.pop_back();
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (PhysicsBody* body = collider.Body()) {
        body->m_Dirty = true;
        m_Impl->m_Dirty = true;
    }
}

std::size_t PhysicsWorld::BodyCount() const {
    return m_Impl->m_Bodies.size();
}

std::optional<RaycastHit> PhysicsWorld::RayCast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, LayerMask layerMask) {
    const auto ray = m_Impl->Ray(origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    LayerRayCallback<btCollisionWorld::ClosestRayResultCallback> callback(ToBullet(origin),
                                                                          ToBullet(ray->m_End), layerMask);
    callback.SkipMeshes();
    m_Impl->m_World.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
    float nearest = callback.hasHit() ? callback.m_closestHitFraction * ray->m_Length : ray->m_Length;
    const btCollisionObject* hitObject = callback.hasHit() ? callback.m_collisionObject : nullptr;
    btVector3 normal = callback.m_hitNormalWorld;

    // Bullet walks every node of a mesh's tree that lies in the box around the ray it is given,
    // which for a long ray over a map is much of the map, and goes on past the first hit. So a
    // mesh gets the part of the ray inside its bounds and short of the nearest hit so far, in
    // short pieces from near to far, up to the first piece that hits.
    constexpr float kBoxSlack = 0.01f;  // a piece must not start on a face lying in the box's side
    constexpr float kPiece = 8.0f;
    constexpr float kOverlap = 1e-3f;  // a hit where one piece ends falls inside the next too
    for (const auto& body : m_Impl->m_Bodies) {
        if (!body->m_InWorld || !body->m_Mesh ||
            !layerMask.Contains(body->m_Collider->GetSceneObject().Layer()))
            continue;
        btCollisionObject& object = body->m_Object;
        btVector3 low, high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        const auto span = SpanInBox(origin, ray->m_Unit, nearest, FromBullet(low) - Vector3(kBoxSlack),
                                    FromBullet(high) + Vector3(kBoxSlack));
        if (!span) continue;
        for (float start = span->first; start < span->second; start += kPiece) {
            const float end = std::min(start + kPiece + kOverlap, span->second);
            const btVector3 from = ToBullet(origin + ray->m_Unit * start);
            const btVector3 to = ToBullet(origin + ray->m_Unit * end);
            btCollisionWorld::ClosestRayResultCallback piece(from, to);
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &object,
                                            object.getCollisionShape(), object.getWorldTransform(), piece);
            if (!piece.hasHit()) continue;
            nearest = start + piece.m_closestHitFraction * (end - start);
            hitObject = &object;
            normal = piece.m_hitNormalWorld;
            break;
        }
    }
    if (!hitObject) return std::nullopt;
    return m_Impl->MakeHit(origin, *ray, nearest / ray->m_Length, normal, *hitObject);
}

std::vector<RaycastHit> PhysicsWorld::RayCastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, LayerMask layerMask) {
    const auto ray = m_Impl->Ray(origin, direction, maxDistance);
    if (!ray) return {};
    LayerRayCallback<btCollisionWorld::AllHitsRayResultCallback> callback(ToBullet(origin),
                                                                          ToBullet(ray->m_End), layerMask);
    m_Impl->m_World.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);

    // A mesh reports each triangle it crosses: keep the nearest per collider.
    std::map<const btCollisionObject*, int> nearest;
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        auto [it, added] = nearest.emplace(callback.m_collisionObjects[i], i);
        if (!added && callback.m_hitFractions[i] < callback.m_hitFractions[it->second]) it->second = i;
    }
    std::vector<RaycastHit> hits;
    hits.reserve(nearest.size());
    for (const auto& [object, i] : nearest)
        hits.push_back(
            m_Impl->MakeHit(origin, *ray, callback.m_hitFractions[i], callback.m_hitNormalWorld[i], *object));
    // Ties go by creation order, so a run repeats whatever the allocator does.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.m_Distance != b.m_Distance) return a.m_Distance < b.m_Distance;
        return a.m_Collider->CreationOrder() < b.m_Collider->CreationOrder();
    });
    return hits;
}

}  // namespace engine
