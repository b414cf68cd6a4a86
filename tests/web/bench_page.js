// The page's speed and size, for the record (not a test): in headless chromium, fresh each run
// (nothing cached, no service worker yet), the time to the page's own loading picture (its
// first paint, before the game's program runs), to the game's first frame and to the levels'
// content being in (the player's input waits for it), as it is, with the CPU slowed four
// times, and on slow 4G (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, chromium's
// network emulation); the frames drawn by a still screen; and the bytes of the whole first
// visit on the wire (every request and answer, headers included, the service
// worker's too), counted by a proxy in front of the host, until the offline copy is complete.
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
  } finally {
    await browser.close();
    server.stop();
  }
})();
