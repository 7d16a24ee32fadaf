// The page around the game: checks for WebGL2, picks the module (with wasm SIMD where the browser
// has it; ?module=simd or ?module=scalar forces one), downloads it and the first screen's data
// side by side (the module compiles while it arrives), shows the data's download progress, routes
// the game's log lines to the console, keeps the browser's own touch gestures off the page; once
// the first frame is drawn, registers the service worker that makes the game start offline and
// fetches the rest of the data. On a first visit the page keeps a copy of what it downloaded for
// the service worker's install, which then downloads none of it again.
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

  function load(src, onerror, onload) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // in the order they were added
    script.onerror = onerror;
    if (onload) script.onload = onload;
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

  // Copies of the first visit's downloads for the service worker's install (sw.js reads them from
  // this cache and checks each is of its own build). Not when a service worker serves the page: the
  // files came from its cache.
  var keepCopies = !window.caches || !('serviceWorker' in navigator) || navigator.serviceWorker.controller
    ? Promise.resolve(false)
    : navigator.serviceWorker.getRegistration().then(function(r) { return !r; }, function() { return false; });
  var kept = [];  // the service worker is registered once these are stored
  function keep(path, response) {
    kept.push(keepCopies.then(function(yes) {
      if (yes) return caches.open('gloopix-page').then(function(c) { return c.put(path, response); });
    }).catch(function(e) { console.warn('No copy of ' + path + ' for offline play: ' + e); }));
  }
  // Once a new service worker has taken the page over (or after a while without one), so that the
  // rest of the data comes through its cache.
  function controlled() {
    if (navigator.serviceWorker.controller) return Promise.resolve();
    return new Promise(function(resolve) {
      navigator.serviceWorker.addEventListener('controllerchange', resolve);
      setTimeout(resolve, 3000);
    });
  }

  // After the first frame: the service worker (its install caches every file of the build, the rest
  // of the data among them), then the rest of the data, through it where it has taken over.
  var moreRequested = false;
  function afterFirstFrame() {
    var ready = Promise.resolve();
    if ('serviceWorker' in navigator) {
      ready = Promise.all(kept).then(function() { return navigator.serviceWorker.register('sw.js'); })
        .then(function() { return navigator.serviceWorker.ready; })
        .then(controlled)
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
      if (m) showProgress(Number(m[1]), Number(m[2]));
    },
    // The first screen's data, downloaded by the page itself (below) and handed to its loader.
    getPreloadedPackage: function(name) { return name === 'gloopix.data' ? firstData : null; },
    // Holds the start until that data's loader has run (it may come after the module).
    preRun: [function() {
      if (firstDataLoaded) return;
      holdingStart = true;
      Module.addRunDependency('gloopix-first-data');
    }],
    // The module compiles while it downloads (started below), then gets its imports.
    instantiateWasm: function(imports, receive) {
      compiled.then(function(module) { return WebAssembly.instantiate(module, imports); })
        .then(function(instance) { receive(instance); }, function(e) {
          console.error('The game could not be started: ' + e);
          downloadFailed();
        });
      return {};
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
  var name = module === 'simd' ? 'gloopix' : 'gloopix-scalar';

  // A compressed download counts its unpacked bytes against its packed size.
  function showProgress(loaded, total) {
    if (window.gloopixFirstFrameMs || !(total > 0)) return;
    progress.style.width = (100 * Math.min(1, loaded / total)).toFixed(1) + '%';
    statusText.textContent = 'Loading… ' + (total / 1048576).toFixed(1) + ' MB';
  }
  function download(path) {
    return fetch(path, { credentials: 'same-origin' }).then(function(response) {
      if (!response.ok) throw new Error(path + ': ' + response.status);
      keep(path, response.clone());
      return response;
    });
  }

  var compiled = download(name + '.wasm').then(function(response) {
    return WebAssembly.compileStreaming(response).catch(function() {
      return download(name + '.wasm').then(function(again) { return again.arrayBuffer(); }).then(WebAssembly.compile);
    });
  });
  compiled.catch(downloadFailed);

  var firstData = null, firstDataLoaded = false, holdingStart = false;
  download('gloopix.data').then(function(response) {
    var total = Number(response.headers.get('Content-Length')) || 0;
    var reader = response.body.getReader(), parts = [], loaded = 0;
    function next() {
      return reader.read().then(function(r) {
        if (r.done) return;
        parts.push(r.value);
        loaded += r.value.length;
        showProgress(loaded, Math.max(total, 1));
        return next();
      });
    }
    return next().then(function() {
      var bytes = new Uint8Array(loaded), at = 0;
      parts.forEach(function(p) { bytes.set(p, at); at += p.length; });
      return bytes.buffer;
    });
  }).then(function(buffer) {
    firstData = buffer;
    load('gloopix.data.js', downloadFailed, function() {
      firstDataLoaded = true;
      if (holdingStart) Module.removeRunDependency('gloopix-first-data');
    });
  }, downloadFailed);
  load(name + '.js', downloadFailed);
})();
