// The page in a phone's way of playing: Level 1 by touch, its views against the desktop
// renderer's, the tab closed and opened again on the same profile, the network lost and
// found again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {spawnSync} = require('node:child_process');

const {gameBinary, serve, launch, openPage, settle} = require('./browser');
const {readPng, decodePng, compareImages} = require('./image_compare');
const {parseTouchScript} = require('./replay_script');

const kScript = path.join(__dirname, 'level1_touch.txt');
const kStage = {width: 800, height: 480};
// Anti-aliased edges differ by a level or two between cairo and the canvas; a text or a
// glow drawn wrong or not at all makes its tiles differ by tens.
const kMaxMean = 1.5;
const kMaxTile = 24;
// The score and the countdown count the player's own time, which differs between the two.
const kClockAndScore = {x: 0, y: 0, w: 352, h: 46};

function referenceShots() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-reference-'));
  const run = spawnSync(gameBinary, ['--script', kScript], {cwd: dir, encoding: 'utf8'});
  assert.strictEqual(run.status, 0, 'the desktop run of the script failed:\n' + run.stderr);
  return dir;
}

// The script's pointer moves go in steps of at most 40 stage pixels, a frame apart.
async function moveTouch(page, from, to) {
  const steps = Math.max(1, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / 40));
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps,
                                     from.y + (to.y - from.y) * i / steps);
    await new Promise((done) => setTimeout(done, 34));
  }
}

// The page with only the game's own picture on it: the note that offline play is ready,
// shown once over the game, is no part of what the desktop draws.
async function openGame(browser, url, viewport, log) {
  const page = await openPage(browser, url, viewport, log);
  await page.addStyleTag({content: '#offline-ready { display: none !important; }'});
  return page;
}

test('Level 1 by touch plays as on the desktop, keeps its save and pauses offline',
     {timeout: 300000}, async (t) => {
  const reference = referenceShots();
  const server = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrove-profile-'));
  const browser = await launch(profile);
  const problems = [];
  const log = (line) => {
    if (/^(error|pageerror)/.test(line)) problems.push(line);
  };
  const viewport = {...kStage, deviceScaleFactor: 1, hasTouch: true};
  const url = server.url + '?ads=none';
  try {
    let page = await openGame(browser, url, viewport, log);
    let pointer = {x: 0, y: 0};
    for (const step of parseTouchScript(kScript)) {
      const where = `${path.basename(kScript)}:${step.line}`;
      const [a, b] = step.args.map(Number);
      switch (step.command) {
        case 'tapat':
          await page.touchscreen.tap(a, b);
          break;
        case 'press':
          pointer = {x: a, y: b};
          await page.touchscreen.touchStart(a, b);
          break;
        case 'move':
          await moveTouch(page, pointer, {x: a, y: b});
          pointer = {x: a, y: b};
          break;
        case 'release':
          await page.touchscreen.touchEnd();
          break;
        case 'settle':
          await settle(page, step.args.length ? a : undefined);
          break;
        case 'wait':
          await new Promise((done) => setTimeout(done, a));
          break;
        case 'app':
          // The tab closes: the page hears it go (pagehide) and saves the level.
          assert.strictEqual(step.args[0], 'background', where);
          await page.close({runBeforeUnload: true});
          page = null;
          break;
        case 'restart':
          page = await openGame(browser, url, viewport, log);
          break;
        case 'net':
          await page.setOfflineMode(step.args[0] === 'offline');
          break;
        case 'screenshot': {
          const shot = decodePng(await page.screenshot({type: 'png'}));
          const name = step.args[0];
          const d = compareImages(readPng(path.join(reference, name)), shot, [kClockAndScore]);
          t.diagnostic(`${name}: mean difference ${d.mean.toFixed(2)}, worst tile ` +
                       `${d.worstTile.toFixed(1)} at ${d.worstAt.x},${d.worstAt.y}`);
          if (d.mean > kMaxMean || d.worstTile > kMaxTile)
            fs.writeFileSync(path.join(reference, 'page-' + name), PNG_of(shot));
          assert.ok(d.mean <= kMaxMean && d.worstTile <= kMaxTile,
                    `${where}: ${name} differs from the desktop's (mean ${d.mean.toFixed(2)}, ` +
                    `worst tile ${d.worstTile.toFixed(1)} at ${d.worstAt.x},${d.worstAt.y}; ` +
                    `both in ${reference})`);
          break;
        }
      }
    }
    assert.deepStrictEqual(problems, [], 'the page reported errors');
  } finally {
    await browser.close();
    server.stop();
  }
});

function PNG_of(image) { return require('pngjs').PNG.sync.write(image); }
