// The peer side of the interop tests and the throughput comparison:
//   write DIR         slime and unlock-state files written by the standard formatter, each with a
//                     .json of the values it holds
//   dump FILE         the record of a file (a .slimedat with its header, or a bare stream) as JSON
//   bench N SECONDS   records per second for encoding and decoding N slimes in one stream
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class SlimeInterop {
  static readonly byte[] Header = { 1, 0, 0, 1, 4, 0 };

  public static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "write") return Write(args[1]);
      if (args.Length == 2 && args[0] == "dump") return Dump(args[1]);
      if (args.Length == 3 && args[0] == "bench") return Bench(int.Parse(args[1]), double.Parse(args[2], CultureInfo.InvariantCulture));
      Console.Error.WriteLine("usage: write DIR | dump FILE | bench N SECONDS");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.ToString());
      return 1;
    }
  }

  // ---- records

  static SerializableColor Col(float r, float g, float b, float a) { return new SerializableColor { r = r, g = g, b = b, a = a }; }
  static SerializableVector3 Vec(float x, float y, float z) { return new SerializableVector3 { x = x, y = y, z = z }; }

  static MaterialProperties Material(byte[] version, string name, float seed) {
    return new MaterialProperties {
      MaterialPropertyVersion = version, Smoothness = 0.5f + seed, SmoothnessMetallic = 0.25f, MetallicAmount = seed,
      NormalMapScale = 1.5f, DetailNormalMapScale = -0.75f, HeightMapAmount = 0.02f, AOAmount = 1f / 3f,
      EmissionExists = seed > 0.5f, NameOfMaterial = name, PrimaryTextureAlbedo = name + "_albedo",
      NormalTexture = name + "_normal", DetailNormalTexture = "", AmbientOcclusionTexture = "",
      HeightTexture = "", DetailTextureAlbedo = "", MetallicTexture = "Metal \u00e9\u00e8 \u6ed1",
      Color = Col(0.1f, 0.2f, 0.3f, 1f), EmissiveColor = Col(seed, 0f, 1e-30f, 0.5f),
      TextureOffset = Vec(0.5f, -0.25f, 0f), TextureScale = Vec(2f, 2f, 0f),
    };
  }

  static SoundProperties Sound(byte[] version, string clip, float pitch) {
    return new SoundProperties { SoundPropertyVersion = version, ClipIdentifier = clip, PitchToSet = pitch };
  }

  // A slime as a capture makes it: every nested record shares one version array.
  static SlimeProperties Typical(float seed) {
    byte[] v = { 1, 4, 0 };
    return new SlimeProperties {
      UniqueFileCode = "zumbly_code1", DecorationObj = "Star", PropertiesVersion = v, DecorationCount = 40,
      TextureHue = -1, LevelOfRefraction = 0.3f, VelocityDecay = 0.98f, FactorOfStretching = 0.8f,
      FactorOfRigidity = 1.1f, SpeedOfMovement = 0.35f, Stickiness = 0.1f + seed, RelativeMovementConstraint = 0.1f,
      FingerPressForce = 0.5f, DecorationScale = 0.6f, IntensityOfLight = 1.2f, DragSoundDecayTime = 0.8f,
      FreqOfBubble = 0.4f, FingerStrength = 0.9f, FingerRadius = 0.9f, HasLightingInfo = true,
      StartingSoundIsPlaying = true, OverrideTextureHue = false, AllowDecObjRotation = true,
      InitialForceApplication = true, isFixedDuringDrag = false, BubbleIsSticky = true,
      DecorationMaterials = new[] { Material(v, "StarGold", 0.2f), Material(v, "StarSilver", 0.7f) },
      MaterialPrimary = Material(v, "Goo", 0.1f), MaterialSecondary = null,
      ColorOfLight = Col(1f, 0.95f, 0.9f, 1f), UniverseLightColor = Col(0.2f, 0.2f, 0.25f, 1f),
      LightPosition = Vec(0f, 3f, -4f), LightRotation = new SerializableQuaternion { x = 0.1f, y = 0.2f, z = 0.3f, w = 0.9f },
      MovingSoundSrc = Sound(v, "move_goo", 1f), StartingSoundSrc = Sound(v, "start_goo", 1.1f),
      StoppingSoundSrc = Sound(v, "stop_goo", 0.9f), reverseTriFixLevel = ReverseTriFixLevel.Med,
      blinkMetallic = true, Blinkfloor_M = 0.3f, Blinkceiling_M = 35f, metallicBlinkRate = 45f,
      blinkEmissive = false, blinkEmissiveColor = Col(0f, 1f, 0f, 1f), Blinkfloor_E = 0.3f,
      Blinkceiling_E = 35f, emissiveBlinkRate = 45f,
    };
  }

  static Dictionary<string, object> Fixtures() {
    var all = new Dictionary<string, object>();

    // Every field set, a secondary material, separate version arrays.
    var full = Typical(0.25f);
    full.MaterialSecondary = Material(new byte[] { 1, 3, 7 }, "GooBack", 0.9f);
    full.PropertiesVersion = new byte[] { 1, 4, 0 };
    full.TextureHue = 0.125f;
    full.OverrideTextureHue = true;
    full.DecorationObj = "Heart";
    all["full"] = full;

    // Decoration materials with nulls (single and runs), no secondary material.
    var nulls = Typical(0.5f);
    nulls.DecorationMaterials = new MaterialProperties[] { null, Material(nulls.PropertiesVersion, "Dot", 0f), null, null, null };
    nulls.reverseTriFixLevel = ReverseTriFixLevel.High;
    all["nulls"] = nulls;

    // A capture: one version array and equal strings shared across the records.
    var shared = Typical(0.75f);
    string goo = "Goo";
    shared.MaterialPrimary.NameOfMaterial = goo;
    shared.DecorationMaterials[0].NameOfMaterial = goo;
    shared.MovingSoundSrc.ClipIdentifier = goo;
    all["shared"] = shared;

    // A new record with its initial values and nothing else: null strings and records.
    all["fresh"] = new SlimeProperties();

    // Many decoration materials: a run of more than 255 nulls.
    var many = Typical(0.125f);
    many.DecorationMaterials = new MaterialProperties[300];
    many.DecorationMaterials[299] = Material(many.PropertiesVersion, "Last", 0.5f);
    all["many"] = many;

    var bases = new CreationSlimeUnlockableData { UnlockedCreationSlimesList = new List<string>() };
    bases.UnlockedCreationSlimesList.Add("Clear Goo");
    bases.UnlockedCreationSlimesList.Add("Butter");
    bases.UnlockedCreationSlimesList.Add("Cloud");
    all["bases"] = bases;

    var decos = new DecUnlockableData { UnlockedDecoList = new List<string>() };
    foreach (var n in new[] { "Stars", "Hearts", "Glitter", "Beads", "Foam" }) decos.UnlockedDecoList.Add(n);
    all["decos"] = decos;
    return all;
  }

  static int Write(string dir) {
    Directory.CreateDirectory(dir);
    foreach (var pair in Fixtures()) {
      string ext = pair.Value is SlimeProperties ? ".slimedat" : pair.Value is CreationSlimeUnlockableData ? ".crsl" : ".dec";
      using (var f = File.Create(Path.Combine(dir, pair.Key + ext))) {
        if (ext == ".slimedat") f.Write(Header, 0, Header.Length);
        new BinaryFormatter().Serialize(f, pair.Value);
      }
      File.WriteAllText(Path.Combine(dir, pair.Key + ".json"), Json(pair.Value) + "\n");
    }
    return 0;
  }

  static int Dump(string path) {
    byte[] bytes = File.ReadAllBytes(path);
    int skip = path.EndsWith(".slimedat") ? Header.Length : 0;
    using (var s = new MemoryStream(bytes, skip, bytes.Length - skip)) {
      object root = new BinaryFormatter().Deserialize(s);
      if (s.Position != s.Length) throw new Exception("stream has " + (s.Length - s.Position) + " bytes after its end");
      Console.WriteLine(Json(root));
    }
    return 0;
  }

  // ---- JSON of a record: keys are the field names, in order

  static string Json(object o) {
    var sb = new StringBuilder();
    Json(o, sb);
    return sb.ToString();
  }

  static void Json(object o, StringBuilder sb) {
    if (o == null) { sb.Append("null"); return; }
    if (o is string) { JsonString((string)o, sb); return; }
    if (o is float) { sb.Append(((float)o).ToString("R", CultureInfo.InvariantCulture)); return; }
    if (o is int) { sb.Append(((int)o).ToString(CultureInfo.InvariantCulture)); return; }
    if (o is bool) { sb.Append((bool)o ? "true" : "false"); return; }
    if (o is Enum) { sb.Append(Convert.ToInt32(o).ToString(CultureInfo.InvariantCulture)); return; }
    if (o is byte[]) { sb.Append("[" + string.Join(", ", (byte[])o) + "]"); return; }
    if (o is List<string>) {
      var list = (List<string>)o;
      FieldInfo items = typeof(List<string>).GetField("_items", BindingFlags.NonPublic | BindingFlags.Instance);
      FieldInfo version = typeof(List<string>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
      sb.Append("{\"_items\": ");
      Json(items.GetValue(list), sb);
      sb.Append(", \"_size\": " + list.Count + ", \"_version\": " + version.GetValue(list) + "}");
      return;
    }
    if (o is Array) {
      sb.Append("[");
      bool first = true;
      foreach (object e in (Array)o) {
        if (!first) sb.Append(", ");
        first = false;
        Json(e, sb);
      }
      sb.Append("]");
      return;
    }
    sb.Append("{");
    bool firstField = true;
    foreach (FieldInfo f in o.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
      if (!firstField) sb.Append(", ");
      firstField = false;
      JsonString(f.Name, sb);
      sb.Append(": ");
      Json(f.GetValue(o), sb);
    }
    sb.Append("}");
  }

  static void JsonString(string s, StringBuilder sb) {
    sb.Append('"');
    foreach (char c in s) {
      if (c == '"' || c == '\\') sb.Append('\\').Append(c);
      else if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4"));
      else sb.Append(c);
    }
    sb.Append('"');
  }

  // ---- throughput

  static int Bench(int n, double seconds) {
    var slimes = new SlimeProperties[n];
    for (int i = 0; i < n; ++i) slimes[i] = Typical(i * 0.001f);
    var collection = new SlimeCollection { Slimes = slimes };
    var buffer = new MemoryStream();
    new BinaryFormatter().Serialize(buffer, collection);
    byte[] bytes = buffer.ToArray();

    double encode = Rate(n, seconds, () => {
      var s = new MemoryStream(bytes.Length);
      new BinaryFormatter().Serialize(s, collection);
    });
    double decode = Rate(n, seconds, () => {
      new BinaryFormatter().Deserialize(new MemoryStream(bytes));
    });
    Console.WriteLine("records=" + n + " bytes=" + bytes.Length +
                      " encode_records_per_s=" + encode.ToString("F0", CultureInfo.InvariantCulture) +
                      " decode_records_per_s=" + decode.ToString("F0", CultureInfo.InvariantCulture));
    return 0;
  }

  // Records per second over repeated runs, after one warm-up run.
  static double Rate(int n, double seconds, Action run) {
    run();
    var watch = Stopwatch.StartNew();
    long runs = 0;
    do { run(); ++runs; } while (watch.Elapsed.TotalSeconds < seconds);
    return runs * (double)n / watch.Elapsed.TotalSeconds;
  }
}
