// The writable data folder of the web build: IndexedDB behind DATA_DIR, read in before main()
// starts and written back after every write the game makes (WebStorage.cpp calls flush()).
// Only one tab writes: the tab holding the "gloopix-data" lock; a second tab plays read-only, so
// two tabs never interleave their saves.
(function() {
  var DATA_DIR = '/data';  // WebStorage.cpp uses the same folder
  var store = Module['gloopixStorage'] = {
    folder: DATA_DIR, readOnly: false, busy: false, again: false, waiters: [], failed: false,
    saved: true, told: false, saveError: '',
  };

  // Calls done(true) when this tab may write, done(false) when another tab already does.
  function claimWriter(done) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('gloopix-data', { ifAvailable: true }, function(lock) {
        done(!!lock);
        if (lock) return new Promise(function() {});  // held for the life of the tab
      }).catch(function() { claimByChannel(done); });
      return;
    }
    claimByChannel(done);
  }

  // Without Web Locks (plain http on a phone is not a secure origin): ask the open tabs.
  function claimByChannel(done) {
    if (typeof BroadcastChannel == 'undefined') { done(true); return; }
    var channel = new BroadcastChannel('gloopix-data');
    var taken = false, decided = false, writer = false;
    channel.onmessage = function(e) {
      if (e.data === 'who-writes?' && writer) channel.postMessage('i-write');
      if (e.data === 'i-write') taken = true;
    };
    channel.postMessage('who-writes?');
    setTimeout(function() {
      if (decided) return;
      decided = true;
      writer = !taken;
      done(writer);
    }, 200);
  }

  // Said once on the page: the game goes on from memory (a failed write is tried again at the next one).
  function cannotSave(why) {
    store.saveError = String(why);
    if (store.told) return;
    store.told = true;
    if (Module['gloopixShowNotice'])
      Module['gloopixShowNotice']('Your progress can\'t be saved in this browser: ' + store.saveError);
  }

  store.flush = function() {
    if (store.readOnly || store.failed) return;
    if (store.busy) { store.again = true; return; }
    store.busy = true;
    FS.syncfs(false, function(error) {
      store.busy = false;
      store.saved = !error;
      if (error) {
        err('error: Couldn\'t save the game data to the browser\'s storage: ' + error);
        cannotSave(error.message || error);
      }
      if (store.again) { store.again = false; store.flush(); return; }
      var waiters = store.waiters;
      store.waiters = [];
      waiters.forEach(function(w) { w(); });
    });
  };

  // Resolves once every write so far has reached IndexedDB.
  store.whenSaved = function() {
    if (!store.busy) return Promise.resolve();
    return new Promise(function(resolve) { store.waiters.push(resolve); });
  };

  function showReadOnly() {
    if (Module['gloopixShowNotice'])
      Module['gloopixShowNotice']('Gloopix is already open in another tab. This tab does not save anything.');
  }

  if (typeof Module['preRun'] == 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    addRunDependency('gloopix-data');
    claimWriter(function(writer) {
      store.readOnly = !writer;
      if (!writer) showReadOnly();
      FS.syncfs(true, function(error) {
        if (error) {
          // Nothing was read: writing now would replace the player's things with a new game's.
          store.failed = true;
          err('warning: The browser\'s storage is not available (' + error + '); nothing will be kept');
          cannotSave('the storage is not available (' + (error.message || error) + ')');
        }
        removeRunDependency('gloopix-data');
      });
    });
  });
})();
