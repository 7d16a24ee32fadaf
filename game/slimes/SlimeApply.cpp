/*
 * Puts a slime record onto a live slime. SetSlime mends the numbers, then fills the sheet, sounds,
 * light, body materials and decorations, and calls Init and ShowSliderValues last, when all of
 * these are in place. The record itself changes on the way: mended values stay in it, and
 * HasLightingInfo is set when there is a light.
 */
#include "game/slimes/SlimeApply.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/MaterialApply.h"
#include "game/slimes/RecordChecks.h"
#include "game/slimes/SheetValues.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

float SlimeLightIntensity(float recorded, float distanceFromOrigin, GraphicsLevel level) {
  if (level == GraphicsLevel::High) return recorded;
  // The factor equals 4 / (50 - distance): at distance 10 it is 0.1, so a recorded 8 gives 0.8,
  // and at 46 it reaches 1. Beyond 50 it is negative, and a positive intensity ends at the lower
  // limit of 0.5.
  return std::clamp(recorded * (-4.0f / (distanceFromOrigin - 50.0f)), 0.5f, 1.5f);
}

void SetSlime(SlimeProperties& r, SlimePhysics& slime) {
  CheckRecordValues(r);
  ApplySheetValues(r, *slime.sheet);
  SetSounds(r, slime);

  if (Light* light = slime.SlimeLight.get()) {
    r.HasLightingInfo = true;
    light->color = r.ColorOfLight;
    light->transform()->localPosition = {r.LightPosition.x, r.LightPosition.y, r.LightPosition.z};
    light->transform()->localRotation = r.LightRotation;
    // Must follow the localPosition assignment, as the distance is taken from the light's
    // resulting world position.
    light->intensity = SlimeLightIntensity(r.IntensityOfLight, light->transform()->position().magnitude(),
                                           SlimePhysics::Graphics_Level);
  }

  if (MeshRenderer* renderer = slime.renderer()) {
    // The secondary material alone decides the slot count. A primary that is absent or fails to
    // load leaves slot 0 null, so the secondary keeps slot 1.
    std::vector<std::shared_ptr<Material>> list(r.MaterialSecondary ? 2 : 1);
    if (r.MaterialPrimary) list[0] = GetSlimeMaterial(*r.MaterialPrimary);
    if (r.MaterialSecondary) list[1] = GetSlimeMaterial(*r.MaterialSecondary);
    renderer->SetMaterials(std::move(list));
  }

  SetDecorations(r, slime);
  slime.Init();
  slime.ShowSliderValues();
}

void SetSounds(const std::optional<SoundProperties>& sound, AudioSource* source) {
  if (!source) return;
  if (!sound) {  // a file without this sound: silence, the source's pitch stays
    source->clip = nullptr;
    return;
  }
  const std::string& name = sound->ClipIdentifier;
  source->clip = name.empty() || !CheckAssetName(name, "sound")
                     ? nullptr
                     : Assets::Load<AudioClip>(std::string(SlimeStorage::AUDIO_PATH) + name);
  // A direct caller may pass a sound that has not been through CheckRecordValues, so the pitch is
  // tested here again; a non-finite one leaves the source's pitch as it was.
  if (std::isfinite(sound->PitchToSet)) source->pitch = sound->PitchToSet;
}

void SetSounds(const SlimeProperties& r, SlimePhysics& slime) {
  SetSounds(r.MovingSoundSrc, slime.audioSlimeMove);
  SetSounds(r.StartingSoundSrc, slime.audioSlimeStart);
  SetSounds(r.StoppingSoundSrc, slime.audioSlimeStop);
}

void SetDecorations(const SlimeProperties& r, SlimePhysics& slime) {
  slime.DecorationObjs = r.DecorationObj.empty() || !CheckAssetName(r.DecorationObj, "decoration")
                             ? nullptr
                             : Assets::Load<Mesh>(std::string(SlimeStorage::MESH_PATH) + r.DecorationObj);
  if (!r.DecorationMaterials) {
    slime.DecorationMaterials.reset();
  } else {
    std::vector<std::shared_ptr<Material>> list;
    list.reserve(r.DecorationMaterials->size());
    // A missing material keeps its place as null, so the entries after it keep their index.
    for (const auto& m : *r.DecorationMaterials) list.push_back(m ? GetSlimeMaterial(*m) : nullptr);
    slime.DecorationMaterials = std::move(list);
  }
  slime.DecorationCount = r.DecorationCount;
  slime.Allow3DRotationOfDecoration = r.AllowDecObjRotation;
  // Zero counts as unset and gives full size: 0 becomes 1, while 0.5 stays 0.5.
  slime.DecorationSize = r.DecorationScale == 0 || !std::isfinite(r.DecorationScale) ? 1.0f : r.DecorationScale;
}

}  // namespace gx
