// Paints the program's frames (platform/web/frame.h) on a 2D canvas, in the page's logical
// coordinates: each shape as the frame gives it, worked out by the program as the desktop's
// Cairo painter paints it, so that no painting rule is said here; what holds for every frame
// (the page's size and blank colour, the dashes, the shapes' names, the faces' families)
// comes once, in the frame's header. It keeps no calls: to paint the page again at another
// scale it asks the program for the calls the page shows (platform/web/page_calls.h), one
// frame.
'use strict';

(function () {
  const COVERS_PAGE = 0x100;
  const SHAPE_MASK = 0xff;
  const LENGTH_SHIFT = 16;
  const NO_DASHES = [];

  // A colour's CSS text from its 0xRRGGBB, made once each.
  const colours = new Map();
  function colour(rgb) {
    let css = colours.get(rgb);
    if (css === undefined) {
      css = `#${rgb.toString(16).padStart(6, '0')}`;
      colours.set(rgb, css);
    }
    return css;
  }

  // The characters' strings, made once each.
  const charStrings = new Map();
  function charString(cp) {
    let s = charStrings.get(cp);
    if (s === undefined) {
      s = String.fromCodePoint(cp);
      charStrings.set(cp, s);
    }
    return s;
  }

  // Where the page lies on the canvas, in device pixels: its origin on whole pixels, `scale`
  // device pixels a logical one. The page's size is the header's (PageTransform.page).
  class PageTransform {
    constructor(scale, x, y) {
      const page = PageTransform.page;
      this.scale = scale;
      this.x = x;
      this.y = y;
      this.right = Math.round(x + page.width * scale);
      this.bottom = Math.round(y + page.height * scale);
    }

    // The largest page that fits a canvas of width x height device pixels, centred.
    static fitting(width, height) {
      const page = PageTransform.page;
      const scale = Math.max(Math.min(width / page.width, height / page.height), 1e-3);
      return new PageTransform(scale, Math.floor((width - page.width * scale) / 2), Math.floor((height - page.height * scale) / 2));
    }
  }
  PageTransform.page = null;  // {width, height} once the header has come

  // The words a shape takes, its head included, checked against the frame's end.
  function shapeLength(u32, at, end) {
    const length = u32[at] >>> LENGTH_SHIFT;
    if (length === 0 || at + length > end) throw new Error('a drawing call cut short in the frame');
    return length;
  }

  class PagePainter {
    constructor(ctx) {
      this.ctx = ctx;
      this.transform = null;
      this.width = 0;
      this.height = 0;
      this.margin = '#000000';
      // The frame's header (frame.h), once the program has started, and what it gives.
      this.header = null;
      this.blank = null;
      this.shapes = [];
      this.gothic = '';
      this.serif = '';
      // A function that gives the frame of the calls the page shows, or null.
      this.keptWords = null;
      // The font last set, as its size and face flags (a context's font string reads back
      // normalized, so it is not compared).
      this.fontSize = NaN;
      this.fontFlags = -1;
    }

    // The program has started: its header (parsed) and the way to the calls the page shows.
    start(header, keptWords) {
      this.header = header;
      this.keptWords = keptWords;
      PageTransform.page = { width: header.width, height: header.height };
      this.blank = colour(header.blank);
      this.shapes = header.shapes.map((name) => {
        const paint = this[`${name}Shape`];
        if (typeof paint !== 'function') throw new Error(`no painter for the frame's shape ${name}`);
        return paint;
      });
      this.gothic = `"${header.gothic}"`;
      this.serif = `"${header.serif}"`;
      this.repaint();
    }

    // Paints one frame's words (a view that may be reused once this returns) over what the
    // canvas shows.
    paintFrame(words) {
      if (!this.transform) return;  // no size yet: repaint() will paint the page whole
      const end = words.length;
      let lastCover = -1;
      for (let at = 0; at < end; at += shapeLength(words, at, end)) {
        if (words[at] & COVERS_PAGE) lastCover = at;
      }
      // Nothing before a covering call can show: paint from the last one.
      this.paintWords(words, Math.max(lastCover, 0), end);
    }

    // The canvas is width x height device pixels, its margins around the page in `margin` (a
    // CSS colour): paints it whole.
    resize(width, height, margin) {
      this.width = width;
      this.height = height;
      this.margin = margin;
      this.repaint();
    }

    // Paints the canvas anew: the margins, the page blank, then the calls it shows.
    repaint() {
      const ctx = this.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = this.margin;
      ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
      if (!this.header || !this.width) return;  // the program has not started, or no size yet
      const t = PageTransform.fitting(this.width, this.height);
      this.transform = t;
      ctx.fillStyle = this.blank;
      ctx.fillRect(t.x, t.y, t.right - t.x, t.bottom - t.y);
      const kept = this.keptWords();
      if (kept.length) this.paintWords(kept, 0, kept.length);
    }

    paintWords(u32, from, to) {
      const ctx = this.ctx;
      const t = this.transform;
      const f32 = new Float32Array(u32.buffer, u32.byteOffset, u32.length);
      ctx.save();
      // Nothing is painted past the page's edges.
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(t.x, t.y, t.right - t.x, t.bottom - t.y);
      ctx.clip();
      ctx.setTransform(t.scale, 0, 0, t.scale, t.x, t.y);
      ctx.lineCap = 'butt';
      ctx.lineJoin = 'round';
      ctx.textAlign = 'left';
      ctx.textBaseline = 'alphabetic';
      this.fontSize = NaN;  // restore() below takes back the font set meanwhile
      try {
        for (let at = from; at < to; at += shapeLength(u32, at, to)) {
          const paint = this.shapes[u32[at] & SHAPE_MASK];
          if (!paint) throw new Error(`unknown shape ${u32[at] & SHAPE_MASK} in the frame`);
          paint.call(this, u32, f32, at);
        }
      } finally {
        ctx.restore();
      }
    }

    clearShape(u32, f32, at) {
      const page = PageTransform.page;
      this.ctx.fillStyle = colour(u32[at + 1]);
      this.ctx.fillRect(-1, -1, page.width + 2, page.height + 2);
    }

    lineShape(u32, f32, at) {
      const ctx = this.ctx;
      ctx.beginPath();
      ctx.moveTo(f32[at + 4], f32[at + 5]);
      ctx.lineTo(f32[at + 6], f32[at + 7]);
      this.stroke(u32[at + 1], f32[at + 2], u32[at + 3]);
    }

    boxShape(u32, f32, at) {
      const ctx = this.ctx;
      ctx.beginPath();
      ctx.rect(f32[at + 4], f32[at + 5], f32[at + 6], f32[at + 7]);
      ctx.lineJoin = 'miter';
      this.stroke(u32[at + 1], f32[at + 2], u32[at + 3]);
      ctx.lineJoin = 'round';
    }

    rectShape(u32, f32, at) {
      this.ctx.fillStyle = colour(u32[at + 1]);
      this.ctx.fillRect(f32[at + 2], f32[at + 3], f32[at + 4], f32[at + 5]);
    }

    discShape(u32, f32, at) {
      const radius = f32[at + 4];
      if (!(radius > 0)) return;  // nothing to paint (and the canvas refuses a negative radius)
      const ctx = this.ctx;
      ctx.beginPath();
      ctx.arc(f32[at + 2], f32[at + 3], radius, 0, 2 * Math.PI);
      ctx.fillStyle = colour(u32[at + 1]);
      ctx.fill();
    }

    polyShape(u32, f32, at) {
      const ctx = this.ctx;
      const n = u32[at + 5];
      if (n === 0) return;
      ctx.beginPath();
      ctx.moveTo(f32[at + 6], f32[at + 7]);
      for (let k = 1; k < n; k++) ctx.lineTo(f32[at + 6 + 2 * k], f32[at + 7 + 2 * k]);
      if (u32[at + 4]) {
        ctx.closePath();
        ctx.fillStyle = colour(u32[at + 2]);
        ctx.fill();
      }
      this.stroke(u32[at + 1], f32[at + 3], 0);
    }

    // Strokes the path built at the pen's width, dashed as the header says when asked.
    stroke(rgb, pen, dashed) {
      if (!(pen > 0)) return;  // a pen of no width strokes nothing (the canvas would keep its last width)
      const ctx = this.ctx;
      ctx.strokeStyle = colour(rgb);
      ctx.lineWidth = pen;
      if (dashed) ctx.setLineDash(this.header.dashes);
      ctx.stroke();
      if (dashed) ctx.setLineDash(NO_DASHES);
    }

    // Each character at its cell's left on the baseline, the face's em stretched to the
    // width and height given; a synthetic bold drawn again `growth` logical pixels to the
    // right, above, and both, whatever the stretch.
    textShape(u32, f32, at) {
      const n = u32[at + 9];
      const emWidth = f32[at + 6], emHeight = f32[at + 7];
      if (n === 0 || emWidth === 0 || emHeight === 0) return;
      const ctx = this.ctx, t = this.transform;
      const size = Math.abs(emHeight);
      this.setFont(u32[at + 2] !== 0, u32[at + 3] !== 0, u32[at + 4] !== 0, size);
      // Font units of `size` pixels, stretched (or turned over) to the em's width and height.
      const sx = emWidth / size, sy = emHeight / size;
      ctx.setTransform(t.scale * sx, 0, 0, t.scale * sy, t.x, t.y + t.scale * f32[at + 8]);
      ctx.fillStyle = colour(u32[at + 1]);
      const growth = f32[at + 5];
      const gx = growth / Math.abs(sx), gy = growth / Math.abs(sy);
      for (let k = 0; k < n; k++) {
        const ch = charString(u32[at + 11 + 2 * k]);
        const x = f32[at + 10 + 2 * k] / sx;
        ctx.fillText(ch, x, 0);
        if (growth !== 0) {
          ctx.fillText(ch, x + gx, 0);
          ctx.fillText(ch, x, -gy);
          ctx.fillText(ch, x + gx, -gy);
        }
      }
      ctx.setTransform(t.scale, 0, 0, t.scale, t.x, t.y);
    }

    setFont(serif, bold, italic, size) {
      const flags = (serif ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0);
      if (size === this.fontSize && flags === this.fontFlags) return;
      this.fontSize = size;
      this.fontFlags = flags;
      this.ctx.font = `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${size}px ${serif ? this.serif : this.gothic}`;
    }
  }

  window.PagePainter = PagePainter;
  window.PageTransform = PageTransform;
})();
