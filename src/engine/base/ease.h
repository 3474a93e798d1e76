#pragma once

#include "engine/base/enum.h"

namespace quandrel {

// clang-format off
NAMED_ENUM(Ease, Linear,
           InSine,    OutSine,    InOutSine,
           InQuad,    OutQuad,    InOutQuad,
           InCubic,   OutCubic,   InOutCubic,
           InQuart,   OutQuart,   InOutQuart,
           InQuint,   OutQuint,   InOutQuint,
           InExpo,    OutExpo,    InOutExpo,
           InCirc,    OutCirc,    InOutCirc,
           InElastic, OutElastic, InOutElastic,
           InBack,    OutBack,    InOutBack,
           InBounce,  OutBounce,  InOutBounce);
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at `t`, which runs from 0 to 1. Exact at both ends.
float Evaluate(Ease ease, float t);

}  // namespace quandrel
