// The page's words for those who do not read the canvas: `PageReading` keeps the reading the
// program hands over at each key wait (platform/web's `read`: the whole page as HTML with MathML
// for formulas, and what the step newly drew) in the page's reading region, which the
// accessibility tree holds in reading order and the text view shows, and says each step's new
// words once through a polite live region, as words a screen reader speaks: a live region's
// MathML is read poorly, so each formula is put there in words (spokenText).
'use strict';

(function () {
  const MATH_NS = 'http://www.w3.org/1998/Math/MathML';
  // The blocks of a reading, each said as a sentence of its own.
  const BLOCKS = new Set(['h1', 'h2', 'h3', 'p', 'li', 'figure', 'figcaption', 'div', 'ul', 'ol', 'section']);

  // A formula in words, as a Japanese reader says it: 「2分の1」, 「ルート3」, 「xの2乗」; a part
  // of more than one token is put in brackets, where it has none, so that it is heard as one.
  function spokenMath(node) {
    if (node.nodeType === Node.TEXT_NODE) return node.data.trim();
    if (node.nodeType !== Node.ELEMENT_NODE) return '';
    const name = node.localName;
    if (name === 'mi' || name === 'mn' || name === 'mo' || name === 'mtext' || name === 'ms') {
      return node.textContent.trim();
    }
    if (name === 'mspace') return ' ';
    const parts = [...node.children].map(spokenMath);
    const whole = (i) => (isToken(node.children[i]) || /^\(.*\)$/.test(parts[i]) ? parts[i] : `（${parts[i]}）`);
    switch (name) {
      case 'mfrac': return `${whole(1)}分の${whole(0)}`;
      case 'msqrt': return `ルート${parts.length === 1 ? whole(0) : `（${parts.join('')}）`}`;
      case 'mroot': return `${parts[1]}乗根${whole(0)}`;
      case 'msup': return `${whole(0)}の${parts[1]}乗`;
      case 'msubsup': return `${parts[0]}${parts[1]}の${parts[2]}乗`;
      default: return parts.join('');
    }
  }

  // A token, or a row of one token: said without brackets.
  function isToken(node) {
    if (/^m(i|n|o|text|s)$/.test(node.localName)) return true;
    return node.localName === 'mrow' && node.children.length === 1 && isToken(node.children[0]);
  }

  // The words of a node of the reading: text as it is, a formula in words (its alttext, where
  // the program gave one), a figure with its name first.
  function spokenInline(node) {
    if (node.nodeType === Node.TEXT_NODE) return node.data;
    if (node.nodeType !== Node.ELEMENT_NODE) return '';
    if (node.namespaceURI === MATH_NS) return ` ${node.getAttribute('alttext') || spokenMath(node)} `;
    if (node.getAttribute('aria-hidden') === 'true') return '';
    const label = node.localName === 'figure' ? node.getAttribute('aria-label') : null;
    const inner = [...node.childNodes].map(spokenInline).join('');
    return label ? `${label} ${inner}` : inner;
  }

  // The words a screen reader is to speak for a fragment of the reading: each block's words,
  // the spaces of the markup folded, one line a block.
  function spokenText(fragment) {
    const lines = [];
    const walk = (node) => {
      const nested = node.nodeType === Node.ELEMENT_NODE && node.namespaceURI !== MATH_NS &&
        BLOCKS.has(node.localName) && [...node.children].some((c) => BLOCKS.has(c.localName));
      if (nested && node.localName !== 'figure') {
        for (const child of node.childNodes) walk(child);
        return;
      }
      const line = spokenInline(node).replace(/\s+/g, ' ').trim();
      if (line) lines.push(line);
    };
    for (const child of fragment.childNodes) walk(child);
    return lines.join('\n');
  }

  // The reading's first block: the program writes a block a line, in a <div> of its own.
  function firstBlock(html) {
    return html.split('\n', 3).slice(0, 2).join('\n');
  }

  class PageReading {
    // `region`: where the page's reading is kept; `status`: the polite live region.
    constructor(region, status) {
      this.region = region;
      this.status = status;
      this.page = null;
      this.parser = document.createElement('template');
    }

    // The page's whole reading (`pageHtml`) and the words the step newly drew (`saidHtml`),
    // in the order drawn. A page unchanged is not laid out again; a step that drew no words
    // says nothing.
    read(pageHtml, saidHtml) {
      if (pageHtml !== this.page) {
        const region = this.region;
        // The text view shows a new page (another first block) from its top, and keeps a page
        // that grows at its end where it was there, the newest words being last.
        const atEnd = region.scrollTop + region.clientHeight >= region.scrollHeight - 2;
        const newPage = firstBlock(pageHtml) !== firstBlock(this.page || '');
        region.innerHTML = pageHtml;
        this.page = pageHtml;
        if (newPage) region.scrollTop = 0;
        else if (atEnd) region.scrollTop = region.scrollHeight;
      }
      this.parser.innerHTML = saidHtml;
      this.status.textContent = spokenText(this.parser.content);
      this.parser.innerHTML = '';
    }
  }
  // In the text view a formula wider than the text scrolls on its own, as the page never does
  // sideways (site.css); such a formula takes the focus, so that keys scroll it too. Read after
  // each change of the reading or of its width.
  PageReading.prototype.fitFormulas = function () {
    for (const formula of this.region.getElementsByTagName('math')) {
      if (formula.scrollWidth > formula.clientWidth + 1) formula.setAttribute('tabindex', '0');
      else formula.removeAttribute('tabindex');
    }
  };
  PageReading.spokenText = spokenText;
  window.PageReading = PageReading;
})();
