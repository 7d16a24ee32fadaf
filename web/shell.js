// The page around the game: checks for WebGL2, picks the module (with wasm SIMD where the browser
// has it; ?module=simd or ?module=scalar forces one), loads the first screen's data, shows its
// download progress, routes the game's log lines to the console, keeps the browser's own touch
// gestures off the page; once the first frame is drawn, registers the service worker that makes the
// game start offline and fetches the rest of the data.
(function() {
  'use strict';
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusText = document.getElementById('status');

  function showMessage(text) {
    loading.hidden = true;
    var box = document.getElementById('message');
    box.textContent = text;
    box.hidden = false;
  }

  // No long-press menu, pinch zoom or double-tap zoom over the game.
  ['contextmenu', 'gesturestart', 'dblclick'].forEach(function(type) {
    document.addEventListener(type, function(e) { e.preventDefault(); }, { passive: false });
  });

  // The service worker says when it has shown the game's notification.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.addEventListener('message', function(e) {
      if (!e.data || e.data.type !== 'gloopix-notified') return;
      (window.gloopixNotifications = window.gloopixNotifications || []).push(e.data.body);
    });
  }

  function load(src, onerror) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // in the order they were added: the data's loader before the module
    script.onerror = onerror;
    document.body.appendChild(script);
  }
  function downloadFailed() {
    showMessage('Gloopix could not be downloaded. Check the connection and reload.');
  }

  // A module of one SIMD instruction: valid only where the browser has wasm SIMD.
  function hasWasmSimd() {
    try {
      return WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
                                                  10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]));
    } catch (e) {
      return false;
    }
  }

  // After the first frame: the service worker (its install caches every file of the build, the rest
  // of the data among them), then the rest of the data, through it where it has taken over.
  var moreRequested = false;
  function afterFirstFrame() {
    var ready = Promise.resolve();
    if ('serviceWorker' in navigator) {
      ready = navigator.serviceWorker.register('sw.js').then(function() { return navigator.serviceWorker.ready; })
        .catch(function(e) { console.warn('Offline play is not available: ' + e); });
    }
    ready.then(function() {
      moreRequested = true;
      load('gloopix-more.data.js', function() {
        console.warn('The rest of the game data could not be downloaded');
        window.gloopixMoreDataFailed = true;
      });
    });
  }

  var probe = document.createElement('canvas');
  if (!window.WebAssembly || !probe.getContext('webgl2')) {
    showMessage('Gloopix needs WebGL2, which this browser does not offer (or has turned off). ' +
                'Please open it in a current Chrome, Firefox or Safari.');
    return;
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // Log lines come as "error: ...", "warning: ..." or plain text.
    print: function(text) { console.log(text); },
    printErr: function(text) {
      if (/^error: /.test(text)) console.error(text);
      else if (/^warning: /.test(text)) console.warn(text);
      else console.log(text);
    },
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m && !window.gloopixFirstFrameMs) {
        // A compressed download counts its unpacked bytes against its packed size.
        var done = Math.min(1, Number(m[1]) / Math.max(1, Number(m[2])));
        progress.style.width = (100 * done).toFixed(1) + '%';
        statusText.textContent = 'Loading… ' + (Number(m[2]) / 1048576).toFixed(1) + ' MB';
      }
    },
    gloopixFirstFrame: function() {
      window.gloopixFirstFrameMs = performance.now();
      loading.hidden = true;
      afterFirstFrame();
    },
    // The rest of the data comes after the first frame; the game waits for its pictures.
    gloopixMoreData: true,
    // Every download in: the rest of the data has arrived (its files are in the data folder).
    monitorRunDependencies: function(left) {
      if (moreRequested && left === 0 && !window.gloopixMoreDataMs) window.gloopixMoreDataMs = performance.now();
    },
    gloopixNoWebGL2: function() {
      showMessage('Gloopix could not start WebGL2 on this device.');
    },
    gloopixShowNotice: function(text) {
      var n = document.getElementById('notice');
      n.textContent = text;
      n.hidden = false;
    },
    onAbort: function() {
      showMessage('Gloopix stopped because of an error. Reloading the page may help.');
    },
  };

  var forced = new URLSearchParams(location.search).get('module');
  var module = forced === 'simd' || forced === 'scalar' ? forced : hasWasmSimd() ? 'simd' : 'scalar';
  window.gloopixModule = module;
  load('gloopix.data.js', downloadFailed);
  load(module === 'simd' ? 'gloopix.js' : 'gloopix-scalar.js', downloadFailed);
})();
