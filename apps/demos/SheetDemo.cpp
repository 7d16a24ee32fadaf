/*
 * Builds a lit jelly sheet and moves its surface each frame. BuildSheet sets up camera, light,
 * material and object; RipplingSheet then makes a flat grid once in Awake and, in Update, has
 * Shape compute new positions from the clock and writes them into the same mesh. MakeSheetMesh and
 * Shape must keep the same row-by-row vertex order, because the UVs and triangles made at the
 * start are never rebuilt.
 */
#include "apps/demos/SheetDemo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"

namespace gx {

void RipplingSheet::Awake() {
  auto* filter = gameObject()->GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  filter->sharedMesh = Demos::MakeSheetMesh(columns, rows, width, height);
  // The component and the filter share one mesh, so what Update writes shows up without assigning
  // it again.
  mesh_ = filter->sharedMesh;
  mesh_->MarkDynamic();
}

// A pure function of t and the public fields: the same t gives the same surface, whatever was
// asked before. The buffer is resized here, so a caller can reuse one vector and avoid fresh
// allocations.
void RipplingSheet::Shape(float t, std::vector<Vector3>& out) const {
  out.resize(static_cast<size_t>(columns) * rows);
  // Two ripple sources drifting about and a pressing finger circling the middle: pressing moves
  // the surface toward +z, away from the viewer.
  Vector2 a{std::sin(t * 0.7f) * 1.2f, std::cos(t * 0.5f) * 1.0f};
  Vector2 b{-1.4f + std::cos(t * 0.3f) * 0.4f, 1.3f};
  Vector2 finger{std::cos(t * 0.9f) * 1.1f, std::sin(t * 1.3f) * 0.9f - 0.3f};
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      // Centres the grid on the origin: with 40 columns and width 5.2, x = 0 gives -2.6 and x = 39
      // gives 2.6. Both counts must be at least 2, or the division is by zero.
      float px = (static_cast<float>(x) / static_cast<float>(columns - 1) - 0.5f) * width;
      float py = (static_cast<float>(y) / static_cast<float>(rows - 1) - 0.5f) * height;
      float ra = Vector2::Distance({px, py}, a), rb = Vector2::Distance({px, py}, b);
      float z = amplitude * std::sin(ra * 3.2f - t * 3.0f) * std::exp(-ra * 0.4f);
      z += amplitude * 0.7f * std::sin(rb * 4.0f - t * 2.3f) * std::exp(-rb * 0.5f);
      float rf = Vector2::Distance({px, py}, finger);
      // The dent is 0.9 deep under the finger and falls off smoothly: at distance 1 it is 0.9 *
      // exp(-1.2), about 0.27.
      z += 0.9f * std::exp(-rf * rf * 1.2f);
      // The rim is held, like a slime resting in its bowl.
      float ex = 1.0f - std::pow(std::fabs(px) / (width * 0.5f), 6.0f);
      // The sixth power keeps the middle free and stops the edge: halfway out the factor is 1 -
      // 0.5^6, about 0.98, and on the rim it is 0.
      float ey = 1.0f - std::pow(std::fabs(py) / (height * 0.5f), 6.0f);
      out[static_cast<size_t>(y) * columns + x] = {px, py, z * ex * ey};
    }
}

void RipplingSheet::Update() {
  if (!mesh_) return;
  Shape(Time::time(), positions_);
  // The vertex count must still match the triangles from Awake, so columns and rows must not
  // change after it.
  mesh_->SetVertices(positions_);
  mesh_->RecalculateNormals();
}

namespace Demos {

std::shared_ptr<Mesh> MakeSheetMesh(int columns, int rows, float width, float height) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "sheet";
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> tris;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      float u = static_cast<float>(x) / static_cast<float>(columns - 1),
            w = static_cast<float>(y) / static_cast<float>(rows - 1);
      v.push_back({(u - 0.5f) * width, (w - 0.5f) * height, 0});
      uv.push_back({u, w});
    }
  for (int y = 0; y + 1 < rows; ++y)
    for (int x = 0; x + 1 < columns; ++x) {
      // With 40 columns, x = 1 and y = 1 give i = 41, and the cell becomes triangles 41, 81, 42
      // and 42, 81, 82.
      int i = y * columns + x;
      // Seen from −z (x right, y up), i → i+columns → i+1 runs clockwise.
      tris.insert(tris.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
    }
  mesh->SetVertices(v);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tris);
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Texture2D> MakeMarbleTexture(int size) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->name = "marble";
  std::vector<Color> px(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Dividing by size rather than size - 1 makes one full turn across the picture, and the
      // waves below use whole multiples of u and w, so opposite edges meet without a seam.
      float u = static_cast<float>(x) / static_cast<float>(size) * 6.2831853f,
            w = static_cast<float>(y) / static_cast<float>(size) * 6.2831853f;
      // Folded sine waves: the swirls of two colours stirred into a jelly.
      float s = std::sin(u + 2.2f * std::sin(w * 1.0f + 0.9f * std::sin(u * 2.0f)) + 1.1f * std::cos(w * 2.0f + u));
      float k = 0.5f + 0.5f * s;
      Color a{0.95f, 0.25f, 0.6f}, b{0.55f, 0.22f, 0.95f}, c{1.0f, 0.8f, 0.93f};
      Color m = Color::Lerp(a, b, Mathf::SmoothStep(0, 1, k));
      // Veins lie where the wave crosses zero: s = 0 gives 1, while s = 0.5 already gives about
      // 0.016.
      float vein = std::pow(1.0f - std::fabs(s), 6.0f);
      m = Color::Lerp(m, c, vein * 0.35f);
      m.a = 1;
      px[static_cast<size_t>(y) * size + x] = m;
    }
  t->SetPixels(px);
  t->Apply();
  return t;
}

void BuildSheet(Scene& scene) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 5;
  c->backgroundColor = {0.07f, 0.09f, 0.13f, 1};

  GameObject* light = scene.CreateGameObject("Point Light");
  light->transform()->localPosition = {-1.6f, 2.2f, -3.0f};
  auto* l = light->AddComponent<Light>(LightType::Point);
  l->intensity = 1.3f;
  l->range = 14;
  RenderSettings::ambientLight = {0.22f, 0.2f, 0.26f, 1};

  GameObject* sheet = scene.CreateGameObject("Slime Sheet");
  sheet->transform()->localPosition = {0, -0.6f, 0};
  auto mat = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
  mat->name = "Test Jelly";
  mat->SetMainTexture(MakeMarbleTexture(256));
  mat->SetColor({1, 1, 1, 1});
  mat->SetColor("_EmisColor", {1.0f, 0.55f, 0.8f, 1});
  mat->SetFloat("_Glossiness", 0.8f);
  mat->SetFloat("_Shininess", 0.94f);
  mat->SetFloat("_GlossMapScale", 1.0f);
  sheet->AddComponent<MeshFilter>();
  sheet->AddComponent<MeshRenderer>(mat);
  // Added after the MeshFilter so that Awake finds that filter instead of creating a second one.
  sheet->AddComponent<RipplingSheet>();
}

}  // namespace Demos
}  // namespace gx
