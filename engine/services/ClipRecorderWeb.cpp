// The scene (a copy of the canvas made before the interface is drawn) plus the game's sound into
// MediaRecorder. The sound is the OpenAL emulation's master gain, connected to a media stream as
// well as to the speakers while the clip runs. The file goes to the page's file helper (share.js):
// shared where the browser can, else downloaded.
#include <emscripten.h>

#include "engine/gfx/Redraw.h"
#include "engine/services/ClipRecorder.h"
#include "engine/services/ServiceQueue.h"

// 0 shared, 1 downloaded, 2 cancelled, 3 failed: ClipResult's order.
extern "C" EMSCRIPTEN_KEEPALIVE void gloopix_clip_done(int result) {
  const auto r = static_cast<gx::ClipResult>(result >= 0 && result <= 3 ? result : 3);
  gx::Services::Post([r] { gx::ClipRecorder::Finished(r); });
}

// clang-format off
EM_JS(int, gloopix_clip_available, (), {
  var c = Module['canvas'];
  if (!c || !c.captureStream || typeof MediaRecorder == 'undefined') return 0;
  return ['video/webm', 'video/mp4'].some(function(t) { return MediaRecorder.isTypeSupported(t); }) ? 1 : 0;
});

EM_JS(int, gloopix_clip_start, (double maxSeconds, const char* nameC, const char* titleC, const char* textC), {
  var baseName = UTF8ToString(nameC), title = UTF8ToString(titleC), text = UTF8ToString(textC);
  function done(r) { ccall('gloopix_clip_done', null, ['number'], [r]); }
  var canvas = Module['canvas'];
  if (!canvas || !canvas.captureStream || typeof MediaRecorder == 'undefined') return 0;
  var types = ['video/webm;codecs=vp9,opus', 'video/webm;codecs=vp8,opus', 'video/webm',
               'video/mp4;codecs=avc1,mp4a', 'video/mp4'];
  var type = types.find(function(t) { return MediaRecorder.isTypeSupported(t); });
  if (!type) return 0;
  var stream, tap = null, recorder, copy, copier;
  try {
    // The clip records a copy of the scene made each drawn frame before the interface is drawn over
    // it (gloopix_clip_frame), so the buttons stay out of the clip; its longer side at most 960.
    var scale = Math.min(1, 960 / Math.max(canvas.width, canvas.height, 1));
    copy = document.createElement('canvas');
    copy.width = Math.max(2, Math.round(canvas.width * scale / 2) * 2);
    copy.height = Math.max(2, Math.round(canvas.height * scale / 2) * 2);
    copier = copy.getContext('2d', { alpha: false });
    stream = copy.captureStream(30);
    // The game's one OpenAL context: its master gain feeds the speakers, and now the clip too.
    if (typeof AL != 'undefined' && AL.contexts)
      for (var id in AL.contexts) {
        var ctx = AL.contexts[id];
        if (!ctx || !ctx.audioCtx || !ctx.gain) continue;
        var dest = ctx.audioCtx.createMediaStreamDestination();
        ctx.gain.connect(dest);
        tap = { gain: ctx.gain, dest: dest };
        dest.stream.getAudioTracks().forEach(function(t) { stream.addTrack(t); });
        break;
      }
    recorder = new MediaRecorder(stream, { mimeType: type });
  } catch (e) {
    console.warn('clip: ' + e);
    if (tap) tap.gain.disconnect(tap.dest);
    return 0;
  }
  var chunks = [];
  var clip = { recorder: recorder, timer: 0, copy: copy, copier: copier };
  recorder.ondataavailable = function(e) { if (e.data && e.data.size) chunks.push(e.data); };
  recorder.onerror = function(e) { console.warn('clip: ' + (e.error || e)); };
  recorder.onstop = function() {
    clearTimeout(clip.timer);
    if (Module['gloopixClip'] === clip) Module['gloopixClip'] = null;
    if (tap) try { tap.gain.disconnect(tap.dest); } catch (e) {}
    stream.getTracks().forEach(function(t) { t.stop(); });
    var mime = type.split(';')[0];
    var blob = new Blob(chunks, { type: mime });
    if (!blob.size) { done(3); return; }
    var name = baseName + '.' + (mime == 'video/mp4' ? 'mp4' : 'webm');
    var codes = { shared: 0, downloaded: 1, cancelled: 2, failed: 3 };
    Module['gloopixShareFile'](blob, name, title, text, function(how) { done(codes[how]); });
  };
  try { recorder.start(500); } catch (e) {
    console.warn('clip: ' + e);
    if (tap) tap.gain.disconnect(tap.dest);
    stream.getTracks().forEach(function(t) { t.stop(); });
    return 0;
  }
  clip.timer = setTimeout(function() { if (recorder.state != 'inactive') recorder.stop(); }, (maxSeconds + 1) * 1000);
  Module['gloopixClip'] = clip;
  return 1;
});

EM_JS(void, gloopix_clip_frame, (), {
  var clip = Module['gloopixClip'];
  if (clip && clip.recorder.state == 'recording')
    try { clip.copier.drawImage(Module['canvas'], 0, 0, clip.copy.width, clip.copy.height); } catch (e) {}
});

EM_JS(void, gloopix_clip_stop, (), {
  var clip = Module['gloopixClip'];
  if (clip && clip.recorder.state != 'inactive') clip.recorder.stop();
});
// clang-format on

namespace gx::ClipRecorder {
bool PlatformAvailable() { return gloopix_clip_available() != 0; }
bool PlatformStart(const ClipDesc& desc) {
  return gloopix_clip_start(desc.maxSeconds, desc.name.c_str(), desc.title.c_str(), desc.text.c_str()) != 0;
}
void PlatformStop() { gloopix_clip_stop(); }
void PlatformFrame() {
  // The scene is in the canvas only on a drawn frame; an undrawn one keeps the copy as it was.
  if (state() == State::Recording && Redraw::drawing()) gloopix_clip_frame();
}
}  // namespace gx::ClipRecorder
