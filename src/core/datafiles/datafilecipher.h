// The cipher of the data files beside the program: RC4 keyed from SHA-1 of a pass phrase.
#pragma once

#include <QString>

// The pass phrase both data files are enciphered under. Files made under another
// pass phrase decipher to noise.
QString builtInPassPhrase();

// Transforms the file src into dst with one RC4 keystream running over the whole
// file, read and written in blocks of 512 bytes; dst has exactly the length of src.
// The key is the first 16 bytes of SHA-1 over the first N bytes of the pass
// phrase's UTF-16LE form, N being its number of characters.
// RC4 is its own inverse, so encipher only documents the direction.
// dst is written to a temporary file beside it and renamed over it at the end, so
// a failure leaves any earlier dst untouched. Returns false with a reason in *error.
bool DataFileCipher(const QString &src, const QString &dst, const QString &passPhrase,
                    bool encipher, QString *error = nullptr);
