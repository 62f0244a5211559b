"""A page's reading (HTML with MathML, as lesson-replay --reading writes it) in the forms the
web tests hold the page against, parsed here on their own rather than taken from the page:

- `text(html)`: its words, each run of text in document order, spaces folded: what an
  accessibility tree's text nodes hold, read in order;
- `spoken(html)`: what the page's live region is to say of it (web/site/reading.js): a line a
  block, each formula in Japanese words;
- `landmarks(html)`: its headings (level and words), menu items and figures (names), in order.
"""
import re
from html.parser import HTMLParser

BLOCKS = {"h1", "h2", "h3", "p", "li", "figure", "figcaption", "div", "ul", "ol", "section"}
TOKENS = {"mi", "mn", "mo", "mtext", "ms"}
VOID = {"br", "img", "hr", "mspace", "mprescripts", "none"}


class Node:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent, self.children = tag, dict(attrs), parent, []

    def text(self):
        return "".join(c if isinstance(c, str) else c.text() for c in self.children)

    def elements(self):
        return [c for c in self.children if isinstance(c, Node)]


class _Tree(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = self.at = Node("#root", {}, None)

    def handle_starttag(self, tag, attrs):
        node = Node(tag, attrs, self.at)
        self.at.children.append(node)
        if tag not in VOID:
            self.at = node

    def handle_startendtag(self, tag, attrs):
        self.at.children.append(Node(tag, attrs, self.at))

    def handle_endtag(self, tag):
        at = self.at
        while at is not self.root and at.tag != tag:
            at = at.parent
        if at is not self.root:
            self.at = at.parent

    def handle_data(self, data):
        self.at.children.append(data)


def tree(html):
    parser = _Tree()
    parser.feed(html)
    parser.close()
    return parser.root


def fold(words):
    """Runs of HTML's spaces (ASCII's) as one, none at the ends, as a browser lays text out: an
    ideographic space (U+3000) is a character of the text."""
    return re.sub(r"[ \t\n\r\f]+", " ", words).strip(" \t\n\r\f")


def fold_spoken(words):
    """Runs of any space as one, as reading.js folds what it says (JavaScript's \\s)."""
    return " ".join(words.split())


def text(html):
    """The runs of text in order, each folded, the empty left out, joined by a space."""
    runs = []

    def walk(node):
        for c in node.children:
            if isinstance(c, str):
                if c.strip():
                    runs.append(fold(c))
            elif c.attrs.get("aria-hidden") != "true":
                walk(c)
    walk(tree(html))
    return " ".join(runs)


def _is_token(node):
    if node.tag in TOKENS:
        return True
    return node.tag == "mrow" and len(node.elements()) == 1 and _is_token(node.elements()[0])


def _math(node):
    if node.tag in TOKENS:
        return node.text().strip()
    if node.tag == "mspace":
        return " "
    kids = node.elements()
    parts = [_math(k) for k in kids]

    def whole(i):
        bracketed = parts[i].startswith("(") and parts[i].endswith(")")
        return parts[i] if _is_token(kids[i]) or bracketed else f"（{parts[i]}）"
    if node.tag == "mfrac":
        return f"{whole(1)}分の{whole(0)}"
    if node.tag == "msqrt":
        return "ルート" + (whole(0) if len(parts) == 1 else f"（{''.join(parts)}）")
    if node.tag == "mroot":
        return f"{parts[1]}乗根{whole(0)}"
    if node.tag == "msup":
        return f"{whole(0)}の{parts[1]}乗"
    if node.tag == "msubsup":
        return f"{parts[0]}{parts[1]}の{parts[2]}乗"
    return "".join(parts)


def _inline(node):
    if isinstance(node, str):
        return node
    if node.tag == "math":
        return f" {node.attrs.get('alttext') or _math(node)} "
    if node.attrs.get("aria-hidden") == "true":
        return ""
    inner = "".join(_inline(c) for c in node.children)
    label = node.attrs.get("aria-label") if node.tag == "figure" else None
    return f"{label} {inner}" if label else inner


def spoken(html):
    lines = []

    def walk(node):
        nested = (isinstance(node, Node) and node.tag in BLOCKS and node.tag != "figure" and
                  any(k.tag in BLOCKS for k in node.elements()))
        if nested:
            for c in node.children:
                walk(c)
            return
        line = fold_spoken(_inline(node))
        if line:
            lines.append(line)
    for c in tree(html).children:
        walk(c)
    return "\n".join(lines)


def landmarks(html):
    """("heading", level, words), ("listitem", words) and ("figure", name) in document order."""
    found = []

    def walk(node):
        for c in node.elements():
            if c.tag in ("h1", "h2", "h3"):
                found.append(("heading", int(c.tag[1]), fold(text_of(c))))
            elif c.tag == "li":
                found.append(("listitem", fold(text_of(c))))
            elif c.tag == "figure":
                found.append(("figure", fold(c.attrs.get("aria-label", ""))))
            walk(c)
    walk(tree(html))
    return found


def text_of(node):
    """A node's runs of text as text() joins them."""
    runs = []

    def walk(n):
        for c in n.children:
            if isinstance(c, str):
                if c.strip():
                    runs.append(fold(c))
            else:
                walk(c)
    walk(node)
    return " ".join(runs)
