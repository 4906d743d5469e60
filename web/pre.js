// Runs before the game starts: the save and settings folders are kept in the browser's IndexedDB
// (read back here before main, written after each change through Module.sagaKeepFiles).
var sagaKept = ['/home/web_user/.local/share/saga', '/home/web_user/.config/saga'];
var sagaKeeping = false;  // a copy to the browser is under way
var sagaKeepAgain = false;  // and another was asked for meanwhile
var sagaRefused = false;

// Said once: the game goes on, with saves that last until the page closes.
function sagaStorageRefused(err) {
  if (sagaRefused) return;
  sagaRefused = true;
  var text = 'Saves cannot be kept in this browser (' + err + '): the game plays on, but progress ends with the page.';
  console.warn('saga: ' + text);
  if (Module.sagaNotice) Module.sagaNotice(text);
}

Module.sagaKeepFiles = function () {
  if (sagaRefused) return;
  if (sagaKeeping) {
    sagaKeepAgain = true;
    return;
  }
  sagaKeeping = true;
  FS.syncfs(false, function (err) {
    sagaKeeping = false;
    if (err) return sagaStorageRefused(err);
    if (sagaKeepAgain) {
      sagaKeepAgain = false;
      Module.sagaKeepFiles();
    }
  });
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  try {
    sagaKept.forEach(function (dir) {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
    });
  } catch (err) {
    return sagaStorageRefused(err);
  }
  addRunDependency('saga-saves');
  FS.syncfs(true, function (err) {
    if (err) sagaStorageRefused(err);
    removeRunDependency('saga-saves');
  });
});
