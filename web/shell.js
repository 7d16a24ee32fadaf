// The page around the game: checks for WebGL2, shows the download progress, routes the game's log
// lines to the console, keeps the browser's own touch gestures off the page and registers the
// service worker that makes the game start offline.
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

  if ('serviceWorker' in navigator) {
    // The worker says when it has shown the game's notification.
    navigator.serviceWorker.addEventListener('message', function(e) {
      if (!e.data || e.data.type !== 'gloopix-notified') return;
      (window.gloopixNotifications = window.gloopixNotifications || []).push(e.data.body);
    });
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(e) {
        console.warn('Offline play is not available: ' + e);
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
      if (m) {
        progress.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + '%';
        statusText.textContent = 'Loading… ' + (Number(m[2]) / 1048576).toFixed(1) + ' MB';
      }
    },
    gloopixFirstFrame: function() {
      window.gloopixFirstFrameMs = performance.now();
      loading.hidden = true;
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

  var script = document.createElement('script');
  script.src = 'gloopix.js';
  script.onerror = function() { showMessage('Gloopix could not be downloaded. Check the connection and reload.'); };
  document.body.appendChild(script);
})();
