/*
 * Registers the component that takes hits but draws nothing.
 */
#include "engine/render/touchpad.h"

namespace quandrel {

REGISTER_COMPONENT(Touchpad);

}  // namespace quandrel
