/*
 * Registers the record components of three find levels with the engine.
 */
#include "levels/count/find_records.h"

namespace quandrel {

REGISTER_COMPONENT(ObjectTapLevel41);
REGISTER_COMPONENT(ObjectTapLevel45);
REGISTER_COMPONENT(ItemLevel107);

}  // namespace quandrel
