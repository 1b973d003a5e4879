// Runs inside the game's module before main: the data folder (preferences store, save records,
// log) is a folder of the browser's storage (IndexedDB through emscripten's file system), read in
// before the game starts; the content and the fonts are where the desktop build finds them.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dataDir = "/smokestack";
  ENV.SMOKESTACK_DATA_DIR = dataDir;
  ENV.SMOKESTACK_CONTENT_DIR = "/content";
  FS.mkdir(dataDir);
  var noStorage = function (why) {
    ENV.SMOKESTACK_WEB_STORAGE_PROBLEM = "the browser keeps no storage for this page (" + why + ")";
    Module.smokestackStorage = "none";
  };
  if (typeof indexedDB == "undefined") {
    noStorage("no IndexedDB");
    return;
  }
  FS.mount(IDBFS, {}, dataDir);
  addRunDependency("smokestack-storage");
  FS.syncfs(true, function (error) {
    if (error) noStorage(error.message || String(error));
    else Module.smokestackStorage = "IndexedDB";
    removeRunDependency("smokestack-storage");
  });
});

// Copies the data folder to IndexedDB. The game asks after each write of its store or records and
// when the page is hidden; a copy asked for while one runs follows it.
(function () {
  var running = false;
  var wanted = false;
  var done = [];
  Module.smokestackSyncs = 0;
  Module.smokestackSyncStorage = function (callback) {
    if (callback) done.push(callback);
    if (Module.smokestackStorage != "IndexedDB") {
      done.splice(0).forEach(function (f) { f(); });
      return;
    }
    if (running) {
      wanted = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      Module.smokestackSyncs++;
      if (error) console.warn("Smokestack: could not write to the browser's storage:", error);
      if (wanted) {
        wanted = false;
        Module.smokestackSyncStorage();
      } else {
        done.splice(0).forEach(function (f) { f(); });
      }
    });
  };
})();
