// The definition of one slime: physics settings, look, sounds and decorations. It is what a slime
// file holds; the member order below is the order of the file's members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/codec/NrbfTypes.h"
#include "game/slimes/MaterialProperties.h"
#include "game/slimes/ReverseTriFixLevel.h"
#include "game/slimes/SerializableColor.h"
#include "game/slimes/SerializableQuaternion.h"
#include "game/slimes/SerializableVector3.h"
#include "game/slimes/SoundProperties.h"

namespace gx {

// Plain data with no checks of its own. A new member needs a declaration and a matching line in
// Fields, and a line in Zeroed if its initial value is not zero. Without the Fields line it would
// still compile and still count in operator==, but no visitor would see it.
struct SlimeProperties {
  std::string UniqueFileCode;
  std::string DecorationObj;  // template name without any "(...)" suffix; empty: no decorations
  // The record's own version, separate from the one in the file header: RetrieveSlimeProperties
  // checks the header's before decoding, and IsOldVersion looks at this one.
  nrbf::VersionTriple PropertiesVersion;
  int32_t DecorationCount = 0;
  float TextureHue = 0;  // -1: leave the texture's hue
  float LevelOfRefraction = 0;
  float VelocityDecay = 0;
  float FactorOfStretching = 0;
  float FactorOfRigidity = 0;
  float SpeedOfMovement = 0;
  float Stickiness = 0;
  float RelativeMovementConstraint = 0;
  float FingerPressForce = 0;
  float DecorationScale = 0;  // 0: not given (scale 1)
  float IntensityOfLight = 0;
  float DragSoundDecayTime = 0;  // 0: not given (0.8)
  float FreqOfBubble = 0;
  // This 1 and the one below apply to a record built in code. Zeroed sets both to 0, so a member
  // that decoding does not fill stays 0 instead of falling back to 1.
  float FingerStrength = 1;
  float FingerRadius = 1;
  bool HasLightingInfo = false;
  bool StartingSoundIsPlaying = false;
  bool OverrideTextureHue = false;
  bool AllowDecObjRotation = false;
  bool InitialForceApplication = false;
  // One of the few flags that start true; Zeroed turns it off.
  bool isFixedDuringDrag = true;
  bool BubbleIsSticky = false;
  nrbf::RecordArray<MaterialProperties> DecorationMaterials;
  // Absent differs from present with zero values: operator== treats an empty optional as unequal
  // to any filled one.
  std::optional<MaterialProperties> MaterialPrimary;
  std::optional<MaterialProperties> MaterialSecondary;
  // The light's colours, position and rotation are held by value, so they exist in every record;
  // nothing in this struct clears them when HasLightingInfo is false.
  SerializableColor ColorOfLight;
  SerializableColor UniverseLightColor;
  SerializableVector3 LightPosition;
  SerializableQuaternion LightRotation;
  // Each sound can be absent independently of the other two.
  std::optional<SoundProperties> MovingSoundSrc;
  std::optional<SoundProperties> StartingSoundSrc;
  std::optional<SoundProperties> StoppingSoundSrc;
  ReverseTriFixLevel reverseTriFixLevel = ReverseTriFixLevel::None;
  bool blinkMetallic = false;
  // The floor, ceiling and rate start with the same numbers for the metallic and the emissive
  // blink. They are set even while blinkMetallic and blinkEmissive are false, and Zeroed clears
  // all six.
  float Blinkfloor_M = 0.3f;
  float Blinkceiling_M = 35;
  float metallicBlinkRate = 45;
  bool blinkEmissive = false;
  SerializableColor blinkEmissiveColor;
  float Blinkfloor_E = 0.3f;
  float Blinkceiling_E = 35;
  float emissiveBlinkRate = 45;

  // A record as decoding starts it: no initial values, every field zero, false or absent.
  static SlimeProperties Zeroed();

  // True when PropertiesVersion is older than major.minor.patch (an absent version counts as 0).
  bool IsOldVersion(uint8_t major, uint8_t minor, uint8_t patch) const;
  // Runs once a record has been decoded from a file: reports records older than 1.0.0.
  void OnDeserializingMethod() const;

  static constexpr std::string_view ClassName = "SlimeProperties";
  static constexpr bool IsValueType = false;
  // Hands each member to the visitor `v` with its name, in declaration order. Self is deduced, so
  // a const record can be visited for reading and a mutable one for filling through the same list.
  // The visitor must accept every kind of member used here: strings, numbers, flags, the version
  // triple, the material array, optionals, nested structs and the enum.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    // The quoted names are independent of the C++ names: renaming a member in code leaves its
    // string alone, while editing a string changes the name that visitors receive.
    v("UniqueFileCode", s.UniqueFileCode);
    v("DecorationObj", s.DecorationObj);
    v("PropertiesVersion", s.PropertiesVersion);
    v("DecorationCount", s.DecorationCount);
    v("TextureHue", s.TextureHue);
    v("LevelOfRefraction", s.LevelOfRefraction);
    v("VelocityDecay", s.VelocityDecay);
    v("FactorOfStretching", s.FactorOfStretching);
    v("FactorOfRigidity", s.FactorOfRigidity);
    v("SpeedOfMovement", s.SpeedOfMovement);
    v("Stickiness", s.Stickiness);
    v("RelativeMovementConstraint", s.RelativeMovementConstraint);
    v("FingerPressForce", s.FingerPressForce);
    v("DecorationScale", s.DecorationScale);
    v("IntensityOfLight", s.IntensityOfLight);
    v("DragSoundDecayTime", s.DragSoundDecayTime);
    v("FreqOfBubble", s.FreqOfBubble);
    v("FingerStrength", s.FingerStrength);
    v("FingerRadius", s.FingerRadius);
    v("HasLightingInfo", s.HasLightingInfo);
    v("StartingSoundIsPlaying", s.StartingSoundIsPlaying);
    v("OverrideTextureHue", s.OverrideTextureHue);
    v("AllowDecObjRotation", s.AllowDecObjRotation);
    v("InitialForceApplication", s.InitialForceApplication);
    v("isFixedDuringDrag", s.isFixedDuringDrag);
    v("BubbleIsSticky", s.BubbleIsSticky);
    v("DecorationMaterials", s.DecorationMaterials);
    v("MaterialPrimary", s.MaterialPrimary);
    v("MaterialSecondary", s.MaterialSecondary);
    v("ColorOfLight", s.ColorOfLight);
    v("UniverseLightColor", s.UniverseLightColor);
    v("LightPosition", s.LightPosition);
    v("LightRotation", s.LightRotation);
    v("MovingSoundSrc", s.MovingSoundSrc);
    v("StartingSoundSrc", s.StartingSoundSrc);
    v("StoppingSoundSrc", s.StoppingSoundSrc);
    v("reverseTriFixLevel", s.reverseTriFixLevel);
    v("blinkMetallic", s.blinkMetallic);
    v("Blinkfloor_M", s.Blinkfloor_M);
    v("Blinkceiling_M", s.Blinkceiling_M);
    v("metallicBlinkRate", s.metallicBlinkRate);
    v("blinkEmissive", s.blinkEmissive);
    v("blinkEmissiveColor", s.blinkEmissiveColor);
    v("Blinkfloor_E", s.Blinkfloor_E);
    v("Blinkceiling_E", s.Blinkceiling_E);
    v("emissiveBlinkRate", s.emissiveBlinkRate);
  }
  // Compares every member exactly, floats included, so a tiny rounding difference makes two
  // records unequal, and a NaN makes a record unequal even to itself.
  bool operator==(const SlimeProperties&) const = default;
};

}  // namespace gx
