// Which files the desktop would run rather than open, so that Vocora asks
// before it hands one over: the rule of each system, both pure enough to be
// tested anywhere, and the name as a question shows it.
#pragma once

#include <QString>

namespace vocora {

// What handing a file to the desktop would do with it.
enum class FileToOpen {
    // Nothing there: nothing opens, and no shell is left to guess a program
    // from the name (Windows tries the PATHEXT types on a name it cannot find).
    Missing,
    // A document, a folder: the desktop opens it with another program.
    Document,
    // A program, a script or a link to one: opening it runs it.
    Program,
};

// The kind of the file at `path` (relative to the current folder) by this
// system's rule: WindowsRunsByName on Windows, PosixRunsFile elsewhere.
FileToOpen KindOfFileToOpen(const QString& path);

// Whether Windows runs a file of this name when it is opened: the types of
// `pathExtensions` (PATHEXT's form, ".COM;.EXE;...") and the other types the
// shell runs or that run what they hold, in any case. Windows drops trailing
// dots and spaces from a name, and a name with an alternate stream
// ("a.txt:b.exe") is judged by each of its parts. Needs no file, so the rule
// is the same wherever it is asked.
bool WindowsRunsByName(const QString& path, const QString& pathExtensions);

// Whether a Linux (or other POSIX) desktop would run the existing file at
// `path`: a file with an execute bit, a script ("#!"), a desktop entry, a
// script's or an installer's type, or what Wine runs by WindowsRunsByName.
// A folder is never run.
bool PosixRunsFile(const QString& path);

// `text` without the characters that change the direction of what follows
// (U+202E and its kin), so that a name shown in a question reads as the
// file is called: "evil<U+202E>txt.exe" would otherwise show as "evilexe.txt".
QString WithoutDirectionMarks(const QString& text);

}  // namespace vocora
