/*
 * Binds the keys of a pool entry to the members PoolManager reads at start.
 */
#include "game/core/ObjectPoolEntry.h"

namespace armory {

ARMORY_COMPONENT(ObjectPoolEntry) {
    fields.Add("Name", &ObjectPoolEntry::Name);
    fields.Add("Template", &ObjectPoolEntry::Template);
    fields.Add("MaxCount", &ObjectPoolEntry::MaxCount);
}

}  // namespace armory
