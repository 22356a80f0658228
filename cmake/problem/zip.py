"""Writes a zip whose every local header agrees with its central directory entry, as libzip's
consistency check (ZipArchive::CHECKCONS, which DOMjudge's import opens a problem zip with)
requires; CMake's own zip writer leaves sizes in a local header that announces a data
descriptor, which that check refuses.

    python3 zip.py <zip> <entry>...

run in the folder the entries (files or folders, taken whole) are named from; each file keeps
its mode, so that executables stay executable. Entries are written sorted, folders first.
"""
import os
import sys
import zipfile


def entries(names):
    for name in names:
        if os.path.isdir(name):
            yield name.rstrip("/") + "/"
            for folder, subfolders, files in os.walk(name):
                subfolders.sort()
                for subfolder in subfolders:
                    yield os.path.join(folder, subfolder) + "/"
                for file in sorted(files):
                    yield os.path.join(folder, file)
        else:
            yield name


def main():
    with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
        for entry in entries(sys.argv[2:]):
            archive.write(entry.rstrip("/") if entry.endswith("/") else entry, entry)
    return 0


if __name__ == "__main__":
    sys.exit(main())
