// Paints the program's frames of drawing calls (platform/web/frame.h) on a 2D canvas, each
// call as the desktop's Cairo painter paints it, in the page's logical coordinates. It keeps
// no calls: to paint the page again at another scale it asks the program for the calls the
// page shows (platform/web/page_calls.h), one frame.
'use strict';

(function () {
  const COVERS_PAGE = 0x100;
  const OP_MASK = 0xff;
  const PAGE_WIDTH = 1366;
  const PAGE_HEIGHT = 720;
  const OP = { clear: 0, line: 1, box: 2, fill: 3, disc: 4, poly: 5, polygon: 6, text: 7 };
  // The fields after the head word of each fixed-size call.
  const FIELDS = [1, 7, 7, 7, 5];
  // A page before its first call is blank, white as the desktop's.
  const BLANK_PAGE = '#ffffff';
  const DASHES = [6, 4];
  const NO_DASHES = [];

  const GOTHIC_FAMILY = '"Lessons Gothic"';
  const SERIF_FAMILY = '"Lessons Serif"';
  // The Gothic face has no bold of its own: its bold grows each glyph by a 24th of the em's
  // height, rightwards and upwards, as the desktop's synthetic bold does.
  const SYNTHETIC_BOLD_SHARE = 1 / 24;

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
  // device pixels a logical one.
  class PageTransform {
    constructor(scale, x, y) {
      this.scale = scale;
      this.x = x;
      this.y = y;
      this.right = Math.round(x + PAGE_WIDTH * scale);
      this.bottom = Math.round(y + PAGE_HEIGHT * scale);
    }

    // The largest page that fits a canvas of width x height device pixels, centred.
    static fitting(width, height) {
      const scale = Math.max(Math.min(width / PAGE_WIDTH, height / PAGE_HEIGHT), 1e-3);
      return new PageTransform(scale, Math.floor((width - PAGE_WIDTH * scale) / 2), Math.floor((height - PAGE_HEIGHT * scale) / 2));
    }
  }

  // The words a call takes, its head included; 0 when the frame is cut short.
  function callLength(u32, at, end) {
    const op = u32[at] & OP_MASK;
    let length;
    if (op < FIELDS.length) length = 1 + FIELDS[op];
    else if (op === OP.poly || op === OP.polygon) length = at + 4 < end ? 5 + 2 * u32[at + 4] : Infinity;
    else if (op === OP.text) length = at + 8 < end ? 9 + 2 * u32[at + 8] : Infinity;
    else throw new Error(`unknown drawing call ${op} in the frame`);
    if (at + length > end) throw new Error('a drawing call cut short in the frame');
    return length;
  }

  class PagePainter {
    constructor(ctx) {
      this.ctx = ctx;
      this.transform = null;
      // A function that gives the frame of the calls the page shows (the program's, once it
      // has started), or null.
      this.keptWords = null;
      // The font last set, as its size and face flags (a context's font string reads back
      // normalized, so it is not compared).
      this.fontSize = NaN;
      this.fontFlags = -1;
    }

    // Paints one frame's words (a view that may be reused once this returns) over what the
    // canvas shows.
    paintFrame(words) {
      if (!this.transform) return;  // no size yet: repaint() will paint the page whole
      const end = words.length;
      let lastCover = -1;
      for (let at = 0; at < end; at += callLength(words, at, end)) {
        if (words[at] & COVERS_PAGE) lastCover = at;
      }
      // Nothing before a covering call can show: paint from the last one.
      this.paintWords(words, Math.max(lastCover, 0), end);
    }

    // Paints the page anew on the canvas (all of it) at `transform` (a PageTransform), the
    // margins around it in `margin` (a CSS colour).
    repaint(transform, margin) {
      const ctx = this.ctx;
      this.transform = transform;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = margin;
      ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
      ctx.fillStyle = BLANK_PAGE;
      ctx.fillRect(transform.x, transform.y, transform.right - transform.x, transform.bottom - transform.y);
      const kept = this.keptWords ? this.keptWords() : null;
      if (kept) this.paintWords(kept, 0, kept.length);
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
        for (let at = from; at < to; at += callLength(u32, at, to)) this.paintCall(u32, f32, at);
      } finally {
        ctx.restore();
      }
    }

    paintCall(u32, f32, at) {
      const ctx = this.ctx;
      switch (u32[at] & OP_MASK) {
        case OP.clear:
          ctx.fillStyle = colour(u32[at + 1]);
          ctx.fillRect(-1, -1, PAGE_WIDTH + 2, PAGE_HEIGHT + 2);
          break;
        case OP.line: {
          const pen = u32[at + 2] | 0, x1 = f32[at + 4], y1 = f32[at + 5], x2 = f32[at + 6], y2 = f32[at + 7];
          if (x1 === x2 && y1 === y2) {
            ctx.fillStyle = colour(u32[at + 1] | 0);
            ctx.fillRect(x1 + 0.5 - pen / 2, y1 + 0.5 - pen / 2, pen, pen);
          } else {
            ctx.beginPath();
            ctx.moveTo(x1 + 0.5, y1 + 0.5);
            ctx.lineTo(x2 + 0.5, y2 + 0.5);
            this.stroke(u32[at + 1] | 0, pen, u32[at + 3] | 0);
          }
          break;
        }
        case OP.box: {
          const x1 = f32[at + 4], y1 = f32[at + 5], x2 = f32[at + 6], y2 = f32[at + 7];
          ctx.beginPath();
          ctx.rect(Math.min(x1, x2) + 0.5, Math.min(y1, y2) + 0.5, Math.abs(x2 - x1), Math.abs(y2 - y1));
          ctx.lineJoin = 'miter';
          this.stroke(u32[at + 1] | 0, u32[at + 2] | 0, u32[at + 3] | 0);
          ctx.lineJoin = 'round';
          break;
        }
        case OP.fill:
          this.fill(u32[at + 1] | 0, u32[at + 2] | 0, u32[at + 3] | 0, f32[at + 4], f32[at + 5], f32[at + 6], f32[at + 7]);
          break;
        case OP.disc: {
          const radius = Math.abs(f32[at + 5]) + ((u32[at + 2] | 0) - 1) / 2;
          if (!(radius > 0)) break;
          ctx.beginPath();
          ctx.arc(f32[at + 3] + 0.5, f32[at + 4] + 0.5, radius, 0, 2 * Math.PI);
          ctx.fillStyle = colour(u32[at + 1] | 0);
          ctx.fill();
          break;
        }
        case OP.poly:
        case OP.polygon:
          this.poly(u32, f32, at);
          break;
        case OP.text:
          this.text(u32, f32, at);
          break;
      }
    }

    // Strokes the path built at the pen's width, dashed 6 on 4 off when asked.
    stroke(rgb, pen, dashed) {
      if (!(pen > 0)) return;  // a pen of no width draws nothing
      const ctx = this.ctx;
      ctx.strokeStyle = colour(rgb);
      ctx.lineWidth = pen;
      if (dashed) ctx.setLineDash(DASHES);
      ctx.stroke();
      if (dashed) ctx.setLineDash(NO_DASHES);
    }

    // The box with both corners included in the fill colour; a border of another colour
    // stroked through its outermost pixels, or one of the fill's colour painted around it
    // half the pen wide in whole pixels.
    fill(border, fillRgb, pen, x1, y1, x2, y2) {
      const ctx = this.ctx;
      const l = Math.min(x1, x2), t = Math.min(y1, y2);
      const w = Math.abs(x2 - x1) + 1, h = Math.abs(y2 - y1) + 1;
      ctx.fillStyle = colour(fillRgb);
      ctx.fillRect(l, t, w, h);
      if (border !== fillRgb) {  // the palette's colours are all apart: one colour, one index
        ctx.beginPath();
        ctx.rect(l + 0.5, t + 0.5, w - 1, h - 1);
        ctx.lineJoin = 'miter';
        this.stroke(border, pen, 0);
        ctx.lineJoin = 'round';
      } else if (pen > 1) {
        const e = Math.ceil(pen / 2);
        ctx.fillRect(l - e, t - e, w + 2 * e, h + 2 * e);
      }
    }

    poly(u32, f32, at) {
      const ctx = this.ctx;
      const n = u32[at + 4];
      if (n === 0) return;
      ctx.beginPath();
      ctx.moveTo(f32[at + 5] + 0.5, f32[at + 6] + 0.5);
      for (let k = 1; k < n; k++) ctx.lineTo(f32[at + 5 + 2 * k] + 0.5, f32[at + 6 + 2 * k] + 0.5);
      if ((u32[at] & OP_MASK) === OP.polygon) {
        ctx.closePath();
        ctx.fillStyle = colour(u32[at + 2] | 0);
        ctx.fill();
      }
      this.stroke(u32[at + 1] | 0, u32[at + 3] | 0, 0);
    }

    // Each character at its cell's left on the baseline, the face's em stretched to the
    // width and height given.
    text(u32, f32, at) {
      const n = u32[at + 8];
      const emWidth = f32[at + 5], emHeight = f32[at + 6];
      if (n === 0 || emWidth === 0 || emHeight === 0) return;
      const ctx = this.ctx, t = this.transform;
      const serif = u32[at + 2] === 1, bold = u32[at + 3] !== 0, italic = serif && u32[at + 4] !== 0;
      const size = Math.abs(emHeight);
      this.setFont(serif, bold, italic, size);
      // Font units of `size` pixels, stretched (or turned over) to the em's width and height.
      const sx = emWidth / size, sy = emHeight / size;
      ctx.setTransform(t.scale * sx, 0, 0, t.scale * sy, t.x, t.y + t.scale * f32[at + 7]);
      ctx.fillStyle = colour(u32[at + 1] | 0);
      const grow = !serif && bold ? size * SYNTHETIC_BOLD_SHARE : 0;
      for (let k = 0; k < n; k++) {
        const ch = charString(u32[at + 10 + 2 * k]);
        const x = f32[at + 9 + 2 * k] / sx;
        if (grow === 0) {
          ctx.fillText(ch, x, 0);
        } else {
          // Grown as the desktop's emboldened outline grows: by `grow` logical pixels to the
          // right and upwards, whatever the stretch (the glyph drawn at the corners of a
          // square that wide).
          const gx = grow / Math.abs(sx), gy = grow / Math.abs(sy);
          ctx.fillText(ch, x, 0);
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
      // The Gothic face's bold is drawn by text(), from its regular glyphs.
      const style = (italic ? 'italic ' : '') + (serif && bold ? 'bold ' : '');
      this.ctx.font = `${style}${size}px ${serif ? SERIF_FAMILY : GOTHIC_FAMILY}`;
    }
  }

  window.PagePainter = PagePainter;
  window.PageTransform = PageTransform;
})();
