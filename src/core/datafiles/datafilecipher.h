// The cipher of the data files beside the program: RC4 keyed from SHA-1 of a pass phrase.
#pragma once

#include "core/platform/platform.h"

#include <QString>

#include <optional>

class QIODevice;

// The pass phrase both data files are enciphered under. Files made under another
// pass phrase decipher to noise.
QString builtInPassPhrase();

// Transforms the file src into dst with one RC4 keystream running over the whole
// file, read and written in blocks of 512 bytes; dst has exactly the length of src.
// The key is the first 16 bytes of SHA-1 over the first N bytes of the pass
// phrase's UTF-16LE form, N being its number of characters.
// RC4 is its own inverse, so encipher only documents the direction.
// dst is written to a new file beside it, every write checked, forced onto the disk
// and only then renamed over dst (the folder entry forced too), so a failure (a full
// disk) leaves any earlier dst untouched. A dst that is no regular file (a terminal,
// a pipe, /dev/stdout) is written in place. Returns false with a reason in *error and
// its cause in *problem.
bool DataFileCipher(const QString &src, const QString &dst, const QString &passPhrase, bool encipher,
                    QString *error = nullptr, platform::FileProblem *problem = nullptr);

// The same transform between two open devices (standard input and output).
bool DataFileCipher(QIODevice &in, QIODevice &out, const QString &passPhrase, QString *error = nullptr);

// True when enciphered deciphers to exactly the bytes of plain: the check that a
// written data file can be read back before its plain copy is removed.
bool DataFileMatches(const QString &enciphered, const QString &plain, const QString &passPhrase,
                     QString *error = nullptr);

// "the disk is full", "permission denied", ...: what the user can act on.
QString fileProblemText(platform::FileProblem problem);

// Tests stand in for a full disk: with a value, the data-file writes of this process
// may put that many more bytes on the disk; the write that would pass it fails as a
// full disk does. Freed again by files removed after a failure.
void setDataFileSpaceForTesting(std::optional<qint64> bytes);
