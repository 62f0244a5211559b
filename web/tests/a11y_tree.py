#!/usr/bin/python3
"""A browser's accessibility tree as a screen reader reads it, over AT-SPI:

    /usr/bin/python3 web/tests/a11y_tree.py APP [--region NAME] [--until WORDS] [--seconds S]

APP: a word the application's name holds (Firefox, Chromium, MiniBrowser). Prints JSON: the
web documents the application exposes ("documents", each a node {"role", "name", "text",
"children"}, "text" being its Text interface's, where an embedded object's character U+FFFC
stands for a child), and with --region the first accessible named NAME in them ("region") and
its words (text_of: "words"). With --until it reads again after each event the application
sends (a child added, a text or a name changed) until the region's words, spaces aside, are
WORDS, or S seconds (default 60) have passed; the caller compares what it printed.

Runs in the environment of the desktop whose bus it reads (a11y_desktop.Desktop), as a process
of its own: libatspi binds to one bus a process. text_of and find are for the tests too.
"""
import json
import sys

from reading_cases import plain_letters

MAX_NODES = 20000  # more than any page holds: a walk ends there rather than hang
EVENTS = ("object:children-changed", "object:text-changed", "object:property-change:accessible-name",
          "object:state-changed", "document:load-complete")


def text_of(node):
    """An accessible's words and those of all it holds, in order: its own text, each embedded
    object's character replaced by the words of the child it stands for (a child with no
    character of its own, as WebKit's formulas, is in the text already), or without a text its
    children's words, each apart by a space."""
    kids = node["children"]
    text = node.get("text")
    if text is None:
        return " ".join(p for p in (text_of(k) for k in kids) if p)
    pieces = text.split("\ufffc")
    out = [pieces[0]]
    for i, piece in enumerate(pieces[1:]):
        out.append(f" {text_of(kids[i])} " if i < len(kids) else " ")
        out.append(piece)
    return "".join(out)


def squeezed(words):
    """Words with no spaces and no list bullets (U+2022, which the trees give as an item's
    text), the form two readings are held in: where a browser breaks a formula's text into
    lines or runs, and an item's marker, are not the page's words, nor the mathematical
    letters a browser may give for a formula's italic x (plain_letters)."""
    return "".join(plain_letters(words).replace("\u2022", "").split())


def find(node, wanted):
    """The first node, depth first, for which wanted(node)."""
    if wanted(node):
        return node
    for k in node["children"]:
        f = find(k, wanted)
        if f:
            return f
    return None


def _node(acc, budget):
    budget[0] -= 1
    try:
        role, name = acc.getRoleName(), acc.name or ""
    except Exception:  # gone while it was read
        return None
    text = None
    try:
        t = acc.queryText()
        text = t.getText(0, t.characterCount)
    except Exception:  # no Text interface
        pass
    kids = []
    try:
        count = acc.childCount
    except Exception:
        count = 0
    for i in range(count):
        if budget[0] <= 0:
            break
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        n = _node(child, budget) if child is not None else None
        if n is not None:
            kids.append(n)
    out = {"role": role, "name": name, "text": text, "children": kids}
    if role in ("heading", "panel"):  # a heading's level; what a panel is (a figure's is one)
        try:
            out["attributes"] = dict(a.split(":", 1) for a in acc.getAttributes() if ":" in a)
        except Exception:
            pass
    return out


def _documents(acc, budget, found):
    """The web documents under `acc`, the outermost of each nest, read whole."""
    if budget[0] <= 0:
        return
    budget[0] -= 1
    try:
        role, count = acc.getRoleName(), acc.childCount
    except Exception:
        return
    if role in ("document web", "document frame"):
        n = _node(acc, budget)
        if n:
            found.append(n)
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            _documents(child, budget, found)


def read(pyatspi, app):
    found = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and app.lower() in (a.name or "").lower():
            _documents(a, [MAX_NODES], found)
    return found


def main():
    args = sys.argv[1:]
    opts = {"--region": None, "--until": None, "--seconds": "60"}
    rest = []
    while args:
        a = args.pop(0)
        if a in opts and args:
            opts[a] = args.pop(0)
        else:
            rest.append(a)
    if len(rest) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    app, name, until = rest[0], opts["--region"], opts["--until"]

    import pyatspi  # here: it binds to the bus of the environment it runs in
    from gi.repository import GLib

    def answer():
        docs = read(pyatspi, app)
        out = {"documents": docs}
        if name is not None:
            region = next((f for f in (find(d, lambda n: n["name"] == name) for d in docs) if f), None)
            out["region"] = region
            out["words"] = text_of(region) if region else None
        return out

    out = answer()
    if until is not None and (out["words"] is None or squeezed(out["words"]) != squeezed(until)):
        state = {"out": out, "queued": False}

        def again():
            state["queued"] = False
            state["out"] = answer()
            if state["out"]["words"] is not None and squeezed(state["out"]["words"]) == squeezed(until):
                pyatspi.Registry.stop()
            return False

        def on_event(event):
            if not state["queued"]:  # one reading for a burst of events
                state["queued"] = True
                GLib.idle_add(again)

        pyatspi.Registry.registerEventListener(on_event, *EVENTS)
        GLib.timeout_add(int(float(opts["--seconds"]) * 1000), lambda: pyatspi.Registry.stop() or False)
        again()  # what changed between the first reading and the listening
        if squeezed(state["out"]["words"] or "") != squeezed(until):
            pyatspi.Registry.start()
        out = state["out"]
    json.dump(out, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
