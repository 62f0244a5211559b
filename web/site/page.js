// A lesson program's page: starts the program (NAME.js, with the WebAssembly and the fonts the
// page's head fetches side by side, lessonLoading), and is the program's side of the page as
// `lessonPage`: it paints the frames the program hands over
// (painter.js), keeps the page's reading the program hands over (reading.js), queues the keys
// typed, tapped or pressed on the keypad, and wakes the program's waits for them. The page is
// shown as large as fits the area left beside the toolbar and the keypad, sharp at the
// device's pixel ratio, or as text (the text view, 文字で表示) in that area.
//
// The keys are the window's, wherever the focus is. The page area (#stage) is a focused element
// of role application, so that a screen reader passes the keys typed there to the lesson (its
// focus mode) and the student can still leave it for the page's words (#reading, after it). It
// holds a line of words (#keys-hint): Orca takes an application without any for a plain
// control and stays in browse mode, where it takes a digit for its own move.
'use strict';

(function () {
  const program = document.body.dataset.program;
  const canvas = document.getElementById('page');
  const stage = document.getElementById('stage');
  const failureLine = document.getElementById('failure');
  const keypad = document.getElementById('keypad');
  const keypadToggle = document.getElementById('keypad-toggle');
  const fullscreenButton = document.getElementById('fullscreen');
  const readingRegion = document.getElementById('reading');
  const textViewButton = document.getElementById('text-view');

  const RELOAD = location.protocol === 'file:'
    ? 'フォルダの中のファイルがすべてそろっているか確かめてください。'
    : '接続を確かめて、ページを再読み込みしてください。';
  // Keys by their names, as the program reads them; any other key of one character is itself.
  const NAMED_KEYS = { Enter: '\r', Backspace: '\b', Delete: '\f' };
  // The text view shown or not, kept for the next visit.
  const TEXT_VIEW_KEY = 'lessons.textView';
  // Keys that scroll the text view from the page area: the share of its height each scrolls.
  const SCROLL_KEYS = { ArrowDown: 0.1, ArrowUp: -0.1, PageDown: 0.9, PageUp: -0.9 };
  // Keys typed ahead of the program beyond these are dropped.
  const MOST_KEYS_QUEUED = 64;
  // The latest a reading is kept after it came, where no frame comes first (ms).
  const READING_LATEST_MS = 100;
  // How far a pointer may move between down and up and still be a tap, in CSS pixels.
  const TAP_SLOP = 10;

  // ---- failures: one plain line over the page area ----
  let failed = false;
  function showFailure(line) {
    if (failed) {
      console.error(line);
      return;
    }
    failed = true;
    failureLine.textContent = line;
    failureLine.hidden = false;
  }
  window.addEventListener('error', (e) => showFailure(`ページの処理で問題が起きました（${e.message}）。ページを再読み込みしてください。`));
  window.addEventListener('unhandledrejection', (e) => showFailure(`ページの処理で問題が起きました（${e.reason}）。ページを再読み込みしてください。`));

  // What the page is doing, read by the browser tests and the benchmark (web/tests, web/bench.py):
  // `waiting` is true while the program sleeps in a wait with no key queued (it has painted
  // all it drew); `frames` counts the frames painted and `keysTaken` the keys the program has
  // read; `keyAt` is when the last key came and `paintedAt` when the last frame's painting
  // ended, both on performance.now()'s clock; `repaints` counts the page's paintings anew
  // (a resize) and `repaintMs` is how long the last took; `reads` counts the readings the program
  // handed over, `reading` is true while one waits to be kept and `readAt` is when the last
  // was kept and said. The first frame painted is marked 'first-frame'.
  const state = { waiting: false, frames: 0, keysTaken: 0, keyAt: NaN, paintedAt: NaN, repaints: 0, repaintMs: NaN,
    reads: 0, reading: false, readAt: NaN };

  // ---- the canvas, its size and scale ----
  const ctx = canvas.getContext('2d', { alpha: false });
  const painter = new PagePainter(ctx);
  const margin = getComputedStyle(stage).backgroundColor;
  let cssSize = null;

  // Sizes the canvas's pixels to the device's (width x height of them) and paints it whole.
  function layout(width, height) {
    width = Math.max(1, Math.round(width));
    height = Math.max(1, Math.round(height));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    const start = performance.now();
    painter.resize(width, height, margin);
    state.repaints++;
    state.repaintMs = performance.now() - start;
  }
  function layoutFromCss() {
    if (cssSize) layout(cssSize.width * devicePixelRatio, cssSize.height * devicePixelRatio);
  }
  function observeSize() {
    if (typeof ResizeObserver !== 'function') {  // an older browser: the window's size alone
      const measure = () => {
        cssSize = canvas.getBoundingClientRect();
        layoutFromCss();
      };
      window.addEventListener('resize', measure);
      new MutationObserver(measure).observe(keypad, { attributes: true, attributeFilter: ['hidden'] });
      measure();
      return;
    }
    const resizes = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      cssSize = entry.contentRect;
      const device = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      // The exact device pixels where the browser gives them, unless they disagree with the
      // pixel ratio (as an emulated screen's may): then the ratio's.
      if (device && Math.abs(device.inlineSize - cssSize.width * devicePixelRatio) <= 2 &&
          Math.abs(device.blockSize - cssSize.height * devicePixelRatio) <= 2) {
        layout(device.inlineSize, device.blockSize);
      } else {
        layoutFromCss();
      }
    });
    try {
      resizes.observe(canvas, { box: 'device-pixel-content-box' });
    } catch (e) {
      resizes.observe(canvas);  // a browser that gives no device pixel sizes
    }
  }
  // A change of the pixel ratio alone (zoom, another screen) changes no CSS size.
  function watchPixelRatio() {
    const ratio = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    const changed = () => {
      ratio.removeListener(changed);
      layoutFromCss();
      watchPixelRatio();
    };
    ratio.addListener(changed);  // the older name, which every browser still has
  }
  // The canvas's size now, before the program paints its first frame: some browsers (WebKit)
  // deliver the first ResizeObserver entry only at their next repaint, and a frame painted
  // before it would be drawn at the canvas's default 300x150. The computed style is the laid
  // out size, untouched by the turn of a phone's upright layout.
  function layoutNow() {
    const style = getComputedStyle(canvas);
    const width = parseFloat(style.width);
    const height = parseFloat(style.height);
    if (width > 0 && height > 0) {
      cssSize = { width, height };
      layoutFromCss();
    }
  }

  // ---- keys ----
  const keys = [];
  const waiters = new Set();
  let halted = false;

  // `at`: when the key came (an event's timeStamp, on performance.now()'s clock).
  function queueKey(key, at) {
    if (halted || keys.length >= MOST_KEYS_QUEUED) return;
    keys.push(key);
    state.keyAt = at;
    for (const wake of waiters) wake();
  }

  function keyOf(name) {
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, name)) return NAMED_KEYS[name];
    return [...name].length === 1 ? name : null;
  }

  window.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey || e.isComposing) return;  // the browser's own
    const key = keyOf(e.key);
    if (key === null) {
      // The text view scrolls from the page area, which holds the focus, as from the text itself.
      if (textView && e.target === stage && SCROLL_KEYS[e.key]) {
        readingRegion.scrollBy(0, SCROLL_KEYS[e.key] * readingRegion.clientHeight);
        e.preventDefault();
      }
      return;
    }
    // Enter or space on a toolbar control (reached with Tab) works that control.
    if ((key === '\r' || key === ' ') && e.target.closest && e.target.closest('.toolbar a, .toolbar button')) return;
    e.preventDefault();
    queueKey(key, e.timeStamp);
  });

  // A tap on the page, drawn or as text (no drag: a scroll of the text is none), goes on as a
  // space does.
  let press = null;
  for (const area of [canvas, readingRegion]) {
    area.addEventListener('pointerdown', (e) => {
      if (e.isPrimary && e.button === 0) press = { id: e.pointerId, x: e.clientX, y: e.clientY };
    });
    area.addEventListener('pointermove', (e) => {
      if (press && e.pointerId === press.id && Math.hypot(e.clientX - press.x, e.clientY - press.y) > TAP_SLOP) press = null;
    });
    area.addEventListener('pointercancel', () => (press = null));
    area.addEventListener('pointerup', (e) => {
      if (press && e.pointerId === press.id) queueKey(' ', e.timeStamp);
      press = null;
    });
  }

  // ---- the toolbar and the keypad: their buttons never take the focus ----
  for (const button of document.querySelectorAll('.toolbar button, .keypad button')) {
    button.addEventListener('pointerdown', (e) => e.preventDefault());
  }
  keypad.addEventListener('click', (e) => {
    const button = e.target.closest('button[data-key]');
    if (button) queueKey(keyOf(button.dataset.key), e.timeStamp);
  });
  function showKeypad(shown) {
    keypad.hidden = !shown;
    keypadToggle.setAttribute('aria-pressed', String(shown));
  }
  showKeypad(matchMedia('(pointer: coarse)').matches || matchMedia('(hover: none)').matches);
  keypadToggle.addEventListener('click', () => {
    showKeypad(keypad.hidden);
    stage.focus({ preventScroll: true });
  });

  // ---- the text view: the page's reading shown as text in place of the canvas ----
  let textView = false;
  function showTextView(shown) {
    textView = shown;
    document.body.classList.toggle('text-view', shown);
    textViewButton.setAttribute('aria-pressed', String(shown));
    // Shown, the text can take the focus, to be scrolled with the keys that scroll a page.
    if (shown) readingRegion.tabIndex = 0;
    else readingRegion.removeAttribute('tabindex');
  }
  function storedTextView() {
    try {
      return localStorage.getItem(TEXT_VIEW_KEY) === '1';
    } catch (e) {
      return false;  // no storage (a browser's private mode, a page from a folder in some)
    }
  }
  showTextView(storedTextView());
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(() => reading && textView && reading.fitFormulas()).observe(readingRegion);
  }
  textViewButton.addEventListener('click', () => {
    showTextView(!textView);
    try {
      localStorage.setItem(TEXT_VIEW_KEY, textView ? '1' : '0');
    } catch (e) {
      // not kept: the next visit starts with the canvas
    }
    stage.focus({ preventScroll: true });
  });
  stage.focus({ preventScroll: true });
  // The layout is whole (the keypad shown or not): the canvas takes its size.
  layoutNow();
  observeSize();
  watchPixelRatio();

  // A full screen turns a phone sideways where the browser lets a page do so; where it does
  // not (a desktop, a browser that refuses), the page stays as it is, silently.
  function turnToLandscape() {
    try {
      screen.orientation.lock('landscape').catch(() => {});
    } catch (e) {
      // no screen.orientation.lock in this browser
    }
  }
  if (document.fullscreenEnabled) {
    fullscreenButton.hidden = false;
    fullscreenButton.addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().then(turnToLandscape, () => {});
      stage.focus({ preventScroll: true });
    });
    document.addEventListener('fullscreenchange', () => {
      fullscreenButton.setAttribute('aria-pressed', String(!!document.fullscreenElement));
    });
  }

  // ---- the program's side ----
  // ?no-reading drops the readings handed over: the benchmark's measure of what they cost.
  const reading = /[?&]no-reading(&|$)/.test(location.search)
    ? null : new PageReading(readingRegion, document.getElementById('said'));
  // The reading follows the painting: it is kept and said in a task of its own once the frame
  // the key caused is shown, so that it never holds that frame back. Readings that come
  // meanwhile are kept together: the last page, every step's words.
  let pendingReading = null;
  function keepReading() {
    if (!pendingReading) return;
    const { page, said } = pendingReading;
    pendingReading = null;
    reading.read(page, said, textView);
    state.reading = false;
    state.readAt = performance.now();
  }
  window.lessonPage = {
    state,
    // The program has started: the frames' header (platform/web/frame.h) and `keptWords()`,
    // the frame of the calls the page shows, for painting it anew.
    started(header, keptWords) {
      painter.start(header, keptWords);
    },
    paint(words) {
      try {
        painter.paintFrame(words);
      } catch (e) {
        showFailure(`画面を描けませんでした（${e.message}）。ページを再読み込みしてください。`);
      }
      state.paintedAt = performance.now();
      if (++state.frames === 1) performance.mark('first-frame');
    },
    // The page's reading, whole, and the words the step newly drew (reading.js), kept once
    // the step's frame is shown (keepReading).
    read(pageHtml, saidHtml) {
      state.reads++;
      if (!reading) return;
      if (pendingReading) {
        pendingReading.page = pageHtml;
        pendingReading.said += saidHtml;
        return;
      }
      pendingReading = { page: pageHtml, said: saidHtml };
      state.reading = true;
      requestAnimationFrame(() => setTimeout(keepReading));
      setTimeout(keepReading, READING_LATEST_MS);  // a page out of sight has no frames
    },
    takeKey() {
      if (!keys.length) return null;
      state.keysTaken++;
      return keys.shift();
    },
    // Resolves when a key is queued.
    waitForKey() {
      if (keys.length) return Promise.resolve();
      state.waiting = true;
      return new Promise((resolve) => {
        const wake = () => {
          waiters.delete(wake);
          state.waiting = false;
          resolve();
        };
        waiters.add(wake);
      });
    },
    halted() {
      halted = true;
      keys.length = 0;
    },
    ended() {
      location.assign('index.html');
    },
  };

  // ---- start: the program, once it is compiled and the fonts are in (lessonLoading) ----
  function startProgram(loading) {
    let running = false;
    // Each names the file that did not come (program.html.in's loader).
    const compiled = loading.module.catch((e) => {
      throw new Error(`教材のプログラム（${e.message}）を読み込めませんでした。${RELOAD}`);
    });
    const fonts = loading.fonts.catch((e) => {
      throw new Error(`文字の形（フォント、${e.message}）を読み込めませんでした。${RELOAD}`);
    });
    // NAME.js, the page's next script, reads this as it runs.
    window.Module = {
      print: (line) => console.log(line),
      // The program's own messages name it; in a browser the one it gives is that memory ran
      // out ("pelimar: out of memory", platform/core/out_of_memory.h), said in the page's words.
      // The rest is the runtime's talk.
      printErr(line) {
        if (line === `${program}: out of memory`) {
          showFailure('メモリが足りなくなったため、教材のプログラムが止まりました。ほかのタブやアプリを閉じてから、ページを再読み込みしてください。');
        } else if (line.startsWith(`${program}:`)) {
          showFailure(line);
        } else {
          console.warn(line);
        }
      },
      instantiateWasm(imports, receive) {
        Promise.all([compiled, fonts])
          .then(([module]) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((e) => showFailure(e.message));
        return {};  // instantiated later, as the runtime allows
      },
      onRuntimeInitialized() {
        running = true;
      },
      onAbort(what) {
        if (running) showFailure(`教材のプログラムが止まりました（${what}）。ページを再読み込みしてください。`);
        else showFailure(`教材のプログラム（${loading.wasm}）を読み込めませんでした。${RELOAD}`);
      },
    };
  }

  if (!window.lessonLoading) {
    showFailure('このブラウザは WebAssembly に対応していないため、教材を動かせません。Chrome, Edge, Safari, Firefox の新しい版で開いてください。');
  } else {
    startProgram(window.lessonLoading);
  }
})();
