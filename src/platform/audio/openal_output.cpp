/*
 * Plays clips through OpenAL, either on the default device or into a loopback that Render reads
 * from. The device is opened by the first Play. Voices are OpenAL sources that are reused once
 * they fall silent, and buffers are kept for each clip until the output is destroyed. Without a
 * device the calls still work, but make no sound.
 */
#include "platform/audio/openal_output.h"

#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace cog {
namespace {

/// OpenAL's space is right-handed.
Vector3 Mirrored(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

} // namespace

// Owns the device and its context. Either may be null after construction, and IsOpen looks at the
// context.
struct OpenAlOutput::Connection {
    explicit Connection(bool isLoopback)
        : device(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        // Pairs of attribute and value, ended by a zero. Stereo shorts match the samples that
        // Render is handed.
        const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_SHORT_SOFT,
                                         ALC_FREQUENCY,
                                         loopbackRate,
                                         0};
        if (device)
            context = alcCreateContext(device, isLoopback ? loopbackFormat : nullptr);
        if (context)
            alcMakeContextCurrent(context);
    }

    ~Connection() {
        if (context) {
            // A context must not be current when it is destroyed, and the device can be closed
            // only once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

OpenAlOutput::OpenAlOutput(Device kind) : kind(kind) {}

// Sources go first, because OpenAL won't delete a buffer that is still attached to one. The
// connection is a member, so it outlives this body.
OpenAlOutput::~OpenAlOutput() {
    for (const Voice& voice : voices)
        alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.name);
}

VoiceId OpenAlOutput::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    Open();
    // An id is given out even when nothing can play. Adjust and Stop find no voice for it and do
    // nothing.
    const VoiceId id = ++lastId;
    if (Voice* voice = IsOpen() ? IdleVoice() : nullptr) {
        // Taking over an idle voice retires its old id, so a late Stop for the earlier sound can't
        // cut off this one.
        voice->id = id;
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(std::move(clip))));
        // Needs the id set above, and comes before playing so that the sound starts with the right
        // place and volume.
        Adjust(id, settings);
        alSourcePlay(voice->source);
    }
    return id;
}

void OpenAlOutput::Adjust(VoiceId id, const VoiceSettings& settings) {
    const Voice* voice = FindVoice(id);
    if (!voice)
        return;
    const Vector3 position = Mirrored(settings.position);
    alSource3f(voice->source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(voice->source, AL_GAIN, settings.volume);
    // With a maxDistance of 50, a sound is at full volume up to 5 and fades evenly to silence at
    // 50.
    alSourcef(voice->source, AL_REFERENCE_DISTANCE, settings.maxDistance / 10);
    alSourcef(voice->source, AL_MAX_DISTANCE, settings.maxDistance);
    alSourcei(voice->source, AL_LOOPING, settings.isLoop);
}

void OpenAlOutput::Stop(VoiceId id) {
    if (const Voice* voice = FindVoice(id))
        alSourceStop(voice->source);
}

void OpenAlOutput::SetListener(const ListenerPose& pose) {
    // Kept even while closed, as Open applies the last pose.
    listener = pose;
    if (!IsOpen())
        return;
    const Vector3 position = Mirrored(pose.position);
    const Vector3 forward = Mirrored(pose.forward);
    const Vector3 up = Mirrored(pose.up);
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlOutput::Render(std::span<std::int16_t> stereo) {
    std::ranges::fill(stereo, 0);
    // The buffer holds left and right samples in turn, while OpenAL counts frames: 960 values are
    // 480 frames. In other cases the silence written above stays.
    if (IsOpen() && kind == Device::Loopback)
        alcRenderSamplesSOFT(connection->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void OpenAlOutput::Open() {
    if (connection)
        return;
    // Kept even when it fails, so there is one attempt and one message, not one for each sound.
    connection = std::make_unique<Connection>(kind == Device::Loopback);
    if (!IsOpen())
        return Log::Info("No sound device was found; carrying on without sound.");
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    SetListener(listener);
}

bool OpenAlOutput::IsOpen() const {
    return connection && connection->context;
}

unsigned OpenAlOutput::BufferOf(std::shared_ptr<const AudioClip> clip) {
    // Clips are matched by pointer. The list shares ownership, so a freed clip's address can't
    // come back as another clip.
    if (const auto known = std::ranges::find(buffers, clip, &Buffer::clip); known != buffers.end())
        return known->name;
    ALuint name = 0;
    alGenBuffers(1, &name);
    // OpenAL places only mono sounds in space.
    alBufferData(name, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
    buffers.push_back({std::move(clip), name});
    return name;
}

OpenAlOutput::Voice* OpenAlOutput::IdleVoice() {
    for (Voice& voice : voices) {
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            return &voice;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    // No source can be made once OpenAL has run out of them, and the new sound is then dropped.
    return source != 0 ? &voices.emplace_back(0, source) : nullptr;
}

const OpenAlOutput::Voice* OpenAlOutput::FindVoice(VoiceId id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found != voices.end() ? &*found : nullptr;
}

} // namespace cog
