// The page's speed and size, for the record (not a test): the time to the first frame in
// headless chromium, as it is and with the CPU slowed four times (CDP's throttling), the
// frames drawn by a still screen, and the bytes downloaded (compressed, as served). Then, on
// a phone's screen (915x412 CSS pixels at 2.625 device pixels each) with the CPU slowed four
// times, the game's time in each frame of the screens' opening animations on the way into
// Level 1, of the first close-up and of a view turn's first sight (min/median/max over the
// runs of each one's worst frame), and the memory of the tab's process after it (the largest
// renderer process's resident set) and of the game's kept layers.
//   node tests/web/bench_page.js [RUNS]
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, openPage, settle} = require('./browser');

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

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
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
  await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                             {timeout: 60000});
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
  const viewport = {width: 800, height: 480, deviceScaleFactor: 1, hasTouch: true};
  try {
    for (const rate of [1, 4]) {
      const times = [];
      let bytes = 0;
      for (let i = 0; i < runs; ++i) {
        // A fresh context each run: nothing cached, no service worker yet.
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Emulation.setCPUThrottlingRate', {rate});
        let received = 0;
        cdp.on('Network.loadingFinished', (e) => { received += e.encodedDataLength; });
        await page.setViewport(viewport);
        await page.goto(server.url + '?ads=none');
        await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                                   {timeout: 60000});
        times.push(await page.evaluate(() => window.kestrove.firstFrameMs));
        if (rate === 1 && i === 0) {
          await settle(page);
          await pause(500);
          const before = await page.evaluate(() => window.kestrove.framesDrawn);
          await pause(3000);
          const after = await page.evaluate(() => window.kestrove.framesDrawn);
          console.log(`still title screen: ${after - before} frames drawn in 3 s`);
          bytes = received;
        }
        await context.close();
      }
      times.sort((a, b) => a - b);
      console.log(`CPU x${rate}: first frame ${times.map((t) => t.toFixed(0)).join(', ')} ms ` +
                  `(median ${times[Math.floor(times.length / 2)].toFixed(0)})`);
      if (bytes) console.log(`downloaded: ${(bytes / 1024).toFixed(0)} KB`);
    }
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
