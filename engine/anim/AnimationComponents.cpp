/*
 * Describes the data fields of Animator and ClipPlayer and registers both types under their names.
 */
#include "engine/anim/AnimationComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/DescribedComponent.h"

namespace engine {

// Controller and clips are paths here; Animator turns them into loaded objects later, in Awake and
// on first use.
ARMORY_COMPONENT_FIELDS(Animator) {
    fields.Add("m_Controller", &Animator::m_ControllerPath);
    fields.Add("m_Clips", &Animator::m_ClipSource);
    fields.Add("m_Speed", &Animator::m_Speed);
}

ARMORY_COMPONENT_FIELDS(ClipPlayer) {
    fields.Add("m_Clips", &ClipPlayer::m_ClipSource);
    fields.Add("m_DefaultClip", &ClipPlayer::m_DefaultClip);
    fields.Add("m_LoopClips", &ClipPlayer::m_LoopClips);
    fields.Add("m_PlayAutomatically", &ClipPlayer::m_PlayAutomatically);
}

void RegisterAnimationComponents() {
    RegisterDescribedComponent<Animator>("Animator");
    RegisterDescribedComponent<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
