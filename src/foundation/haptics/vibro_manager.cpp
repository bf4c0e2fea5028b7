/*
 * Opens the platform's motor on enabling, plays presets on it, and closes it on disabling.
 */
#include "foundation/haptics/vibro_manager.h"

#include "engine/runtime/engine.h"

namespace cog {
namespace {

Haptics& Motor() {
    return Engine::Current().platform.Vibration();
}

} // namespace

void VibroManager::Vibro(HapticPreset preset) {
    Motor().Play(preset);
}

void VibroManager::OnEnable() {
    Motor().Open();
}

void VibroManager::OnDisable() {
    // The base ends the subscriptions, which would otherwise outlast the disabling.
    AbstractService::OnDisable();
    Motor().Close();
}

} // namespace cog
