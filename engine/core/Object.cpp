/*
 * Lets go of a dying object's tweens, then expires its handles.
 */
#include "engine/core/Object.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Object::~Object() {
    if (m_FirstTween) TweenManager::ForgetTarget(*this);
    LifeTable::Release(m_Life);
}

}  // namespace engine
