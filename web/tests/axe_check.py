"""axe-core's check of a page against the WCAG 2.0 to 2.2 rules of levels A and AA, in any
engine: `violations(evaluate)` puts axe into the page that `evaluate` runs its JavaScript in
(an expression's value, a promise awaited, as a PageTab's evaluate gives it) and returns what
it found, one line each. axe-core is the version web/tests/axe/package-lock.json pins, which
tools/scripts/packages.sh's ensure_npm_packages installs."""
import json
import os

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe", "node_modules", "axe-core", "axe.min.js")
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]


def axe_source():
    if not os.path.isfile(AXE):
        raise FileNotFoundError(f"{AXE} is missing: install it with `npm ci` in web/tests/axe "
                                "(tools/scripts/packages.sh's ensure_npm_packages)")
    with open(AXE, encoding="utf-8") as f:
        return f.read()


def violations(evaluate, context="document"):
    """axe's violations of TAGS in the page (or in the part the JavaScript `context` names), as
    lines: the rule, its words, and the nodes it found. axe is put in once a document."""
    if not evaluate("typeof window.axe === 'object'"):
        # As a function's body, so that axe's own `define` and `module` checks see none.
        evaluate(f"(function () {{ {axe_source()}\n }}).call(window), typeof window.axe")
    found = evaluate(f"""axe.run({context}, {{runOnly: {{type: 'tag', values: {json.dumps(TAGS)}}},
        resultTypes: ['violations']}}).then(r => r.violations.map(v =>
        `${{v.id}} (${{v.impact}}): ${{v.help}}: ` + v.nodes.map(n => n.target.join(' ')).join(', ')))""")
    return found
