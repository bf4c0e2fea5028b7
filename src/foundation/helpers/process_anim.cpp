/*
 * Advances a value that the caller keeps between frames, along with its direction for the sweep.
 */
#include "foundation/helpers/process_anim.h"

namespace cog {

void ProcessAnim::ProcessAnimation(float min, float max, float sec, bool& goUp, float& now, float deltaTime) {
    // One sweep takes `sec` seconds, so there and back takes twice that.
    const float step = (max - min) / sec * deltaTime;
    now += goUp ? step : -step;
    if (now > max) {
        goUp = false;
        now = max;
    }
    if (now < min) {
        goUp = true;
        now = min;
    }
}

void ProcessAnim::ProcessAnimation2(float start, float finish, float sec, float& now, float deltaTime) {
    now += (finish - start) / sec * deltaTime;
    // The overshoot is dropped: running from 0 to 10, a value of 10.3 becomes 0.
    if ((start < finish && now > finish) || (start > finish && now < finish))
        now = start;
}

} // namespace cog
