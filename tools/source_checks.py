"""What the checks of the program's sources share: the walk over the
program's own source files and the command line of a check."""
import os

# Folders outside the program: tests, benchmarks and generators may use every layer.
NOT_CHECKED = {"tests", "bench", "tools", "build", "resources", "scripts", "cmake", ".git", ".ci"}


def program_sources(root, suffixes):
    """The program's source files ending in one of suffixes, relative to root, in a fixed order."""
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder == ".":
            dirs[:] = sorted(d for d in dirs if d not in NOT_CHECKED)
            continue
        dirs.sort()
        for f in sorted(files):
            if f.endswith(suffixes):
                yield os.path.normpath(os.path.join(rel_folder, f))


def read_source(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
        return src.read()


def run(argv, usage, check, self_test):
    """`check SOURCE_ROOT` prints what it found and fails on anything; `--self-test` runs the cases."""
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(usage)
        return 2
    found = check(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0
