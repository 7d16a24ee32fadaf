/*
 * Converts slime files and unlock-state files to JSON and back for a command-line tool. Dump looks
 * at the first byte, and for unlock files at the class of the stream's root, to choose the record
 * type, then decodes and prints it. The Build functions check the shape of the document, fill a
 * record from it and encode that. Failure is a false return with the reason left to error, and the
 * output is set only once the steps before it have succeeded.
 */
#include "apps/slimefile/SlimeFileJson.h"

#include "engine/core/Json.h"
#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfReader.h"
#include "game/codec/RecordJson.h"
#include "game/create/UnlockableData.h"
#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeStorage.h"

namespace gx::slimefile {

namespace {

void Triple(JsonWriter& w, std::span<const uint8_t> bytes) {
  w.BeginArray();
  for (uint8_t b : bytes) w.Value(int64_t{b});
  w.EndArray();
}

template <class T>
bool DumpUnlocks(std::span<const uint8_t> file, std::string& out, std::string& error) {
  T data;
  if (!DecodeUnlockableData(file, data, error)) return false;
  JsonWriter w;
  w.BeginObject().Key(T::ClassName);
  WriteRecordJson(w, data);
  w.EndObject();
  out = w.str() + "\n";
  return true;
}

// Accepts the member either in the record's JSON form or as a plain array of names. For an array,
// Fields is called once to learn the member's name and again to store the list, which suits only a
// record with a single list member: a second one would get a list already moved from.
template <class T>
bool BuildUnlockRecord(const JsonValue& json, std::vector<uint8_t>& file, std::string& error) {
  T data;
  std::string_view member;
  auto memberName = [&](std::string_view name, auto&) { member = name; };
  T::Fields(data, memberName);
  const JsonValue* list = json.Find(member);
  if (list && list->kind == JsonValue::Kind::Array) {
    // A plain array of names: add them one by one, as the game does.
    StringList names;
    for (const JsonValue& n : list->items) {
      if (n.kind != JsonValue::Kind::String) {
        error = "'" + std::string(member) + "' must hold only names";
        return false;
      }
      names.Add(n.text);
    }
    auto setList = [&](std::string_view, auto& field) { field = std::move(names); };
    T::Fields(data, setList);
  } else if (!RecordFromJson(json, data, error)) {
    return false;
  }
  file = EncodeUnlockableData(data);
  return true;
}

}  // namespace

bool Dump(std::span<const uint8_t> file, std::string& out, std::string& error) {
  // An unlock-state file is a bare stream, which starts with a header record (byte 0).
  if (!file.empty() && file[0] == 0) {
    // Find the root's class name to pick the record type.
    nrbf::Graph graph;
    // Read here only for the root's class; DumpUnlocks decodes the same bytes again into the typed
    // record.
    nrbf::ReadResult read = nrbf::ReadGraph(file, graph);
    if (!read.ok) {
      error = read.error;
      return false;
    }
    const nrbf::Object& root = graph.objects[graph.root];
    // A root that isn't a class leaves the name empty, matches neither type and ends in the error
    // below.
    std::string_view name =
        root.kind == nrbf::ObjectKind::Class ? graph.TextOf(graph.classes[root.classIndex].name) : "";
    if (name == CreationSlimeUnlockableData::ClassName)
      return DumpUnlocks<CreationSlimeUnlockableData>(file, out, error);
    if (name == DecUnlockableData::ClassName) return DumpUnlocks<DecUnlockableData>(file, out, error);
    error = "the stream's root is '" + std::string(name) + "', not an unlock-state record";
    return false;
  }
  // Three identifier bytes and three version bytes must be there, since taking a subspan past the
  // end is undefined. An empty file ends here too.
  if (file.size() < 6) {
    error = "file is too short for a slime file header";
    return false;
  }
  SlimeProperties record;
  if (!DecodeSlimeRecord(file.subspan(6), record, error)) return false;
  JsonWriter w;
  w.BeginObject().Key("header").BeginObject().Key("identifier");
  Triple(w, file.subspan(0, 3));
  w.Key("version");
  Triple(w, file.subspan(3, 3));
  w.EndObject().Key("SlimeProperties");
  WriteRecordJson(w, record);
  w.EndObject();
  out = w.str() + "\n";
  return true;
}

bool BuildSlime(const JsonValue& json, std::vector<uint8_t>& file, std::string& error) {
  if (json.kind != JsonValue::Kind::Object) {
    error = "the document must be an object";
    return false;
  }
  std::array<uint8_t, 3> version = SlimeStorage::currentVersion;
  // Unknown keys are refused, so a misspelt "SlimeProperties" is reported by name. Of the header
  // only the version is used; without one the current version stays.
  for (const auto& [key, value] : json.members) {
    if (key == "header") {
      if (const JsonValue* v = value.Find("version")) {
        nrbf::VersionTriple triple;
        if (!FromJson(*v, "version", triple, error)) return false;
        if (!triple) {
          error = "'version' must be an array of three numbers";
          return false;
        }
        version = *triple;
      }
    } else if (key != "SlimeProperties") {
      error = "unknown key '" + key + "'";
      return false;
    }
  }
  const JsonValue* record = json.Find("SlimeProperties");
  if (!record) {
    error = "missing 'SlimeProperties'";
    return false;
  }
  SlimeProperties properties;
  if (!RecordFromJson(*record, properties, error)) return false;
  file = EncodeSlimeFile(properties, version);
  return true;
}

// Exactly one member is allowed, and its key picks the record type; any other shape gets the same
// error.
bool BuildUnlocks(const JsonValue& json, std::vector<uint8_t>& file, std::string& error) {
  if (json.kind == JsonValue::Kind::Object && json.members.size() == 1) {
    const auto& [key, value] = json.members[0];
    if (key == CreationSlimeUnlockableData::ClassName)
      return BuildUnlockRecord<CreationSlimeUnlockableData>(value, file, error);
    if (key == DecUnlockableData::ClassName) return BuildUnlockRecord<DecUnlockableData>(value, file, error);
  }
  error = "the document must be {\"CreationSlimeUnlockableData\": {...}} or {\"DecUnlockableData\": {...}}";
  return false;
}

}  // namespace gx::slimefile
