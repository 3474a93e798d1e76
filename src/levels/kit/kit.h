// All that a typical level needs. Rarer parts of the kit are included by the levels that use them.
#pragma once

#include "components/level_dialog.h"
#include "components/skeletal/mix_and_match_graphic.h"
#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "core/gameplay_manager.h"
#include "engine/render/image.h"
#include "levels/kit/drop_tests.h"
#include "levels/kit/level.h"
#include "levels/kit/openers.h"
#include "levels/kit/to_do_list.h"
