// The page's side of CanvasBackend: the draw commands on Canvas 2D contexts. Handle 0 is
// the page's canvas (Module.canvas); layers are canvases of their own, drawn with an
// offset so that output pixel (x, y) of the layer's rectangle is its pixel (0, 0).
mergeInto(LibraryManager.library, {
  $KstCanvas: {
    canvases: [null],  // handle -> {canvas, ctx, x, y}
    free: [],
    targets: [],       // the frame's canvas, then the open layers
    css: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
          Math.round(b * 255) + ',' + a + ')';
    },
    page: function() {
      let entry = KstCanvas.canvases[0];
      if (!entry) {
        const ctx = Module.canvas.getContext('2d', {alpha: false});
        entry = KstCanvas.canvases[0] = {canvas: Module.canvas, ctx, x: 0, y: 0};
      }
      return entry;
    },
    target: function() { return KstCanvas.targets[KstCanvas.targets.length - 1]; },
    add: function(canvas, x, y) {
      const entry = {canvas, ctx: canvas.getContext('2d'), x, y};
      const handle = KstCanvas.free.length ? KstCanvas.free.pop() : KstCanvas.canvases.length;
      KstCanvas.canvases[handle] = entry;
      return handle;
    },
    make: function(w, h) {
      if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(w, h);
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      return canvas;
    },
    // The shared pieces of every context: text without kerning, as the layout measures it.
    prepare: function(ctx) {
      if ('fontKerning' in ctx) ctx.fontKerning = 'none';
      ctx.lineJoin = 'round';
      ctx.lineCap = 'round';
    },
  },

  kst_canvas_size__deps: ['$KstCanvas'],
  kst_canvas_size: function(width, height) {
    const page = KstCanvas.page();
    if (page.canvas.width !== width) page.canvas.width = width;
    if (page.canvas.height !== height) page.canvas.height = height;
  },

  kst_frame_begin__deps: ['$KstCanvas'],
  kst_frame_begin: function(rects, count, r, g, b) {
    const page = KstCanvas.page();
    const ctx = page.ctx;
    KstCanvas.prepare(ctx);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    const at = rects >> 2;
    for (let i = 0; i < count; ++i) {
      ctx.rect(HEAP32[at + 4 * i], HEAP32[at + 4 * i + 1], HEAP32[at + 4 * i + 2],
               HEAP32[at + 4 * i + 3]);
    }
    ctx.clip();
    ctx.fillStyle = KstCanvas.css(r, g, b, 1);
    ctx.fill();
    KstCanvas.targets = [page];
  },

  kst_frame_end__deps: ['$KstCanvas'],
  kst_frame_end: function() {
    KstCanvas.page().ctx.restore();
    KstCanvas.targets = [];
  },

  kst_save__deps: ['$KstCanvas'],
  kst_save: function() { KstCanvas.target().ctx.save(); },
  kst_restore__deps: ['$KstCanvas'],
  kst_restore: function() { KstCanvas.target().ctx.restore(); },

  kst_set_matrix__deps: ['$KstCanvas'],
  kst_set_matrix: function(a, b, c, d, tx, ty) {
    const t = KstCanvas.target();
    t.ctx.setTransform(a, b, c, d, tx - t.x, ty - t.y);
  },

  kst_clip_rect__deps: ['$KstCanvas'],
  kst_clip_rect: function(x, y, w, h) {
    const ctx = KstCanvas.target().ctx;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  // Reads CanvasBackend's encoding: fill, stroke, then the path (see canvas_backend.cpp).
  kst_shape__deps: ['$KstCanvas'],
  kst_shape: function(commands, count) {
    const v = HEAPF64.subarray(commands >> 3, (commands >> 3) + count);
    const ctx = KstCanvas.target().ctx;
    const css = KstCanvas.css;
    let i = 0;
    let fill = null;
    const kind = v[i++];
    if (kind === 1) {
      fill = css(v[i], v[i + 1], v[i + 2], v[i + 3]);
      i += 4;
    } else if (kind === 2 || kind === 3) {
      if (kind === 2) {
        fill = ctx.createLinearGradient(v[i], v[i + 1], v[i + 2], v[i + 3]);
        i += 4;
      } else {
        fill = ctx.createRadialGradient(v[i], v[i + 1], 0, v[i], v[i + 1], v[i + 2]);
        i += 3;
      }
      const stops = v[i++];
      for (let s = 0; s < stops; ++s, i += 5) {
        fill.addColorStop(Math.min(1, Math.max(0, v[i])),
                          css(v[i + 1], v[i + 2], v[i + 3], v[i + 4]));
      }
    }
    const strokeWidth = v[i++];
    let stroke = null;
    if (strokeWidth > 0) {
      stroke = css(v[i], v[i + 1], v[i + 2], v[i + 3]);
      i += 4;
    }
    ctx.beginPath();
    while (i < count) {
      const op = v[i++];
      if (op === 0) {
        ctx.moveTo(v[i], v[i + 1]);
        i += 2;
      } else if (op === 1) {
        ctx.lineTo(v[i], v[i + 1]);
        i += 2;
      } else if (op === 2) {
        ctx.bezierCurveTo(v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5]);
        i += 6;
      } else {
        ctx.closePath();
      }
    }
    if (fill) {
      ctx.fillStyle = fill;
      ctx.fill('evenodd');
    }
    if (stroke) {
      ctx.strokeStyle = stroke;
      ctx.lineWidth = strokeWidth;
      ctx.stroke();
    }
  },

  kst_text__deps: ['$KstCanvas'],
  kst_text: function(utf8, length, x, baseline, size, bold, r, g, b, a) {
    const ctx = KstCanvas.target().ctx;
    ctx.font = (bold ? 'bold ' : '') + size + 'px KestroveSans';
    ctx.fillStyle = KstCanvas.css(r, g, b, a);
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(UTF8ToString(utf8, length), x, baseline);
  },

  kst_layer_begin__deps: ['$KstCanvas'],
  kst_layer_begin: function(x, y, w, h) {
    const handle = KstCanvas.add(KstCanvas.make(w, h), x, y);
    const entry = KstCanvas.canvases[handle];
    KstCanvas.prepare(entry.ctx);
    KstCanvas.targets.push(entry);
    return handle;
  },

  kst_layer_end__deps: ['$KstCanvas'],
  // A shaded layer (a pressed button) is darkened where it drew, its coverage kept, as the
  // cairo backend does it.
  kst_layer_end: function(shade) {
    const t = KstCanvas.targets.pop();
    if (shade > 0) {
      const ctx = t.ctx;
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalCompositeOperation = 'source-atop';
      ctx.fillStyle = KstCanvas.css(0, 0, 0, shade);
      ctx.fillRect(0, 0, t.canvas.width, t.canvas.height);
      ctx.restore();
    }
  },

  kst_layer_pixels__deps: ['$KstCanvas'],
  kst_layer_pixels: function(handle, rgba) {
    const entry = KstCanvas.canvases[handle];
    const data = entry.ctx.getImageData(0, 0, entry.canvas.width, entry.canvas.height).data;
    HEAPU8.set(data, rgba);
  },

  kst_canvas_from_pixels__deps: ['$KstCanvas'],
  kst_canvas_from_pixels: function(rgba, x, y, w, h) {
    const handle = KstCanvas.add(KstCanvas.make(w, h), x, y);
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4).slice();
    const pixels = new ImageData(bytes, w, h);
    KstCanvas.canvases[handle].ctx.putImageData(pixels, 0, 0);
    return handle;
  },

  // Onto the current target, in output pixels: an outer glow under the layer, an inner one
  // over it; a knocked-out layer leaves only its glow.
  kst_composite__deps: ['$KstCanvas'],
  kst_composite: function(content, glow, dx, dy, alpha, glowOver, knockout) {
    const t = KstCanvas.target();
    const ctx = t.ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    const paint = (handle) => {
      const e = KstCanvas.canvases[handle];
      ctx.drawImage(e.canvas, e.x + dx - t.x, e.y + dy - t.y);
    };
    if (glow && !glowOver) paint(glow);
    if (!knockout) paint(content);
    if (glow && glowOver) paint(glow);
    ctx.restore();
  },

  kst_release__deps: ['$KstCanvas'],
  kst_release: function(handle) {
    if (!handle || !KstCanvas.canvases[handle]) return;
    KstCanvas.canvases[handle] = null;
    KstCanvas.free.push(handle);
  },
});
