// The page's one way to hand a file to the player: the Web Share API where the browser can share
// files, else a download under the file's name. done(how): 'shared', 'downloaded', 'cancelled' (the
// player closed the share sheet) or 'failed'. ShareSheetWeb.cpp and ClipRecorderWeb.cpp use it.
Module['gloopixShareFile'] = function(blob, name, title, text, done) {
  var file = null;
  try { file = new File([blob], name, { type: blob.type }); } catch (e) {}
  if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], title: title, text: text }).then(
      function() { done('shared'); },
      function(e) { done(e && e.name === 'AbortError' ? 'cancelled' : 'failed'); });
    return;
  }
  try {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    // Long enough for a large file's download to start reading it.
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
  } catch (e) {
    console.warn('share: ' + e);
    done('failed');
    return;
  }
  done('downloaded');
};
