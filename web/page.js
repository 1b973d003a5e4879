// The page around the game: hands the canvas and the options to the game's module, tells the
// game when the page is hidden or shown, starts the sound with the first touch (browsers keep it
// silent until then), and installs the service worker that lets the game start offline.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  // What the browser tests read: when the first frame was drawn (ms since the page started).
  var page = (window.smokestack = { firstFrameMs: null, started: false, hidden: false });

  // Options as on the desktop, e.g. ?args=--verbose%20--frame-times%20--frames%20600
  var args = new URLSearchParams(location.search).get("args");

  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();
    status.textContent = "The graphics stopped: reload the page to go on.";
    status.className = "failed";
  });

  window.Module = {
    canvas: canvas,
    arguments: args ? args.trim().split(/\s+/) : [],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) {
      status.textContent = "Smokestack stopped: " + what;
      status.className = "failed";
    },
    smokestackFirstFrame: function () {
      page.firstFrameMs = performance.now();
      status.textContent = "";
    },
    onRuntimeInitialized: function () {
      page.started = true;
      page.startedMs = performance.now();
    },
  };

  // Hidden (another app, another tab, the tab closing): the game pauses and writes everything to
  // the browser's storage; shown again: it replays the time away.
  function setHidden(hidden) {
    if (hidden === page.hidden) return;
    page.hidden = hidden;
    if (Module._smokestack_page_visibility) Module._smokestack_page_visibility(hidden ? 1 : 0);
  }
  document.addEventListener("visibilitychange", function () {
    setHidden(document.visibilityState === "hidden");
  });
  window.addEventListener("pagehide", function () { setHidden(true); });
  window.addEventListener("pageshow", function (e) {
    if (e.persisted && document.visibilityState !== "hidden") setHidden(false);
  });

  // Sound: the audio context may start only from a touch, a click or a key.
  function startSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  ["pointerup", "touchend", "click", "keydown"].forEach(function (type) {
    window.addEventListener(type, startSound, true);
  });

  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("Smokestack: no offline start (" + error + ")");
      });
    });
  }
})();
