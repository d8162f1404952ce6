/*
 * Ties field names to members of the effect classes and registers the concrete effects under their
 * type names. Each derived effect first includes the TimedEffect list and then adds its own
 * fields, so the shared ones are described in one place. A new effect needs both a field list and
 * a line in RegisterEffectComponents.
 */
#include "engine/effects/EffectComponents.h"

#include "engine/assets/DescribedComponent.h"
#include "engine/effects/Billboard.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/HitSparks.h"
#include "engine/effects/ImpactMark.h"
#include "engine/effects/Tracer.h"

namespace engine {

// The names are strings, separate from the C++ members, so renaming a member does not change the
// name it is described by.
ARMORY_COMPONENT_FIELDS(TimedEffect) {
    fields.Add("m_Color", &TimedEffect::m_Color);
    fields.Add("m_Lifetime", &TimedEffect::m_Lifetime);
    fields.Add("m_FadeSeconds", &TimedEffect::m_FadeSeconds);
    fields.Add("m_DeactivateWhenDone", &TimedEffect::m_DeactivateWhenDone);
}

ARMORY_COMPONENT_FIELDS(Billboard) {
    fields.Include<TimedEffect>();
    fields.Add("m_StartSize", &Billboard::m_StartSize);
    fields.Add("m_EndSize", &Billboard::m_EndSize);
    // The numbers follow the order of EffectShape, so reordering that enum changes what a stored
    // number means.
    fields.Add("m_Shape", &Billboard::m_Shape);  // 0 quad, 1 disc, 2 star
}

ARMORY_COMPONENT_FIELDS(Tracer) {
    fields.Include<TimedEffect>();
    fields.Add("m_Width", &Tracer::m_Width);
}

ARMORY_COMPONENT_FIELDS(ImpactMark) {
    fields.Include<TimedEffect>();
    fields.Add("m_Size", &ImpactMark::m_Size);
    fields.Add("m_Shape", &ImpactMark::m_Shape);  // 0 quad, 1 disc, 2 star
}

ARMORY_COMPONENT_FIELDS(HitSparks) {
    fields.Include<TimedEffect>();
    fields.Add("m_Count", &HitSparks::m_Count);
    fields.Add("m_Speed", &HitSparks::m_Speed);
    fields.Add("m_Spread", &HitSparks::m_Spread);
    fields.Add("m_Gravity", &HitSparks::m_Gravity);
    fields.Add("m_SparkSize", &HitSparks::m_SparkSize);
}

// Empty because strength and duration arrive through Shake and the rest is running state.
ARMORY_COMPONENT_FIELDS(CameraShake) {}

void RegisterEffectComponents() {
    // TimedEffect is left out: its Animate is pure virtual, so it cannot be created by itself.
    RegisterDescribedComponent<Billboard>("Billboard");
    RegisterDescribedComponent<Tracer>("Tracer");
    RegisterDescribedComponent<ImpactMark>("ImpactMark");
    RegisterDescribedComponent<HitSparks>("HitSparks");
    RegisterDescribedComponent<CameraShake>("CameraShake");
}

}  // namespace engine
