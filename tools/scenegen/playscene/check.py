# Runs every scene generator (each .py file directly in tools/scenegen/) into a temporary folder
# and fails when what they write differs from the committed content, or when a committed scene
# has no generator. scripts/test.sh runs it.
#   python3 tools/scenegen/playscene/check.py [--content DIR]
import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCENEGEN = os.path.dirname(HERE)
REPO = os.path.dirname(os.path.dirname(SCENEGEN))


def files_below(root):
    out = []
    for folder, _, names in os.walk(root):
        out += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return sorted(out)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    content = os.path.join(REPO, "content")
    if "--content" in sys.argv:
        content = sys.argv[sys.argv.index("--content") + 1]
    generators = sorted(n for n in os.listdir(SCENEGEN) if n.endswith(".py"))
    faults = []
    with tempfile.TemporaryDirectory(prefix="scenegen-") as out:
        for g in generators:
            run = subprocess.run([sys.executable, os.path.join(SCENEGEN, g), "--out", out],
                                 capture_output=True, text=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
            if run.returncode != 0:
                faults.append(f"tools/scenegen/{g} failed:\n{run.stderr.strip()}")
        written = files_below(out)
        for relative in written:
            committed = os.path.join(content, relative)
            fresh = read(os.path.join(out, relative))
            if not os.path.exists(committed):
                faults.append(f"content/{relative} is written by a generator but not committed")
                continue
            old = read(committed)
            if old != fresh:
                diff = list(difflib.unified_diff(old.splitlines(), fresh.splitlines(), f"content/{relative}",
                                                 "generated", lineterm="", n=1))
                shown = "\n".join(diff[:30]) + ("\n..." if len(diff) > 30 else "")
                faults.append(f"content/{relative} differs from what its generator writes:\n{shown}")
        for relative in files_below(os.path.join(content, "scenes")):
            if os.path.join("scenes", relative) not in written:
                faults.append(f"content/scenes/{relative}: no generator in tools/scenegen/ writes it")
    for f in faults:
        print(f)
    if faults:
        print("Regenerate with: for g in tools/scenegen/*.py; do python3 \"$g\"; done")
        return 1
    print(f"{len(generators)} scene generators, {len(written)} files, all as committed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
