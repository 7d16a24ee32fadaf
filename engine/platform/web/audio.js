// Sound on the web: browsers keep an AudioContext silent until the player touches the page, and a
// hidden page should fall silent. This resumes the OpenAL contexts on the first gesture (touchend,
// not touchstart: only the end of a touch counts as one) and suspends them while the page is hidden.
(function() {
  var unlocked = false, visible = true;

  function contexts() {
    var out = [];
    if (typeof AL != 'undefined' && AL.contexts)
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) out.push(AL.contexts[id].audioCtx);
    return out;
  }

  function apply() {
    contexts().forEach(function(ctx) {
      if (unlocked && visible && ctx.state === 'suspended') ctx.resume();
      if (!visible && ctx.state === 'running') ctx.suspend();
    });
  }

  function onGesture() {
    unlocked = true;
    apply();
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
      window.removeEventListener(type, onGesture, true);
    });
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
    window.addEventListener(type, onGesture, true);
  });

  // Called by WebHost.cpp on every visibility change.
  Module['gloopixAudioVisible'] = function(isVisible) {
    visible = isVisible;
    apply();
  };
})();
