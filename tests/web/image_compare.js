// How far a browser view is from the desktop renderer's: the mean difference of all colour
// channels (0 to 255) and the worst mean over any 16 by 16 tile, outside rectangles left
// out of the comparison. Anti-aliased edges differ slightly everywhere; a missing text or
// glow makes one tile differ a lot.
'use strict';
const fs = require('node:fs');
const {PNG} = require('pngjs');

const kTile = 16;

function readPng(file) { return PNG.sync.read(fs.readFileSync(file)); }
function decodePng(buffer) { return PNG.sync.read(buffer); }

function inside(x, y, rects) {
  return rects.some((r) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
}

function compareImages(a, b, leaveOut = []) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const tilesX = Math.ceil(a.width / kTile), tilesY = Math.ceil(a.height / kTile);
  const tileSum = new Float64Array(tilesX * tilesY), tileCount = new Float64Array(tilesX * tilesY);
  let sum = 0, count = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      if (inside(x, y, leaveOut)) continue;
      const i = (y * a.width + x) * 4;
      const d = (Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
                 Math.abs(a.data[i + 2] - b.data[i + 2])) / 3;
      const t = Math.floor(y / kTile) * tilesX + Math.floor(x / kTile);
      tileSum[t] += d;
      tileCount[t] += 1;
      sum += d;
      count += 1;
    }
  }
  let worst = 0, worstAt = null;
  for (let t = 0; t < tileSum.length; ++t) {
    if (!tileCount[t]) continue;
    const mean = tileSum[t] / tileCount[t];
    if (mean > worst) {
      worst = mean;
      worstAt = {x: (t % tilesX) * kTile, y: Math.floor(t / tilesX) * kTile};
    }
  }
  return {mean: count ? sum / count : 0, worstTile: worst, worstAt};
}

module.exports = {readPng, decodePng, compareImages};
