#include "utils/barcodes/BarcodeEncoder.h"

#include "utils/barcodes/BarcodeI25.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/Codabar.h"
#include "utils/barcodes/Code11.h"
#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Code39.h"
#include "utils/barcodes/Code93.h"
#include "utils/barcodes/Datamatrix.h"
#include "utils/barcodes/EAN.h"
#include "utils/barcodes/MSI.h"

BarcodeSymbol BarcodeEncoder::encode(const QString &text, const QString &type)
{
    BarcodeSymbol symbol;
    if (type == BarcodeType::STD25 || type == BarcodeType::INT25) {
        symbol.modules = BarcodeI25::getDigit(text, true, type);
        symbol.textHRI = BarcodeI25::compute(text, true, type);
    } else if (type == BarcodeType::CODE11) {
        symbol.modules = Code11::getDigit(text);
        symbol.textHRI = text;
    } else if (type == BarcodeType::CODE39) {
        symbol.modules = Code39::getDigit(text);
        symbol.textHRI = text;
    } else if (type == BarcodeType::CODE93) {
        symbol.modules = Code93::getDigit(text, true);
        symbol.textHRI = text;
    } else if (type == BarcodeType::CODE128) {
        symbol.modules = Code128::getDigit(text);
        symbol.textHRI = text;
    } else if (type == BarcodeType::CODABAR) {
        symbol.modules = Codabar::getDigit(text);
        symbol.textHRI = text;
    } else if (type == BarcodeType::DATAMATRIX) {
        symbol.matrix = Datamatrix::getDigit(text, false);
        symbol.isMatrix = true;
        symbol.textHRI = text;
    } else if (type == BarcodeType::EAN8 || type == BarcodeType::EAN13) {
        symbol.modules = EAN::getDigit(text, type);
        symbol.textHRI = EAN::compute(text, type);
    } else if (type == BarcodeType::MSI) {
        symbol.modules = MSI::getDigit(text, true);
        symbol.textHRI = MSI::compute(text, true);
    }
    return symbol;
}
