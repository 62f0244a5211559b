// Put into every page the web tests drive (page_tab.py), before the page's own scripts where the
// protocol can (Chromium, Firefox), else right after the load (WebKit's WebDriver): the test's
// waits, as `lessonTestWait.until(predicate)`, a promise of the predicate's first truthy value.
// The predicate is tried now and again after each thing that can change what the tests read:
// a call of the program into lessonPage (page.js: a frame painted, a reading, a key taken, a
// key wait begun), a change of the document (the failure line shown, the keypad hidden, the
// canvas resized), the document's load, a resize, the full screen's change and a service worker taking
// control. Nothing is tried on a clock: a wait that never comes true is ended by the driver's
// bound.
(() => {
  if (window.lessonTestWait) return;
  const checks = new Set();
  const checkNow = () => {
    for (const check of [...checks]) check();
  };
  // Now, and once more when the task is over, for what the change's promise reactions do
  // (requestFullscreen's, say, which settles beside its fullscreenchange event).
  const recheck = () => {
    if (!checks.size) return;
    checkNow();
    setTimeout(checkNow, 0);
  };

  function until(predicate) {
    return new Promise((resolve) => {
      const check = () => {
        let value = null;
        try {
          value = predicate();
        } catch (e) {
          value = null;  // not there yet (no lessonPage before page.js has run)
        }
        if (value) {
          checks.delete(check);
          resolve(value);
        }
      };
      checks.add(check);
      check();
    });
  }

  const wrapped = new WeakSet();
  function wrap(page) {
    if (!page || wrapped.has(page)) return;
    wrapped.add(page);
    for (const name of ['paint', 'read', 'takeKey', 'waitForKey', 'halted']) {
      const call = page[name];
      if (typeof call !== 'function') continue;
      page[name] = function (...args) {
        const result = call.apply(this, args);
        recheck();
        return result;
      };
    }
  }

  if (window.lessonPage) {
    wrap(window.lessonPage);
  } else {
    let page;
    Object.defineProperty(window, 'lessonPage', {
      configurable: true,
      enumerable: true,
      get: () => page,
      set: (value) => {
        page = value;
        wrap(value);
        recheck();
      },
    });
  }

  new MutationObserver(recheck).observe(document, {
    subtree: true, childList: true, attributes: true, characterData: true,
  });
  document.addEventListener('readystatechange', recheck);
  window.addEventListener('load', recheck);
  window.addEventListener('resize', recheck);
  document.addEventListener('fullscreenchange', recheck);
  if (navigator.serviceWorker) navigator.serviceWorker.addEventListener('controllerchange', recheck);

  Object.defineProperty(window, 'lessonTestWait', { value: { until } });
})();
