// The pieces the browser tests share: the page's folder served as a static host would
// (scripts/serve_web.py on a free port of 127.0.0.1) and Debian's chromium, headless,
// driven by puppeteer-core.
'use strict';
const {spawn} = require('node:child_process');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const pageDir = process.env.KESTROVE_PAGE_DIR || path.join(root, 'build-web', 'page');
const gameBinary = process.env.KESTROVE_BIN || path.join(root, 'build', 'app', 'kestrove');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

function serve(dir = pageDir) {
  const server = spawn('/usr/bin/python3', [path.join(root, 'scripts', 'serve_web.py'), dir,
                                            '--port', '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error('the server stopped: ' + code)));
    server.stdout.once('data', (line) => resolve({
      url: line.toString().trim(),
      stop: () => server.kill(),
    }));
  });
}

function launch(userDataDir) {
  // Chromium refuses its sandbox to root (CI runs as root); everything that would reach
  // the network or change the profile on its own is off.
  const asRoot = process.getuid && process.getuid() === 0;
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir,
    args: [...(asRoot ? ['--no-sandbox'] : []), '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu'],
  });
}

// Opens the page and waits for its first frame; the console's errors fail the caller.
// Options: `insets` ({left, right, top, bottom} CSS px) are a phone's safe-area insets, as a
// camera cutout or rounded corners make them; `prepare(page)` runs before the page loads (to
// watch what it does).
async function openPage(browser, url, viewport, log, {insets = null, prepare = null} = {}) {
  const page = await browser.newPage();
  page.on('console', (m) => log(m.type() + ': ' + m.text()));
  page.on('pageerror', (e) => log('pageerror: ' + e.message));
  if (prepare) await prepare(page);
  await page.setViewport(viewport);
  if (insets) {
    await (await page.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', {insets});
  }
  await page.goto(url);
  await page.waitForFunction(() => window.kestrove && window.kestrove.firstFrameMs !== null,
                             {timeout: 30000});
  return page;
}

function frames(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : done());
    next();
  }), count);
}

// Until nothing plays, tweens or waits on the page (the replay runner's settle), and the
// frame that shows it is drawn. Input is handled at the game's next frame, so a few frames
// pass first: what a tap starts is busy by then.
async function settle(page, limitMs = 30000) {
  await frames(page, 3);
  await page.waitForFunction(() => !window.kestrove.busy(), {timeout: limitMs, polling: 50});
  await frames(page, 2);
}

module.exports = {root, pageDir, gameBinary, serve, launch, openPage, settle};
