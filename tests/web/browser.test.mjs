// The web build in a real browser: Debian's chromium, headless, driven through its DevTools
// protocol by puppeteer-core, on a phone's screen (412 x 915 at a pixel ratio of 2.6) with touch.
// The page is served by scripts/web/serve.py, as ./play --web serves it. Screenshots go to
// build/web/screenshots; the figures (load time, download size, frame times, the frame logic
// against the desktop build's) are printed at the end and kept in build/web/figures.txt.
//
//   node --test --test-concurrency=1 tests/web/browser.test.mjs
// Settings: SMOKESTACK_CHROMIUM (the browser; else chromium on PATH, else /usr/bin/chromium),
// SMOKESTACK_WEB_BUILD (the web build folder, default build/web), SMOKESTACK_NATIVE_FRAME_LOGIC
// (the desktop build's smokestack_frame_logic, for the comparison; left out when missing).

import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import puppeteer from "puppeteer-core";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const BUILD = path.resolve(ROOT, process.env.SMOKESTACK_WEB_BUILD ?? "build/web");
const SITE = path.join(BUILD, "site");
const SHOTS = path.join(BUILD, "screenshots");
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const PHONE_AGENT =
  "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/150.0 Mobile Safari/537.36";
const figures = [];

function findChromium() {
  if (process.env.SMOKESTACK_CHROMIUM) return process.env.SMOKESTACK_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return "/usr/bin/chromium";
}

// serve.py on a free port of this machine; resolves to its address.
function startServer(dir = SITE, extra = []) {
  const server = spawn("python3", [path.join(ROOT, "scripts/web/serve.py"), "--dir", dir, "--port", "0", ...extra],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let out = "";
    server.stdout.on("data", (chunk) => {
      out += chunk;
      const match = out.match(/http:\/\/localhost:\d+\//);
      if (match) resolve({ server, url: match[0] });
    });
    server.on("exit", (code) => reject(new Error(`serve.py stopped (${code}): ${out}`)));
  });
}

async function launchBrowser() {
  const args = [
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", `--user-data-dir=${fs.mkdtempSync(path.join(os.tmpdir(), "smokestack-chromium-"))}`,
    // No graphics card here: WebGL through the browser's own software renderer.
    "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // the browser refuses root otherwise
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args });
}

async function phonePage(browser, log) {
  const page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: PHONE_AGENT });
  // The phone's vibration motor: the patterns the page asks for.
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    Object.defineProperty(Navigator.prototype, "vibrate", {
      configurable: true,
      value: (pattern) => { window.vibrations.push(pattern); return true; },
    });
  });
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  return page;
}

// An expression evaluated in the page without counting as the player's gesture (puppeteer's own
// evaluations count as one, and a gesture lets the page start its sound).
async function quietEvaluate(page, expression) {
  const session = await page.createCDPSession();
  try {
    const { result, exceptionDetails } = await session.send("Runtime.evaluate",
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(exceptionDetails.text);
    return result.value;
  } finally {
    await session.detach();
  }
}

// Opens the game and waits for its first frame; resolves to the ms from the page's start to it.
// The game opened as a player past the introduction (its locked screens and spotlight are the
// scenario tests' business): these tests are about the page.
async function openGame(page, url) {
  const args = "--tutorial-done";
  await page.goto(url.includes("?args=") ? url + "%20" + args : url + "?args=" + args, { waitUntil: "load" });
  const deadline = Date.now() + 60000;
  for (;;) {
    const ms = await quietEvaluate(page, "window.smokestack && window.smokestack.firstFrameMs");
    if (ms) return ms;
    assert.ok(Date.now() < deadline, "no first frame within a minute");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Scenario lines (README: Scenarios) run on the game in the page; fails the test on a failure.
async function expectScenario(page, text) {
  const failure = await page.evaluate((t) => Module.ccall("smokestack_scenario", "string", ["string"], [t]), text);
  assert.equal(failure, "", `in the page: ${failure}`);
}

async function animationFrames(page, n) {
  await page.evaluate((count) => new Promise((resolve) => {
    const step = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(count);
  }), n);
}

// Where the object at `objectPath` is on the page (its centre), in the page's pixels.
async function pointOf(page, objectPath) {
  const text = await quietEvaluate(page, `Module.ccall("smokestack_screen_point", "string", ["string"], [${JSON.stringify(objectPath)}])`);
  assert.notEqual(text, "", `${objectPath} is not on screen`);
  const [x, y] = text.split(" ").map(Number);
  const box = await quietEvaluate(page, `(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top };
  })()`);
  return { x: box.left + x, y: box.top + y };
}

async function tap(page, objectPath) {
  const { x, y } = await pointOf(page, objectPath);
  await page.touchscreen.tap(x, y);
  await animationFrames(page, 3);
}

// The free gift comes up at the game's first review request (the third launch, or the fifth
// floor): open it, then answer the store's review dialog that follows it (not now).
async function openFreeGift(page) {
  const onShow = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                        ["expect-visible GiftCanvas/FreeGift/Container"]));
  if (onShow) return;
  await animationFrames(page, 90);  // its button shows 1.2 s after the gift
  await tap(page, "GiftCanvas/FreeGift/Container/Collect");
  await animationFrames(page, 300);  // it closes 3.8 s later, then the review is asked for
  const review = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                        ["expect-visible StoreReviewCanvas/StoreReviewDialog/Container"]));
  if (!review) {
    await tap(page, "StoreReviewCanvas/StoreReviewDialog/Container/Panel/NotNow");
    await animationFrames(page, 30);
  }
}

// One finger from `from` to `to`, moving over several animation frames as a hand does.
async function drag(page, from, to, steps = 10) {
  await page.touchscreen.touchStart(from.x, from.y);
  await animationFrames(page, 1);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await animationFrames(page, 1);
  }
  await page.touchscreen.touchEnd();
  await animationFrames(page, 2);
}

// Saves a screenshot and checks that it shows a picture: many colours, none covering the whole.
async function screenshot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, name + ".png");
  const png = await page.screenshot({ path: file });
  const stats = await page.evaluate(async (b64) => {
    const image = new Image();
    image.src = "data:image/png;base64," + b64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4 * 7) {
      const key = (data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3);
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    const total = data.length / (4 * 7);
    return { width: image.width, height: image.height, colours: counts.size,
             largestShare: Math.max(...counts.values()) / total };
  }, Buffer.from(png).toString("base64"));
  assert.equal(stats.width, Math.round(PHONE.width * PHONE.deviceScaleFactor), `${name}: the page's width in pixels`);
  assert.ok(stats.colours > 40, `${name}: only ${stats.colours} colours: a blank screen?`);
  assert.ok(stats.largestShare < 0.85, `${name}: one colour covers ${Math.round(stats.largestShare * 100)} %`);
  return file;
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

describe("the web build on a phone's screen", () => {
  let browser;
  let server;
  let url;
  let page;
  const log = [];

  before(async () => {
    assert.ok(fs.existsSync(path.join(SITE, "smokestack.wasm")), `no web build in ${SITE}`);
    ({ server, url } = await startServer());
    browser = await launchBrowser();
    page = await phonePage(browser, log);
  });

  after(async () => {
    await browser?.close();
    server?.kill();
    if (figures.length) {
      const text = figures.join("\n") + "\n";
      fs.writeFileSync(path.join(BUILD, "figures.txt"), text);
      console.log("\nFigures (headless chromium on this machine):\n" + text);
    }
  });

  test("the server gives every file its content type", async () => {
    const types = {
      "index.html": "text/html", "smokestack.wasm": "application/wasm",
      "manifest.webmanifest": "application/manifest+json", "smokestack.js": "text/javascript",
      "sw.js": "text/javascript", "icon-512.png": "image/png",
    };
    for (const [file, type] of Object.entries(types)) {
      const response = await fetch(url + file, { headers: { "Accept-Encoding": "gzip" } });
      assert.equal(response.status, 200, file);
      assert.ok(response.headers.get("content-type").startsWith(type), `${file}: ${response.headers.get("content-type")}`);
      await response.arrayBuffer();
    }
    const manifest = await (await fetch(url + "manifest.webmanifest")).json();
    assert.equal(manifest.orientation, "portrait");
    assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512"));
    assert.equal((await fetch(url + "../../etc/passwd")).status, 404);
  });

  test("the page loads and draws its first frame, full screen at the phone's pixel ratio", async () => {
    const ms = await openGame(page, url);
    figures.push(`page load to first frame: ${Math.round(ms)} ms (first visit, nothing cached)`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
    });
    assert.deepEqual({ cssWidth: canvas.cssWidth, cssHeight: canvas.cssHeight }, { cssWidth: 412, cssHeight: 915 });
    // Drawn at the device's pixels (rounded down).
    assert.ok(Math.abs(canvas.width - 412 * 2.6) <= 1 && Math.abs(canvas.height - 915 * 2.6) <= 1,
              `canvas of ${canvas.width} x ${canvas.height} pixels`);
    await expectScenario(page, "expect-visible Lots/Lot0/BuildButton\nexpect-visible Canvas/HUD/LotArrows/RightArrow");
    await screenshot(page, "1-first-frame");
    const storage = await page.evaluate(() => Module.smokestackStorage);
    assert.equal(storage, "IndexedDB");
  });

  test("the service worker installs, so the game starts offline", async () => {
    const cached = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("smokestack-")));
      return { active: !!registration.active, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    assert.ok(cached.active);
    for (const file of ["/smokestack.wasm", "/smokestack.data", "/smokestack.js", "/index.html"])
      assert.ok(cached.files.includes(file), `${file} is not kept for offline starts`);
    // Offline: the page comes from the worker's cache.
    const offline = await phonePage(browser, log);
    await offline.setOfflineMode(true);
    const ms = await openGame(offline, url);
    figures.push(`page load to first frame: ${Math.round(ms)} ms (installed, offline)`);
    await screenshot(offline, "2-offline-start");
    await offline.close();
  });

  test("a tap builds the first factory, and starts the sound", async () => {
    // (Headless chromium starts pages' sound without a touch, so only the outcome shows here.)
    await tap(page, "Lots/Lot0/BuildButton");
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 5000 });
    await animationFrames(page, 20);
    await expectScenario(page, "expect-visible WorldPopups/FactoryPopup/Container/Panel/Buttons/Factory0");
    await screenshot(page, "3-factory-choice");
    await tap(page, "WorldPopups/FactoryPopup/Container/Panel/Buttons/Factory0");
    await animationFrames(page, 30);
    await expectScenario(page, "expect-pref LotFactoryIndex_0 = 0\nexpect-hidden Lots/Lot0/BuildButton\n" +
                               "expect-visible Lots/Lot0/Factory/Floors/Floor0");
    await screenshot(page, "4-first-factory");
    // Building buzzes: a short pattern through the browser's vibration call.
    const vibrations = await page.evaluate(() => window.vibrations);
    assert.ok(vibrations.length >= 1, "no vibration");
    for (const pattern of vibrations)
      assert.ok(Array.isArray(pattern) && pattern.every((ms) => ms > 0 && ms <= 100), JSON.stringify(pattern));
  });

  test("a drag switches lots, and back", async () => {
    await expectScenario(page, "expect-hidden Lots/Lot1/BuyButton/Offer");
    await drag(page, { x: 340, y: 450 }, { x: 70, y: 450 });
    await animationFrames(page, 40);
    await expectScenario(page, "expect-visible Lots/Lot1/BuyButton/Offer");
    await screenshot(page, "5-next-lot");
    await drag(page, { x: 70, y: 450 }, { x: 340, y: 450 });
    await animationFrames(page, 40);
    await expectScenario(page, "expect-hidden Lots/Lot1/BuyButton/Offer\nexpect-visible Lots/Lot0/Factory/Floors/Floor0");
  });

  test("a reload and a closed tab keep the progress", async () => {
    // The store is flushed within a second and copied to IndexedDB right after.
    const syncs = await page.evaluate(() => Module.smokestackSyncs);
    await page.waitForFunction((n) => Module.smokestackSyncs > n, { timeout: 10000 }, syncs + 1);
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.smokestack && window.smokestack.firstFrameMs, { timeout: 60000 });
    await animationFrames(page, 5);
    await expectScenario(page, "expect-pref LotFactoryIndex_0 = 0\nexpect-visible Lots/Lot0/Factory/Floors/Floor0");
    await screenshot(page, "6-after-reload");

    const before = await page.evaluate(() => Module.smokestackSyncs);
    await page.waitForFunction((n) => Module.smokestackSyncs > n, { timeout: 10000 }, before + 1);
    await page.close();
    page = await phonePage(browser, log);
    await openGame(page, url);
    await expectScenario(page, "expect-pref LotFactoryIndex_0 = 0");
  });

  test("hidden and shown again, the page replays the time away", async () => {
    // The tab opened again above is the third launch, which brings the free gift.
    await openFreeGift(page);
    // The tab closed and opened again above may itself have been away long enough for a welcome.
    const welcome = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                           ["expect-hidden AwayGainsCanvas/AwayGainsPopup/Container"]));
    if (welcome) {
      await expectScenario(page, "press AwayGainsCanvas/AwayGainsPopup/Container/Panel/Collect");
      await animationFrames(page, 60);
    }
    await expectScenario(page, "expect-hidden AwayGainsCanvas/AwayGainsPopup/Container");
    // Another tab in front hides the game's page; the phone's clock moves on ten minutes (about
    // a hundred of the first floor's money at the offline twelfth).
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === "hidden", { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.smokestack.hidden), true);
    await page.evaluate(() => {
      const realNow = Date.now.bind(Date);
      Date.now = () => realNow() + 600000;
    });
    await page.bringToFront();
    await page.waitForFunction(() => document.visibilityState === "visible", { timeout: 10000 });
    await other.close();
    await animationFrames(page, 30);
    await expectScenario(page, "expect-visible AwayGainsCanvas/AwayGainsPopup/Container\n" +
                               'expect-label AwayGainsCanvas/AwayGainsPopup/Container/Panel/Title = "Welcome back!"\n' +
                               "expect-pref StorageValue_0_Value > 50");
    await screenshot(page, "7-welcome-back");
    // The game's first review request may come now, with the free gift before it.
    await openFreeGift(page);
    // The store's review dialog may come up over it (the game asks once): not now.
    const review = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                          ["expect-visible StoreReviewCanvas/StoreReviewDialog/Container"]));
    if (!review) {
      await tap(page, "StoreReviewCanvas/StoreReviewDialog/Container/Panel/NotNow");
      await animationFrames(page, 30);
    }
    await tap(page, "AwayGainsCanvas/AwayGainsPopup/Container/Panel/Collect");
    await animationFrames(page, 30);
    await expectScenario(page, "expect-hidden AwayGainsCanvas/AwayGainsPopup/Container\nexpect-resource Money > 50");
  });

  test("a corrupt store in the browser is kept aside and the game starts afresh", async () => {
    await page.close();
    await new Promise((resolve) => setTimeout(resolve, 500));  // its last copy to IndexedDB
    // Garbage in place of the store, written into IndexedDB as the file system keeps it.
    const blank = await phonePage(browser, log);
    await blank.goto(url + "icon-192.png");
    await blank.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open("/smokestack", 21);
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        const store = db.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
        const garbage = new TextEncoder().encode("this is no database, only some words ".repeat(200));
        store.put({ timestamp: new Date(), mode: 0o100644, contents: garbage }, "/smokestack/prefs.db");
        store.transaction.oncomplete = () => { db.close(); resolve(); };
        store.transaction.onerror = () => reject(store.transaction.error);
      };
    }));
    await blank.close();
    page = await phonePage(browser, log);
    await openGame(page, url);
    await animationFrames(page, 5);
    await expectScenario(page, "expect-pref LotFactoryIndex_0 missing\nexpect-visible Lots/Lot0/BuildButton");
    const files = await page.evaluate(() => FS.readdir("/smokestack"));
    assert.ok(files.some((f) => /^prefs\.db\.\d{8}-\d{6}(-\d+)?\.bad$/.test(f)), `no bad copy among ${files}`);
    const gameLog = await page.evaluate(() => FS.readFile("/smokestack/smokestack.log", { encoding: "utf8" }));
    assert.match(gameLog, /Preferences file \/smokestack\/prefs\.db is unreadable/);
    await screenshot(page, "8-after-corrupt-store");
  });

  test("figures: download size, frame times with the first factory full, frame logic", async () => {
    const wasm = gzipSize(path.join(SITE, "smokestack.wasm"));
    const data = gzipSize(path.join(SITE, "smokestack.data"));
    const js = gzipSize(path.join(SITE, "smokestack.js"));
    figures.push(`download size, gzip: ${((wasm + data) / 1e6).toFixed(2)} MB (wasm ${(wasm / 1e6).toFixed(2)} MB + ` +
                 `data ${(data / 1e6).toFixed(2)} MB; the script ${(js / 1e3).toFixed(0)} KB more)`);

    // The first factory complete, products on every floor (bought with every price affordable),
    // then 600 frames of the page's own animation.
    await page.close();
    page = await phonePage(browser, log);
    await openGame(page, url + "?args=--infinite-money");
    const script = fs.readFileSync(path.join(ROOT, "bench/frame_logic/first_factory_full.txt"), "utf8");
    // The review dialog comes once per game: the earlier tests' game may have had it already.
    const review = "press StoreReviewCanvas/StoreReviewDialog/Container/Panel/NotNow";
    // So does the free gift before it (opened at the third launch above, usually).
    const gift = "press GiftCanvas/FreeGift/Container/Collect";
    const [beforeGift, afterGift] = script.split(gift);
    await expectScenario(page, beforeGift);
    if (afterGift !== undefined) {
      const shown = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                           ["expect-visible GiftCanvas/FreeGift/Container/Collect"]));
      if (!shown) await expectScenario(page, gift);
    }
    const [beforeReview, afterReview] = (afterGift ?? "").split(review);
    await expectScenario(page, beforeReview);
    if (afterReview !== undefined) {
      const asked = await page.evaluate(() => Module.ccall("smokestack_scenario", "string", ["string"],
                                                           ["expect-visible StoreReviewCanvas/StoreReviewDialog/Container"]));
      if (!asked) await expectScenario(page, review);
      await expectScenario(page, afterReview);
    }
    await animationFrames(page, 60);
    await page.evaluate(() => Module.ccall("smokestack_frame_times", "string", ["number"], [1]));
    const start = Date.now();
    await animationFrames(page, 600);
    const seconds = (Date.now() - start) / 1000;
    const [count, median, p90, worst] = (await page.evaluate(
      () => Module.ccall("smokestack_frame_times", "string", ["number"], [1]))).split(" ").map(Number);
    await screenshot(page, "9-first-factory-full");
    figures.push(`frame time, first factory full with products flowing: median ${median.toFixed(2)} ms, ` +
                 `90th percentile ${p90.toFixed(2)} ms, worst ${worst.toFixed(2)} ms (${count} frames, ` +
                 `${(count / seconds).toFixed(0)} per second)`);

    // The headless frame logic of the same scene, in WebAssembly and on the desktop.
    // Cross-origin isolated, so that the page's clock reads to microseconds.
    const { server: benchServer, url: benchUrl } = await startServer(path.join(BUILD, "bench"), ["--isolated"]);
    const bench = await phonePage(browser, log);
    await bench.goto(benchUrl);
    await bench.waitForFunction(() => window.frameLogic, { timeout: 120000, polling: 250 });
    const webLine = await bench.evaluate(() => window.frameLogic);
    await bench.close();
    benchServer.kill();
    const webMean = Number(webLine.match(/mean ([\d.]+) ms/)[1]);
    const webMedian = Number(webLine.match(/median ([\d.]+) ms/)[1]);
    figures.push("WebAssembly " + webLine);
    const native = process.env.SMOKESTACK_NATIVE_FRAME_LOGIC ?? path.join(ROOT, "build/release/smokestack_frame_logic");
    if (fs.existsSync(native)) {
      const nativeLine = execFileSync(native, ["--content", path.join(ROOT, "content"), "--scenario",
                                               path.join(ROOT, "bench/frame_logic/first_factory_full.txt")],
                                      { encoding: "utf8" }).trim();
      const nativeMean = Number(nativeLine.match(/mean ([\d.]+) ms/)[1]);
      const nativeMedian = Number(nativeLine.match(/median ([\d.]+) ms/)[1]);
      figures.push("desktop " + nativeLine);
      figures.push(`frame logic, WebAssembly against the desktop: ${(webMedian / nativeMedian).toFixed(2)} x (medians), ` +
                   `${(webMean / nativeMean).toFixed(2)} x (means)`);
    }
  });
});
