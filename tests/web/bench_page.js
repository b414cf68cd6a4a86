// The page's speed and size, for the record (not a test): the time to the first frame in
// headless chromium, as it is and with the CPU slowed four times (CDP's throttling), the
// frames drawn by a still screen, and the bytes downloaded (compressed, as served).
//   node tests/web/bench_page.js [RUNS]
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, openPage, settle} = require('./browser');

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
          await new Promise((done) => setTimeout(done, 500));
          const before = await page.evaluate(() => window.kestrove.framesDrawn);
          await new Promise((done) => setTimeout(done, 3000));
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
  } finally {
    await browser.close();
    server.stop();
  }
})();
