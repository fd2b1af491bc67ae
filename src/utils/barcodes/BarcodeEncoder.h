#pragma once

#include "utils/barcodes/BarcodeSymbol.h"

#include <QString>

// Calls the encoder of a symbology key the way the barcode component draws it (with the check characters it
// always asks for, and square Data Matrix symbols) and gives the matching human-readable text. Pure and
// widget-free, so a printed page or a test can encode without an item.
class BarcodeEncoder
{
public:
    static BarcodeSymbol encode(const QString &text, const QString &type);
};
