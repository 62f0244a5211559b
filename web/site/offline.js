// Keeps the site for use offline: its service worker (sw.js) holds every file of the site
// once a page has been loaded, where the browser allows one (https, or this machine; never a
// page opened from a folder, which needs none). sw.js itself is always asked of the server,
// so that a new build's worker is found at the next visit.
'use strict';

// The manifest, that makes the site an app, where it can be one: a page opened from a folder
// (file://) would only be refused it.
if (/^https?:$/.test(location.protocol)) {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
}

if ('serviceWorker' in navigator && window.isSecureContext && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((e) => console.warn(`offline copy not kept: ${e}`));
  });
}
