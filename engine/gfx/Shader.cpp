/*
 * Turns a shader description into linked GL programs, one per set of enabled keywords, and makes
 * the requested one current. Find hands out shared objects for the built-in shaders. Use filters
 * the keywords, looks the variant up and, on a miss, builds it through WithDefines, CompileProgram
 * and CompileStage. Programs belong to one GL context, so generation_ records which one made them,
 * and both Use and the destructor compare it with Graphics::generation() before relying on them.
 */
#include "engine/gfx/Shader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ShaderSources.h"

namespace gx {

Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)) {}

Shader::~Shader() {
  // In a newer context the same number may name another program, so variants of an older
  // generation are left alone.
  if (generation_ == Graphics::generation() && Graphics::hasDevice())
    for (auto& [key, v] : variants_)
      if (v.program) glDeleteProgram(v.program);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Shader>> shaders = [] {
    std::map<std::string, std::shared_ptr<Shader>> m;
    for (ShaderDesc d : {SlimeShaderDesc(), UnlitShaderDesc()}) {
      // Copied before the move below, which may take d.name along with the rest.
      std::string n = d.name;
      m[n] = std::make_shared<Shader>(std::move(d));
    }
    return m;
  }();
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  Log::Warning("Shader not found: " + name);
  return nullptr;
}

const ShaderProperty* Shader::FindProperty(const std::string& name) const {
  for (const auto& p : desc_.properties)
    if (p.name == name) return &p;
  return nullptr;
}

bool Shader::HasKeyword(const std::string& keyword) const {
  return std::find(desc_.keywords.begin(), desc_.keywords.end(), keyword) != desc_.keywords.end();
}

namespace {
unsigned CompileStage(GLenum type, const std::string& name, const std::string& src) {
  GLuint s = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Puts the variant's #defines right after the #version line.
std::string WithDefines(const char* src, const std::string& defines) {
  std::string s = src;
  size_t eol = s.find('\n');
  if (eol == std::string::npos) return s;
  return s.substr(0, eol + 1) + defines + s.substr(eol + 1);
}
}  // namespace

unsigned CompileProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
  if (!Graphics::hasDevice()) return 0;
  GLuint vs = CompileStage(GL_VERTEX_SHADER, name, vertex);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, name, fragment);
  // Checked only after both stages were compiled, so a single run logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Fixed attribute slots shared with Mesh.
  const char* attrs[] = {"aPosition", "aNormal", "aTangent", "aUV", "aColor"};
  // Bindings count from the next link on, so this has to stay ahead of glLinkProgram.
  for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(p, i, attrs[i]);
  glLinkProgram(p);
  // The program still holds both stages: GL only flags them here and frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("Shader " + name + " does not link: " + log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

const Shader::Variant* Shader::Use(const std::vector<std::string>& enabledKeywords) {
  if (!Graphics::hasDevice()) return nullptr;
  if (generation_ != Graphics::generation()) {
    variants_.clear();  // programs of an earlier context are gone
    generation_ = Graphics::generation();
  }
  std::vector<std::string> known;
  for (const auto& k : enabledKeywords)
    if (HasKeyword(k)) known.push_back(k);
  // One key whatever the order or repeats: {"_EMISSION", "_DETAIL_MULX2", "_EMISSION"} becomes
  // "_DETAIL_MULX2 _EMISSION ", so equal sets share a program.
  std::sort(known.begin(), known.end());
  known.erase(std::unique(known.begin(), known.end()), known.end());
  std::string key, defines;
  for (const auto& k : known) {
    key += k + " ";
    defines += "#define " + k + " 1\n";
  }
  auto it = variants_.find(key);
  if (it == variants_.end()) {
    Variant v;
    v.program = CompileProgram(desc_.name + (key.empty() ? "" : " [" + key + "]"), WithDefines(desc_.vertex, defines),
                               WithDefines(desc_.fragment, defines));
    if (v.program) {
      GLint count = 0;
      glGetProgramiv(v.program, GL_ACTIVE_UNIFORMS, &count);
      for (GLint i = 0; i < count; ++i) {
        char uname[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(v.program, static_cast<GLuint>(i), sizeof uname, nullptr, &size, &type, uname);
        std::string n = uname;
        if (auto b = n.find('['); b != std::string::npos) n = n.substr(0, b);  // arrays by their base name
        // GL reports an array such as uLightPos as "uLightPos[0]". That full name yields the
        // location of element 0, stored under "uLightPos".
        v.uniforms[n] = glGetUniformLocation(v.program, uname);
      }
    }
    // Stored even when the program is 0, so a broken variant is not compiled and logged again on
    // each call.
    it = variants_.emplace(key, std::move(v)).first;
  }
  if (!it->second.program) return nullptr;
  glUseProgram(it->second.program);
  // Map entries do not move when others are added, so the pointer holds until a new context clears
  // variants_.
  return &it->second;
}

}  // namespace gx
