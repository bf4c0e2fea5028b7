#pragma once

namespace cog {

/// How a motion gathers and loses speed: `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
    Linear,
    // clang-format off
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};

/// The share of the way covered after the share `time` of the duration: exactly 0 and 1 at the ends, and
/// possibly beyond them in between.
float Eased(Ease ease, float time);

} // namespace cog
