#pragma once

#include "utils/barcodes/ModuleMatrix.h"

#include <QString>

// What one draw of the barcode component encodes: the linear module string or the Data Matrix matrix, and the
// human-readable text that goes with it.
struct BarcodeSymbol
{
    QString modules;     // linear symbologies: "1" dark, "0" light; "" when nothing can be drawn
    ModuleMatrix matrix; // Data Matrix, light border included
    bool isMatrix = false;
    QString textHRI;

    bool isEmpty() const { return isMatrix ? !matrix.hasDark() : modules.isEmpty(); }
};
