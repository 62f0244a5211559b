// Keeps the site for use offline: its service worker (sw.js) holds every file of the site
// once a page has been loaded, where the browser allows one (https, or this machine; never a
// page opened from a folder, which needs none). sw.js itself is always asked of the server,
// so that a new build's worker is found at the next visit.
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((e) => console.warn(`offline copy not kept: ${e}`));
  });
}
