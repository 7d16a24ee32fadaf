#include "content/icons/IconRenderer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "game/modes/DeviceCamera.h"
#include "game/scenes/MainScene.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeLoading.h"
#include "game/startup/AdvertManager.h"
#include "game/ui/Theme.h"

namespace gx::content {

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Long enough for a slime's start-up ripple to settle: an icon shows the slime at rest, untouched.
constexpr int kSettleFrames = 24;
// Every icon starts from the same random state, so one record's icon does not depend on the others.
constexpr uint32_t kIconSeed = 20261223;

Image FromTexture(const Texture2D& tex) {
  Image img(tex.width(), tex.height());
  const auto& px = tex.GetPixels32();
  for (int y = 0; y < tex.height(); ++y)
    for (int x = 0; x < tex.width(); ++x) {
      Color32 c = px[static_cast<size_t>(tex.height() - 1 - y) * tex.width() + x];  // rows bottom to top
      img.at(x, y) = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    }
  return img;
}

}  // namespace

std::unique_ptr<IconRenderer> IconRenderer::Open(const std::string& packagedDir, const std::string& scratchDir) {
  DataFolders::SetPackaged(packagedDir);
  DataFolders::SetWritable(scratchDir);
  Files::CreateDirectories(scratchDir);

  std::unique_ptr<IconRenderer> r(new IconRenderer);
  HostDesc hd;
  hd.offscreen = true;
  r->host_ = CreateHost(hd);
  if (!r->host_->ok()) {
    Log::Warning("Icons: no offscreen renderer could be started");
    return nullptr;
  }
  // The game's own notes on every slime it applies would bury the build's output.
  Log::SetConsoleLevel(LogLevel::Warning);
  GfxAssets::Register();
  Input::Install();
  Audio::RegisterClipLoader();  // the records' sounds load (silently) as in the game
  Random::InitState(kIconSeed);
  MainScene::Register();
  // The creator's tiles show the very pictures made from these renders.
  ui::PicturesStillToCome({"Bases/", "Decorations/"});
  SceneManager::LoadScene(MainScene::kName);
  // This machine has no camera device or advert provider, which is all those parts would report.
  if (AdvertManager* ads = AdvertManager::Instance) ads->SetEnabled(false);
  if (Camera* main = Camera::main())
    if (auto* device = main->gameObject()->GetComponent<DeviceCamera>()) device->SetEnabled(false);
  r->Frames(1);  // the slime starts and applies its first record
  r->slime_ = SlimePhysics::Instance;
  if (!r->slime_) {
    Log::Warning("Icons: the main scene has no slime");
    return nullptr;
  }
  // The selection list would look for the very icons being made here.
  if (SlimeList* list = SlimeList::Instance) list->StopRoutine(list->BuildCR);
  // The tutorial finger would dent every icon.
  if (r->slime_->links.HelperItems) r->slime_->links.HelperItems->SetActive(false);
  return r;
}

IconRenderer::~IconRenderer() {
  SceneManager::UnloadAll();  // while the GL context still exists
  ui::PicturesStillToCome({});
  Log::SetConsoleLevel(LogLevel::Info);
}

void IconRenderer::Frames(int count) {
  for (int i = 0; i < count; ++i) Engine::Frame(kStep);
}

void IconRenderer::ApplyTile(const TilePreview& tile) {
  auto isSet = [](Color c) { return c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0; };
  if (MeshRenderer* r = slime_->renderer(); r && !r->sharedMaterials.empty()) {
    // A copy: the record's own material is shared with whatever applies the record next.
    auto mat = std::make_shared<Material>(*r->sharedMaterials[0]);
    if (isSet(tile.color) && mat->HasProperty("_Color")) mat->SetColor("_Color", tile.color);
    if (isSet(tile.emission) && mat->HasProperty("_EmissionColor")) mat->SetColor("_EmissionColor", tile.emission);
    r->sharedMaterials[0] = mat;
  }
  if (tile.pieceScale != 1 || tile.pieceCount > 0) {
    slime_->DecorationSize *= tile.pieceScale;
    if (tile.pieceCount > 0) slime_->DecorationCount = tile.pieceCount;
    slime_->CreateAllChildObjects();
  }
}

std::optional<Image> IconRenderer::Render(const std::string& record, const std::optional<TilePreview>& tile) {
  Random::InitState(kIconSeed);
  if (!SlimeLoading::LoadSlime(record, *slime_)) {
    Log::Warning("Icons: the record " + record + " could not be applied");
    return std::nullopt;
  }
  slime_->slimeName = record;
  // The icon shows the slime at rest: no start-up kicks rippling it, no bubbles standing on it.
  if (SlimeSheet* sheet = slime_->sheet.get()) {
    if (!tile || !tile->bubbles) sheet->BubbleFrequency = 0;
    for (VectorData& v : sheet->VectorDataSet) v.velocity = Vector3::zero();
  }
  if (tile) ApplyTile(*tile);
  Frames(kSettleFrames);
  Camera* cam = slime_->links.TxCamera.get();
  const float size = cam ? cam->orthographicSize : 0;
  if (cam && tile && tile->zoom > 0) cam->orthographicSize = size / tile->zoom;
  auto icon = slime_->TakeIcon();
  if (cam) cam->orthographicSize = size;
  if (!icon) return std::nullopt;
  return FromTexture(*icon);
}

}  // namespace gx::content
