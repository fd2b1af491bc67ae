#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// The symbology keys the barcode component understands. Each key is also the text a holder writes to
// `Barcode::type`, so the values are part of the component's interface and never change.
class BarcodeType
{
public:
    static constexpr QLatin1StringView STD25{"std25"};
    static constexpr QLatin1StringView INT25{"int25"};
    static constexpr QLatin1StringView EAN8{"ean8"};
    static constexpr QLatin1StringView EAN13{"ean13"};
    static constexpr QLatin1StringView CODE11{"code11"};
    static constexpr QLatin1StringView CODE39{"code39"};
    static constexpr QLatin1StringView CODE93{"code93"};
    static constexpr QLatin1StringView CODE128{"code128"};
    static constexpr QLatin1StringView CODABAR{"codabar"};
    static constexpr QLatin1StringView MSI{"msi"};
    static constexpr QLatin1StringView DATAMATRIX{"datamatrix"};

    static QStringList keys();
    static bool isKey(const QString &type);
};
