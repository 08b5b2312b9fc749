#!/usr/bin/env bash
# Brings translations/quorvelx_en.ts up to date with the sources (lupdate over src/) and lists the
# texts that have no English yet. Japanese is the source text; a new text of the window needs only
# its English entered in the .ts (Qt Linguist, or by hand: the <translation> of its <message>).
#   scripts/update-translations.sh           update the .ts; exit 1 while a text lacks its English
#   scripts/update-translations.sh --check   leave the .ts alone; exit 1 when lupdate would add a
#                                            text or a text lacks its English (the ctest)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="$root/translations/quorvelx_en.ts"
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    for candidate in lupdate6 lupdate-qt6 /usr/lib/qt6/bin/lupdate lupdate; do
        if command -v "$candidate" >/dev/null 2>&1; then lupdate="$candidate"; break; fi
    done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 2; }

target="$ts"
if [ "${1:-}" = "--check" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    target="$work/quorvelx_en.ts"
    cp "$ts" "$target"
fi

"$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
    -extensions cpp,h "$root/src" -ts "$target"

# Every <message> whose translation is unfinished or empty, with its context and source text; and
# every Japanese string literal of src/ that lupdate did not find (a text shown without a marker).
python3 - "$target" "$root/src" <<'PY'
import pathlib, re, sys
import xml.etree.ElementTree as ET
japanese = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Texts that are never shown: the ping's status, compared only; the LAN link's status log, written
# only; the screenshots' sample values (src/ui/window/screens).
not_shown = {"成功!", "失敗!", "Port:9999接続中\\r\\n", "コントロール盤(9999)接続しました。\\r\\n"}
sources = [m.findtext("source") or "" for m in ET.parse(sys.argv[1]).getroot().iter("message")]
unmarked = []
for path in sorted(pathlib.Path(sys.argv[2]).rglob("*")):
    if path.suffix not in (".cpp", ".h") or "screens" in path.parts:
        continue
    # The support report is a file for the support staff, Japanese as the saved traffic log is.
    if path.name == "SupportReport.cpp":
        continue
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        code = re.sub(r'//[^"]*$', "", line)
        if code.lstrip().startswith("//"):
            continue
        for text in literal.findall(code):
            # A literal's escapes (\n, \") as the text holds them, to be found in a source text.
            value = re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m[1], m[1]), text)
            if japanese.search(text) and text not in not_shown and not any(value in s for s in sources):
                unmarked.append(f"{path.relative_to(sys.argv[2])}:{number}: {text}")
for entry in unmarked:
    print("not marked for translation:", entry)
left = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished",) or not (translation.text or "").strip():
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            left.append(f"{name}: {message.findtext('source')}")
for entry in left:
    print("no English:", entry)
print(f"{len(left)} text(s) without English, {len(unmarked)} not marked")
sys.exit(1 if left or unmarked else 0)
PY
