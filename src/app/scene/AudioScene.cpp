/*
 * Builds the scene's sound, vibration and haptics objects, each on its own game object, and gives
 * the effect manager a table from sound cue to haptic, so one cue can drive both.
 */
#include "app/scene/AudioScene.h"

#include "core/SoundCues.h"
#include "engine/Scene.h"
#include "ui/audio/EffectManager.h"
#include "ui/audio/HapticButton.h"
#include "ui/audio/SoundManager.h"
#include "ui/audio/VibrationManager.h"

namespace smokestack::scene {

void buildAudio(eng::Scene& scene) {
    auto& sounds = scene.createObject("SoundManager").addComponent<SoundManager>();
    sounds.bgMusic = MUSIC_TRACK;
    scene.createObject("VibrationManager").addComponent<VibrationManager>();
    // The switch's state and event; the settings dialog's vibration row is what players see.
    scene.createObject("HapticButton").addComponent<HapticButton>();

    using Op = EffectManager::Operation;
    namespace cue = sound_cues;
    auto& effects = scene.createObject("EffectManager").addComponent<EffectManager>();
    // Assigning replaces the whole table, so a cue left out here has no haptic in it. PRESS and
    // UPGRADE share the light rumble.
    effects.cueHaptics = {
        {cue::PRESS, Op::LightRumble},      {cue::UPGRADE, Op::LightRumble},
        {cue::COLLECT, Op::MediumRumble},   {cue::BUY, Op::MediumRumble},
        {cue::PERMIT, Op::Success},         {cue::FACTORY_COMPLETE, Op::Win},
        {cue::AGE_CHANGE, Op::HeavyRumble},
    };
}

}  // namespace smokestack::scene
