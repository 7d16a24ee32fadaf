// The slime and unlock-state records as plain serialisable classes, for checking our files against
// the standard binary formatter. Names, types and member order must match the game's records.
using System;
using System.Collections.Generic;

public enum ReverseTriFixLevel { None = 0, Low = 50, Med = 75, High = 100 }

[Serializable]
public struct SerializableColor { public float r, g, b, a; }

[Serializable]
public struct SerializableVector3 { public float x, y, z; }

[Serializable]
public struct SerializableQuaternion { public float x, y, z, w; }

[Serializable]
public class SoundProperties {
  public byte[] SoundPropertyVersion;
  public string ClipIdentifier;
  public float PitchToSet;
}

[Serializable]
public class MaterialProperties {
  public byte[] MaterialPropertyVersion;
  public float Smoothness;
  public float SmoothnessMetallic;
  public float MetallicAmount;
  public float NormalMapScale;
  public float DetailNormalMapScale;
  public float HeightMapAmount;
  public float AOAmount;
  public bool EmissionExists;
  public string NameOfMaterial;
  public string PrimaryTextureAlbedo;
  public string NormalTexture;
  public string DetailNormalTexture;
  public string AmbientOcclusionTexture;
  public string HeightTexture;
  public string DetailTextureAlbedo;
  public string MetallicTexture;
  public SerializableColor Color;
  public SerializableColor EmissiveColor;
  public SerializableVector3 TextureOffset;
  public SerializableVector3 TextureScale;
}

[Serializable]
public class SlimeProperties {
  public string UniqueFileCode;
  public string DecorationObj;
  public byte[] PropertiesVersion;
  public int DecorationCount;
  public float TextureHue;
  public float LevelOfRefraction;
  public float VelocityDecay;
  public float FactorOfStretching;
  public float FactorOfRigidity;
  public float SpeedOfMovement;
  public float Stickiness;
  public float RelativeMovementConstraint;
  public float FingerPressForce;
  public float DecorationScale;
  public float IntensityOfLight;
  public float DragSoundDecayTime;
  public float FreqOfBubble;
  public float FingerStrength = 1;
  public float FingerRadius = 1;
  public bool HasLightingInfo;
  public bool StartingSoundIsPlaying;
  public bool OverrideTextureHue;
  public bool AllowDecObjRotation;
  public bool InitialForceApplication;
  public bool isFixedDuringDrag = true;
  public bool BubbleIsSticky;
  public MaterialProperties[] DecorationMaterials;
  public MaterialProperties MaterialPrimary;
  public MaterialProperties MaterialSecondary;
  public SerializableColor ColorOfLight;
  public SerializableColor UniverseLightColor;
  public SerializableVector3 LightPosition;
  public SerializableQuaternion LightRotation;
  public SoundProperties MovingSoundSrc;
  public SoundProperties StartingSoundSrc;
  public SoundProperties StoppingSoundSrc;
  public ReverseTriFixLevel reverseTriFixLevel;
  public bool blinkMetallic;
  public float Blinkfloor_M = 0.3f;
  public float Blinkceiling_M = 35;
  public float metallicBlinkRate = 45;
  public bool blinkEmissive;
  public SerializableColor blinkEmissiveColor;
  public float Blinkfloor_E = 0.3f;
  public float Blinkceiling_E = 35;
  public float emissiveBlinkRate = 45;
}

[Serializable]
public class CreationSlimeUnlockableData { public List<string> UnlockedCreationSlimesList; }

[Serializable]
public class DecUnlockableData { public List<string> UnlockedDecoList; }

// Many slimes in one stream, for timing.
[Serializable]
public class SlimeCollection { public SlimeProperties[] Slimes; }
