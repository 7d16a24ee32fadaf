// The canvas stream plus the game's sound into MediaRecorder. The sound is the OpenAL emulation's
// master gain, connected to a media stream as well as to the speakers while the clip runs. The
// file goes to the Web Share API where it can share files, else it is downloaded.
#include <emscripten.h>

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

EM_JS(int, gloopix_clip_start, (double maxSeconds), {
  function done(r) { ccall('gloopix_clip_done', null, ['number'], [r]); }
  var canvas = Module['canvas'];
  if (!canvas || !canvas.captureStream || typeof MediaRecorder == 'undefined') return 0;
  var types = ['video/webm;codecs=vp9,opus', 'video/webm;codecs=vp8,opus', 'video/webm',
               'video/mp4;codecs=avc1,mp4a', 'video/mp4'];
  var type = types.find(function(t) { return MediaRecorder.isTypeSupported(t); });
  if (!type) return 0;
  var stream, tap = null, recorder;
  try {
    stream = canvas.captureStream(30);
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
  var clip = { recorder: recorder, timer: 0 };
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
    var name = 'GloopixClip.' + (mime == 'video/mp4' ? 'mp4' : 'webm');
    var file = null;
    try { file = new File([blob], name, { type: mime }); } catch (e) {}
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Gloopix time', text: 'Squish!' }).then(
        function() { done(0); }, function(e) { done(e && e.name === 'AbortError' ? 2 : 3); });
      return;
    }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
    done(1);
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

EM_JS(void, gloopix_clip_stop, (), {
  var clip = Module['gloopixClip'];
  if (clip && clip.recorder.state != 'inactive') clip.recorder.stop();
});
// clang-format on

namespace gx::ClipRecorder {
bool PlatformAvailable() { return gloopix_clip_available() != 0; }
bool PlatformStart(float maxSeconds) { return gloopix_clip_start(maxSeconds) != 0; }
void PlatformStop() { gloopix_clip_stop(); }
}  // namespace gx::ClipRecorder
