/*
 * Plays a short tone through a loopback device and judges it by the peaks of the rendered samples,
 * so no loudspeaker is needed. Sound advances only as Listen renders it, a tenth of a second at a
 * time.
 */
#include "platform/audio/openal_output.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cog {
namespace {

/// A twentieth of a second of one note.
std::shared_ptr<const AudioClip> Beep() {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < clip->sampleRate / 20; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(10000 * std::sin(i * 0.1)));
    return clip;
}

class OpenAlOutputTest : public testing::Test {
protected:
    /// The left and right peaks of the next tenth of a second.
    Vector2 Listen() {
        std::vector<std::int16_t> stereo(2 * OpenAlOutput::loopbackRate / 10);
        output.Render(stereo);
        Vector2 peaks;
        // Left and right samples alternate, so even ones go to x and odd ones to y.
        for (std::size_t i = 0; i < stereo.size(); ++i)
            peaks[i % 2] = std::max<float>(peaks[i % 2], std::abs(stereo[i]));
        return peaks;
    }

    /// The same, once a change has stopped ringing.
    Vector2 Settled() {
        // The first tenth, in which a change may still ring, is thrown away.
        Listen();
        return Listen();
    }

    static constexpr float silence = 5;
    OpenAlOutput output{OpenAlOutput::Device::Loopback};
};

TEST_F(OpenAlOutputTest, ALoopIsHeardFromItsSideAndFadesWithDistanceAndVolume) {
    output.SetListener({.position = {100, 0, 0}});
    const VoiceId voice = output.Play(Beep(), {.position = {101, 0, 0}, .isLoop = true});
    const Vector2 near = Settled();
    EXPECT_GT(near.y, 3000);
    EXPECT_GT(near.y, 2 * near.x);

    output.Adjust(voice, {.position = {105.5f, 0, 0}, .volume = 0.5f, .isLoop = true});
    // Half the volume leaves another factor of a half to the distance, which grew from 1 to 5.5:
    // 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Settled().y / near.y, 0.25f, 0.02f);
    output.Stop(voice);
    EXPECT_LT(Settled().y, silence);
}

TEST_F(OpenAlOutputTest, AnEndedVoiceCannotStopTheSoundThatTookItsPlace) {
    const VoiceId ended = output.Play(Beep(), {});
    // The beep lasts half as long as one Listen, so its voice has ended by the next.
    EXPECT_GT(Listen().x, 1000);
    EXPECT_LT(Settled().x, silence);
    output.Play(Beep(), {.isLoop = true});
    output.Stop(ended);
    EXPECT_GT(Settled().x, 1000);
}

} // namespace
} // namespace cog
