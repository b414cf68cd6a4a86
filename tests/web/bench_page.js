// The page's speed and size, for the record (not a test): in headless chromium, fresh each run
// (nothing cached, no service worker yet), the time to the page's own loading picture (its
// first paint, before the game's program runs), to the game's first frame and to the levels'
// content being in (the player's input waits for it), as it is, with the CPU slowed four
// times, and on slow 4G (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, chromium's
// network emulation); the frames drawn by a still screen; and the bytes of the whole first
// visit on the wire (every request and answer, headers included, the service
// worker's too), counted by a proxy in front of the host, until the offline copy is complete.
// Then, on that phone's screen with the CPU slowed four times, the game's time in each frame
// of the screens' opening animations on the way into Level 1, of the first close-up and of a
// view turn's first sight (min/median/max over the runs of each one's worst frame), and the
// memory of the tab's process after it (the largest renderer process's resident set) and of
// the game's kept layers.
//   node tests/web/bench_page.js [RUNS]
'use strict';
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, settle} = require('./browser');

const kConditions = [
  {name: 'fast', cpu: 1},
  {name: 'CPU x4', cpu: 4},
  {name: 'slow 4G', cpu: 1, network: {offline: false, latency: 150, downloadThroughput: 200000,
                                      uploadThroughput: 93750}},
];

// A proxy in front of the host that counts what passes, each way. The host answers each
// request on a connection of its own, so the connections are the requests.
function countingProxy(target) {
  const {hostname, port} = new URL(target);
  const counts = {down: 0, up: 0, requests: 0};
  const proxy = net.createServer((client) => {
    ++counts.requests;
    const host = net.connect(Number(port), hostname);
    client.on('data', (d) => { counts.up += d.length; });
    host.on('data', (d) => { counts.down += d.length; });
    client.pipe(host).pipe(client);
    client.on('error', () => host.destroy());
    host.on('error', () => client.destroy());
  });
  return new Promise((resolve) => proxy.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${proxy.address().port}/`,
    counts,
    stop: () => proxy.close(),
  })));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// The resident memory of chromium's largest renderer process, in MB (Linux's /proc).
function largestRendererMb() {
  let largest = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      const rss = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (rss) largest = Math.max(largest, Number(rss[1]) / 1024);
    } catch (e) {
      // The process ended meanwhile.
    }
  }
  return largest;
}

const spread = (values) => `${Math.min(...values).toFixed(0)} / ${median(values).toFixed(0)} / ` +
                           `${Math.max(...values).toFixed(0)} ms`;

// The taps into Level 1 and on (stage points), as tests/web/level1_touch.txt plays them.
const kSlowSteps = [
  {name: 'title: Play', x: 400, y: 282},
  {name: 'Next', x: 583, y: 382},
  {name: 'Level 1 card', x: 182, y: 232},
  {name: 'the level opens', x: 396, y: 229},
  {name: 'first close-up', x: 560, y: 293},
  {name: 'Down', x: 337, y: 395},
  {name: 'a view turn', x: 640, y: 241},
];
const kPhone = {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
                isLandscape: true};

// One run with the CPU slowed four times: per step, the game's time in each frame from the
// tap until the screen settles; between steps the page is left idle, as a player would.
async function slowFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.goto(url);
  await page.waitForFunction(() => window.kestrove && window.kestrove.levelsIn, {timeout: 60000});
  await settle(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await pause(3000);
  const out = {};
  for (const step of kSlowSteps) {
    await page.evaluate(() => { window.kestrove.frameLog = []; });
    await page.touchscreen.tap(step.x * kPhone.width / 800, step.y * kPhone.height / 480);
    await settle(page, 60000);
    out[step.name] = await page.evaluate(() => window.kestrove.frameLog.map((f) => f[1]));
    await page.evaluate(() => { window.kestrove.frameLog = null; });
    await pause(3000);
  }
  out.tabMb = largestRendererMb();
  out.layersMb = await page.evaluate(() => (window.kestrove.keptLayerBytes
                                                ? window.kestrove.keptLayerBytes() / 2 ** 20 : 0));
  await context.close();
  return out;
}

(async () => {
  const runs = Number(process.argv[2] || 5);
  const server = await serve();
  const browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-bench-')));
  const viewport = {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true,
                    hasTouch: true, isLandscape: true};
  try {
    for (const condition of kConditions) {
      const paints = [], frames = [], levels = [];
      for (let i = 0; i < runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setCPUThrottlingRate', {rate: condition.cpu});
        if (condition.network) {
          await cdp.send('Network.enable');
          await cdp.send('Network.emulateNetworkConditions', condition.network);
        }
        await page.setViewport(viewport);
        await page.goto(server.url + '?ads=none');
        await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                                   {timeout: 60000});
        await page.waitForFunction(() => window.kestrove.levelsIn, {timeout: 60000});
        const [paint, frame, level] = await page.evaluate(() => [
          performance.getEntriesByName('first-contentful-paint')[0].startTime,
          window.kestrove.firstFrameMs,
          performance.getEntriesByName('kestrove: levels in')[0].startTime]);
        paints.push(paint);
        frames.push(frame);
        levels.push(level);
        await context.close();
      }
      console.log(`${condition.name}: loading picture at ${median(paints).toFixed(0)} ms, ` +
                  `first frame at ${median(frames).toFixed(0)} ms (median of ${runs}; first ` +
                  `frames ${frames.map((t) => t.toFixed(0)).join(', ')}), levels in at ` +
                  `${median(levels).toFixed(0)} ms ` +
                  `(${levels.map((t) => t.toFixed(0)).join(', ')})`);
    }

    // The whole first visit, and a still screen.
    const proxy = await countingProxy(server.url);
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(proxy.url + '?ads=none');
    await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                               {timeout: 60000});
    // The offline copy is complete once its worker is active and has taken the page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 60000});
    await settle(page);
    await pause(500);
    const before = await page.evaluate(() => window.kestrove.framesDrawn);
    await pause(3000);
    const after = await page.evaluate(() => window.kestrove.framesDrawn);
    console.log(`still title screen: ${after - before} frames drawn in 3 s`);
    const {down, up, requests} = proxy.counts;
    console.log(`whole first visit, offline copy included: ${down} bytes down ` +
                `(${(down / 1024).toFixed(0)} KB), ${up} up, in ${requests} requests`);
    await context.close();
    proxy.stop();

    const slow = [];
    for (let i = 0; i < runs; ++i) slow.push(await slowFrames(browser, server.url + '?ads=none'));
    for (const {name} of kSlowSteps) {
      const worst = slow.map((run) => Math.max(0, ...run[name]));
      const all = slow.flatMap((run) => run[name]);
      console.log(`CPU x4 on a phone's screen, ${name}: worst frame ${spread(worst)}; ` +
                  `${all.length} frames in all, median ${median(all).toFixed(1)} ms`);
    }
    console.log(`after a view turn: the tab's process ${spread(slow.map((r) => r.tabMb))
        .replace(/ms$/, 'MB')}, kept layers ${spread(slow.map((r) => r.layersMb))
        .replace(/ms$/, 'MB')}`);
  } finally {
    await browser.close();
    server.stop();
  }
})();
