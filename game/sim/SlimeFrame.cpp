// The slime's sheet in the scene: rebuilding it into a new mesh, and the frame step with the
// frame's fingers, the help finger and the sound sources mirrored in and out.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Fingers.h"
#include "engine/input/Keys.h"
#include "game/sim/SlimePhysics.h"
#include "game/sim/SlimeSceneHooks.h"

namespace gx {

namespace {

// A renderer, material or 2D main texture that is missing gives an empty list, so the caller needs
// no null checks of its own.
std::vector<Color> MainTexturePixels(MeshRenderer* r) {
  auto m = r ? r->sharedMaterial() : nullptr;
  auto tex = m ? std::dynamic_pointer_cast<Texture2D>(m->mainTexture()) : nullptr;
  return tex ? tex->GetPixels() : std::vector<Color>{};
}

// The sources' state for the step, and the step's requests back onto the sources.
struct SoundMirror {
  AudioSource* source;
  SoundCue& cue;
};

}  // namespace

// The sheet is built first because the mesh is filled from its positions, UVs and triangles. The
// decoration pieces come last, when both the new sheet and its mesh are in place.
void SlimePhysics::Init() {
  SlimeSheet& s = *sheet;
  s.Init();
  slimeMesh_ = std::make_shared<Mesh>();
  slimeMesh_->name = "slime";
  slimeMesh_->SetVertices(s.PositionOriginal);
  // The sheet's Init fills AllUVs only when refraction is on; at level 0 they stay all zero, so
  // the plain grid UVs go to the mesh instead.
  slimeMesh_->SetUVs(s.isRefractionAltered ? s.AllUVs : s.GridUVs);
  // AllColors stays off the mesh: our slime shader tints by vertex colour, and the sheet's blue
  // marks are not meant to be seen.
  slimeMesh_->SetTriangles(s.tris);
  slimeMesh_->RecalculateNormals();
  slimeMesh_->RecalculateBounds();
  slimeMesh_->MarkDynamic();
  MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  filter->sharedMesh = slimeMesh_;
  transform()->localRotation = Quaternion::identity();
  // The copy made for the previous slime is dropped before any upload, so UploadTexture copies the
  // picture that the material holds now.
  hooks_->ForgetTextureCopy();
  if (s.look.SetUpTextureHue(MainTexturePixels(renderer()))) hooks_->UploadTexture(s.look.ReusablePixels);
  CreateAllChildObjects();
}

void SlimePhysics::BuildFrameInput(FrameInput& in) {
  in.frame = Time::frameCount();
  in.deltaTime = Time::deltaTime();
  in.time = Time::time();
  in.playMode = isPlayMode();
  in.resetKeyHeld = Keys::Held(Key::R);
  fingers_.clear();
  for (const Finger& f : Fingers::current()) {
    SimFinger s;
    s.index = f.index;
    s.isTouching = f.isTouching;
    s.wasTouching = f.wasTouching;
    s.startPos = f.startPos;
    s.lastPos = f.lastPos;
    s.currentPos = f.currentPos;
    s.startedOverUI = f.startedOverUI;
    fingers_.push_back(s);
  }
  in.fingers = fingers_;
  gemProbes_.clear();
  coinProbes_.clear();
  if (economy) {
    in.coinOfferActive = economy->CoinOfferActive();
    economy->CollectableProbes(gemProbes_, coinProbes_);
  }
  in.gemsOnSlime = gemProbes_;
  in.coinsOnSlime = coinProbes_;
  in.helperItemsActive = links.HelperItems && links.HelperItems->activeInHierarchy();
  if (in.helperItemsActive && links.HelpFinger && MainCamera) {
    Transform* t = links.HelpFinger->transform();
    in.helpFingerScaleZ = t->localScale.z;
    const Vector3 p = MainCamera->WorldToScreenPoint(t->position());
    in.helpFingerScreenPoint = {p.x, p.y};
  }
}

void SlimePhysics::Update() {
  if (!sheet || sheet->VertexCount() == 0 || sheet->VectorDataSet.empty()) return;
  SoundMirror mirrors[] = {{audioSlimeMove, sounds_.move},
                           {audioSlimeStart, sounds_.start},
                           {audioSlimeStop, sounds_.stop},
                           {audioBubble, sounds_.bubble},
                           {audioBubblePop, sounds_.pop}};
  for (SoundMirror& m : mirrors) {
    m.cue.ClearRequests();
    if (!m.source) continue;
    m.cue.isPlaying = m.source->isPlaying();
    m.cue.volume = m.source->volume;
    m.cue.pitch = m.source->pitch;
  }
  FrameInput in;
  BuildFrameInput(in);
  hooks_->BeginFrame();
  // Half a pixel at the slime's distance: motion below it is not worth a frame.
  if (MainCamera) {
    const Vector2 c{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    in.restMotion = 0.5f * (hooks_->ScreenToLocal(c + Vector2(1, 0)) - hooks_->ScreenToLocal(c)).magnitude();
  }
  sheet->Step(in, *hooks_, sounds_);
  for (SoundMirror& m : mirrors) {
    if (!m.source) continue;
    m.source->volume = m.cue.volume;
    m.source->pitch = m.cue.pitch;
    if (m.cue.stopped) m.source->Stop();
    if (m.cue.plays > 0) m.source->Play();
  }
}

}  // namespace gx
