// Keeps the site for use offline: its service worker (sw.js) holds every file of the site
// once a page has been loaded, where the browser allows one (https, or this machine).
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`offline copy not kept: ${e}`));
  });
}
