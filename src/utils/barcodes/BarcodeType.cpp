/*
 * Lists the symbology keys and tests a text for an exact, case-sensitive match.
 */
#include "utils/barcodes/BarcodeType.h"

QStringList BarcodeType::keys()
{
    return {STD25, INT25, EAN8, EAN13, CODE11, CODE39, CODE93, CODE128, CODABAR, MSI, DATAMATRIX};
}

bool BarcodeType::isKey(const QString &type)
{
    return keys().contains(type);
}
