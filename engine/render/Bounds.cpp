#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Of(std::span<const Vector3> points) {
    Bounds bounds;
    for (const Vector3& point : points) bounds.Encapsulate(point);
    return bounds;
}

void Bounds::Encapsulate(const Vector3& point) {
    if (Empty()) {
        min = max = point;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (Empty()) return {};
    // Centre and extents carried by the matrix: the extents grow by the absolute linear part.
    const Vector3 center = Vector3(matrix * Vector4(Center(), 1.0f));
    const Vector3 extents = Extents();
    Vector3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
