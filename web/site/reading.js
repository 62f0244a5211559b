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

  // The reading's blocks: the program writes a block a line (a list or a figure over several,
  // from its opening line to its closing one) in a <div> of its own, its first and last lines.
  function blocksOf(html) {
    const lines = html.split('\n');
    const blocks = [];
    let open = null;
    for (const line of lines.slice(1, -2)) {
      if (open) {
        open.push(line);
        if (/^<\/(ul|ol|figure)>$/.test(line)) {
          blocks.push(open.join('\n'));
          open = null;
        }
      } else if (/^<(ul|ol|figure)[\s>]/.test(line) && !/<\/(ul|ol|figure)>$/.test(line)) {
        open = [line];
      } else {
        blocks.push(line);
      }
    }
    if (open) blocks.push(open.join('\n'));
    return { frame: lines[0] + '\n' + lines.slice(-2).join('\n'), blocks };
  }

  class PageReading {
    // `region`: where the page's reading is kept; `status`: the polite live region.
    constructor(region, status) {
      this.region = region;
      this.status = status;
      this.page = null;
      this.parser = document.createElement('template');
      this.frame = null;  // the page's outer lines, as blocksOf gives them
      this.blocks = [];   // the page's blocks, each as [its HTML, its nodes in the region]
    }

    // The region made to hold `pageHtml`, whose blocks are laid anew only where they changed:
    // a step of the moving points moves a figure's labels and leaves the words beside it.
    update(pageHtml) {
      const { frame, blocks } = blocksOf(pageHtml);
      if (frame !== this.frame) {
        this.region.innerHTML = pageHtml;
        this.frame = frame;
        const holder = this.region.firstElementChild;
        const nodes = holder ? [...holder.children] : [];
        this.blocks = nodes.length === blocks.length ? blocks.map((b, i) => [b, [nodes[i]]]) : null;
        if (!this.blocks) this.frame = null;  // not a block a line: laid whole each time
        return;
      }
      const old = this.blocks;
      let first = 0;
      while (first < old.length && first < blocks.length && old[first][0] === blocks[first]) first++;
      let last = 0;
      while (last < old.length - first && last < blocks.length - first &&
             old[old.length - 1 - last][0] === blocks[blocks.length - 1 - last]) last++;
      const holder = this.region.firstElementChild;
      const after = last ? old[old.length - last][1][0] : null;
      for (const [, nodes] of old.slice(first, old.length - last)) for (const node of nodes) node.remove();
      const laid = blocks.slice(first, blocks.length - last).map((html) => {
        this.parser.innerHTML = html;
        const nodes = [...this.parser.content.childNodes];
        holder.insertBefore(this.parser.content, after);
        return [html, nodes];
      });
      this.blocks = [...old.slice(0, first), ...laid, ...old.slice(old.length - last)];
    }

    // The page's whole reading (`pageHtml`) and the words the step newly drew (`saidHtml`),
    // in the order drawn; `shown`: the text view is on. A page unchanged is not laid out
    // again; a step that drew no words says nothing.
    read(pageHtml, saidHtml, shown) {
      if (pageHtml !== this.page) {
        const region = this.region;
        // The text view shows a new page (another first block) from its top, and keeps a page
        // that grows at its end where it was there, the newest words being last. (Its sizes
        // are read only when it is shown: each read lays the page out at once.)
        const atEnd = shown && region.scrollTop + region.clientHeight >= region.scrollHeight - 2;
        const before = this.blocks && this.blocks.length ? this.blocks[0][0] : null;
        this.update(pageHtml);
        const newPage = !this.blocks || !this.blocks.length || this.blocks[0][0] !== before;
        this.page = pageHtml;
        if (shown) {
          if (newPage) region.scrollTop = 0;
          else if (atEnd) region.scrollTop = region.scrollHeight;
          this.fitFormulas();
        }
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
