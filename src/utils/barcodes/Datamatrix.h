#pragma once

#include "utils/barcodes/ModuleMatrix.h"

#include <QList>
#include <QString>

// Data Matrix ECC 200 in ASCII encodation: the smallest symbol that holds the text, Reed-Solomon error
// correction in interleaved blocks, the standard module placement, and finder and clock patterns around every
// data region. The result carries a light border of one module on each side.
class Datamatrix
{
public:
    // rectangular false considers the square sizes only, true the rectangular ones. A text that cannot be
    // encoded (empty, too long, or holding a character above code 255) gives a 2 x 2 light matrix.
    static ModuleMatrix getDigit(const QString &text, bool rectangular);

    // The data codewords of the text in ASCII encodation; empty when a character lies above code 255, which
    // no ASCII codeword can carry. A text too long for any symbol is encoded only until it is past 1558
    // codewords.
    static QList<int> encodeDataCodeWordsASCII(const QString &text);
    // Every codeword of the symbol in placement order: data, pads, then the interleaved error correction.
    // Empty when the text has no size.
    static QList<int> codewords(const QString &text, bool rectangular);
};
