#!/usr/bin/env python3
"""What Windows reads of each program in the portable zip before it runs it:
a GUI program (no console beside the window), the manifest (Windows 10/11,
per-monitor DPI awareness v2, long paths) and the version block Explorer
shows, its icon at every size Windows asks for, and for the launcher no
ICU among its DLLs; and beside them the
licence notices of every DLL shipped.
Reads the zip as it is, with Python's standard library only; the icon of
each further program named, the installer's, too. With --icons, only the
icons of the programs named (the installed uninstaller's).
    packaged_programs_test.py ZIP [PROGRAM...]
    packaged_programs_test.py --icons PROGRAM..."""
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

GUI_SUBSYSTEM = 2
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The small (16) and large (32) icon at 100 % to 250 %, and Explorer's largest.
ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

# The version strings of each program; vocora.exe keeps those it has always had.
VERSIONS = {
    "vocora.exe": {
        "CompanyName": "", "FileDescription": "Vocora MFC Application",
        "FileVersion": "1, 0, 0, 1", "InternalName": "Vocora", "LegalTrademarks": "",
        "OriginalFilename": "Vocora.EXE", "ProductName": "Vocora Application",
        "ProductVersion": "1, 0, 0, 1",
    },
    "config.exe": {"FileDescription": "Vocora settings editor", "OriginalFilename": "config.exe"},
    "words.exe": {"FileDescription": "Vocora word list editor", "OriginalFilename": "words.exe"},
    "vocora-start.exe": {"FileDescription": "Vocora", "OriginalFilename": "vocora-start.exe"},
}

failures = []


def fail(program, text):
    failures.append(f"{program}: {text}")


class Image:
    """The headers and resources of one PE file."""

    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise ValueError("not a 64-bit program")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        self.import_rva = struct.unpack_from("<I", data, optional + 112 + 1 * 8)[0]
        self.resource_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
        self.sections = []
        for index in range(sections):
            at = optional + optional_size + 40 * index
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} is in no section")

    def imports(self):
        """The names of the DLLs the program imports from, in lower case."""
        names = []
        at = self.offset(self.import_rva) if self.import_rva else None
        while at is not None:
            name_rva = struct.unpack_from("<I", self.data, at + 12)[0]
            if name_rva == 0:
                break
            start = self.offset(name_rva)
            names.append(self.data[start:self.data.index(b"\0", start)].decode("ascii").lower())
            at += 20
        return names

    def resources(self, kind):
        """The data of each resource of the numbered type, by its number."""
        if not self.resource_rva:
            return {}
        root = self.offset(self.resource_rva)

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, root + directory + 12)
            for index in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, root + directory + 16 + 8 * index)
                yield name, target

        found = {}
        for type_id, types in entries(0):
            if type_id != kind or not types & 0x80000000:
                continue
            for number, languages in entries(types & 0x7FFFFFFF):
                for _, leaf in entries(languages & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, root + leaf)
                    found[number] = self.data[self.offset(rva):self.offset(rva) + size]
        return found


def version_strings(block):
    """The strings of a VS_VERSIONINFO block, from every string table."""
    strings = {}

    def walk(at, end):
        while at + 6 <= end:
            length, value_length, text = struct.unpack_from("<HHH", block, at)
            if length == 0:
                break
            key_end = at + 6
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[at + 6:key_end].decode("utf-16-le")
            value = (key_end + 2 + 3) & ~3
            children = value + (value_length * 2 if text else value_length)
            if text and value_length and key not in ("VS_VERSION_INFO",):
                strings[key] = block[value:value + value_length * 2].decode("utf-16-le").rstrip("\0")
            walk((children + 3) & ~3, at + length)
            at = (at + length + 3) & ~3

    walk(0, len(block))
    return strings


def check_manifest(program, manifests):
    if 1 not in manifests:
        fail(program, "no manifest (RT_MANIFEST 1)")
        return
    root = ElementTree.fromstring(manifests[1])
    supported = [element.get("Id") for element in root.iter()
                 if element.tag.endswith("}supportedOS")]
    if WINDOWS_10 not in supported:
        fail(program, f"the manifest names no Windows 10/11 (supportedOS {supported})")
    settings = {element.tag: (element.text or "").strip() for element in root.iter()}
    expected = {SETTINGS_2016 + "dpiAwareness": "PerMonitorV2",
                SETTINGS_2005 + "dpiAware": "true/pm",
                SETTINGS_2016 + "longPathAware": "true"}
    for tag, value in expected.items():
        if settings.get(tag) != value:
            fail(program, f"manifest {tag.split('}')[1]} is {settings.get(tag)!r}, not {value!r}")


def icon_image(data):
    """The width, height and the alpha of its centre and its corner of one
    icon image, a PNG (alphas not read: None) or a 32-bit bitmap."""
    if data.startswith(b"\x89PNG\r\n\x1a\n"):
        width, height = struct.unpack_from(">II", data, 16)
        return width, height, None, None
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 0)
    if header != 40 or bits != 32 or height != 2 * width:
        raise ValueError(f"an icon image is neither PNG nor a 32-bit bitmap ({bits} bits)")

    def alpha(x, y):  # rows bottom-up, B G R A
        return data[header + ((width - 1 - y) * width + x) * 4 + 3]

    return width, width, alpha(width // 2, width // 2), alpha(0, 0)


def check_icons(program, image):
    groups, icons = image.resources(RT_GROUP_ICON), image.resources(RT_ICON)
    if not groups:
        fail(program, "no icon")
        return
    # The first group is the one Explorer and the taskbar show.
    group = groups[min(groups)]
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    sizes = []
    for index in range(count):
        width, height, _, _, _, _, _, number = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        size = width or 256
        sizes.append(size)
        if number not in icons:
            fail(program, f"the {size} px icon's image {number} is missing")
            continue
        real_width, real_height, centre, corner = icon_image(icons[number])
        if (real_width, real_height) != (size, height or 256):
            fail(program, f"the {size} px icon holds a {real_width} x {real_height} image")
        if size == 256 and centre is not None:
            fail(program, "the 256 px icon is a bitmap, not PNG-compressed")
        if centre is not None and (centre != 255 or corner > 128):
            fail(program, f"the {size} px icon is not the picture (alpha {centre} in the centre, {corner} in the corner)")
    if kind != 1 or sorted(sizes) != ICON_SIZES:
        fail(program, f"the icon's sizes are {sorted(sizes)}, not {ICON_SIZES}")


def check_program(program, data, version):
    image = Image(data)
    if image.subsystem != GUI_SUBSYSTEM:
        fail(program, f"subsystem {image.subsystem}, not 2 (Windows GUI): it opens a console")
    check_manifest(program, image.resources(RT_MANIFEST))
    check_icons(program, image)
    # The launcher only picks a folder and starts vocora.exe: no ICU to load.
    icu = [name for name in image.imports() if name.startswith("icu")]
    if program == "vocora-start.exe" and icu:
        fail(program, f"imports ICU ({', '.join(icu)})")
    blocks = image.resources(RT_VERSION)
    if 1 not in blocks:
        fail(program, "no version block")
        return
    strings = version_strings(blocks[1])
    expected = dict(version)
    if program != "vocora.exe":
        expected.update({"ProductName": "Vocora", "FileVersion": "1.0.0.1",
                         "ProductVersion": "1.0.0.1", "CompanyName": "The Vocora developers"})
    for key, value in expected.items():
        if strings.get(key) != value:
            fail(program, f"version {key} is {strings.get(key)!r}, not {value!r}")


# The notices beside the programs, each with a text it must hold.
NOTICES = {
    "LICENCES.txt": "snapshot.debian.org",
    "licences/Qt.txt": "LGPL-3",
    "licences/Qt-translations.txt": "GPL-3",
    "licences/ICU.txt": "Unicode",
    "licences/GCC-runtime.txt": "GCC RUNTIME LIBRARY EXCEPTION",
    "licences/mingw-w64.txt": "winpthreads",
    "licences/LGPL-3.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "licences/LGPL-2.1.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "licences/GPL-3.txt": "GNU GENERAL PUBLIC LICENSE",
}


def check_notices(archive, top):
    names = set(archive.namelist())
    for notice, text in NOTICES.items():
        if f"{top}/{notice}" not in names:
            failures.append(f"{notice} is not in the zip")
            continue
        content = archive.read(f"{top}/{notice}").decode("utf-8")
        if text not in content:
            failures.append(f"{notice} does not say {text!r}")
    if f"{top}/LICENCES.txt" not in names:
        return
    index = archive.read(f"{top}/LICENCES.txt").decode("utf-8")
    # Every library shipped is named, with the version of its source.
    for name in sorted(names):
        if name.lower().endswith(".dll") and name.rsplit("/", 1)[1] not in index:
            failures.append(f"LICENCES.txt does not name {name.split('/', 1)[1]}")
    for source in ("qt6-base", "qt6-translations", "icu", "gcc-mingw-w64", "mingw-w64"):
        if f"source package {source}, version " not in index:
            failures.append(f"LICENCES.txt gives no version of the source package {source}")
    if "@" in index:
        failures.append("LICENCES.txt holds a placeholder left unfilled")


def check_icons_of(paths):
    for path in paths:
        with open(path, "rb") as program:
            try:
                check_icons(path.rsplit("/", 1)[-1], Image(program.read()))
            except (ValueError, struct.error) as error:
                fail(path, f"cannot be read: {error}")


def report():
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


def main():
    if sys.argv[1] == "--icons":
        check_icons_of(sys.argv[2:])
        return report()
    # The installer shows the same icon as the programs.
    check_icons_of(sys.argv[2:])
    archive = zipfile.ZipFile(sys.argv[1])
    names = archive.namelist()
    programs = {name.split("/", 1)[1]: name for name in names
                if name.count("/") == 1 and name.lower().endswith(".exe")}
    if sorted(programs) != sorted(VERSIONS):
        failures.append(f"the zip's programs are {sorted(programs)}, not {sorted(VERSIONS)}")
    for program, name in sorted(programs.items()):
        try:
            check_program(program, archive.read(name), VERSIONS.get(program, {}))
        except (ValueError, struct.error) as error:
            fail(program, f"cannot be read: {error}")
        else:
            print(f"{program}: checked")
    check_notices(archive, names[0].split("/", 1)[0])
    return report()


if __name__ == "__main__":
    sys.exit(main())
